/*
 * Computes a skill's price, stats and requirement from its level. The SkillFormula functions take
 * everything as arguments and keep no state; Skill::SetLevel feeds them the table and the
 * prototype and caches the results, so readers of a Skill never recompute. After a table change,
 * the cached values stay as they were until SetLevel or Refresh runs.
 */
#include "game/progression/skill/skill.h"

#include <algorithm>
#include <cstdint>

#include "game/core/tables/table_manager.h"
#include "game/progression/skill/skill_database.h"

namespace Tolvo {

namespace SkillFormula {

namespace {

// The first ten prices grow like a Fibonacci row from the two initial costs.
constexpr int kCurveLevel = 10;

// A quality without a row in the table costs the plain curve, with a ratio of 1.
double CostRatio(const SkillData& data, const SkillDatabase& table) {
    const auto* row = table.GetQualityConstant(data.quality);
    return row ? row->cost.global_ratio : 1.0;
}

}  // namespace

// Levels 0 to 9 walk the row, later ones use the cubic. With initial costs 48 and 96 and a ratio
// of 1, levels 0, 1, 2 and 3 cost 48, 96, 144 and 240; White multiplies these by its factor, but
// not the cubic part.
base::BigDouble UpgradeCost(const SkillDatabase& table, const SkillData& data, int level) {
    const double gr = CostRatio(data, table);
    if (level < kCurveLevel) {
        const double m =
            data.quality == SkillQuality::White ? static_cast<double>(kWhiteCostFactor) : 1.0;
        double previous = m * (table.cost_initial_1 * gr);
        double current = m * (table.cost_initial_2 * gr);
        if (level <= 0) {
            return previous;
        }
        for (int n = 2; n <= level; ++n) {
            const double next = current + previous;
            previous = current;
            current = next;
        }
        return current;
    }
    // Held as a double so that the cube cannot overflow an int. The tax stays 1 up to the soft
    // cap: with a cap of 80 and a tax of 0.02, level 90 pays 1.2 times the curve.
    const double l = level;
    const double tax =
        table.cost_soft_cap_tax * std::max(0, level - table.cost_level_soft_cap) + 1.0;
    return tax * (table.cost_cubic_coefficient * l * l * l + table.cost_quad_coefficient * l * l) *
           gr;
}

base::BigDouble LevelMainPower(const SkillDatabase& table, const SkillData& data, int level) {
    const base::BigDouble v = data.mainStat ? data.mainStat->BaseValue() : base::BigDouble(0);
    const int g = table.main_stat_growth_gap;
    // A gap of 0 means no stepped growth at all (and no division by it).
    double stepped = 0;
    if (g > 0) {
        // Whole steps of the gap.
        const int steps = level / g;
        // Closed form of adding up level / gap, rounded down, over all levels so far. With a gap
        // of 10 at level 25, ten levels add 1 and six add 2: 10 + 12 = 22.
        const double k = steps;
        stepped = g * 0.5 * k * (k - 1) + ((level % g) + 1) * k;
    }
    return v + base::BigDouble(data.mainGrowthInitial * (level - 1)) +
           base::BigDouble(table.main_stat_growth_step * stepped);
}

base::BigDouble LevelSubStat(const SkillData& data, StatID id, int level) {
    for (const auto& stat : data.subStats) {
        if (stat && stat->id == id) {
            // Widened before multiplying to avoid int overflow. Levels 0 and 1 both give the base
            // value; a growth of 3 at level 5 adds 12.
            const std::int64_t growth =
                static_cast<std::int64_t>(data.subStatGrowth) * std::max(0, level - 1);
            return stat->BaseValue() + base::BigDouble(static_cast<double>(growth));
        }
    }
    return 0;
}

// The ids are fixed here, so changing defaultSkillID in the table does not move the exemption.
bool IsRequirementExempt(int skillId) {
    return skillId == 0 || skillId == 8 || skillId == 16;
}

base::BigDouble UpgradeRequirement(const SkillData& data, const SkillDatabase& table, int level) {
    if (IsRequirementExempt(data.ID)) {
        return 0;
    }
    const auto* row = table.GetQualityConstant(data.quality);
    if (!row || level < row->requirement.starting_level) {
        return 0;
    }
    const auto& r = row->requirement;
    const double l = level;
    return r.const_coef + r.linear_coef * l + (r.quad_coef / 30.0) * l * l;
}

}  // namespace SkillFormula

// Creates its own stats with only the ids copied, so levelling never alters the prototype's stats.
// SetLevel comes last because it writes into them.
Skill::Skill(const SkillData* prototype, int level)
    : Prototype(prototype),
      mMainStat(std::make_shared<Stat>(
          prototype && prototype->mainStat ? prototype->mainStat->id : StatID::None, 0)) {
    if (prototype) {
        for (const auto& stat : prototype->subStats) {
            mSubStats.push_back(std::make_shared<Stat>(stat ? stat->id : StatID::None, 0));
        }
    }
    SetLevel(level);
}

// Without a prototype or tables all derived values become 0 but the level is kept, so Refresh can
// derive them once the tables exist. The quality's level cap is not applied here.
void Skill::SetLevel(int newLevel) {
    mLevel = std::max(0, newLevel);
    const auto* tables = TableManager::Instance();
    if (!Prototype || !tables) {
        mUpgradeCost = 0;
        mUpgradeRequirement = 0;
        mMainStat->SetBaseValue(0);
        for (auto& stat : mSubStats) {
            stat->SetBaseValue(0);
        }
        return;
    }
    const SkillDatabase& table = tables->table_skill;
    mUpgradeCost = SkillFormula::UpgradeCost(table, *Prototype, mLevel);
    mMainStat->SetBaseValue(SkillFormula::LevelMainPower(table, *Prototype, mLevel));
    for (auto& stat : mSubStats) {
        stat->SetBaseValue(SkillFormula::LevelSubStat(*Prototype, stat->id, mLevel));
    }
    mUpgradeRequirement = SkillFormula::UpgradeRequirement(*Prototype, table, mLevel);
}

}  // namespace Tolvo
