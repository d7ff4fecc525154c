/*
 * Sets up the merchant street over a booted game and registers the pictures taken of it.
 * ShowStreet boots, stocks the bag, writes three merchants straight into the save, initialises the
 * manager again and opens the view. The other two pictures start from that same street and act on
 * one merchant picked by its position, so they depend on the order in which the three are written.
 */
#include "game/testing/merchant_screens.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/merchant/merchant_manager.h"
#include "game/economy/merchant/view/merchant_entry_view.h"
#include "game/economy/merchant/view/merchant_view.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/save/save_manager.h"
#include "game/testing/boot_game.h"
#include "game/testing/screen_language.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

constexpr int kIronSword = 1001;
constexpr int kBronzeSword = 1002;
constexpr int kWood = 3001;

// Null while the UI manager or its game UI is missing. ShowStreet tests this once before it
// touches anything, and the later calls rely on that test.
MerchantView* Street() {
    auto* ui = UIManager::Instance() ? UIManager::Instance()->GameUI() : nullptr;
    return ui ? ui->merchants.Get() : nullptr;
}

MerchantStateSave State(std::int64_t id, int look, MerchantType type, std::vector<int> items,
                        int extended) {
    MerchantStateSave state;
    state.instance_id = id;
    state.prototype_id = look;
    state.type = static_cast<int>(type);
    state.extended_waves = extended;
    state.item_list = std::move(items);
    return state;
}

// The running game with the street open: a buyer of three pieces of wood, which the bag holds; a
// buyer of the iron sword in hand, kept for another wave; a seller of a bronze sword, with points
// enough to pay.
bool ShowStreet(engine::testing::Driver& driver, Language lang) {
    const bool playing = BootGame(driver, {.language = lang}) != nullptr;
    auto* merchants = MerchantManager::Instance();
    auto* inventory = Inventory::Instance();
    auto* save = SaveManager::Instance();
    if (!playing || !merchants || !inventory || !save || !save->Data() || !save->Data()->merchant ||
        !Street()) {
        return false;
    }
    // Three separate pieces, to match the three kWood entries in the first buyer's list.
    for (int i = 0; i < 3; ++i) {
        inventory->AddItem(kWood, 0, true);
    }
    // A weapon already worn is left alone. Otherwise the sword is equipped once AddItem reports
    // success, so back() is not called for a sword the bag refused.
    if (inventory->GetEquippedWeapon() == nullptr && inventory->AddItem(kIronSword, 0, true)) {
        inventory->EquipItem(inventory->GetItems(kIronSword).back());
    }
    // A reference into the live save: the assignments below replace whatever merchants it held.
    // Their order matters, as index 1 (the sword's buyer) and index 2 (the seller) are picked by
    // position further down.
    MerchantsSave& record = *save->Data()->merchant;
    record.currentWaveIndex = merchants->CurrentWaveIndex;
    record.merchant_states = std::vector<MerchantStateSave>{
        State(901, 101, MerchantType::Buyer, {kWood, kWood, kWood}, 0),
        State(902, 102, MerchantType::Buyer, {kIronSword}, 1),
        State(903, 103, MerchantType::Seller, {kBronzeSword}, 0)};
    // Comes after the record is filled, because Init takes no arguments and the new states reach
    // the manager through the save.
    merchants->Init();
    WalletManager::Instance()->AddCurrency(CurrencyID::ShopRefreshPoint, 18, "", true);
    driver.Run(2.0);  // the equip toast passes
    Street()->Show();
    driver.Run(0.6);
    return true;
}

}  // namespace

void RegisterMerchantScreens() {
    RegisterInBothLanguages("merchant_street", &ShowStreet);
    RegisterInBothLanguages("merchant_call", [](engine::testing::Driver& driver, Language lang) {
        if (!ShowStreet(driver, lang)) {
            return false;
        }
        auto* merchants = MerchantManager::Instance();
        const auto seller = merchants->GetCurrentActiveMerchants()[2];
        if (merchants->CompleteMerchant(seller->InstanceID(), false) !=
            MerchantFullFillRsp::Success) {
            return false;
        }
        // The trade's reward toast plays out, leaving the emptied stall.
        driver.Run(2.5);
        return true;
    });
    engine::testing::RegisterScreen("merchant_sell_equipped", [](engine::testing::Driver& driver) {
        if (!ShowStreet(driver, Language::ZhCN) || Street()->Cards().size() < 2) {
            return false;
        }
        // Card 1 is the buyer of the sword the hero wears, so the click raises the question.
        // Nothing answers it, and it is still open when the picture is taken.
        Street()->Cards()[1]->OnClickFullFill();
        driver.Run(0.5);
        return true;
    });
}

}  // namespace Tolvo
