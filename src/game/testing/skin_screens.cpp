#include "game/testing/skin_screens.h"

#include <string>
#include <utility>

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/skin/view/skin_collection_view.h"
#include "game/testing/boot_game.h"
#include "game/testing/screen_language.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

SkinCollectionView* OpenCollection(UIGame& ui, engine::testing::Driver& driver) {
    if (!ui.ToggleSubUI(SUID::SkinView, true) || !ui.subUIController) {
        return nullptr;
    }
    driver.Run(1.0);
    return ui.subUIController->GetSubUIInstance<SkinCollectionView>(SUID::SkinView);
}

// Scrolls right until the skin is in the middle.
void ScrollTo(SkinCollectionView& view, engine::testing::Driver& driver, SkinID id) {
    for (std::size_t i = 0; i < view.ScrollSequence().size() && view.SelectedSkinId() != id; ++i) {
        view.OnClickArrowRight();
        driver.Run(view.scrollDuration + 0.1);
    }
}

}  // namespace

void RegisterSkinScreens() {
    const auto screen = [](const char* name, void (*prepare)(UIGame&, engine::testing::Driver&)) {
        RegisterInBothLanguages(name, [prepare](engine::testing::Driver& driver, Language lang) {
            UIGame* ui = BootGame(driver, {.language = lang});
            if (!ui) {
                return false;
            }
            prepare(*ui, driver);
            return true;
        });
    };
    // The worn skin in the middle, with the locked ones around it as silhouettes.
    screen("skin_collection",
           [](UIGame& ui, engine::testing::Driver& driver) { OpenCollection(ui, driver); });
    // A skin earned by level, still locked.
    screen("skin_collection_locked", [](UIGame& ui, engine::testing::Driver& driver) {
        if (auto* view = OpenCollection(ui, driver)) {
            ScrollTo(*view, driver, SkinID::CraneRobe);
        }
    });
    // A skin for sale, affordable, after the first has been bought and is owned.
    screen("skin_collection_buy", [](UIGame& ui, engine::testing::Driver& driver) {
        WalletManager::Instance()->AddCurrency(CurrencyID::Coin, 50000, "", true);
        if (auto* view = OpenCollection(ui, driver)) {
            ScrollTo(*view, driver, SkinID::LotusRobe);
        }
    });
    // A skin for sale that the purse cannot pay: its price in red and its button dimmed.
    screen("skin_collection_short", [](UIGame& ui, engine::testing::Driver& driver) {
        WalletManager::Instance()->SetBalance(CurrencyID::Coin, 0);
        if (auto* view = OpenCollection(ui, driver)) {
            ScrollTo(*view, driver, SkinID::LotusRobe);
        }
    });
    // A bought skin, owned but not worn.
    screen("skin_collection_owned", [](UIGame& ui, engine::testing::Driver& driver) {
        SkinManager::Instance()->UnlockSkinDirectly(SkinID::ThunderArmour);
        if (auto* view = OpenCollection(ui, driver)) {
            ScrollTo(*view, driver, SkinID::ThunderArmour);
        }
    });
    screen("skin_collection_placeholder", [](UIGame& ui, engine::testing::Driver& driver) {
        if (auto* view = OpenCollection(ui, driver)) {
            ScrollTo(*view, driver, SkinID::ComingSoon);
        }
    });
    // The thunder armour worn: the avatar on the main screen shows it.
    screen("skin_worn_avatar", [](UIGame&, engine::testing::Driver& driver) {
        auto* skins = SkinManager::Instance();
        skins->UnlockSkinDirectly(SkinID::ThunderArmour);
        skins->EquipSkin(SkinID::ThunderArmour);
        driver.Run(0.5);
    });
}

}  // namespace Tolvo
