/*
 * Brings a hero to a prepared state and then reaches the skill tab by taps, as a player would.
 * ShowSkills does the shared work in a fixed order: skills, levels, coin and weapon first, then a
 * pause, then the taps. The skill book picture goes on from there to the inventory tab. A tap that
 * fails ends the build with false.
 */
#include "game/testing/skill_screens.h"

#include <string>
#include <utility>

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skill/view/skill_view.h"
#include "game/testing/boot_game.h"
#include "game/testing/screen_language.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

// A hero some way in: the fist raised, a sword and both arts learned, a sword in hand.
bool ShowSkills(engine::testing::Driver& driver, Language lang, int category) {
    const bool playing = BootGame(driver, {.language = lang}) != nullptr;
    auto* skills = SkillManager::Instance();
    auto* inventory = Inventory::Instance();
    if (!playing || !skills || !inventory) {
        return false;
    }
    for (int id : {1, 11, 4, 5, 2}) {
        skills->LearnSkill(skills->Table()->GetSkillByID(id), false);
    }
    skills->DebugSetSkillLevel(8, 12);
    skills->DebugSetSkillLevel(1, 6);
    // The wallet is optional: without it the picture is still taken, only lacking the extra coin,
    // while missing skills or inventory end the build above.
    if (auto* wallet = WalletManager::Instance()) {
        wallet->AddCurrency(CurrencyID::Coin, 800, "shots", true);
    }
    inventory->AddItem(1001, 0, true);
    // The item just added is taken to be the last slot, so nothing else may be added between these
    // two lines.
    inventory->EquipItem(inventory->slots.back());
    driver.Run(2.5);  // the toasts of the change pass
    if (!driver.Tap("tabSkill")) {
        return false;
    }
    driver.Run(0.3);
    // Category 0 skips the tap and keeps the category the tab opens with; category 2 taps
    // "categoryTab2".
    if (category > 0 && !driver.Tap("categoryTab" + std::to_string(category))) {
        return false;
    }
    driver.Run(0.5);
    return true;
}

}  // namespace

void RegisterSkillScreens() {
    RegisterInBothLanguages("skills", [](engine::testing::Driver& driver, Language lang) {
        return ShowSkills(driver, lang, 1);
    });
    engine::testing::RegisterScreen("skills_fist", [](engine::testing::Driver& driver) {
        return ShowSkills(driver, Language::ZhCN, 0);
    });
    engine::testing::RegisterScreen("skills_empty", [](engine::testing::Driver& driver) {
        return ShowSkills(driver, Language::ZhCN, 2);
    });
    // A skill book in the bag, its detail with the ratings and the learn button.
    engine::testing::RegisterScreen("skill_book", [](engine::testing::Driver& driver) {
        if (!ShowSkills(driver, Language::ZhCN, 0)) {
            return false;
        }
        auto* inventory = Inventory::Instance();
        inventory->AddItem(5014, 0, true);
        // Held by item, not by position, so that its slot can be looked up once the inventory tab
        // is open.
        const ItemPtr book = inventory->slots.back();
        if (!driver.Tap("tabInventory")) {
            return false;
        }
        driver.Run(0.3);
        InventoryView* view = UIManager::Instance()->GameUI()->inventory;
        // The click handler is called directly on the slot the view finds for the book, so the
        // place of the book in the bag does not matter.
        view->OnSlotClick(view->GetSlotByItem(book));
        driver.Run(0.3);
        return true;
    });
}

}  // namespace Tolvo
