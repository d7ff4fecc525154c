/*
 * Checks how the hero's stats and total power are built from the tables, changed by modifiers,
 * experience and use time, and reported to listeners. Edits go through AuthorizedMods and show in
 * the power at once, while the change event and the list of changes follow with a later tick. The
 * fixture supplies the managers and the save data, and Start must run before stats can be read.
 * The damage formulas are static and are tested without the fixture.
 */
#include "game/combat/attribute/attribute_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "combat_fixture.h"
#include "support/log_capture.h"

namespace {

using Tolvo::AttributeManager;
using Tolvo::GameEvent;
using Tolvo::StatID;
using Tolvo::StatModType;

class AttributeManagerTest : public combattest::CombatTest {};

TEST_F(AttributeManagerTest, BuildsTheHeroFromTheTableAndSyncsOncePerFrame) {
    // Reading too early is allowed: values are 0 and pointers are null, so callers must check the
    // pointers.
    EXPECT_EQ(attributes->GetStatValue(StatID::Attack), 0);  // before Init
    EXPECT_EQ(attributes->GetStat(StatID::Attack), nullptr);
    EXPECT_EQ(attributes->GetLatestStatChanges(), nullptr);
    combattest::EventSpy<> statChange(GameEvent::OnPlayerStatChange);
    Start();
    EXPECT_EQ(statChange.count, 1);  // the first sync records every stat
    EXPECT_EQ(attributes->GetLatestStatChanges()->Size(), 6u);
    EXPECT_EQ(attributes->TotalPower(), 100);
    EXPECT_EQ(attributes->GetStatValue(StatID::AttackSpeed), 2);  // base 1 + level 1's speed

    // Two edits in one frame: one sync, which finds both.
    attributes->AuthorizedMods([](Tolvo::StatCollection& stats) {
        stats.AddModifier(StatID::Attack, 50, StatModType::Flat, "GM");
        // The total of 225 is (100 + 50) × (1 + 0.5): Attack adds to the base and Insight
        // multiplies the sum.
        stats.AddModifier(StatID::Insight, 0.5, StatModType::Flat, "GM");
    });
    EXPECT_EQ(attributes->TotalPower(), 225);
    // The first tick syncs both edits and the second finds nothing new, so the count goes from 1
    // to 2 and not to 3 or 4.
    Tick(0.1f);
    Tick(0.1f);
    EXPECT_EQ(statChange.count, 2);
    // With them comes the attack speed set after the first sync of the start.
    const auto& changes = *attributes->GetLatestStatChanges();
    // Copied into a vector so that one comparison checks the stats, their differences and their
    // order. The values are differences, not totals: AttackSpeed is 2 by now but is listed as 1.
    std::vector<std::pair<StatID, base::BigDouble>> found(changes.begin(), changes.end());
    EXPECT_EQ(found, (std::vector<std::pair<StatID, base::BigDouble>>{
                         {StatID::Attack, 50}, {StatID::Insight, 0.5}, {StatID::AttackSpeed, 1}}));
    EXPECT_EQ(Data().ng->highest_power, 225);

    // The developer's modifiers vanish with the rebirth, and the highest power stays.
    attributes->OnRebirthReset();
    attributes->OnRebirthRenew();
    EXPECT_EQ(attributes->TotalPower(), 100);
    EXPECT_EQ(Data().ng->highest_power, 225);
}

TEST_F(AttributeManagerTest, AFailingBatchKeepsItsEarlierEditsAndRecomputes) {
    Start();
    testsupport::LogCapture log;
    attributes->AuthorizedMods([](Tolvo::StatCollection& stats) {
        stats.AddModifier(StatID::Attack, 100, StatModType::Flat, "GM");
        // The exception doesn't leave AuthorizedMods; it is logged. The modifier added before the
        // throw isn't rolled back, so the power is 100 + 100 = 200.
        throw std::runtime_error("halfway");
    });
    EXPECT_TRUE(
        log.Contains(base::LogLevel::Error, "Error during Attribute Batch Update: halfway"));
    EXPECT_EQ(attributes->TotalPower(), 200);
    // The source text given when a modifier is added is the handle for removing it later.
    attributes->RemoveGlobalModsFromSource("GM");
    EXPECT_EQ(attributes->TotalPower(), 100);
}

TEST_F(AttributeManagerTest, ChangeTextsRoundAndColourBySign) {
    struct Case {
        StatID id;
        double delta;
        const char* text;
    };
    // Sign and colour come from the difference before rounding, so 0.4 shows as a green +0 while
    // an exact 0 has neither. Plain stats round to whole numbers, 1234.5 to 1235. Ratio stats are
    // multiplied by 100 and show one decimal, 0.125 as 12.5%, except that zero is just "0%".
    for (const Case& c :
         {Case{StatID::Attack, 0.4, "<color=lime>+0</color>"},
          Case{StatID::Attack, -1, "<color=red>-1</color>"}, Case{StatID::Attack, 0, "0"},
          Case{StatID::None, 1234.5, "<color=lime>+1235</color>"},
          Case{StatID::CriticalDamage, 0.125, "<color=lime>+12.5%</color>"},
          Case{StatID::Insight, -0.5, "<color=red>-50.0%</color>"},
          Case{StatID::Insight, 0, "0%"}}) {
        EXPECT_EQ(AttributeManager::FormatStatChangeValue(c.id, c.delta), c.text) << c.delta;
    }
}

TEST_F(AttributeManagerTest, PowerAchievementsAreCheckedEveryFiveSeconds) {
    Start();
    attributes->AuthorizedMods([](Tolvo::StatCollection& stats) {
        stats.AddModifier(StatID::Attack, 100000, StatModType::Flat, "GM");
    });
    // The ticks stop at 4.9 seconds, just short of the check, and the next 0.2 seconds carry the
    // time past five. With a power of about 100,100 that single check unlocks two achievements at
    // once.
    TickFor(4.9f, 0.1f);
    EXPECT_FALSE(save->IsAchievementUnlocked(Tolvo::AchievementID::Power_1W));
    TickFor(0.2f, 0.1f);
    EXPECT_TRUE(save->IsAchievementUnlocked(Tolvo::AchievementID::Power_1W));
    EXPECT_TRUE(save->IsAchievementUnlocked(Tolvo::AchievementID::Power_10W));
    EXPECT_FALSE(save->IsAchievementUnlocked(Tolvo::AchievementID::Power_50W));
}

TEST_F(AttributeManagerTest, CritRateFollowsUseTimeInSteps) {
    tables->table_stat.critGrowMinStep = 0;  // behaves as 0.001
    Start();
    EXPECT_DOUBLE_EQ(attributes->CalculateCritRateFromTime(150000), 0.25);
    EXPECT_EQ(attributes->CalculateCritRateFromTime(0), 0);

    combattest::EventSpy<> critGrow(GameEvent::OnCritGrow);
    // The argument is in hours and the saved value in seconds: 150000 / 3600 is about 41.67 hours.
    attributes->DebugAddCritTime(150000.0 / 3600);
    EXPECT_EQ(critGrow.count, 1);
    ASSERT_EQ(Data().battle->crits->size(), 3u);
    EXPECT_DOUBLE_EQ(Data().battle->crits->front().seconds, 150000);
    // Bare-handed there is no weapon kind: the use time waits for a weapon.
    EXPECT_EQ(attributes->CurrentCrit(), 0);
    // Minus 1000 hours is 3,600,000 seconds, far more than the 150000 stored, so the time stops at
    // 0 and doesn't turn negative.
    attributes->DebugAddCritTime(-1000);
    EXPECT_EQ(Data().battle->crits->front().seconds, 0);

    // A rate given directly is taken as it is: 0.2504 isn't pulled to a step of 0.001.
    attributes->UpdateCritStat(0.2504);
    EXPECT_DOUBLE_EQ(attributes->CurrentCrit(), 0.2504);
    attributes->DebugClearCrit();
    EXPECT_TRUE(Data().battle->crits->empty());
    EXPECT_EQ(attributes->CurrentCrit(), 0);
    EXPECT_EQ(critGrow.count, 3);
}

TEST_F(AttributeManagerTest, AttackSpeedLevelsAreCumulative) {
    Start();
    struct Case {
        double exp;
        int level;
        double speed;
        double progress, needed;
    };
    // Experience counts from the start of each level: level 2 begins at 100 and needs 200 more, so
    // 150 is 50 of 200 and 300 reaches level 3. There is no further level in the table, so
    // progress there is 0 of 0, and the speed remains 1.5.
    for (const Case& c : {Case{99, 1, 1.0, 99, 100}, Case{100, 2, 1.5, 0, 200},
                          Case{150, 2, 1.5, 50, 200}, Case{300, 3, 1.5, 0, 0}}) {
        EXPECT_EQ(attributes->GetAttackSpeedLevel(c.exp), c.level) << c.exp;
        attributes->CalculateAtkSpeedFromExp(c.exp);
        EXPECT_EQ(attributes->GetStatValue(StatID::AttackSpeed), 1 + c.speed) << c.exp;
        EXPECT_EQ(attributes->GetExpProgress(c.exp), std::make_pair(c.progress, c.needed));
    }
    EXPECT_EQ(attributes->GetMaxAtkSpeed(), 10);
}

TEST_F(AttributeManagerTest, BattleExperienceRaisesTheSpeedOnlyAcrossALevel) {
    // Gives level 3 a speed of its own. In the unchanged table it has the same 1.5 as level 2, and
    // the rise could not be seen.
    tables->table_stat.atkSpeedLookup.push_back({3, 400, 2.0});
    wallet->AddCurrency(Tolvo::CurrencyID::BattleExp, 150, "", true);  // before the start
    Start();
    EXPECT_EQ(attributes->GetStatValue(StatID::AttackSpeed), 2.5);
    // Lets the sync left over from the start pass before the spy begins to count.
    Tick(0.1f);
    combattest::EventSpy<> statChange(GameEvent::OnPlayerStatChange);
    wallet->AddCurrency(Tolvo::CurrencyID::BattleExp, 100, "", false);  // 250: still level 2
    TickFor(0.3f, 0.1f);
    EXPECT_EQ(statChange.count, 0);
    // The speed is right as soon as the currency is added, 1 + 2.0 = 3, but the event waits for
    // the next tick.
    wallet->AddCurrency(Tolvo::CurrencyID::BattleExp, 50, "", true);  // 300: level 3
    EXPECT_EQ(attributes->GetStatValue(StatID::AttackSpeed), 3);
    Tick(0.1f);
    EXPECT_EQ(statChange.count, 1);

    // A rebirth keeps the experience, so the speed level stays.
    wallet->OnRebirthReset();
    attributes->OnRebirthReset();
    attributes->OnRebirthRenew();
    EXPECT_EQ(attributes->GetStatValue(StatID::AttackSpeed), 3);
}

TEST(AttributeFormulas, ExpectedDamage) {
    // The factor is 1 + chance × (multiplier − 1), with the chance held between 0 and 1: 1.5
    // counts as 1 and gives 2, and −1 counts as 0 and gives 1.
    EXPECT_FLOAT_EQ(AttributeManager::CalculateAtkExpectation(1.5f, 2), 2);
    EXPECT_FLOAT_EQ(AttributeManager::CalculateAtkExpectation(-1, 2), 1);
    EXPECT_EQ(AttributeManager::CalculateDPS(100, 2, 0.5f, 3), 400);
    // 100 power × 10 seconds × 2 attacks × a crit factor of 2 is 4000, and a resistance of 0.25
    // leaves 3000. A negative resistance counts as 0 and doesn't add damage.
    EXPECT_EQ(AttributeManager::CalculateTotalDamage(100, 10, 2, 0.5f, 0.25f, 3), 3000);
    EXPECT_EQ(AttributeManager::CalculateTotalDamage(100, 10, 2, 0.5f, -1, 3), 4000);
    EXPECT_NEAR(
        AttributeManager::CalculateExpectedPowerFromTotal(3000, 10, 2, 0.5f, 0.25f, 3).ToDouble(),
        100, 1e-9);
    testsupport::LogCapture log;
    // No finite power can reach the total when the resistance is 1 or nothing attacks, so the
    // result is 0 with a log entry. Callers must not read that 0 as "no power needed". An attack
    // speed of −2 is treated as 0.
    EXPECT_EQ(AttributeManager::CalculateExpectedPowerFromTotal(3000, 10, 2, 0.5f, 1, 3), 0);
    EXPECT_EQ(AttributeManager::CalculateExpectedPowerFromTotal(3000, 10, -2, 0.5f, 0, 3), 0);
    EXPECT_TRUE(log.Contains("Resistance is 1, expected power is infinite"));
    EXPECT_TRUE(log.Contains("Attack speed is 0, expected power is infinite"));
}

}  // namespace
