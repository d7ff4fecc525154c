// The daily activities in the running game: the check-in round over calendar days, the coin's
// daily limit, the invitation stages, the club tasks and the entry points, each with the grant
// check that keeps a refused claim from changing anything.

#include "activity_fixture.h"

#include <vector>

#include "game/core/event_manager.h"

namespace {

using activitytest::ActivityGame;
using Tolvo::ActivityManager;
using Tolvo::CurrencyID;
using Tolvo::EntrySource;
using Tolvo::UserClubInteractType;

using Interact = ActivityManager::InteractRewardState;
using Entrance = ActivityManager::EntranceRewardState;
using Inviter = ActivityManager::InviterRewardState;

// Counts one bus event while it lives.
struct Heard {
    explicit Heard(Tolvo::GameEvent event) : event(event) {
        Tolvo::EventManager::StartListening(event, this, &Heard::On);
    }
    // Takes the same event, object and method as the registration, so that the bus keeps no
    // pointer to a counter that has gone out of scope.
    ~Heard() { Tolvo::EventManager::StopListening(event, this, &Heard::On); }
    void On(Tolvo::EventArg) { ++count; }
    Tolvo::GameEvent event;
    int count = 0;
};

TEST_F(ActivityGame, ACheckInRoundPaysItsFirstRewardsThenStartsAgainWithTheGeneralOnes) {
    auto& table = Table();
    table.dailyCheckinRewards.clear();
    for (int day = 1; day <= 3; ++day) {
        // Day n pays n tokens in the first round and 100 * n in later ones, so the balance tells
        // which of the two rewards was granted.
        table.dailyCheckinRewards.push_back(
            {day, Display(Currency(CurrencyID::ShopVipToken, day)),
             Display(Currency(CurrencyID::ShopVipToken, 100 * day))});
    }
    Heard checkins(Tolvo::GameEvent::OnDailyCheckin);
    const double start = Balance(CurrencyID::ShopVipToken);
    for (int day = 1; day <= 3; ++day) {
        // The badge count is 1 while today's check-in is open and 0 once it is taken.
        EXPECT_EQ(Activities().GetDailyCheckinRewardableCount(), 1);
        ASSERT_TRUE(Activities().TryClaimCheckin()) << "day " << day;
        EXPECT_FALSE(Activities().TryClaimCheckin()) << "twice on one day";
        EXPECT_EQ(Activities().GetDailyCheckinRewardableCount(), 0);
        // Also runs after the third claim, so the loop ends on a fourth day with a full round
        // behind it.
        NextDay();
    }
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), start + 1 + 2 + 3);
    EXPECT_EQ(checkins.count, 3);
    // The first query of the next day ends the round.
    EXPECT_EQ(Activities().GetCheckinCount(), 0);
    // Three claims fill a three-entry table, so the count falls back to 0 and the round goes from
    // 1 to 2.
    EXPECT_EQ(Activities().GetCheckinRound(), 2);
    ASSERT_TRUE(Activities().TryClaimCheckin());
    // The first round paid 1 + 2 + 3 = 6; day 1 of the second round pays its general reward, 100.
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), start + 6 + 100);

    // A round left unfinished goes on where it stopped, however many days were missed.
    NextDay();
    NextDay();
    NextDay();
    // The round advances by claims, not by dates: one claim in round 2 and three days later the
    // count is still 1.
    EXPECT_EQ(Activities().GetCheckinCount(), 1);
    EXPECT_EQ(Activities().GetCheckinRound(), 2);
    // A day without an entry is still taken, without a grant.
    table.dailyCheckinRewards.erase(table.dailyCheckinRewards.begin() + 1);
    // The count is 1, so day 2 is next and its entry is the one removed. Day 3's entry now sits in
    // its place, and an unchanged balance shows that the entry is found by its day number, not by
    // its position.
    const double before = Balance(CurrencyID::ShopVipToken);
    EXPECT_TRUE(Activities().TryClaimCheckin());
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), before);
    // Three claims in round one and two in round two. The claim that granted nothing raises the
    // event as well.
    EXPECT_EQ(checkins.count, 5);
}

TEST_F(ActivityGame, ACheckInIsWrittenAtOnceAndHoldsForTheRestOfTheDayAfterARestart) {
    ASSERT_TRUE(Activities().TryClaimCheckin());
    const int count = Activities().GetCheckinCount();
    // The test makes no save call before the restart, so the claim itself has to have put the
    // check-in on disk.
    Start();
    EXPECT_FALSE(Activities().CanCheckinToday());
    EXPECT_EQ(Activities().GetCheckinCount(), count);
    NextDay();
    EXPECT_TRUE(Activities().CanCheckinToday());
}

TEST_F(ActivityGame, ARefusedGrantLeavesEveryClaimAsItWas) {
    // A second copy of a unique item is refused.
    const Tolvo::ResourceEntry unique(Tolvo::ResourceType::Item, 4001, base::BigDouble(1));
    // The first copy is granted for real, and the check below confirms that a second is refused.
    // The rest of the test rests on that refusal, hence the assert.
    Tolvo::Game::Instance()->GrantResource(unique, Tolvo::ResourceNotification::Silent);
    ASSERT_EQ(Tolvo::Game::Instance()->CheckCanGrantResource(unique, false),
              Tolvo::GrantResourceRsp::UniqueItemAlreadyOwned);
    auto& table = Table();
    // The unique item stands as both the first-round and the general reward, so the claim is
    // refused whichever round applies.
    table.dailyCheckinRewards = {{1, Display(unique), Display(unique)}};
    table.inviterRewards = {{1, 1, unique}};
    table.dailyInteractRewards = {{UserClubInteractType::Like, Display(unique), 1, ""}};
    table.dailyEntranceRewards = {{EntrySource::Desktop, Display(unique), ""}};
    // Despite its name this field holds the number of invited users. 5 is well above the 1 the
    // stage needs, so the refusal can come only from the grant.
    Save().platform->inviter_reward_stage = 5;
    host.club.dataList = std::vector<Tolvo::UserClubInteractData>{{UserClubInteractType::Like, 1}};
    // Brings the Like count of 1 into the manager, which meets the required 1 and makes the task
    // claimable before the refusal.
    Activities().RefreshDailyInteractData({});
    host.entered.insert(EntrySource::Desktop);

    // Each refused claim is followed by a look at its own record: a claim that marked itself taken
    // before checking the grant would lose the player the reward.
    EXPECT_FALSE(Activities().TryClaimCheckin());
    EXPECT_TRUE(Activities().CanCheckinToday());
    EXPECT_EQ(Activities().GetCheckinCount(), 0);
    EXPECT_FALSE(Activities().TryClaimInviterReward());
    EXPECT_EQ(Activities().GetInviterClaimStage(), 0);
    EXPECT_FALSE(Activities().TryClaimInteractReward(UserClubInteractType::Like));
    EXPECT_EQ(Activities().GetInteractRewardStateAt(UserClubInteractType::Like),
              Interact::Claimable);
    EXPECT_FALSE(Activities().TryClaimEntranceReward(EntrySource::Desktop));
    EXPECT_EQ(Activities().GetEntranceRewardStateAt(EntrySource::Desktop), Entrance::Claimable);
}

TEST_F(ActivityGame, TheDailyCoinStopsAtItsLimitAndCountsAgainTheNextDay) {
    auto& table = Table();
    // With a limit of 1 a single claim uses up the day.
    table.dailyCoinTimeLimit = 1;
    EXPECT_TRUE(Activities().CanClaimDailyCoinReward());
    const double before = Balance(CurrencyID::Coin);
    EXPECT_TRUE(Activities().GetDailyCoinReward());
    // The coin amount is not fixed by this test, so it checks only that the balance grew.
    EXPECT_GT(Balance(CurrencyID::Coin), before);
    EXPECT_FALSE(Activities().CanClaimDailyCoinReward());
    EXPECT_FALSE(Activities().GetDailyCoinReward());
    NextDay();
    EXPECT_EQ(Activities().GetDailyCoinRewardCount(), 0);
    EXPECT_TRUE(Activities().CanClaimDailyCoinReward());
    table.dailyCoinTimeLimit = -2;  // reads as none
    EXPECT_EQ(Activities().GetMaxDailyCoinRewardCount(), 0);
    // The day's count is back at 0 here, so it is the limit of 0 that refuses the claim.
    EXPECT_FALSE(Activities().GetDailyCoinReward());
}

TEST_F(ActivityGame, InvitationStagesAreClaimedInOrderAsTheCountAllows) {
    auto& table = Table();
    // Each entry is the stage, the invited users it needs and its reward. The last has no reward,
    // to show that such a stage can still be claimed.
    table.inviterRewards = {{1, 3, Currency(CurrencyID::ShopVipToken, 1)},
                            {2, 10, Currency(CurrencyID::ShopVipToken, 10)},
                            {3, 20, std::nullopt}};
    Save().platform->inviter_reward_stage = 5;
    Heard changes(Tolvo::GameEvent::OnInviterChange);
    EXPECT_EQ(Activities().GetCurrentInviterState(), Inviter::Claimable);
    // Gives the first stage the count has not reached: 5 is past 3, so the next goal is 10. A
    // count beyond the table, such as 25, gives the last stage.
    EXPECT_EQ(Activities().GetInviterConfigByUserCount(5)->requireAmount, 10);
    EXPECT_EQ(Activities().GetInviterConfigByUserCount(25)->requireAmount, 20);
    // Of the needs 3, 10 and 20, a count of 5 covers just the first.
    EXPECT_EQ(Activities().GetInviterRewardableCount(), 1);
    Save().platform->inviter_reward_stage = 25;
    EXPECT_EQ(Activities().GetInviterRewardableCount(), 3) << "every stage the count reaches";
    Save().platform->inviter_reward_stage = 5;
    const double before = Balance(CurrencyID::ShopVipToken);
    EXPECT_TRUE(Activities().TryClaimInviterReward());
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), before + 1);
    EXPECT_EQ(Activities().GetInviterClaimStage(), 1);
    // The state is that of the next unclaimed stage: stage 2 needs 10 and the count is 5.
    EXPECT_EQ(Activities().GetCurrentInviterState(), Inviter::NotReached);
    EXPECT_FALSE(Activities().TryClaimInviterReward());
    Save().platform->inviter_reward_stage = 25;
    // The count of 25 reaches three stages and one is claimed, which leaves stages 2 and 3.
    EXPECT_EQ(Activities().GetInviterRewardableCount(), 2) << "from the claimed stage on";
    EXPECT_TRUE(Activities().TryClaimInviterReward());
    EXPECT_TRUE(Activities().TryClaimInviterReward()) << "a stage without a reward still moves on";
    EXPECT_EQ(Activities().GetCurrentInviterState(), Inviter::AllClaimed);
    EXPECT_EQ(Activities().GetInviterRewardableCount(), 0);
    EXPECT_FALSE(Activities().TryClaimInviterReward());
    // One event for each of the three successful claims; the two refused ones raise none, nor does
    // writing the count straight into the save.
    EXPECT_EQ(changes.count, 3);
}

TEST_F(ActivityGame, ClubTasksFollowTheHostsCountsAndPayOncePerDayExceptJoining) {
    auto& table = Table();
    // Each entry names the interaction, its reward and the count it needs. Post is left out on
    // purpose, though the host reports it below.
    table.dailyInteractRewards = {
        {UserClubInteractType::Join, Display(Currency(CurrencyID::ShopVipToken, 1)), 1, ""},
        {UserClubInteractType::Like, Display(Currency(CurrencyID::ShopVipToken, 1)), 5, ""}};
    host.club.dataList = std::vector<Tolvo::UserClubInteractData>{{UserClubInteractType::Join, 4},
                                                                  {UserClubInteractType::Like, 3},
                                                                  {UserClubInteractType::Post, 1}};
    // Starts at a value the reply does not give, so that reading 0 shows the callback ran.
    int code = 99;
    Activities().RefreshDailyInteractData([&code](int c) { code = c; });
    EXPECT_EQ(code, 0);
    // Joining is a yes or no: the host's 4 is stored as 1, while the Like count is kept as
    // reported.
    EXPECT_EQ(Activities().GetInteractRawDataValue(UserClubInteractType::Join), 1);
    EXPECT_EQ(Activities().GetInteractRawDataValue(UserClubInteractType::Like), 3);
    EXPECT_EQ(Activities().GetInteractRewardStateAt(UserClubInteractType::Like),
              Interact::NotReached);
    // An id without a table entry needs a count of 1 but cannot be claimed.
    EXPECT_EQ(Activities().GetInteractRewardStateAt(UserClubInteractType::Post),
              Interact::Claimable);
    EXPECT_FALSE(Activities().TryClaimInteractReward(UserClubInteractType::Post));

    // Entry 1 is Like. The change stays on the host's side until the refresh below fetches it, and
    // then 5 meets the required 5.
    host.club.dataList->at(1).value = 5;
    Activities().RefreshDailyInteractData({});
    // Join and Like. Post reads as claimable too but has no table entry, so it is not counted.
    EXPECT_EQ(Activities().GetDailyInteractRewardableCount(), 2);
    EXPECT_TRUE(Activities().TryClaimInteractReward(UserClubInteractType::Like));
    EXPECT_TRUE(Activities().TryClaimInteractReward(UserClubInteractType::Join));
    EXPECT_FALSE(Activities().TryClaimInteractReward(UserClubInteractType::Like));
    NextDay();
    // The new day clears the Like claim but keeps the count of 5, so the task is claimable again
    // without a refresh. Joining pays once and stays claimed.
    EXPECT_EQ(Activities().GetInteractRewardStateAt(UserClubInteractType::Like),
              Interact::Claimable);
    EXPECT_EQ(Activities().GetInteractRewardStateAt(UserClubInteractType::Join), Interact::Claimed);

    // A failed reply keeps the counts; a second request while one is in flight is dropped.
    host.club = {-2, std::nullopt};
    Activities().RefreshDailyInteractData([&code](int c) { code = c; });
    EXPECT_EQ(code, -2);
    EXPECT_EQ(Activities().GetInteractRawDataValue(UserClubInteractType::Like), 5);
    // The adapter now parks the callback instead of answering, which keeps the first request in
    // flight while the second is made.
    host.answerClub = false;
    int first = 0;
    int second = 0;
    Activities().RefreshDailyInteractData([&first](int) { ++first; });
    Activities().RefreshDailyInteractData([&second](int) { ++second; });
    ASSERT_TRUE(host.pendingClub);
    host.pendingClub(Tolvo::UserClubDataRsp{});
    // Had the second request reached the adapter it would have replaced the parked callback, and
    // the first would have stayed at 0.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(ActivityGame, AnEntryPointPaysOnceADayOnlyWhenTheGameWasEnteredThroughIt) {
    auto& table = Table();
    table.dailyEntranceRewards = {
        {EntrySource::Desktop, Display(Currency(CurrencyID::ShopVipToken, 4)), ""}};
    // The table has an entry, but the host has not reported this entry point yet.
    EXPECT_EQ(Activities().GetEntranceRewardStateAt(EntrySource::Desktop), Entrance::NotReached);
    EXPECT_FALSE(Activities().TryClaimEntranceReward(EntrySource::Desktop));
    // Entry points need no refresh: the state below asks the adapter directly.
    host.entered = {EntrySource::Desktop, EntrySource::QuickAccess};
    // Differs from the club tasks, where a missing entry still reads as claimable once the count
    // is 1.
    EXPECT_EQ(Activities().GetEntranceRewardStateAt(EntrySource::QuickAccess), Entrance::NotReached)
        << "no table entry";
    const double before = Balance(CurrencyID::ShopVipToken);
    EXPECT_TRUE(Activities().TryClaimEntranceReward(EntrySource::Desktop));
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), before + 4);
    EXPECT_EQ(Activities().GetEntranceRewardStateAt(EntrySource::Desktop), Entrance::Claimed);
    EXPECT_FALSE(Activities().TryClaimEntranceReward(EntrySource::Desktop));
    NextDay();
    // The host still reports the entry, so the new day alone reopens the claim.
    EXPECT_EQ(Activities().GetEntranceRewardStateAt(EntrySource::Desktop), Entrance::Claimable);
}

TEST_F(ActivityGame, SharesCloseTogetherPayOneRewardTwoSecondsAfterTheLast) {
    auto& table = Table();
    // The first counted share of the day pays 7, and there is no entry for a second.
    table.dailyShareRewards = {{1, Display(Currency(CurrencyID::ShopVipToken, 7))}};
    const double before = Balance(CurrencyID::ShopVipToken);
    // Returns true at once, while the count and the reward follow after the delay.
    EXPECT_TRUE(Activities().TryShare());
    driver->Run(1.5);
    EXPECT_TRUE(Activities().TryShare());
    driver->Run(1.5);
    // This is 3 seconds after the first share but 1.5 after the second: each share starts the two
    // seconds afresh, so nothing has been counted yet.
    EXPECT_EQ(Activities().GetDailyShareCount(), 0);
    driver->Run(1.0);
    // Now 2.5 seconds after the last share. The two shares count as one and pay one reward of 7.
    EXPECT_EQ(Activities().GetDailyShareCount(), 1);
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), before + 7);
    // Beyond the last entry a share is still counted, without a reward.
    EXPECT_TRUE(Activities().TryShare());
    // Longer than the two seconds, so this share has been counted by the checks below.
    driver->Run(2.5);
    EXPECT_EQ(Activities().GetDailyShareCount(), 2);
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), before + 7);
}

}  // namespace
