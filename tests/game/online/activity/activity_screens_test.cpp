// The check-in and the mail played by touch in the running game: a check-in on two server days,
// and gifts claimed from the mail one row at a time.

#include "activity_fixture.h"

#include <vector>

#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/game_utils.h"
#include "game/online/activity/view/activity_reward_entry_view.h"
#include "game/online/activity/view/daily_checkin_view.h"
#include "game/online/activity/view/email_view.h"
#include "game/online/activity/view/user_inviter_view.h"
#include "game/online/server_gift.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/resource_entry_view.h"

namespace {

using activitytest::ActivityGame;
using Tolvo::CurrencyID;

Tolvo::UIGame& Ui() {
    return *Tolvo::UIManager::Instance()->GameUI();
}

TEST_F(ActivityGame, CheckingInByTouchOnTwoServerDaysMarksTheDaysTaken) {
    // The popup exists before it is opened, so the reference can be taken up front and holds
    // across closing and reopening.
    Tolvo::DailyCheckinView& pop = *Ui().dailyCheckinPop;
    ASSERT_TRUE(driver->Tap("btnDailyCheckin"));
    driver->Step(0.3);
    ASSERT_TRUE(pop.GetNode().ActiveSelf());
    // One cell for each day of the round. This test uses the table as the game loads it, so a
    // change to that data also changes the numbers expected here.
    ASSERT_EQ(pop.rewardEnties.size(), 7u);
    EXPECT_TRUE(pop.rewardEnties[0]->availableFrame->ActiveSelf());
    EXPECT_FALSE(pop.rewardEnties[0]->claimedMask->ActiveSelf());
    // The text reads "day 1": it names the day open to claim, counted from 1, while the cells are
    // indexed from 0.
    EXPECT_EQ(driver->Read("dayText"), "第1天");

    // Holds the coin balance, whatever the name suggests.
    const double gems = Balance(CurrencyID::Coin);
    ASSERT_TRUE(driver->Tap("btnCheckin"));
    driver->Step();
    EXPECT_GT(Balance(CurrencyID::Coin), gems) << "day 1 of the first round pays coin";
    EXPECT_TRUE(pop.rewardEnties[0]->claimedMask->ActiveSelf());
    // The next cell stays closed until the date changes, even though day 1 has been taken.
    EXPECT_FALSE(pop.rewardEnties[1]->availableFrame->ActiveSelf());
    // The button gives way to the claimed label once today is taken.
    EXPECT_FALSE(pop.btnCheckin->GetNode().ActiveSelf());
    EXPECT_TRUE(pop.claimedLabel->ActiveSelf());
    ASSERT_TRUE(driver->Tap("btnX"));
    EXPECT_FALSE(pop.GetNode().ActiveSelf());

    NextDay();
    // The popup was closed over the change of day and is opened again, so its cells are drawn for
    // the new date.
    ASSERT_TRUE(driver->Tap("btnDailyCheckin"));
    driver->Step(0.3);
    EXPECT_TRUE(pop.rewardEnties[1]->availableFrame->ActiveSelf());
    const double tokens = Balance(CurrencyID::ShopRefreshToken);
    ASSERT_TRUE(driver->Tap("btnCheckin"));
    driver->Step();
    // Day 2's first-round reward in the loaded table is 3 refresh tokens.
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshToken), tokens + 3);
    EXPECT_TRUE(pop.rewardEnties[1]->claimedMask->ActiveSelf());
    EXPECT_EQ(Activities().GetCheckinCount(), 2);
}

// Day 1's coin is counted in hours of battle production: its cell names the coin the claim pays,
// not the number of hours.
TEST_F(ActivityGame, ACheckinCellCountedInHoursShowsTheCoinItsClaimPays) {
    const auto& reward = Table().dailyCheckinRewards[0].firstRoundReward->reward;
    // A reward counted in hours carries a unitAmount. Without it the test would compare a plain
    // amount and prove nothing.
    ASSERT_TRUE(reward && reward->unitAmount);
    Tolvo::DailyCheckinView& pop = *Ui().dailyCheckinPop;
    ASSERT_TRUE(driver->Tap("btnDailyCheckin"));
    driver->Step(0.3);
    // Copied before the claim, so that the comparison is with what the player saw when tapping.
    const std::string shown = pop.rewardEnties[0]->rewardName->Text();
    const double before = Balance(CurrencyID::Coin);
    ASSERT_TRUE(driver->Tap("btnCheckin"));
    driver->Step();
    const double paid = Balance(CurrencyID::Coin) - before;
    // The payout must exceed the bare number of hours; otherwise a cell naming the hours could
    // pass the check below.
    ASSERT_GT(paid, reward->amount.ToDouble());
    // A search rather than an equality, because the name may hold other text around the amount.
    EXPECT_NE(shown.find("×" + Tolvo::GameUtils::FormatNumberChinese(base::BigDouble(paid))),
              std::string::npos)
        << shown;
}

// The inviter's stage counted in hours of battle production shows the coin its claim pays too.
TEST_F(ActivityGame, AnInviterStageCountedInHoursShowsTheCoinItsClaimPays) {
    const auto& reward = Table().inviterRewards[1].reward;
    ASSERT_TRUE(reward && reward->unitAmount);
    // The count is set to exactly what the second stage needs and the first is marked claimed, so
    // the popup opens on a stage that can be claimed.
    Save().platform->inviter_reward_stage = Table().inviterRewards[1].requireAmount;
    Save().activity->inviter->claim_stage = 1;
    Tolvo::UserInviterView& pop = *Ui().inviterPop;
    ASSERT_TRUE(driver->Tap("btnInviter"));
    driver->Step(0.3);
    // Stages are indexed from 0 here, so one claimed stage leads to index 1.
    ASSERT_EQ(pop.CurrentStageIndex(), 1);
    ASSERT_TRUE(pop.reward->countRoot->ActiveSelf());
    const std::string shown = pop.reward->itemCount->Text();
    const double before = Balance(CurrencyID::Coin);
    ASSERT_TRUE(driver->Tap("btnGet"));
    driver->Step();
    const double paid = Balance(CurrencyID::Coin) - before;
    ASSERT_GT(paid, reward->amount.ToDouble());
    // This label holds the amount alone, without the "×" of the check-in cell, so the whole text
    // has to match.
    EXPECT_EQ(shown, Tolvo::GameUtils::FormatNumberChinese(base::BigDouble(paid)));
}

TEST_F(ActivityGame, ARound2CellWithoutAGeneralRewardIsHidden) {
    // Index 2 is day 3. Its first-round reward stays, so a cell that ignored the round would still
    // show.
    Table().dailyCheckinRewards[2].generalReward.reset();
    Save().activity->daily_checkin->claim_round = 2;
    // Comes after the changes to the table and the save, because showing the popup is what binds
    // the cells to them.
    Ui().dailyCheckinPop->Show();
    const auto& cells = Ui().dailyCheckinPop->rewardEnties;
    EXPECT_TRUE(cells[1]->GetNode().ActiveSelf());
    EXPECT_FALSE(cells[2]->GetNode().ActiveSelf());
    // In round 2 a visible cell is bound to the general reward, not the first-round one.
    EXPECT_EQ(cells[1]->BindingData()->reward->amount.ToDouble(),
              Table().dailyCheckinRewards[1].generalReward->reward->amount.ToDouble());
}

TEST_F(ActivityGame, GiftsAreClaimedFromTheMailRowByRowUntilItIsEmpty) {
    // Four gifts with three ids: the two VIP gifts, 2 and 3, are merged into one row of 5.
    const std::vector<std::optional<Tolvo::ServerGiftItem>> gifts = {
        Tolvo::ServerGiftItem{"gift_vip_token", 2}, Tolvo::ServerGiftItem{"gift_coin_small", 1},
        Tolvo::ServerGiftItem{"gift_vip_token", 3}, Tolvo::ServerGiftItem{"gift_ng_token", 1}};
    Tolvo::Game::Instance()->CachePlatformGifts(&gifts);
    Tolvo::EmailView& mail = *Ui().emailPanel;
    // The mail opens from level 2.
    EXPECT_FALSE(driver->Tap("btnEmail"));
    Tolvo::LevelManager::Instance()->SetLevel(2);
    // Raised by hand so that the interface hears of the new level and shows the button.
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnLevelChange, nullptr);
    driver->Step(0.1);
    ASSERT_TRUE(Ui().btnEmail->GetNode().ActiveSelf());
    ASSERT_TRUE(driver->Tap("btnEmail"));
    driver->Step(0.3);
    ASSERT_EQ(mail.Rows().size(), 3u);
    EXPECT_FALSE(mail.emptyLabel->ActiveSelf());
    // Sorted by id: the coin gift first, counted in hours of income, so without an amount.
    EXPECT_EQ(mail.Rows()[0]->BindingGift()->gift_id, "gift_coin_small");
    EXPECT_FALSE(mail.Rows()[0]->amount->GetNode().ActiveSelf());
    // Ordered by id, coin comes before ng and ng before vip, so the merged VIP gift is last.
    EXPECT_EQ(mail.Rows()[2]->BindingGift()->num, 5);
    EXPECT_EQ(mail.Rows()[2]->amount->Text(), "×20") << "the amount of one gift";

    const double vip = Balance(CurrencyID::ShopVipToken);
    // The rows share the button name, so a tap by name could land on another row. The click goes
    // straight to the VIP row.
    mail.Rows()[2]->btnClaim->InvokeClick();
    driver->Step();
    // The row shows 20 for one gift but claims all five, so it pays 100.
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), vip + 5 * 20);
    ASSERT_EQ(mail.Rows().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // Whichever row the tap finds, its claim removes it, and two taps empty the list.
        ASSERT_TRUE(driver->Tap("btnClaim"));
        driver->Step();
    }
    EXPECT_TRUE(mail.Rows().empty());
    EXPECT_TRUE(mail.emptyLabel->ActiveSelf());
    EXPECT_TRUE(Tolvo::Game::Instance()->GetPendingPlatformGifts().empty());
}

TEST_F(ActivityGame, TheInvitationPopupWalksTheStagesAndClaimsTheOneReached) {
    Table().inviterRewards = {{1, 3, Currency(CurrencyID::ShopVipToken, 1)},
                              {2, 10, Currency(CurrencyID::ShopVipToken, 10)},
                              {3, 20, Currency(CurrencyID::ShopVipToken, 20)}};
    // 12 invited users reach stage 2, which needs 10, but not stage 3, which needs 20. With stage
    // 1 claimed the popup meets all three states.
    Save().platform->inviter_reward_stage = 12;
    Save().activity->inviter->claim_stage = 1;
    Tolvo::UserInviterView& pop = *Ui().inviterPop;
    ASSERT_TRUE(driver->Tap("btnInviter"));
    driver->Step(0.3);
    ASSERT_TRUE(pop.GetNode().ActiveSelf());
    EXPECT_EQ(pop.CurrentStageIndex(), 1);
    // 12 of 10 would be 1.2, so the bar is held at full while the text keeps the real count.
    EXPECT_EQ(pop.ProgressFill(), 1.0);
    EXPECT_EQ(pop.progressCount->Text(), "12/10");
    EXPECT_TRUE(pop.btnGet->GetNode().ActiveSelf());
    EXPECT_FALSE(pop.btnShare->GetNode().ActiveSelf());
    EXPECT_FALSE(pop.blockMask->ActiveSelf()) << "the refresh without a player id has answered";

    ASSERT_TRUE(driver->Tap("btnStageNext"));
    EXPECT_EQ(pop.CurrentStageIndex(), 2);
    // Stage 3 still lacks users, so the popup offers sharing instead of claiming.
    EXPECT_TRUE(pop.btnShare->GetNode().ActiveSelf());
    EXPECT_FALSE(pop.btnGet->GetNode().ActiveSelf());
    ASSERT_TRUE(driver->Tap("btnStagePrev"));
    // Two steps back from index 2 reach stage 1, already claimed: a note stands there in place of
    // the share button.
    ASSERT_TRUE(driver->Tap("btnStagePrev"));
    EXPECT_EQ(pop.CurrentStageIndex(), 0);
    EXPECT_TRUE(pop.getNote->ActiveSelf());
    EXPECT_FALSE(pop.btnShare->GetNode().ActiveSelf());

    // Returns to stage 2, the one that can be claimed.
    ASSERT_TRUE(driver->Tap("btnStageNext"));
    const double before = Balance(CurrencyID::ShopVipToken);
    ASSERT_TRUE(driver->Tap("btnGet"));
    // Read without a step in between: the tap itself pays.
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), before + 10);
    EXPECT_EQ(Activities().GetInviterClaimStage(), 2);
    EXPECT_EQ(pop.CurrentStageIndex(), 2) << "the next stage to claim";
    EXPECT_TRUE(pop.btnShare->GetNode().ActiveSelf());
}

}  // namespace
