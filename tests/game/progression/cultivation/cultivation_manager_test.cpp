/*
 * Checks the cultivation rules on the manager itself, without a screen: gaining experience,
 * climbing steps, unlocking milestones, offline earnings and rebirth. Each test lays a ladder,
 * writes a starting state straight into the save, calls the manager, and then compares the save,
 * the announced changes and often the hero's stats. Rolls are made certain by pass chances of 0 or
 * 1, so no result depends on luck. Requests merely answer whether an action is allowed, while the
 * Confirm and Execute calls change the save.
 */
#include "game/progression/cultivation/cultivation_manager.h"

#include "support/log_capture.h"

#include "game/progression/cultivation/cultivation_fixture.h"

namespace {

using namespace cultivationtest;
using Rsp = Tolvo::CVUpgradeStartRsp;
using MRsp = Tolvo::CVMilestoneUnlockRsp;
using Tolvo::StatID;

using Manager = CultivationTest;

TEST_F(Manager, ANewSaveStartsOnTheFirstStepAndAStartedOneStaysWhereItIs) {
    // Capturing starts before the ladder is laid, because the warning is written during the
    // manager's Init.
    testsupport::LogCapture log;
    // An id of 0 marks a save that has never been started. It is set before TenSteps, whose Init
    // looks at it.
    save->Data()->cultivation->current_step_id = 0;
    TenSteps();
    EXPECT_EQ(CurrentId(), 101001);
    EXPECT_TRUE(
        log.Contains(base::LogLevel::Warning, "[CultivationManager] initialize brand new save"));
    EXPECT_TRUE(save->IsDirty());

    Record().current_step_id = 102002;
    // A second Init on a started save must not send the player back to the first step.
    cultivation->Init();
    EXPECT_EQ(CurrentId(), 102002);
    ASSERT_NE(cultivation->GetCurrentStepData(), nullptr);
    EXPECT_EQ(cultivation->GetNextStep(cultivation->GetCurrentStepData())->id, 102003);
}

TEST_F(Manager, TheTimerGainsTheWholePartOfTheRateOncePerIntervalAndAtMostOnceAFrame) {
    // A rate of 12.7 every 5 seconds: each gain is 12, and the fraction is not carried over to the
    // next one.
    Ladder({Step(101001, 1000, 12.7), Step(101002, 1000)});
    for (int i = 0; i < 5; ++i) {
        cultivation->OnUpdate(1.f);
    }
    EXPECT_EQ(cultivation->GetAccumulatedExp(), 12);
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_EQ(heard.changes[0].gainExp, 12);
    cultivation->OnUpdate(12.f);  // one long frame, one gain; the rest of the time is dropped
    EXPECT_EQ(cultivation->GetAccumulatedExp(), 24);
    // Had the long frame left its remainder of 2 seconds on the timer, 4.9 more would pass 5 and
    // gain again. No gain shows that the timer restarted from zero.
    cultivation->OnUpdate(4.9f);
    EXPECT_EQ(cultivation->GetAccumulatedExp(), 24);
}

TEST_F(Manager, TheReserveCapIsGenerousOnTheFirstEightStepsAndThreeNeedsAfter) {
    TenSteps();
    struct Case {
        int step;
        double cap;
    };
    // The third step needs 1000, and three times that would be a mere 3000, yet its cap is 100000.
    // The tenth needs 50000, so its cap is 150000.
    for (const Case& c : {Case{101003, 100000}, Case{104001, 150000}}) {
        Record().current_step_id = c.step;
        EXPECT_EQ(cultivation->GetCurrentExpReserveLimit(), c.cap) << c.step;
    }
    Record().current_step_id = 101003;
    Record().accumulated_exp = 99800;
    // 99800 and 500 make 100300, which is cut to 100000.
    cultivation->AddExp(500);
    EXPECT_EQ(cultivation->GetAccumulatedExp(), 100000);
    EXPECT_EQ(heard.changes.back().gainExp, 500) << "the asked amount, though the cap clipped it";
    Record().accumulated_exp = 100;
    // 100 less 300 would be below zero, so the store stops at 0. The loss is announced as a gain
    // of 0, not as a negative one.
    cultivation->AddExp(-300);
    EXPECT_EQ(cultivation->GetAccumulatedExp(), 0);
    EXPECT_EQ(heard.changes.back().gainExp, 0);
    // A store above the cap comes down to it on the next gain of any size.
    Record().accumulated_exp = 400000;
    cultivation->AddExp(0);
    EXPECT_EQ(cultivation->GetAccumulatedExp(), 100000);
}

TEST_F(Manager, ABreakthroughIsRefusedByTheEndOfTheLadderTheRebirthGatesOrTooLittleExperience) {
    struct Case {
        const char* what;
        int currentNG;
        int nextNG;
        int ngCount;
        double held;
        Rsp expected;
    };
    // Except in the last case the store of 5000 is well above the 1000 needed, so the gates alone
    // decide. A gate of 2 refuses run 1 and opens in run 2, and the current step's own gate counts
    // as well as the next one's.
    const Case cases[] = {
        {"next needs a later run", 0, 2, 1, 5000, Rsp::ReachGameLimit},
        {"next is a later version", 0, 888, 1, 5000, Rsp::ReachVersionLimit},
        {"the current step itself is gated", 3, 3, 2, 5000, Rsp::ReachGameLimit},
        {"a later run opens it", 0, 2, 2, 5000, Rsp::Success},
        {"an NG of 1 gates nothing", 1, 1, 1, 5000, Rsp::Success},
        {"too little", 0, 0, 1, 999, Rsp::InsufficientExp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The ladder comes first in each round, since it initialises the managers again. The run,
        // the step and the store are then set on top of it.
        Ladder({Step(101001, 1000, 10, c.currentNG), Step(101002, 1000, 10, c.nextNG)});
        SetRun(1, c.ngCount);
        Record().current_step_id = 101001;
        Record().accumulated_exp = c.held;
        EXPECT_EQ(cultivation->RequestUpgrade(), c.expected);
        // The limit check covers the two gate answers alone: too little experience is a refusal
        // but not a limit.
        EXPECT_EQ(cultivation->IsCurrentStepReachLimit(),
                  c.expected == Rsp::ReachGameLimit || c.expected == Rsp::ReachVersionLimit);
    }
    Record().current_step_id = 101002;  // the last step
    Record().accumulated_exp = 1e6;
    EXPECT_EQ(cultivation->RequestUpgrade(), Rsp::ReachVersionLimit);
    EXPECT_EQ(cultivation->ConfirmUpgrade(), Rsp::Error);
    // Execute is called directly to show that it also refuses on the last step and leaves the
    // store untouched.
    EXPECT_FALSE(cultivation->ExecuteUpgrade(*cultivation->GetCurrentStepData()));
    EXPECT_EQ(cultivation->GetAccumulatedExp(), 1e6) << "no roll without a step to climb to";
    // An id without a row is answered with an error or a zero, so a save pointing off the ladder
    // can be asked without harm.
    Record().current_step_id = 909009;  // not on the ladder
    EXPECT_EQ(cultivation->RequestUpgrade(), Rsp::Error);
    EXPECT_EQ(cultivation->CheckCanUpgrade(), 0);
}

TEST_F(Manager, ASuccessfulRollClimbsAndAFailedOneCostsItsShareWrittenAtOnce) {
    // The first step always passes and the second always fails. The third is there so that the
    // second has a step to climb to.
    Ladder(
        {Step(101001, 1000, 10, 0, 1.f), Step(101002, 1000, 10, 0, 0.f, 250), Step(101003, 1000)});
    Record().accumulated_exp = 1200;
    // Marked dirty on purpose: finding the save clean afterwards proves that the roll wrote it out
    // at once instead of waiting for a later save.
    save->MarkDirty();
    EXPECT_EQ(cultivation->CheckCanUpgrade(), 1);
    EXPECT_EQ(cultivation->ConfirmUpgrade(), Rsp::Success);
    EXPECT_EQ(CurrentId(), 101002);
    EXPECT_EQ(cultivation->GetAccumulatedExp(), 200);
    EXPECT_FALSE(save->IsDirty());
    ASSERT_EQ(heard.changes.size(), 1u);
    const auto& up = heard.changes[0];
    EXPECT_TRUE(up.isUpgrade && up.isUpgradeSuccess);
    EXPECT_EQ(up.prevStep->id, 101001);
    EXPECT_EQ(up.currentStep->id, 101002);

    // 0.3 of 1000 is 300, not the 300.0000119 a float would take: 800 leaves exactly 500.
    for (const auto& [held, left] : {std::pair{800.0, 500.0}, std::pair{200.0, 0.0}}) {
        // A loss of 300 from 200 stops at 0 instead of going negative.
        Record().accumulated_exp = held;
        heard.changes.clear();
        save->MarkDirty();
        // Both amounts held are below the 1000 the step needs. Execute rolls without checking
        // that, so callers have to go through RequestUpgrade or ConfirmUpgrade for the check.
        EXPECT_FALSE(cultivation->ExecuteUpgrade(*cultivation->GetCurrentStepData()));
        EXPECT_EQ(cultivation->GetAccumulatedExp(), left);
        EXPECT_EQ(CurrentId(), 101002);
        EXPECT_FALSE(save->IsDirty());
        ASSERT_EQ(heard.changes.size(), 1u);
        EXPECT_TRUE(heard.changes[0].isUpgrade);
        EXPECT_FALSE(heard.changes[0].isUpgradeSuccess);
        // After a failure the announced current step is the one the player is still on.
        EXPECT_EQ(heard.changes[0].currentStep->id, 101002);
    }
}

TEST_F(Manager, UnlockingAMilestoneTakesTheEarlierOnesAndTheBestRatioSetsThePower) {
    TenSteps({Milestone(1, 2, 0.1f), Milestone(2, 8, 0.5f), Milestone(3, 12, 0.25f)});
    // A reached milestone is ready only once the ladder's screen opens: at level 4 in a first
    // run, at once in a later one.
    SetRun(3, 1);
    // The first milestone opens at level 2 and is reached at level 3, but the screen is still
    // locked in run 1, so nothing is reported.
    EXPECT_EQ(cultivation->CheckMilestoneUnlockable(), 0);
    SetRun(3, 2);
    EXPECT_EQ(cultivation->CheckMilestoneUnlockable(), 1);
    SetRun(10, 1);
    EXPECT_EQ(cultivation->RequestMilestoneUnlock(3, false), MRsp::NotReached);
    EXPECT_EQ(cultivation->RequestMilestoneUnlock(7, false), MRsp::Error);
    // At level 10 two milestones are reached, those for levels 2 and 8, yet the answer is 1. It
    // says whether something is ready, not how many.
    EXPECT_EQ(cultivation->CheckMilestoneUnlockable(), 1);
    SetRun(12, 1);
    const double before = attributes->TotalPower().ToDouble();
    // Unlocking the third also writes the first and second into the save, in ladder order.
    EXPECT_TRUE(cultivation->ExecuteMilestoneUnlock(3, false));
    EXPECT_EQ(*Record().unlocked_milestones, (std::vector<int>{1, 2, 3}));
    // The best ratio belongs to the second milestone. The ratios are not added up, and the 0.25 of
    // the one just requested does not replace the 0.5.
    EXPECT_EQ(cultivation->GetUnlockedPower(), 50) << "the step's 100 times the best, 0.5";
    EXPECT_EQ(cultivation->GetTotalPowerCap(), 100);
    // The second came along with the third, so asking for it now is a repeat and Execute changes
    // nothing.
    EXPECT_EQ(cultivation->RequestMilestoneUnlock(2, false), MRsp::AlreadyUnlocked);
    EXPECT_FALSE(cultivation->ExecuteMilestoneUnlock(2, false));
    EXPECT_EQ(cultivation->CheckMilestoneUnlockable(), 0);
    ASSERT_FALSE(heard.changes.empty());
    EXPECT_TRUE(heard.changes.back().isMilestoneUnlock);
    EXPECT_EQ(heard.changes.back().milestoneId, 3);
    EXPECT_GT(attributes->TotalPower().ToDouble(), before + 49) << "the unlocked power counts";
}

TEST_F(Manager, PremiumUnlocksNeedThePremiumOfferAddFlatStatsAndNeedNoNormalUnlock) {
    const std::vector<Tolvo::CVStatEntry> attack{{StatID::Attack, 50}};
    TenSteps({Milestone(1, 2, 0.1f, true, attack), Milestone(2, 3, 0.2f, false),
              Milestone(3, 4, 0.3f, true, {{StatID::Attack, 50}, {StatID::Luck, 5}}),
              Milestone(4, 9, 0.4f, true, attack)});
    // Level 4 reaches the first three milestones but not the fourth, which needs 9. The second is
    // reached too but has no premium offer, so each refusal below has a single cause.
    SetRun(4, 1);
    EXPECT_EQ(cultivation->RequestMilestoneUnlock(4, true), MRsp::NotReached);
    EXPECT_EQ(cultivation->RequestMilestoneUnlock(2, true), MRsp::NoPremiumConfig);
    const double attack0 = attributes->GetStatValue(StatID::Attack).ToDouble();
    const double luck0 = attributes->GetStatValue(StatID::Luck).ToDouble();
    EXPECT_TRUE(cultivation->ExecuteMilestoneUnlock(1, true));
    // Premium unlocks do not bring the earlier ones along, and neither purchase here marks a
    // normal unlock.
    EXPECT_TRUE(cultivation->ExecuteMilestoneUnlock(3, true));
    EXPECT_FALSE(cultivation->IsMilestoneUnlocked(1));
    EXPECT_TRUE(cultivation->IsMilestonePremiumPurchased(3));
    EXPECT_EQ(cultivation->RequestMilestoneUnlock(3, true), MRsp::AlreadyUnlocked);
    const auto& stats = cultivation->TotalStats();
    // Three bonus entries become two stats: the two attack bonuses of 50 merge into one of 100,
    // and luck stays at 5.
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0]->id, StatID::Attack);
    EXPECT_EQ(stats[0]->BaseValue().ToDouble(), 100);
    EXPECT_EQ(stats[1]->id, StatID::Luck);
    EXPECT_EQ(stats[1]->BaseValue().ToDouble(), 5);
    // The hero's stats rise by the same flat amounts right after the purchase, without a new start
    // of the attribute manager.
    EXPECT_EQ(attributes->GetStatValue(StatID::Attack).ToDouble(), attack0 + 100);
    EXPECT_EQ(attributes->GetStatValue(StatID::Luck).ToDouble(), luck0 + 5);
    EXPECT_EQ(cultivation->GetUnlockedPower(), 0) << "premium unlocks give stats, no power";
}

TEST_F(Manager, OfflineTimeEarnsDiscountedExperienceUpToTheRoomUnderTheCap) {
    TenSteps();
    EXPECT_EQ(cultivation->CalculateOfflineEarnings(3600).ToDouble(), 3600);  // 720 x 10 x 0.5
    // Calculating puts nothing in the store. The amount stays pending until it is applied.
    EXPECT_EQ(cultivation->CurrentOfflineEarnings().ToDouble(), 3600);
    cultivation->ApplyOfflineExp(0);
    EXPECT_EQ(cultivation->CurrentOfflineEarnings().ToDouble(), 3600) << "nothing applied";
    // The rate multiplies the pending amount: 1.5 times 3600 is 5400. Applying it clears the
    // pending amount, so it cannot be earned twice.
    cultivation->ApplyOfflineExp(1.5);
    EXPECT_EQ(cultivation->GetAccumulatedExp(), 5400);
    EXPECT_EQ(cultivation->CurrentOfflineEarnings().ToDouble(), 0);

    Record().accumulated_exp = 99000;
    // The same hour would earn 3600, but the room between 99000 and the cap of 100000 is 1000.
    EXPECT_EQ(cultivation->CalculateOfflineEarnings(3600).ToDouble(), 1000);
    // Three times the pending 1000 would bring the store to 102000, so the cap has to be applied a
    // second time here.
    cultivation->ApplyOfflineExp(3);
    EXPECT_EQ(cultivation->GetAccumulatedExp(), 100000) << "a rate above 1 meets the cap again";
    cultivation->CalculateOfflineEarnings(3600);
    Record().accumulated_exp = 100000;
    EXPECT_EQ(cultivation->CalculateOfflineEarnings(3600).ToDouble(), 0);
    EXPECT_EQ(cultivation->CurrentOfflineEarnings().ToDouble(), 0);
    // With nothing pending the claim hands back a resource of undefined type, which callers can
    // test for.
    EXPECT_TRUE(cultivation->ClaimOfflineEarnings().type == Tolvo::ResourceType::Undefine);
}

TEST_F(Manager, ARebirthKeepsTheTrackAndDropsTheMilestonesBeforeTheStatsAreRebuilt) {
    TenSteps({Milestone(1, 1, 0.5f, true, {{StatID::Attack, 40}})});
    // Taken before either unlock, so it is the value the stat must return to after the rebirth.
    const double attack0 = attributes->GetStatValue(StatID::Attack).ToDouble();
    ASSERT_TRUE(cultivation->ExecuteMilestoneUnlock(1, false));
    ASSERT_TRUE(cultivation->ExecuteMilestoneUnlock(1, true));
    Record().current_step_id = 102001;
    Record().accumulated_exp = 777;
    // The attribute system renews before cultivation, as the start-up order has it: the old
    // run's bonuses must already be gone.
    cultivation->OnRebirthReset();
    attributes->OnRebirthReset();
    attributes->OnRebirthRenew();
    cultivation->OnRebirthRenew();
    EXPECT_TRUE(cultivation->TotalStats().empty());
    EXPECT_EQ(attributes->GetStatValue(StatID::Attack).ToDouble(), attack0);
    EXPECT_TRUE(Record().unlocked_milestones->empty());
    EXPECT_TRUE(Record().premium_milestones->empty());
    // The step and the store survive the rebirth, while both milestone lists are emptied. With no
    // milestone left the unlocked power is 0, although the step itself is kept.
    EXPECT_EQ(CurrentId(), 102001);
    EXPECT_EQ(cultivation->GetAccumulatedExp(), 777);
    EXPECT_EQ(cultivation->GetUnlockedPower(), 0);
}

TEST_F(Manager, TheFeatureOpensAtLevelFourOrInALaterRun) {
    TenSteps();
    struct Case {
        int level;
        int ng;
        bool open;
    };
    // In a first run level 3 is too low and 4 opens the feature. In a second run it is open from
    // level 1.
    for (const Case& c : {Case{3, 1, false}, Case{4, 1, true}, Case{1, 2, true}}) {
        SetRun(c.level, c.ng);
        EXPECT_EQ(cultivation->IsCultivationUnlocked(), c.open) << c.level << "/" << c.ng;
    }
}

TEST_F(Manager, TheDeveloperClearReturnsToTheFirstStepAndKeepsTheExperience) {
    TenSteps({Milestone(1, 1, 0.5f, true, {{StatID::Attack, 40}})});
    ASSERT_TRUE(cultivation->ExecuteMilestoneUnlock(1, true));
    Record().current_step_id = 103002;
    Record().accumulated_exp = 321;
    // The purchase above announced a change of its own, so the list is emptied to count what the
    // clear sends.
    heard.changes.clear();
    cultivation->DebugClearCultivation();
    EXPECT_EQ(CurrentId(), 101001);
    EXPECT_EQ(cultivation->GetAccumulatedExp(), 321);
    EXPECT_TRUE(cultivation->TotalStats().empty());
    ASSERT_EQ(heard.changes.size(), 1u);
    // The clear is announced as a successful upgrade, even though the step goes down from 103002
    // to 101001. Listeners cannot take that flag as proof of a climb.
    EXPECT_TRUE(heard.changes[0].isUpgrade && heard.changes[0].isUpgradeSuccess);
}

TEST_F(Manager, TheProgressWithinARealmCountsTheStepsBeforeTheCurrentOne) {
    TenSteps();
    // Set after TenSteps because the manager reads the design when asked. The first realm has
    // three stages of 3, 3 and 4 steps, and the second has none.
    tables->table_cultivation.cultivationDesign = {
        {1, "cv_level_1", {{1, "a", 3}, {2, "b", 3}, {3, "c", 4}}, {}},
        {2, "cv_level_2", {}, {}},
    };
    // The id reads as realm 1, stage 2, step 2. The 3 steps of the first stage and 1 of the second
    // lie before it, which gives 4 of 10.
    const auto info = cultivation->GetLevelProgressData(102002);
    EXPECT_EQ(info.currLevel->id, 1);
    // There is no realm before the first, so callers have to expect null at the ends of the list.
    EXPECT_EQ(info.prevLevel, nullptr);
    EXPECT_EQ(info.nextLevel->id, 2);
    EXPECT_FLOAT_EQ(info.progress, 0.4f);  // 3 + 1 of 10
    // A realm without steps counts as complete, which avoids dividing by zero.
    EXPECT_FLOAT_EQ(cultivation->GetLevelProgressData(201001).progress, 1.f);
    // A realm missing from the design gives null instead of a neighbouring one.
    EXPECT_EQ(cultivation->GetLevelProgressData(901001).currLevel, nullptr);
}

}  // namespace
