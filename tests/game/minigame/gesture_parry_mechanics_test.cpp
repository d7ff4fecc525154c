/*
 * Tests the combo counter and the multiple parry bonus on their own, without a scene or a running
 * play. Time passes only through the Tick calls, and ComboEvents records what the combo announces,
 * so numbers and events can be checked step by step.
 */
#include <gtest/gtest.h>

#include "game/core/event_manager.h"
#include "game/minigame/gesture/gesture_parry_config.h"
#include "game/minigame/mini_game_types.h"

namespace {

using namespace Tolvo;

// Listens for as long as it lives. The registration is tied to its address, so it cannot be copied
// and the destructor has to remove it.
struct ComboEvents {
    ComboEvents() { EventManager::StartListening(GameEvent::GP_OnCombo, this, &ComboEvents::On); }
    ~ComboEvents() { EventManager::StopListening(GameEvent::GP_OnCombo, this, &ComboEvents::On); }
    ComboEvents(const ComboEvents&) = delete;
    ComboEvents& operator=(const ComboEvents&) = delete;
    void On(EventArg arg) {
        if (const auto* combo = arg.As<EvtArg_GP_Combo>()) {
            heard.push_back(*combo);
        }
    }
    std::vector<EvtArg_GP_Combo> heard;
};

// Each step is a count, an interval discount and a bonus. With the trigger at 3, the first step's
// bonus of 0.1 is never earned.
GPCombo Combo() {
    GPCombo combo;
    combo.enable = true;
    combo.continuousTime = 2;
    combo.triggerCount = 3;
    // Two steps of threshold 3: the first one wins.
    combo.ddaConfigs = {{1, 0.9f, 0.1f}, {3, 0.8f, 0.25f}, {3, 0.5f, 9}, {6, 0.7f, 0.5f}};
    return combo;
}

// The bonus is read before a parry counts, so the fourth parry is the first to earn it; the
// interval discount starts with the first parry.
TEST(GPComboTest, CountsRaiseTheBonusAfterTheTriggerAndTheDiscountAtOnce) {
    ComboEvents events;
    GPCombo combo = Combo();
    combo.Init(nullptr);
    struct Row {
        int count;
        float bonus;
        float discount;
        bool isCombo;
    };
    const Row rows[] = {{1, 0, 0.9f, false},
                        {2, 0, 0.9f, false},
                        {3, 0.25f, 0.8f, true},
                        {4, 0.25f, 0.8f, true},
                        {6, 0.5f, 0.7f, true}};
    EXPECT_FLOAT_EQ(combo.GetIntervalDiscount(), 1);
    int parries = 0;
    for (const Row& row : rows) {
        while (parries < row.count) {
            combo.AddCombo();
            ++parries;
        }
        EXPECT_EQ(combo.ComboCount, row.count);
        EXPECT_FLOAT_EQ(combo.GetBonus(), row.bonus) << row.count;
        EXPECT_FLOAT_EQ(combo.GetIntervalDiscount(), row.discount) << row.count;
        EXPECT_EQ(events.heard.back().isCombo, row.isCombo) << row.count;
    }
    EXPECT_EQ(combo.MaxCombo, 6);
}

TEST(GPComboTest, ABreakIsAnnouncedOnceAndTheBestComboStays) {
    ComboEvents events;
    GPCombo combo = Combo();
    combo.Init(nullptr);
    combo.ResetCombo();
    EXPECT_TRUE(events.heard.empty());  // nothing to break
    combo.AddCombo();
    combo.AddCombo();
    combo.Tick(1.5f);
    EXPECT_EQ(combo.ComboCount, 2);
    // 1.5 and 0.5 make exactly the 2 of continuousTime: the combo breaks on reaching the limit,
    // not after it.
    combo.Tick(0.5f);
    EXPECT_EQ(combo.ComboCount, 0);
    combo.Tick(5);
    combo.ResetCombo();
    // Two parries and one break; the later tick and reset find a count of 0 and announce nothing.
    ASSERT_EQ(events.heard.size(), 3u);
    EXPECT_EQ(events.heard.back().count, 0);
    EXPECT_FALSE(events.heard.back().isCombo);
    EXPECT_EQ(combo.MaxCombo, 2);

    combo.enable = false;
    combo.AddCombo();
    EXPECT_EQ(combo.ComboCount, 0);
    EXPECT_FLOAT_EQ(combo.GetIntervalDiscount(), 1);
}

TEST(GPMultiParryTest, BonusIsIndexedByTheCountAndCappedAtTheLastFactor) {
    // The count itself is the index, so the first two factors stand for no parry and for one. A
    // count of 5 lies past the end and takes the last factor, 0.25.
    GPMultiParry multi{true, {0, 0, 0.25f}};
    EXPECT_FLOAT_EQ(multi.GetBonus(0), 0);
    EXPECT_FLOAT_EQ(multi.GetBonus(2), 0.25f);
    EXPECT_FLOAT_EQ(multi.GetBonus(5), 0.25f);
    multi.enable = false;
    EXPECT_FLOAT_EQ(multi.GetBonus(2), 0);
    // With no factors there is no last one to fall back on, and the bonus is 0.
    GPMultiParry empty{true, {}};
    EXPECT_FLOAT_EQ(empty.GetBonus(3), 0);
}

}  // namespace
