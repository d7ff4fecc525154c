// The merchant street by taps through the whole game, entered from the working exchange, from a
// save holding this wave's merchants: the sword in hand sold to a buyer after the warning, a
// seller paid in points, a restart that leaves the traded stalls empty, a seller called into one,
// and a merchant kept into the next wave.

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/merchant/merchant.h"
#include "game/economy/merchant/merchant_manager.h"
#include "game/economy/merchant/view/merchant_entry_view.h"
#include "game/economy/merchant/view/merchant_view.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/building/building.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/view/sim_asset_entry_view.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/save/save_manager.h"

namespace {

using namespace Tolvo;

constexpr int kIronSword = 1001;
constexpr int kBronzeSword = 1002;
constexpr int kWood = 3001;

struct MerchantJourney : progressiontest::GameScreenTest {
    void SetUp() override {
        GameScreenTest::SetUp();
        // A save past the guide whose exchange works, with the sword in hand and this wave's
        // merchants: a buyer of that sword, a buyer of wood, a seller of a bronze sword.
        GuideManager::Instance()->CompleteAllGuides();
        auto* buildings = SimulationManager::Instance();
        const auto exchange = buildings->GetBuildingByType(BuildingType::Exchange);
        ASSERT_NE(exchange, nullptr);
        QuestManager::Instance()->DebugSetQuest(exchange->Prototype->unlockQuestID);
        WalletManager::Instance()->AddCurrency(CurrencyID::Coin, base::BigDouble(1e9), "test",
                                               false);
        buildings->PurchaseBuilding(exchange->ID());
        ASSERT_EQ(exchange->State(), BuildingState::Working);
        driver->Run(1.5);  // the street's first wave check
        ASSERT_GE(MerchantManager::Instance()->CurrentWaveIndex, 0);
        ASSERT_TRUE(Inventory::Instance()->AddItem(kIronSword, 0, true));
        Inventory::Instance()->EquipItem(Inventory::Instance()->GetAllItems().back());
        auto& record = *SaveManager::Instance()->Data()->merchant;
        record.currentWaveIndex = MerchantManager::Instance()->CurrentWaveIndex;
        record.merchant_states =
            std::vector<MerchantStateSave>{State(21, 101, MerchantType::Buyer, {kIronSword}),
                                           State(22, 102, MerchantType::Buyer, {kWood, kWood}),
                                           State(23, 103, MerchantType::Seller, {kBronzeSword})};
        SaveManager::Instance()->ForceSave();
        Start(1);
        GuideManager::Instance()->CompleteAllGuides();
    }
    static MerchantStateSave State(std::int64_t id, int look, MerchantType type,
                                   std::vector<int> items) {
        MerchantStateSave state;
        state.instance_id = id;
        state.prototype_id = look;
        state.type = static_cast<int>(type);
        state.item_list = std::move(items);
        return state;
    }
    // The exchange's entry on the buildings page opens the street.
    void EnterStreet() {
        ASSERT_TRUE(driver->Tap("tabBuildings"));
        driver->Run(0.5);
        SimAssetEntryView* entry = nullptr;
        for (SimAssetEntryView* candidate : ui->simulation->mAssetEntries) {
            if (candidate->BindingData &&
                candidate->BindingData->Type() == BuildingType::Exchange) {
                entry = candidate;
            }
        }
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(Tap(*entry->btnEnter));
        driver->Run(0.5);
        ASSERT_TRUE(ui->merchants->IsShown());
        ASSERT_EQ(ui->merchants->Cards().size(), 3u);
    }
    MerchantEntryView& Card(std::size_t i) { return *ui->merchants->Cards().at(i); }
    bool Press(UIButton* button) {
        driver->Step();
        return button->GetNode().ActiveInHierarchy() && Tap(*button);
    }
    static double Balance(CurrencyID id) {
        return WalletManager::Instance()->GetBalance(id).ToDouble();
    }
};

TEST_F(MerchantJourney, SellBuyRestartCallAndKeepAMerchantIntoTheNextWave) {
    EnterStreet();
    auto* inventory = Inventory::Instance();
    ASSERT_EQ(Card(0).BindingData->InstanceID(), 21);
    ASSERT_NE(inventory->CurrentWeapon, nullptr);

    // The buyer of the sword in hand asks first.
    const int price = Card(0).BindingData->GetTotalPrice();
    const double vip = Balance(CurrencyID::ShopVipToken);
    ASSERT_TRUE(Press(Card(0).btnFullFill));
    EXPECT_EQ(inventory->GetItemCount(kIronSword), 1) << "only asked so far";
    ASSERT_TRUE(driver->Tap("msgBoxBtnOK"));
    driver->Run(0.3);
    EXPECT_EQ(inventory->GetItemCount(kIronSword), 0);
    EXPECT_EQ(inventory->CurrentWeapon, nullptr);
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), vip + price);
    EXPECT_TRUE(Card(0).BindingData->IsEmpty());

    // The seller takes points.
    const int cost = Card(2).BindingData->GetTotalPrice();
    WalletManager::Instance()->AddCurrency(CurrencyID::ShopRefreshPoint, base::BigDouble(cost),
                                           "test", false);
    driver->Run(0.3);
    ASSERT_TRUE(Press(Card(2).btnFullFill));
    EXPECT_EQ(inventory->GetItemCount(kBronzeSword), 1);
    EXPECT_TRUE(Card(2).BindingData->IsEmpty());

    // A restart within the wave keeps both stalls empty; the seller's offers a call.
    Start(1);
    EnterStreet();
    EXPECT_TRUE(Card(0).BindingData->IsEmpty());
    EXPECT_TRUE(Card(2).BindingData->IsEmpty());
    EXPECT_EQ(Card(1).BindingData->InstanceID(), 22);
    const int calls = MerchantManager::Instance()->GetRemainingSummonTimes();
    ASSERT_GT(calls, 0);
    ASSERT_TRUE(Press(Card(2).btnCome));
    driver->Run(0.3);
    ASSERT_FALSE(Card(2).BindingData->IsEmpty());
    EXPECT_EQ(Card(2).BindingData->Type(), MerchantType::Seller);
    EXPECT_EQ(MerchantManager::Instance()->GetRemainingSummonTimes(), calls - 1);

    // Kept, the wood buyer outstays the wave; the others leave with it.
    ASSERT_TRUE(Press(Card(1).btnKeep));
    driver->Run(0.2);
    EXPECT_EQ(Card(1).BindingData->ExtendedWaves(), 1);
    const std::int64_t wave = MerchantManager::Instance()->CurrentWaveIndex;
    const std::int64_t called = Card(2).BindingData->InstanceID();
    for (int i = 0; i < 8 && MerchantManager::Instance()->CurrentWaveIndex == wave; ++i) {
        driver->Clock().AdvanceSeconds(3600);
        driver->Run(1.5);
    }
    ASSERT_EQ(MerchantManager::Instance()->CurrentWaveIndex, wave + 1);
    EXPECT_EQ(Card(1).BindingData->InstanceID(), 22);
    EXPECT_EQ(Card(1).BindingData->ExtendedWaves(), 0);
    EXPECT_NE(Card(2).BindingData->InstanceID(), called);
}

}  // namespace
