// The merchant street on the main screen, played with taps: selling to a buyer (confirming the
// weapon in hand), buying from a seller with points, a restart within the wave, a call into the
// seller's empty stall and a merchant kept into the next wave.

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/economy/merchant/merchant_manager.h"
#include "game/economy/merchant/view/merchant_entry_view.h"
#include "game/economy/merchant/view/merchant_item_entry_view.h"
#include "game/economy/merchant/view/merchant_view.h"
#include "game/economy/shop/shop_manager.h"
#include "game/main/item_ui_fixture.h"
#include "game/online/network_manager.h"
#include "game/progression/building/building.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"

namespace {

using namespace itemuitest;
using namespace Tolvo;

// 14'400 seconds of 10'000'000 ticks each, so four hours a wave and six waves a day.
constexpr base::Ticks kWave = 144'000'000'000;

// Main screen with the street open on three known merchants; cards 0, 1 and 2 hold the ids 21, 22
// and 23.
struct Street : MainScreenTest {
    MerchantManager* merchants = nullptr;
    MerchantView* view = nullptr;

    void SetUp() override {
        MainScreenTest::SetUp();
        auto& clock = driver.Clock();
        // The wave number is a multiple of six, so the wave starts at midnight and the time is
        // 02:00: daily wave 0, with 7200 seconds left. The clock moves before the managers are
        // created, so that they start in this wave.
        const base::Ticks local = kWave * 4'437'504 + kWave / 2;  // halfway through a wave
        // The jump is relative and the game reads local time, so the current local time is
        // subtracted from the wanted one.
        clock.JumpWallClock(local - (clock.UtcNow() + clock.LocalOffset(clock.UtcNow())));
        auto& scene = driver.GetScene();
        scene.CreateNode("network").AddComponent<NetworkManager>();
        scene.CreateNode("shop").AddComponent<ShopManager>().Init();
        merchants = &scene.CreateNode("merchants").AddComponent<MerchantManager>();
        merchants->Init();
        view = game->merchants;
        ASSERT_NE(view, nullptr);
        ASSERT_FALSE(view->IsShown());

        // A buyer of the sword in hand, a buyer of three pieces of wood, a seller of a bronze
        // sword, written into the save of this wave and loaded as a restart would.
        auto& record = *save.Data()->merchant;
        // The states count only for the wave they are stored with; the first Init has worked out
        // that index, and the second one loads the record.
        record.currentWaveIndex = merchants->CurrentWaveIndex;
        record.merchant_states = std::vector<MerchantStateSave>{
            State(21, 101, MerchantType::Buyer, {kIronSword}),
            State(22, 102, MerchantType::Buyer, {kWood, kWood, kWood}),
            State(23, 103, MerchantType::Seller, {kBronzeSword})};
        merchants->Init();
        view->Show();
        driver.Run(0.5);
        ASSERT_TRUE(view->IsShown());
        ASSERT_EQ(view->Cards().size(), 3u);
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
    // Looks the card up again at each use, and at() throws if the street shows fewer cards.
    MerchantEntryView& Card(int i) { return *view->Cards().at(static_cast<std::size_t>(i)); }
    // A tap on the centre of one card's button; the cards repeat the buttons' names.
    bool Press(UIButton* button) {
        // The step lets pending changes reach the buttons before the check. A hidden button gives
        // false; true only tells that the tap landed, not that the trade went through.
        driver.Step();
        if (!button->GetNode().ActiveInHierarchy()) {
            return false;
        }
        // The centre is computed from the laid out position, so the layout has to be current
        // before the tap.
        driver.GetScene().Layout();
        return driver.TapAt(button->GetNode().LocalToScene({0, 0}));
    }
    double Balance(CurrencyID id) const { return wallet->GetBalance(id).ToDouble(); }
};

// Follows one sale through the view: the first tap must only open the question, and the OK button
// completes the trade.
TEST_F(Street, SellToABuyerAfterConfirmingTheWeaponInHand) {
    const auto sword = Add(kIronSword);
    inventory->EquipItem(sword);
    view->Refresh();
    // Read before the sale, because the stall holds no items afterwards.
    const int price = Card(0).BindingData->GetTotalPrice();
    ASSERT_EQ(Card(0).ItemViews().size(), 1u);
    EXPECT_TRUE(Card(0).ItemViews()[0]->completeMark->ActiveSelf());
    // The three wood entries share one item view that counts owned against wanted copies.
    EXPECT_EQ(Card(1).ItemViews()[0]->GetItemDesc(), "0/3");

    ASSERT_TRUE(Press(Card(0).btnFullFill));
    EXPECT_EQ(inventory->GetItemCount(kIronSword), 1);  // only asked so far
    EXPECT_EQ(driver.Read("msgBoxTxt"),
              LocalizationSystem::Localization::Get("merchant_confirm_sell_equipped_msg",
                                                    sword->Prototype->GetName()));
    ASSERT_TRUE(driver.Tap("msgBoxBtnOK"));
    driver.Run(0.3);
    EXPECT_EQ(inventory->GetItemCount(kIronSword), 0);
    EXPECT_EQ(inventory->CurrentWeapon, nullptr);
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), price);
    // The stall is empty now; a buyer's stall offers no call.
    EXPECT_TRUE(Card(0).BindingData->IsEmpty());
    EXPECT_TRUE(Card(0).emptyRoot->ActiveSelf());
    EXPECT_FALSE(Card(0).btnCome->GetNode().ActiveSelf());
    // The trade empties its own stall only; the neighbour stays in place.
    EXPECT_EQ(Card(1).BindingData->InstanceID(), 22);
}

// Takes the seller's stall through refusal, purchase, reload, call and second purchase. Each stage
// relies on the state left by the one before, so their order matters.
TEST_F(Street, BuyWithPointsRestartThenCallASellerIntoTheEmptyStall) {
    const int price = Card(2).BindingData->GetTotalPrice();
    ASSERT_GT(price, 0);
    // The button can be tapped without enough points; the trade is what gets refused, leaving the
    // item on the stall.
    ASSERT_TRUE(Press(Card(2).btnFullFill));  // no points yet
    EXPECT_EQ(inventory->GetItemCount(kBronzeSword), 0);
    EXPECT_FALSE(Card(2).BindingData->IsEmpty());

    // Exactly the price, so the balance must end at zero after the purchase.
    wallet->AddCurrency(CurrencyID::ShopRefreshPoint, price, "", true);
    driver.Run(0.3);
    EXPECT_EQ(view->refreshPoints->count->Text(), std::to_string(price));
    ASSERT_TRUE(Press(Card(2).btnFullFill));
    EXPECT_EQ(inventory->GetItemCount(kBronzeSword), 1);
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshPoint), 0);
    ASSERT_TRUE(Card(2).BindingData->IsEmpty());
    ASSERT_TRUE(Card(2).btnCome->GetNode().ActiveSelf());

    // A restart within the wave keeps the stall empty.
    merchants->Init();
    view->Refresh();
    EXPECT_TRUE(Card(2).BindingData->IsEmpty());
    EXPECT_EQ(Card(0).BindingData->InstanceID(), 21);

    ASSERT_TRUE(Press(Card(2).btnCome));
    driver.Run(0.2);
    ASSERT_FALSE(Card(2).BindingData->IsEmpty());
    EXPECT_EQ(Card(2).BindingData->Type(), MerchantType::Seller);
    // The day's single call is used up by this one.
    EXPECT_EQ(merchants->GetRemainingSummonTimes(), 0);
    // Sold out for today: once this one trades, the stall offers no call.
    wallet->AddCurrency(CurrencyID::ShopRefreshPoint, 1000, "", true);
    driver.Run(0.3);
    ASSERT_TRUE(Press(Card(2).btnFullFill));
    EXPECT_TRUE(Card(2).BindingData->IsEmpty());
    EXPECT_FALSE(Card(2).btnCome->GetNode().ActiveSelf());
}

// Card 1 is kept while cards 0 and 2 are not, so one wave change shows both outcomes.
TEST_F(Street, AKeptMerchantStaysIntoTheNextWaveAndCanBeKeptAgain) {
    ASSERT_TRUE(Press(Card(1).btnKeep));
    driver.Run(0.2);
    EXPECT_EQ(Card(1).BindingData->ExtendedWaves(), 1);
    EXPECT_FALSE(Card(1).btnKeep->GetNode().ActiveSelf());
    EXPECT_TRUE(Card(1).extendedStayLabel->ActiveSelf());
    // 7200 seconds left in this wave plus one whole wave make 21'600, six hours.
    EXPECT_EQ(Card(1).extendedStayTime->Text(), Card(1).FormatRemainTime(14'400 / 2.0 + 14'400));
    const std::string wave = driver.Read("stayTime");
    // The countdown of the street itself ignores the kept merchant and still shows the 7200
    // seconds of this wave.
    EXPECT_EQ(wave, Card(1).FormatRemainTime(14'400 / 2.0));

    // The wave ends while the street is open: the countdown reaches zero and the next check
    // brings the new merchants.
    driver.Clock().AdvanceSeconds(14'400 / 2.0);
    driver.Run(1.1);
    EXPECT_EQ(driver.Read("stayTime"), Card(1).FormatRemainTime(0));
    // The wave check is driven by hand with a full interval, so that it is due in this one call.
    merchants->OnUpdate(MerchantManager::CHECK_INTERVAL);  // the game's tick
    EXPECT_EQ(Card(1).BindingData->InstanceID(), 22);
    // The extra wave is used up on entering it, which is why the merchant can be kept again.
    EXPECT_EQ(Card(1).BindingData->ExtendedWaves(), 0);
    EXPECT_TRUE(Card(1).btnKeep->GetNode().ActiveSelf());
    EXPECT_NE(Card(0).BindingData->InstanceID(), 21);
    EXPECT_NE(Card(2).BindingData->InstanceID(), 23);
}

// ToggleMerchantView returns whether the request was carried out, not whether the street is
// visible: closing it also gives true.
TEST_F(Street, TheExchangeOpensTheStreetOnlyWhileItWorks) {
    auto& buildings = driver.GetScene().CreateNode("buildings").AddComponent<SimulationManager>();
    buildings.Init();
    view->Hide();
    const auto exchange = buildings.GetBuildingByType(BuildingType::Exchange);
    ASSERT_NE(exchange, nullptr);
    ASSERT_NE(exchange->State(), BuildingState::Working);
    // Queued and playing tips are added up, because a new tip may already have moved from the
    // queue to the screen.
    const std::size_t tips = manager->Overlay()->QueuedTips() + manager->Overlay()->PlayingTips();
    EXPECT_FALSE(game->ToggleMerchantView(true));
    EXPECT_FALSE(view->IsShown());
    EXPECT_GT(manager->Overlay()->QueuedTips() + manager->Overlay()->PlayingTips(), tips);

    exchange->SetState(BuildingState::Working);
    EXPECT_TRUE(game->ToggleMerchantView(true));
    EXPECT_TRUE(view->IsShown());
    // Opening the street also brings up the simulation page.
    EXPECT_TRUE(game->navigation->IsPageActive(game->simulation));
    EXPECT_TRUE(game->ToggleMerchantView(false));
    EXPECT_FALSE(view->IsShown());
}

TEST_F(Street, TheStoryOfTheHourRepeatsTheLastKeyWhenTheTableHasFewer) {
    auto& stories = tables.table_merchant.timelyStories;
    EXPECT_EQ(driver.Read("storyText"), tables.table_merchant.GetTimelyStory(0));
    // Three waves on from 02:00 is 14:00 on the same day, which is daily wave 3.
    driver.Clock().AdvanceSeconds(3 * 14'400);
    merchants->UpdateCurrentWave(false);
    ASSERT_EQ(merchants->GetCurrentDailyWaveIndex(), 3);
    // The text has followed the wave change without a call to Refresh.
    EXPECT_EQ(driver.Read("storyText"), tables.table_merchant.GetTimelyStory(3));
    // Only the keys 0 and 1 remain, so wave 3 falls back to key 1. Shrinking the table notifies
    // nobody, hence the Refresh by hand.
    stories.resize(2);
    view->Refresh();
    EXPECT_EQ(driver.Read("storyText"), tables.table_merchant.GetTimelyStory(1));
}

TEST(MerchantTimeText, RoundsUpToWholeSeconds) {
    // 59.2 becomes 60 before it is split, so the carry reaches the minutes instead of showing 60
    // seconds.
    EXPECT_EQ(FormatMerchantRemainTime(59.2, "h", "m", "s"), "00h01m00s");
    EXPECT_EQ(FormatMerchantRemainTime(0, "h", "m", "s"), "00h00m00s");
    EXPECT_EQ(FormatMerchantRemainTime(-3, "h", "m", "s"), "00h00m00s");
    // 18'600 seconds are five hours and 600 seconds.
    EXPECT_EQ(FormatMerchantRemainTime(4200 + 14'400, "h", "m", "s"), "05h10m00s");
}

}  // namespace
