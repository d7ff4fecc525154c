/*
 * Gets the store and the treasure screen into a known state, then takes pictures of them and of
 * the pop-ups they lead to. ShowStore and ShowTreasures each boot the game, hand out currency or
 * stones, and tap their way in; the other builders start from one of the two and go a step
 * further. ScratchHalf needs the treasure screen open and leaves the card unfinished. The managers
 * are shared, so what one step adds is there for the next.
 */
#include "game/testing/trading_screens.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/view/shop_popups.h"
#include "game/economy/shop/view/shop_view.h"
#include "game/economy/shop/view/shop_wishlist.h"
#include "game/economy/treasure/scratch/scratch_card_mask.h"
#include "game/economy/treasure/treasure_manager.h"
#include "game/economy/treasure/view/treasure_collection_view.h"
#include "game/economy/treasure/view/treasure_scratch_view.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/testing/boot_game.h"
#include "game/testing/screen_language.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

// What the minions of the first two levels paid besides the bosses and the quests.
constexpr double kMinionCoin = 600;

// Looks the main screen up afresh on each call and gives null while there is no UI manager. The
// builders below that use it unchecked do so after ShowStore or ShowTreasures has returned true.
UIGame* MainScreen() {
    return UIManager::Instance() ? UIManager::Instance()->GameUI() : nullptr;
}

// A player some way in: a few renown tokens, coin, and the store tab open.
bool ShowStore(engine::testing::Driver& driver, Language lang) {
    auto* wallet = BootGame(driver, {.language = lang}) ? WalletManager::Instance() : nullptr;
    if (!wallet) {
        return false;
    }
    // The amounts are added to whatever the booted player holds, before the tab is tapped, so the
    // store opens with them in the purse.
    wallet->AddCurrency(CurrencyID::ShopVipToken, 150, "", true);
    wallet->AddCurrency(CurrencyID::ShopRefreshPoint, 3, "", true);
    wallet->AddCurrency(CurrencyID::Coin, 500, "", true);
    driver.Run(0.1);
    if (!driver.Tap("tabStore")) {
        return false;
    }
    driver.Run(0.8);
    return true;
}

// The treasure screen with stones in store and two treasures already found.
bool ShowTreasures(engine::testing::Driver& driver, Language lang) {
    // The entrance sits in the left row, which opens at the second level; the appraisals are paid
    // with the coin of the minions fought on the way.
    UIGame* ui = BootGame(driver, {.language = lang, .level = 2});
    auto* treasures = TreasureManager::Instance();
    auto* wallet = WalletManager::Instance();
    if (!ui || !treasures || !wallet) {
        return false;
    }
    // Run before the tap on "btnTreasures" below, as the row that holds the button depends on the
    // level reached.
    ui->HandleLevelHooks(false);
    // Paid in before the rounds below, which draw on this coin.
    wallet->AddCurrency(CurrencyID::Coin, kMinionCoin, "", true);
    for (int i = 0; i < 3; ++i) {
        // A new entry for each pass, so nothing the call may do to one stone carries over to the
        // next.
        ResourceEntry stone(ResourceType::Treasure, 1, 1);
        treasures->CollectionTreasureRaw(stone);
    }
    for (int i = 0; i < 2; ++i) {
        // A start that is not OK, or a reveal that comes back empty, is passed over without
        // failing the picture, so fewer than two treasures may be found.
        if (treasures->RequestStartScratchGame() == TreasureGameStartRsp::OK) {
            if (auto result = treasures->DrawTreasureReveal()) {
                // The pointer leads to the value held by result, which lives only as long as this
                // if statement.
                treasures->CollectTreasureValue(&*result, 1);
            }
        }
    }
    // These stones come after the rounds, so the rounds cannot use them up and they are in store
    // when the screen opens.
    for (int i = 0; i < 2; ++i) {
        ResourceEntry stone(ResourceType::Treasure, 1, 1);
        treasures->CollectionTreasureRaw(stone);
    }
    // The sales' toasts play out before the screen opens.
    driver.Run(2.5);
    if (!driver.Tap("btnTreasures")) {
        return false;
    }
    driver.Run(0.5);
    return true;
}

// Half the card scratched along a few strokes.
bool ScratchHalf(engine::testing::Driver& driver) {
    auto* view = MainScreen() ? MainScreen()->treasureView.Get() : nullptr;
    // The order of the tests matters: the view must exist before the tap, and the face controller
    // is looked at only once the tap has gone through.
    if (!view || !driver.Tap("btnRawClick") || !view->scratchView->faceController) {
        return false;
    }
    driver.Run(0.2);
    engine::Node& face = view->scratchView->faceController->GetNode();
    // Three strokes 90 units apart, each of 21 points from x = -200 to 200 in steps of 20. The
    // slant adds a tenth of x, so the first stroke runs from y = -170 to y = -130.
    for (float y : {-150.f, -60.f, 30.f}) {
        std::vector<base::Vec2> stroke;
        for (float x = -200; x <= 200; x += 20) {
            // The points are laid out in the card's own space and turned into scene positions for
            // the drag, so the strokes stay on the card wherever it is placed.
            stroke.push_back(face.LocalToScene({x, y + x * 0.1f}));
        }
        driver.DragPath(stroke);
    }
    driver.Run(0.1);
    // True only while the card is still being scratched; strokes that finished it, or never began
    // it, fail the picture.
    return view->scratchView->IsScratching();
}

}  // namespace

void RegisterTradingScreens() {
    RegisterInBothLanguages("store", &ShowStore);
    RegisterInBothLanguages("treasure", &ShowTreasures);
    RegisterInBothLanguages("treasure_result", [](engine::testing::Driver& driver, Language lang) {
        if (!ShowTreasures(driver, lang) || !ScratchHalf(driver)) {
            return false;
        }
        auto* scratch = MainScreen()->treasureView->scratchView;
        // ScratchHalf stops short of the end, so completion is called by hand; the three seconds
        // after it let the result play out before IsDone is asked.
        scratch->OnScratchComplete();
        driver.Run(3);
        return scratch->IsDone();
    });
    engine::testing::RegisterScreen("store_item_detail", [](engine::testing::Driver& driver) {
        if (!ShowStore(driver, Language::ZhCN)) {
            return false;
        }
        const auto cards = MainScreen()->shop->Cards();
        // An empty shelf ends the build here, since front() below needs at least one card.
        if (cards.empty()) {
            return false;
        }
        MainScreen()->shop->OnClickItem(*cards.front());
        driver.Run(0.4);
        return true;
    });
    // Registers one pop-up over the open store. The opener is a plain function pointer, so the
    // lambdas given to it cannot capture anything; what they need comes from the UIGame they are
    // handed or from the managers.
    const auto popup = [](const char* name, void (*open)(UIGame&)) {
        engine::testing::RegisterScreen(name, [open](engine::testing::Driver& driver) {
            if (!ShowStore(driver, Language::ZhCN)) {
                return false;
            }
            open(*MainScreen());
            driver.Run(0.4);
            return true;
        });
    };
    popup("store_upgrade", [](UIGame& ui) { ui.shopUpgradePop->Show(); });
    popup("store_vip", [](UIGame& ui) { ui.shopVipDetailPop->Show(); });
    popup("store_add_refresh", [](UIGame& ui) { ui.shopAddRefreshPop->Show(); });
    popup("store_wishlist", [](UIGame& ui) {
        auto* shop = ShopManager::Instance();
        // Everything now on sale is marked before the pop-up is shown, so the wishlist has entries
        // to draw.
        for (const ShopSlotPtr& slot : shop->CurrentShopItems) {
            shop->MarkItemWishlist(slot->Data->ID);
        }
        ui.shopWishlistPop->Show();
    });
    popup("store_wishlist_search", [](UIGame& ui) {
        ui.shopWishlistPop->Show();
        // The player types in the script the names are shown in.
        const bool traditional =
            LocalizationSystem::LocalizationManager::Instance()->CurrentLanguage() ==
            Language::ZhHant;
        // The search opens on top of the wishlist, which it is also handed, with a single
        // character already entered as the query.
        ui.shopWishlistSearchPop->Show(traditional ? "劍" : "剑", ui.shopWishlistPop);
    });
    popup("store_wishlist_warn", [](UIGame& ui) {
        auto* shop = ShopManager::Instance();
        // Only the first item on sale is marked, which relies on the shop having at least one.
        shop->MarkItemWishlist(shop->CurrentShopItems.front()->Data->ID);
        ui.shopWishlistWarnPop->Show();
    });
    engine::testing::RegisterScreen("treasure_scratch", [](engine::testing::Driver& driver) {
        return ShowTreasures(driver, Language::ZhCN) && ScratchHalf(driver);
    });
    engine::testing::RegisterScreen("treasure_rules", [](engine::testing::Driver& driver) {
        // The tests run left to right, so the button is tapped only once the treasure screen is
        // open.
        if (!ShowTreasures(driver, Language::ZhCN) || !driver.Tap("btnInstruction")) {
            return false;
        }
        driver.Run(0.3);
        return true;
    });
    engine::testing::RegisterScreen("treasure_detail", [](engine::testing::Driver& driver) {
        if (!ShowTreasures(driver, Language::ZhCN)) {
            return false;
        }
        auto* view = MainScreen()->treasureView.Get();
        auto* treasures = TreasureManager::Instance();
        // Stops at the first card whose treasure is found but not yet claimed; the rounds played
        // in ShowTreasures are what provide one.
        for (const TreasureItemView* card : view->Items()) {
            const int id = card->BindingTreasure->id;
            if (treasures->GetItemState(id) == TreasureState::Discovered) {
                // Claimed before the detail is shown, so the detail opens on the treasure as the
                // claim leaves it.
                treasures->ClaimTreasure(id);
                view->detailView->Show(card->BindingTreasure);
                driver.Run(0.3);
                return true;
            }
        }
        // Reached when no card is in the Discovered state, for instance because neither round
        // could start.
        return false;
    });
}

}  // namespace Tolvo
