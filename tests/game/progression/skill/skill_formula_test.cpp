// The curves behind a skill's level: the coin price of each step, the stepped main stat, the sub
// stats and the growth-stat requirement, on a table with the designers' defaults.

#include <gtest/gtest.h>

#include <memory>

#include "game/progression/skill/skill.h"
#include "game/progression/skill/skill_database.h"

namespace {

using namespace Tolvo;

// The main stat is created even when its value is 0, so the formulas find one in each row. Fields
// not set here keep the defaults of SkillData.
SkillData Row(int id, SkillQuality quality, double mainValue = 0, double growth = 0) {
    SkillData data;
    data.ID = id;
    data.quality = quality;
    data.mainStat = std::make_shared<Stat>(StatID::Attack, mainValue);
    data.mainGrowthInitial = growth;
    return data;
}

// Only White and Blue get a quality row. Green and Red are left out on purpose, so tests can use
// them for the case without one.
SkillDatabase Defaults() {
    SkillDatabase table;
    QualityConstant white;
    white.quality = SkillQuality::White;
    // White alone has a requirement that starts at level 3, while Blue below differs by its price
    // ratio of 2.
    white.requirement = {.starting_level = 3, .quad_coef = 3, .linear_coef = 2, .const_coef = 5};
    QualityConstant blue;
    blue.quality = SkillQuality::Blue;
    blue.cost.global_ratio = 2;
    table.qualityConstants = {white, blue};
    return table;
}

double Cost(const SkillDatabase& table, const SkillData& data, int level) {
    return SkillFormula::UpgradeCost(table, data, level).ToDouble();
}

TEST(SkillFormula, FirstTenPricesGrowLikeAFibonacciRowAndWhiteCostsSixTenthsOfThem) {
    const SkillDatabase table = Defaults();
    const SkillData green = Row(1, SkillQuality::Green);  // no quality row: ratio 1
    const SkillData white = Row(2, SkillQuality::White);
    // The factor is a float widened to double, which is not quite 0.6. EXPECT_DOUBLE_EQ allows
    // just a few units in the last place, so a plain 0.6 would fail.
    const double whiteFactor = static_cast<double>(0.6f);
    // From level 2 on a price is the sum of the two before it: 48 + 96 = 144, then 96 + 144 = 240.
    // Carried on, the row reaches 4272 at level 9.
    const struct {
        int level;
        double price;
    } rows[] = {{0, 48}, {1, 96}, {2, 144}, {3, 240}, {4, 384}, {9, 4272}};
    for (const auto& row : rows) {
        EXPECT_DOUBLE_EQ(Cost(table, green, row.level), row.price) << row.level;
        EXPECT_DOUBLE_EQ(Cost(table, white, row.level), row.price * whiteFactor) << row.level;
    }
    // The guide's first upgrade: the default White skill at level 1.
    EXPECT_NEAR(Cost(table, white, 1), 57.6, 1e-5);
    // The base price at level 3 is 240, and Blue's ratio doubles it.
    EXPECT_DOUBLE_EQ(Cost(table, Row(3, SkillQuality::Blue), 3), 480) << "ratio 2";
}

TEST(SkillFormula, FromLevelTenThePriceIsCubicTaxedPastTheSoftCapAndTheSameForWhite) {
    const SkillDatabase table = Defaults();
    const SkillData green = Row(1, SkillQuality::Green);
    const SkillData white = Row(2, SkillQuality::White);
    // This comes to 2266 + 850 = 3116, less than the 4272 of level 9, so the price drops where the
    // two curves meet.
    EXPECT_DOUBLE_EQ(Cost(table, green, 10), 2.266 * 1000 + 8.5 * 100);
    EXPECT_DOUBLE_EQ(Cost(table, white, 10), Cost(table, green, 10));
    EXPECT_GT(Cost(table, green, 9), Cost(table, green, 10)) << "level 9 is dearer, as designed";
    const double l = 100;
    // Level 100 lies 20 levels past the soft cap, and each of them adds 0.02, which makes the
    // factor 1.4. The float is widened for the same reason as White's factor.
    const double tax = static_cast<double>(0.02f) * 20 + 1;
    EXPECT_DOUBLE_EQ(Cost(table, green, 100), tax * (2.266 * l * l * l + 8.5 * l * l));
    // The cube is taken in double: a 32-bit product would wrap far below this.
    EXPECT_GT(Cost(table, green, 2000), 2.266 * 8e9);
}

TEST(SkillFormula, MainStatGainsOneStepMorePerLevelFromEachMultipleOfTheGap) {
    SkillDatabase table = Defaults();
    const SkillData data = Row(1, SkillQuality::Green, 7, 2);
    // With a gap of 10, levels 10 to 19 add 1 each and levels 20 to 29 add 2 each. Level 25
    // therefore has 10 + 6 * 2 = 22 on top of the linear 7 + 2 * 24.
    const struct {
        int level;
        double stepped;
    } rows[] = {{1, 0}, {9, 0}, {10, 1}, {11, 2}, {20, 12}, {25, 22}};
    for (const auto& row : rows) {
        EXPECT_DOUBLE_EQ(SkillFormula::LevelMainPower(table, data, row.level).ToDouble(),
                         7 + 2.0 * (row.level - 1) + row.stepped)
            << row.level;
    }
    table.main_stat_growth_gap = 0;  // no stepped growth, and no division by zero
    EXPECT_DOUBLE_EQ(SkillFormula::LevelMainPower(table, data, 30).ToDouble(), 7 + 2.0 * 29);
}

TEST(SkillFormula, SubStatsGrowFromTheirFirstRowAndAMissingOneIsZero) {
    SkillData data = Row(1, SkillQuality::Green);
    // Two rows for the same stat: growth starts from the first, 3, and the 50 is passed over.
    data.subStats = {std::make_shared<Stat>(StatID::Physique, 3),
                     std::make_shared<Stat>(StatID::Physique, 50)};
    data.subStatGrowth = 2;
    // Growth counts from level 1, so level 6 gives 3 + 2 * 5 = 13. Level 0 stays at 3 and does not
    // fall to 1.
    EXPECT_DOUBLE_EQ(SkillFormula::LevelSubStat(data, StatID::Physique, 0).ToDouble(), 3);
    EXPECT_DOUBLE_EQ(SkillFormula::LevelSubStat(data, StatID::Physique, 6).ToDouble(), 13);
    EXPECT_DOUBLE_EQ(SkillFormula::LevelSubStat(data, StatID::Heart, 6).ToDouble(), 0);
}

TEST(SkillFormula, RequirementStartsAtTheQualityLevelAndSparesThreeIds) {
    const SkillDatabase table = Defaults();
    const SkillData white = Row(2, SkillQuality::White);
    // Level 2 is just below White's starting level and level 3 is on it, so the pair pins the
    // boundary. At 3 the requirement is 5 + 6 + 0.9 = 11.9.
    EXPECT_DOUBLE_EQ(SkillFormula::UpgradeRequirement(white, table, 2).ToDouble(), 0);
    EXPECT_DOUBLE_EQ(SkillFormula::UpgradeRequirement(white, table, 3).ToDouble(),
                     5 + 2 * 3 + 0.1 * 9);
    EXPECT_DOUBLE_EQ(
        SkillFormula::UpgradeRequirement(Row(9, SkillQuality::Red), table, 50).ToDouble(), 0)
        << "no quality row";
    // These ids are exempt even though White has a requirement and level 200 is far past its
    // start. Id 8 is the skill a hero has by default.
    for (int id : {0, 8, 16}) {
        EXPECT_DOUBLE_EQ(
            SkillFormula::UpgradeRequirement(Row(id, SkillQuality::White), table, 200).ToDouble(),
            0)
            << id;
    }
}

TEST(SkillDatabase, LookupsAndADuplicateIdFailTheBuild) {
    SkillDatabase table = Defaults();
    table.skills = {Row(4, SkillQuality::White), Row(7, SkillQuality::Blue)};
    EXPECT_TRUE(table.Init());
    // Lookups return the address of the table's own row, not a copy, so such a pointer lasts only
    // while the vector is left alone.
    EXPECT_EQ(table.GetSkillByID(7), &table.skills[1]);
    EXPECT_EQ(table.GetSkillByID(5), nullptr);
    EXPECT_EQ(table.GetQualityConstant(SkillQuality::Blue), &table.qualityConstants[1]);
    // Adding a row can move the whole vector, so Init runs again and the check below takes the
    // row's address afresh.
    table.skills.push_back(Row(4, SkillQuality::Red));
    // A repeated id makes Init return false, but the table still answers lookups, with the earlier
    // row.
    EXPECT_FALSE(table.Init());
    EXPECT_EQ(table.GetSkillByID(4), &table.skills[0]) << "the first row keeps its id";
    EXPECT_DOUBLE_EQ(table.cost_soft_cap_tax, static_cast<double>(0.02f));
}

}  // namespace
