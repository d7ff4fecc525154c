// The shipped stat and level tables, and the rules that read them.

#include <gtest/gtest.h>

#include <set>

#include "combat_fixture.h"
#include "engine/resources/assets.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"
#include "support/log_capture.h"

namespace {

using combattest::Curve;
using Tolvo::LevelTable;
using Tolvo::NGConfig;
using Tolvo::SkillStyle;

// Level 0 is read as level 1. Past the list, the last entry is multiplied by the growth factor
// once per extra level: level 4 is 30 * 2 = 60 and level 6 is 30 * 2 * 2 * 2 = 240.
TEST(LevelTable, PiecewiseCurvesGrowPastTheirList) {
    const auto curve = Curve({10, 20, 30}, 2);
    EXPECT_EQ(curve.Get(0), 10);
    EXPECT_EQ(curve.Get(1), 10);
    EXPECT_EQ(curve.Get(3), 30);
    EXPECT_EQ(curve.Get(4), 60);
    EXPECT_EQ(curve.Get(6), 240);
    testsupport::LogCapture log;
    // A curve with no list yields 0 and logs an error instead of failing.
    EXPECT_EQ(Tolvo::LvPiecewiseConfig{}.Get(1), 0);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "LvPiecewiseConfig explicitList is null"));
}

TEST(LevelTable, RebirthStepsScaleHitPointsOnly) {
    LevelTable table;
    table.minionHPs = Curve({100});
    table.bossHPs = Curve({1000});
    table.minionRewards = Curve({7});
    table.minionGroupRewards = Curve({70});
    table.ngConfigs = {NGConfig{1, 1, 1}, NGConfig{3, 2.5f, 4}};
    // A step without its own row uses the nearest row below it: 2 falls back to the row for 1, and
    // 9 to the row for 3.
    EXPECT_EQ(table.GetNGConfig(2), &table.ngConfigs[0]);
    EXPECT_EQ(table.GetNGConfig(9), &table.ngConfigs[1]);
    EXPECT_EQ(table.GetMinionHP(1, 2), 100);
    // The second number of a row scales minions and the third scales bosses: 100 * 2.5 = 250 and
    // 1000 * 4 = 4000. Rewards take no step at all.
    EXPECT_EQ(table.GetMinionHP(1, 3), 250);
    EXPECT_EQ(table.GetBossHP(1, 3), 4000);
    EXPECT_EQ(table.GetMinionReward(1), 7);
    EXPECT_EQ(table.GetMinionGroupReward(1), 70);

    // With the first row at 2, step 1 has nothing to fall back to, so the lookup gives null and
    // hit points stay unscaled.
    table.ngConfigs = {NGConfig{2, 3, 3}};
    EXPECT_EQ(table.GetNGConfig(1), nullptr);
    EXPECT_EQ(table.GetMinionHP(1, 1), 100);
    table.ngConfigs = {NGConfig{1, 0, -1}};  // factors of 0 or below change nothing
    EXPECT_EQ(table.GetBossHP(1, 1), 1000);
}

TEST(LevelTable, PowerNeededForABossFollowsResistanceAndCrit) {
    LevelTable table;
    table.bossHPs = Curve({3000});
    // The boss has 3000 HP and 30 seconds, which gives the 100 HP a second that the cases divide.
    Tolvo::LevelConfig config;
    config.ID = 1;
    config.bossBattleTime = 30;
    config.bossResistances = {{SkillStyle::Sword, 30}, {SkillStyle::Fist, 60}};
    table.levelConfigs = {config};
    // 100 HP a second at one attack a second.
    struct Case {
        SkillStyle style;
        double critRate, critDmg, expected;
    };
    // Resistance divides the need by what gets through: Sword keeps 1 - 0.30 = 0.7, Default takes
    // the mean of the listed 30 and 60 and keeps 0.55, and the unlisted Spell keeps everything.
    // Crits divide it by their average gain: rate 0.5 at damage 3 gives 1 + 0.5 * 2 = 2, hence 50.
    // Crit damage below 1 does not raise the need.
    for (const Case& c :
         {Case{SkillStyle::Default, 0, 2, 100 / 0.55}, Case{SkillStyle::Sword, 0, 2, 100 / 0.7},
          Case{SkillStyle::Spell, 0, 2, 100}, Case{SkillStyle::Spell, 0.5, 3, 50},
          Case{SkillStyle::Spell, 1, 0.5, 100}}) {
        EXPECT_NEAR(table.CalculatePowerNeededForLevelBoss(1, 1, c.critRate, c.critDmg, c.style, 1)
                        .ToDouble(),
                    c.expected, 1e-9);
    }
    // Resistance above 100 would turn the divisor negative, so it is held at 0.0001. The result is
    // about a million, hence the wider tolerance.
    table.levelConfigs[0].bossResistances = {{SkillStyle::Sword, 120}};
    EXPECT_NEAR(table.CalculatePowerNeededForLevelBoss(1, 1, 0, 1, SkillStyle::Sword, 1).ToDouble(),
                100 / 0.0001, 1e-3);
    // A level without a config, or an attack speed of 0, gives 0 rather than a division by zero.
    EXPECT_EQ(table.CalculatePowerNeededForLevelBoss(2, 1, 0, 1, SkillStyle::Sword, 1), 0);
    EXPECT_EQ(table.CalculatePowerNeededForLevelBoss(1, 1, 0, 1, SkillStyle::Sword, 0), 0);
}

TEST(StatTable, SpeedOfALevelTreatsGapsAndTheTop) {
    Tolvo::StatTable table;
    EXPECT_EQ(table.GetAttackSpeedByLevel(1), 0);
    table.atkSpeedLookup = {{1, 100, 1.0}, {3, 200, 1.5}};
    EXPECT_EQ(table.GetAttackSpeedByLevel(1), 1.0);
    EXPECT_EQ(table.GetAttackSpeedByLevel(2), 0);  // a gap
    // Above the last row, the speed of that row holds.
    EXPECT_EQ(table.GetAttackSpeedByLevel(7), 1.5);
    EXPECT_EQ(table.GetStatMetaData(Tolvo::StatID::Luck), nullptr);
}

class ShippedTables : public ::testing::Test {
protected:
    // The driver must be declared first: members are initialised in order, and both references
    // below are taken from its scene.
    engine::testing::Driver driver;
    Tolvo::LocalizationSystem::LocalizationManager& texts =
        driver.GetScene()
            .CreateNode("texts")
            .AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
    Tolvo::TableManager& tables =
        driver.GetScene().CreateNode("tables").AddComponent<Tolvo::TableManager>();
};

TEST_F(ShippedTables, LevelTableHasARowAndTextsForEveryLevel) {
    ASSERT_TRUE(tables.LoadErrors().empty()) << tables.LoadErrors().front();
    const LevelTable& table = tables.table_level;
    ASSERT_GE(table.maxLevel, 19);
    for (const auto* curve : {&table.minionHPs, &table.minionRewards, &table.minionGroupRewards,
                              &table.bossHPs, &table.bossRewards, &table.bossSpecialRewards}) {
        // Checked before the loop, since an empty curve would return 0 for every level.
        ASSERT_FALSE(curve->explicitList.empty());
        for (int level = 1; level <= table.maxLevel; ++level) {
            EXPECT_GT(curve->Get(level), 0);
        }
    }
    const auto& lastStep = table.ngConfigs.back();
    EXPECT_LT(table.GetBossHP(table.maxLevel, lastStep.ng), 1e12);
    // Steps must rise strictly, so a repeated or misplaced row fails. This also makes the last
    // row, used above, the highest step.
    for (std::size_t i = 1; i < table.ngConfigs.size(); ++i) {
        EXPECT_LT(table.ngConfigs[i - 1].ng, table.ngConfigs[i].ng);
    }
    for (int level = 1; level <= table.maxLevel; ++level) {
        const auto* config = table.GetLevelConfig(level);
        ASSERT_NE(config, nullptr) << level;
        for (const auto& key : {config->levelName, config->levelDesc, config->minionName,
                                config->bossName, config->bossInitDesc, config->bossNextDesc}) {
            EXPECT_FALSE(key.empty()) << level;
            // A lookup that hands back the key itself means there is no text for it.
            EXPECT_NE(Tolvo::Localization::Get(key), key) << key;
        }
        EXPECT_TRUE(engine::ReadAsset(config->minionModel.model)) << config->minionModel.model;
        EXPECT_TRUE(engine::ReadAsset(config->bossModel.model)) << config->bossModel.model;
        EXPECT_GT(config->bossBattleTime, 0);
    }
}

TEST_F(ShippedTables, StatTableGivesABareHandedHeroPowerAndReachableSpeeds) {
    ASSERT_TRUE(tables.LoadErrors().empty()) << tables.LoadErrors().front();
    const Tolvo::StatTable& table = tables.table_stat;
    // A set ignores repeats, so the size check below proves 20 different ids, not merely 20
    // entries.
    std::set<Tolvo::StatID> initial;
    double baseSpeed = 0;
    for (const auto& stat : table.characterInitialStats) {
        ASSERT_NE(stat, nullptr);
        initial.insert(stat->id);
        if (stat->id == Tolvo::StatID::CriticalDamage) {
            // At 1 or below, a critical hit would add nothing to the damage.
            EXPECT_GT(stat->BaseValue(), 1);
        }
        if (stat->id == Tolvo::StatID::Attack) {
            EXPECT_GT(stat->BaseValue(), 0);
        }
        if (stat->id == Tolvo::StatID::AttackSpeed) {
            baseSpeed = stat->BaseValue().ToDouble();
        }
        const auto* meta = table.GetStatMetaData(stat->id);
        ASSERT_NE(meta, nullptr);
        EXPECT_NE(meta->GetDisplayName(), meta->displayName);
    }
    EXPECT_EQ(initial.size(), 20u);  // every stat but None
    ASSERT_FALSE(table.atkSpeedLookup.empty());
    for (std::size_t i = 0; i < table.atkSpeedLookup.size(); ++i) {
        // Levels must run 1, 2, 3 and so on without a hole, because a missing level would read as
        // speed 0.
        EXPECT_EQ(table.atkSpeedLookup[i].level, static_cast<int>(i) + 1);
        EXPECT_GT(table.atkSpeedLookup[i].exp, 0);
    }
    // The cap must leave room for the base speed plus the bonus of the last row, or the top levels
    // could not take full effect.
    EXPECT_GE(table.maxAtkSpeed, baseSpeed + table.atkSpeedLookup.back().atkSpeed);
}

}  // namespace
