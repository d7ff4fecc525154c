/*
 * Checks how LevelManager carries a run: loading it from the save, advancing, clearing the top
 * level, rebirth, the run reward and direct jumps. The tests compare the manager's answers with
 * the save data, since both have to agree after each change. Time comes from the driver's clock
 * and the stored start times, which the tests shift to give a run a known length.
 */
#include "game/combat/level/level_manager.h"

#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "game/online/network_manager.h"
#include "game/progression/skill/skill_manager.h"

namespace {

// Does not call Start, so each test can first set the table or the saved data that Init reads.
class LevelManagerTest : public combattest::CombatTest {};

TEST_F(LevelManagerTest, LoadsTheSavedRunWithinTheTable) {
    struct Case {
        int saved;
        bool cleared;
        int level;
        bool clearedAfter;
    };
    tables->table_level = combattest::SmallLevelTable(10);
    // A saved 12 is clamped to the top level 10 and keeps its cleared flag, while 5 loses it,
    // because the flag only makes sense at the top. A saved 0 becomes level 1, and a run count of
    // 0 becomes 1.
    for (const Case& c : {Case{0, false, 1, false}, Case{12, true, 10, true},
                          Case{5, true, 5, false}, Case{10, true, 10, true}}) {
        Data().level->current_level = c.saved;
        Data().level->has_cleared_max_level = c.cleared;
        Data().ng->ng_count = 0;
        levels->Init();
        EXPECT_EQ(levels->CurrentLevel(), c.level) << c.saved;
        EXPECT_EQ(levels->HasClearedMaxLevel(), c.clearedAfter) << c.saved;
        EXPECT_EQ(Data().level->has_cleared_max_level, c.clearedAfter) << c.saved;
        EXPECT_EQ(levels->NGCount(), 1);
    }
    EXPECT_EQ(levels->CurrentLevelDuration(), 0);  // no start time yet
    // PostInit stamps the start times that Init leaves unset, and durations can be measured from
    // then on.
    levels->PostInit();
    EXPECT_GT(Data().level->level_start_time, 0);
    EXPECT_GT(Data().ng->ng_start_time, 0);
}

TEST_F(LevelManagerTest, AdvancesThroughTheRunAndKeepsTheBestClear) {
    Start();
    auto& skills = driver.GetScene().CreateNode("skills").AddComponent<Tolvo::SkillManager>();
    driver.Step();
    skills.Init();
    const Tolvo::SkillPtr bestSkill = skills.GetBestMainSkill();
    ASSERT_NE(bestSkill, nullptr);
    EXPECT_FALSE(levels->IsAutoAtkUnlocked());
    levels->AdvanceLevel();
    levels->AdvanceLevel();
    EXPECT_EQ(levels->CurrentLevel(), 3);
    // Auto-attack unlocks at level 3 in the small table. Standing on the top level is not enough
    // for a rebirth; its boss has to be beaten as well.
    EXPECT_TRUE(levels->IsAutoAtkUnlocked());
    EXPECT_FALSE(levels->CanRebirth());
    EXPECT_EQ(Data().ng->total_levels_cleared, 2);
    EXPECT_FALSE(save->IsDirty());  // written at once

    // Without this the run would take almost no time, and the check for a best time above 0 would
    // prove little.
    driver.Clock().AdvanceSeconds(600);
    levels->AdvanceLevel();  // the last boss
    EXPECT_EQ(levels->CurrentLevel(), 3);
    EXPECT_TRUE(levels->CanRebirth());
    EXPECT_EQ(Data().ng->total_levels_cleared, 3);
    const auto best = Data().ng->best_ng_clear_time;
    EXPECT_GT(best, 0);
    EXPECT_EQ(Data().ng->best_ng_count, 1);
    EXPECT_EQ(Data().ng->best_ng_skill_id, bestSkill->Prototype->ID);
    levels->AdvanceLevel();  // nothing counts after the clear
    EXPECT_EQ(Data().ng->total_levels_cleared, 3);

    levels->OnRebirthReset();
    EXPECT_EQ(levels->NGCount(), 2);
    EXPECT_EQ(levels->CurrentLevel(), 1);
    EXPECT_FALSE(levels->CanRebirth());
    EXPECT_EQ(Data().ng->ng_clear_time, 0);
    EXPECT_EQ(Data().level->current_level, 1);

    // A second run exactly as long is no new best.
    Data().ng->ng_start_time -=
        best - (Tolvo::NetworkManager::ServerTime() - Data().ng->ng_start_time);
    levels->SetLevel(3);
    levels->AdvanceLevel();
    EXPECT_TRUE(levels->CanRebirth());
    EXPECT_EQ(Data().ng->best_ng_count, 1);
    // The jump to level 3 adds nothing to the total; only the following advance counts, which
    // takes it from 3 to 4.
    EXPECT_EQ(Data().ng->total_levels_cleared, 4);
}

// The token amount is set before Start. The balance of 3 after two calls shows that the second one
// paid nothing, and the save is already written. A rebirth frees the claim, but the new run has to
// be cleared first.
TEST_F(LevelManagerTest, TheRunRewardIsClaimedOncePerClearedRun) {
    tables->table_economy.ngTokenRewardAmount = 3;
    Start();
    EXPECT_EQ(levels->ClaimNGReward(), Tolvo::NGRewardRsp::NotReachMaxLevel);
    levels->SetLevel(3);
    levels->AdvanceLevel();
    EXPECT_EQ(levels->ClaimNGReward(), Tolvo::NGRewardRsp::Success);
    EXPECT_EQ(levels->ClaimNGReward(), Tolvo::NGRewardRsp::AlreadyClaimed);
    EXPECT_EQ(wallet->GetBalance(Tolvo::CurrencyID::NgToken), 3);
    EXPECT_TRUE(levels->HasClaimedNGReward());
    EXPECT_FALSE(save->IsDirty());
    levels->OnRebirthReset();
    EXPECT_FALSE(levels->HasClaimedNGReward());
    EXPECT_EQ(levels->ClaimNGReward(), Tolvo::NGRewardRsp::NotReachMaxLevel);
}

// This scene adds no skill manager, so there is no main skill to base an estimate on, and the
// answer is 0.
TEST_F(LevelManagerTest, ThePowerEstimateIsZeroWithoutABestMainSkill) {
    Start();
    EXPECT_EQ(levels->GetEstimatePowerNeededForBoss(), 0);
}

// Out-of-range targets go to the nearest end: 99 becomes 3 and -4 becomes 1. Leaving the top drops
// the cleared flag in the manager and in the save, yet the one cleared level stays counted.
TEST_F(LevelManagerTest, JumpsClampAndClearTheFlagBelowTheTop) {
    Start();
    levels->SetLevel(99);
    EXPECT_EQ(levels->CurrentLevel(), 3);
    levels->AdvanceLevel();
    EXPECT_TRUE(levels->HasClearedMaxLevel());
    levels->SetLevel(3);
    EXPECT_TRUE(levels->HasClearedMaxLevel());  // at the top it stays
    levels->SetLevel(-4);
    EXPECT_EQ(levels->CurrentLevel(), 1);
    EXPECT_FALSE(levels->HasClearedMaxLevel());
    EXPECT_FALSE(Data().level->has_cleared_max_level);
    EXPECT_EQ(Data().ng->total_levels_cleared, 1);

    combattest::EventSpy<> levelChange(Tolvo::GameEvent::OnLevelChange);
    levels->DebugSetNGCount(4);
    EXPECT_EQ(levels->NGCount(), 4);
    EXPECT_EQ(Data().ng->ng_count, 4);
    EXPECT_EQ(levelChange.count, 1);
    EXPECT_EQ(levels->GetCurrentMinionHP(), 1000);
    // Level 0 is taken as level 1 and reads the first entry, 5; level 3 reads the third, 7.
    EXPECT_EQ(levels->GetBossFinalExp(0), 5);
    EXPECT_EQ(levels->GetBossFinalExp(3), 7);
}

}  // namespace
