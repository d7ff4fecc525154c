// The offline reward pop-up in the running game, by taps: what it shows in each mode, what each
// button pays, and the launch queue; and the way back after a quit.

#include <gtest/gtest.h>

#include "base/text_format.h"
#include "game/combat/battle/battle_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game_utils.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/online/activity/view/daily_checkin_view.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/offline/view/offline_reward_panel.h"
#include "game/progression/relic/relic_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization.h"

namespace {

using progressiontest::AdAdapter;
using Tolvo::CurrencyID;
using Tolvo::LaunchPopupID;

struct OfflineScreen : progressiontest::GameScreenTest {
    Tolvo::OfflineRewardPanel* pop = nullptr;

    // The base set-up has to run first, because it provides the ui the pop-up is taken from.
    void SetUp() override {
        GameScreenTest::SetUp();
        pop = ui->offlineRewardPop;
        ASSERT_NE(pop, nullptr);
    }
    // Sets the running figure and the saved one together, so the two agree as they would after a
    // real absence. A collection is expected to clear both.
    void Away(double seconds) {
        game->OfflineTimeSeconds = seconds;
        Tolvo::SaveManager::Instance()->Data()->pending_offline_seconds = seconds;
    }
    bool Open() const { return pop->GetNode().ActiveSelf(); }
    static double Coin() {
        return Tolvo::WalletManager::Instance()->GetBalance(CurrencyID::Coin).ToDouble();
    }
    static double Tokens() {
        return Tolvo::WalletManager::Instance()
            ->GetBalance(CurrencyID::ShopRefreshToken)
            .ToDouble();
    }
    // Read this before collecting: a collection sets the time away to zero, and the earnings go
    // with it.
    static double BattleEarnings() {
        return Tolvo::BattleManager::Instance()->CurrentOfflineEarnings().ToDouble();
    }
    void OpenByButton() {
        ASSERT_TRUE(driver->Tap("btnOfflineReward"));
        driver->Run(0.4);
        ASSERT_TRUE(Open());
    }
    // Builds the exact label text, leading space included, with the game's own number format, so
    // the checks do not depend on how large amounts are shortened.
    static std::string Plus(double amount) {
        return " +" + Tolvo::GameUtils::FormatNumberChinese(base::BigDouble(amount));
    }
};

TEST_F(OfflineScreen, TwoWayShowsThreeQuartersAndPaysThemFreeOrOneAndAHalfByAdvertisement) {
    struct Case {
        const char* button;
        double rate;
    };
    // The panel shows three quarters of the earnings. The free button pays just that and the
    // advertisement pays double the shown amount: of 100 earned it shows 75, and pays 75 or 150.
    for (const Case c : {Case{"btnFreeCollect", 0.75}, Case{"btnCollect", 1.5}}) {
        Away(3600);
        OpenByButton();
        const double earned = BattleEarnings();
        ASSERT_GT(earned, 0);
        EXPECT_TRUE(pop->btnFreeCollect->GetNode().ActiveSelf());
        EXPECT_EQ(driver->Read("btnCollect"), "双倍领取");
        EXPECT_EQ(driver->Read("battleReward"), Plus(earned * 0.75));
        const double market =
            Tolvo::SimulationManager::Instance()->CurrentOfflineEarnings().ToDouble();
        EXPECT_EQ(driver->Read("marketReward"), Plus(market * 0.75));
        // 3600 seconds read as 60 minutes, beside the limit of 480.
        EXPECT_EQ(driver->Read("time"), "60分钟 / 480分钟");
        auto* cultivation = Tolvo::CultivationManager::Instance();
        const double exp = cultivation->CurrentOfflineEarnings().ToDouble();
        ASSERT_GT(exp, 0);
        EXPECT_EQ(driver->Read("cvReward"), Plus(exp * 0.75));
        // Balances are noted right before the tap, so the differences below hold just what the
        // button paid.
        const double expBefore = cultivation->GetAccumulatedExp();
        const double before = Coin();
        const int ads = AdAdapter::requests;
        ASSERT_TRUE(driver->Tap(c.button)) << c.button;
        driver->Run(0.3);
        EXPECT_DOUBLE_EQ(Coin() - before, earned * c.rate) << c.button;
        EXPECT_DOUBLE_EQ(cultivation->GetAccumulatedExp() - expBefore, exp * c.rate) << c.button;
        // A rate above 1 marks the advertisement button, which makes one request; the free button
        // makes none.
        EXPECT_EQ(AdAdapter::requests - ads, c.rate > 1 ? 1 : 0) << c.button;
        EXPECT_FALSE(Open());
        // Both copies must be cleared. If the saved one stayed, the same hour could be paid again
        // after a restart.
        EXPECT_EQ(game->OfflineTimeSeconds, 0);
        EXPECT_EQ(Tolvo::SaveManager::Instance()->Data()->pending_offline_seconds, 0);
        driver->Run(2.0);
    }
}

TEST_F(OfflineScreen, OneWayNeedsTheAdvertisementAndPaysExactlyWhatItShows) {
    // With no platform listed, the panel falls back to a single button that pays the full amount.
    pop->platformUsingTwoWayMode.clear();
    Away(5400);
    OpenByButton();
    EXPECT_FALSE(pop->btnFreeCollect->GetNode().ActiveSelf());
    EXPECT_EQ(driver->Read("btnCollect"), "领取收益");
    const double earned = BattleEarnings();
    EXPECT_EQ(driver->Read("battleReward"), Plus(earned));
    const double tokens = Tolvo::ShopManager::Instance()->CurrentOfflineEarnings().ToDouble();
    // The token count is shown without decimals, unlike the other rows, which use the shortened
    // number format.
    EXPECT_EQ(driver->Read("shopReward"), " +" + base::FormatFixed(tokens, 0) + "次");
    const double coinBefore = Coin();
    const double tokensBefore = Tokens();
    ASSERT_TRUE(driver->Tap("btnCollect"));
    driver->Run(0.3);
    EXPECT_DOUBLE_EQ(Coin() - coinBefore, earned);
    EXPECT_DOUBLE_EQ(Tokens() - tokensBefore, tokens);
    EXPECT_FALSE(Open());
}

TEST_F(OfflineScreen, ACancelledAdvertisementLeavesThePopUpAndTheEarnings) {
    // Set before the tap, so that the request it makes comes back as cancelled.
    AdAdapter::cancel = true;
    Away(3600);
    OpenByButton();
    const double before = Coin();
    ASSERT_TRUE(driver->Tap("btnCollect"));
    driver->Run(0.3);
    EXPECT_TRUE(Open());
    // Nothing is paid and the time away stays, so the player can try again from the same open
    // panel.
    EXPECT_EQ(Coin(), before);
    EXPECT_EQ(game->OfflineTimeSeconds, 3600);
    EXPECT_GT(BattleEarnings(), 0);
}

TEST_F(OfflineScreen, OnlyClosingWithoutCollectingMovesTheLaunchQueueOn) {
    Away(3600);
    Tolvo::EvtArg_LoginPopupSequence sequence;
    sequence.ids = {LaunchPopupID::OfflineRewards, LaunchPopupID::DailyCheckin};
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnLaunch, &sequence);
    driver->Run(0.4);
    ASSERT_TRUE(Open());
    // The first pop-up leaves the queue as it opens, so just the one behind it remains.
    EXPECT_EQ(ui->PopupQueue(), std::vector{LaunchPopupID::DailyCheckin});
    ASSERT_TRUE(driver->Tap("btnFreeCollect"));
    EXPECT_EQ(ui->PopupQueue(), std::vector{LaunchPopupID::DailyCheckin})
        << "a collection closes without advancing the queue";

    // The collection above used up the time away, so it has to be set again before the second
    // launch.
    Away(3600);
    // The daily check-in is still queued from the first launch. Since one close has to empty the
    // queue below, a new launch must replace the old list and not add to it.
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnLaunch, &sequence);
    driver->Run(0.4);
    ASSERT_TRUE(Open());
    driver->TapAt({350, 80});  // below the panel
    driver->Step();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(ui->PopupQueue().empty());
    ASSERT_TRUE(ui->dailyCheckinPop->GetNode().ActiveSelf()) << "the next launch pop-up shows";
    ui->dailyCheckinPop->Close();
    driver->Step();
    // Closing by a tap outside is not a collection: the 3600 seconds are kept and the button can
    // open the panel again.
    EXPECT_EQ(game->OfflineTimeSeconds, 3600) << "the earnings wait for the button";
    OpenByButton();
    EXPECT_GT(BattleEarnings(), 0);
}

TEST_F(OfflineScreen, WithoutExperienceEarnedTheCultivationRowHides) {
    // With no time away there is no experience, so that row goes, while the battle row stays even
    // with nothing earned.
    Away(0);
    OpenByButton();
    EXPECT_FALSE(driver->Find("cvReward"));
    EXPECT_TRUE(driver->Find("battleReward"));
}

TEST_F(OfflineScreen, TheOfflineRelicNamesItselfAndItsShare) {
    Away(600);
    OpenByButton();
    EXPECT_FALSE(driver->Find("bonusDesc"));
    // The bonus text is looked up when the panel opens, so it is closed and opened again around
    // adding the relic.
    pop->Close();
    Tolvo::RelicManager::Instance()->DebugAddRelic(6010);  // offline earnings +0.5
    OpenByButton();
    const auto* relic = Tolvo::RelicManager::Instance()->GetRelicByID(6010);
    // The share of 0.5 is passed as the whole number 50. The name comes from the relic and the
    // sentence from the text table, so the check holds in any language.
    EXPECT_EQ(driver->Read("bonusDesc"), Tolvo::LocalizationSystem::Localization::Get(
                                             "offline_relic_bonus", relic->GetName(), "50"));
}

// Quit past level 1, come back two hours later: the pop-up greets the player and pays once.
TEST_F(OfflineScreen, TheWayBackAfterAQuitPaysTheTimeAwayOnce) {
    Tolvo::BattleManager::Instance()->DebugSetLevel(2);
    // The level has to be in the save before the restart, or the new game would come back at level
    // 1.
    Tolvo::SaveManager::Instance()->ForceSave();
    Start(2 * 3600);
    // Start builds the game anew, so the pointer from SetUp is out of date and must be fetched
    // again.
    pop = ui->offlineRewardPop;
    // A few seconds are allowed for the time that passes while the game starts up.
    EXPECT_NEAR(game->OfflineTimeSeconds, 2 * 3600, 5);
    ASSERT_TRUE(pop->GetNode().ActiveSelf()) << "shown from the launch queue";
    const double earned = BattleEarnings();
    ASSERT_GT(earned, 0);
    const double before = Coin();
    ASSERT_TRUE(driver->Tap("btnFreeCollect"));
    driver->Run(0.3);
    EXPECT_DOUBLE_EQ(Coin() - before, earned * 0.75);
    const double after = Coin();
    // Back after one second, there is too little time away for the pop-up. Had the collection not
    // been saved, the two hours would show up here again.
    Start(1);
    EXPECT_FALSE(ui->offlineRewardPop->GetNode().ActiveSelf());
    EXPECT_LT(game->OfflineTimeSeconds, 60);
    // At least, not exactly, since the game may go on earning while it runs.
    EXPECT_GE(Coin(), after) << "the collection was written at once";
}

}  // namespace
