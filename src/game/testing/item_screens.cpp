/*
 * Fills a new player's bag with a fixed set of items, opens the bag tab and takes pictures of it
 * and of the pop-ups that start from it. ShowBag does the common part, and the other screens go on
 * only when it returns true. The bag, its parts and the coin pop-up are made in both languages,
 * the rest in one.
 */
#include "game/testing/item_screens.h"

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/item/view/item_sell_confirm_view.h"
#include "game/testing/boot_game.h"
#include "game/testing/screen_language.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_resource_detail_panel.h"

namespace Tolvo {

namespace {

// The bag of a player some way in: weapons, armour, parts, goods, a token and both craft tools,
// one sword forged.
bool ShowBag(engine::testing::Driver& driver, Language lang) {
    // The inventory is asked for only after a successful boot, which is what brings it into being.
    auto* inventory = BootGame(driver, {.language = lang}) ? Inventory::Instance() : nullptr;
    if (!inventory) {
        return false;
    }
    for (int id : {3001, 21012, 2101, 2111, 2001, 1301, 1002, 4002, 4004}) {
        inventory->AddItem(id, 0, true);
    }
    // A sword forged part of the way, so the forge shows its cost and chance.
    inventory->AddItem(1001, 3, true);
    driver.Run(3.0);  // the toasts of the new items pass
    if (!driver.Tap("tabInventory")) {
        return false;
    }
    driver.Run(0.5);
    return true;
}

// Null before the UI exists. The screens below use the result unchecked, because ShowBag returns
// true only after BootGame has handed back a main screen.
UIGame* MainScreen() {
    return UIManager::Instance() ? UIManager::Instance()->GameUI() : nullptr;
}

}  // namespace

void RegisterItemScreens() {
    RegisterInBothLanguages("inventory", &ShowBag);
    RegisterInBothLanguages("inventory_parts", [](engine::testing::Driver& driver, Language lang) {
        if (!ShowBag(driver, lang)) {
            return false;
        }
        InventoryView* view = MainScreen()->inventory;
        // Picks the seventh slot by position, so what the picture shows depends on the items
        // ShowBag adds and on how the bag orders them.
        view->OnSlotClick(view->Slots()[6]);
        driver.Run(0.3);
        return true;
    });
    RegisterInBothLanguages("add_coin", [](engine::testing::Driver& driver, Language lang) {
        if (!ShowBag(driver, lang) || !driver.Tap("btnAddCoin")) {
            return false;
        }
        driver.Run(0.4);
        // The tap is the last step and its result decides the picture; no time runs after it.
        return driver.Tap("btnWatch");
    });
    engine::testing::RegisterScreen("cost_confirm", [](engine::testing::Driver& driver) {
        if (!ShowBag(driver, Language::ZhCN)) {
            return false;
        }
        MainScreen()->inventory->OnClickUpgradeCapacity();
        driver.Run(0.4);
        return true;
    });
    engine::testing::RegisterScreen("resource_detail", [](engine::testing::Driver& driver) {
        if (!ShowBag(driver, Language::ZhCN)) {
            return false;
        }
        // The panel takes the row from the item table, so the item need not be owned: 21011 is not
        // among those ShowBag adds.
        MainScreen()->resourceDetailPop->Show(Inventory::Instance()->Table()->GetItem(21011));
        driver.Run(0.4);
        return true;
    });
    engine::testing::RegisterScreen("item_sell", [](engine::testing::Driver& driver) {
        if (!ShowBag(driver, Language::ZhCN)) {
            return false;
        }
        // Calling front() on an empty list is undefined, so this relies on ShowBag having put
        // items in the bag.
        MainScreen()->itemSellPop->Show(Inventory::Instance()->GetAllItems().front());
        driver.Run(0.4);
        return true;
    });
}

}  // namespace Tolvo
