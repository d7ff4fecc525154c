/*
 * Checks the daily reward of GestureParry, mostly by writing a best score and its time straight
 * into the record and then asking the manager for the state, a claim or the description. The state
 * depends on the day of the best, its size against the target and the claims already made that
 * day. The second test lets the runtime write the best instead.
 */
#include <gtest/gtest.h>

#include "game/minigame/minigame_fixture.h"

namespace {

using namespace Tolvo;
using minigametest::Heard;
using minigametest::MiniGameTest;
using RS = MiniGameRewardState;

constexpr base::Ticks kDay = base::kTicksPerDay;

class GestureParryDaily : public MiniGameTest {
protected:
    base::Ticks Now() { return MiniGameManager::GetCurrentRewardTime(); }
    // Score and time are set together because a best counts only on the day it was made.
    void Best(int score, base::Ticks when) {
        Record().today_high_score = score;
        Record().last_high_record_time = when;
    }
    bool Claim() { return manager->TryClaimDailyReward(MiniGameID::GestureParry); }
    RS State() { return manager->GetDailyRewardState(MiniGameID::GestureParry); }
};

TEST_F(GestureParryDaily, TheDaysBestOpensOneFreeAndOneSecondClaim) {
    struct Row {
        int best;
        base::Ticks ago;
        RS state;
    };
    const Row rows[] = {{8000, 0, RS::Claimable},
                        {7999, 0, RS::NotComplete},
                        {12000, kDay, RS::NotComplete}};  // yesterday's best opens nothing today
    for (const Row& row : rows) {
        Best(row.best, Now() - row.ago);
        EXPECT_EQ(State(), row.state) << row.best;
    }

    Best(8000, Now());
    Heard changes(GameEvent::MiniGame_OnRewardStateChange);
    Heard grants(GameEvent::GrantResource);
    ASSERT_TRUE(Claim());
    EXPECT_EQ(State(), RS::ClaimableSecond);
    ASSERT_TRUE(Claim());
    EXPECT_EQ(State(), RS::AllClaimed);
    // Both claims are spent, so a target raised above the best of 8000 must not turn the state
    // back to NotComplete.
    Config().highScoreChallenge = 9000;
    EXPECT_EQ(State(), RS::AllClaimed);
    EXPECT_FALSE(Claim());
    EXPECT_EQ(changes.count, 2);
    EXPECT_EQ(grants.count, 6);  // the row's three lines, granted again by the second claim
    EXPECT_EQ(manager->GetAttentionMiniGameCount(), 0);

    // The next day starts afresh, and yesterday's unused claims are gone.
    Record().basic->last_reward_time -= kDay;
    // A count of 1 would leave the second claim open if it still held, but the last reward now
    // lies a day back.
    Record().basic->daily_claim_count = 1;
    Best(9500, Now() - kDay);
    EXPECT_EQ(State(), RS::NotComplete);
    EXPECT_FALSE(Claim());
    // The game counts for attention again while today's reward is still to be earned, even with
    // nothing to claim yet.
    EXPECT_EQ(manager->GetAttentionMiniGameCount(), 1);
}

TEST_F(GestureParryDaily, TheFirstPlayOfADaySetsItsBestAndLaterPlaysOnlyRaiseIt) {
    Best(9000, Now() - kDay);
    Heard changes(GameEvent::MiniGame_OnRewardStateChange);
    // 10 replaces 9000 because that best is a day old, 5 is below today's 10 and is dropped, and
    // 800 raises it: two changes, two events.
    runtime->Score = 10;
    runtime->RecordTodayBestScore();
    EXPECT_EQ(Record().today_high_score, 10);
    runtime->Score = 5;
    runtime->RecordTodayBestScore();
    EXPECT_EQ(Record().today_high_score, 10);
    runtime->Score = 800;
    runtime->RecordTodayBestScore();
    EXPECT_EQ(Record().today_high_score, 800);
    EXPECT_EQ(changes.count, 2);
    EXPECT_EQ(GestureParryRuntime::GetTodayBestScore(&Record(), Now()), 800);
    EXPECT_EQ(GestureParryRuntime::GetTodayBestScore(&Record(), Now() + kDay), 0);

    // A negative target counts as 0: any finished play of the day opens the reward.
    Config().highScoreChallenge = -5;
    EXPECT_EQ(runtime->GetDailyCompleteScore(), 0);
    Best(0, Now());
    EXPECT_EQ(State(), RS::Claimable);
}

TEST_F(GestureParryDaily, TheChallengeLineNamesTheDaysBestAndTheTarget) {
    Best(3200, Now());
    EXPECT_EQ(manager->GetDailyChallengeDesc(MiniGameID::GestureParry),
              "今日最高：3200 / 目标：8000");
    EXPECT_EQ(manager->GetDailyChallengeDesc(MiniGameID::None), "");
}

}  // namespace
