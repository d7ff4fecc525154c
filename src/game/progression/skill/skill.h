#pragma once
// One owned skill: its row, its level and the values derived from the level (the next level's
// coin price and growth-stat requirement, the main and sub stats). A skill is a modifier source by
// identity, so it is always held by shared pointer: a screen or the attribute system that still
// holds one after a rebirth, a reload or a forget keeps a live object, merely no longer owned.

#include <memory>
#include <vector>

#include "base/big_double.h"
#include "game/combat/stat/stat.h"

namespace Tolvo {

struct SkillData;
struct SkillDatabase;

// The curves behind a skill's derived values, pure functions of the table, the row and a level.
namespace SkillFormula {

// The 0.6 of a White skill's first ten prices, kept as the single-precision constant.
inline constexpr float kWhiteCostFactor = 0.6f;
// The price of the step from `level` to the next.
base::BigDouble UpgradeCost(const SkillDatabase& table, const SkillData& data, int level);
base::BigDouble LevelMainPower(const SkillDatabase& table, const SkillData& data, int level);
base::BigDouble LevelSubStat(const SkillData& data, StatID id, int level);
// The growth stat the step from `level` asks; the id-exempt skills and levels below the
// quality's starting level ask nothing.
base::BigDouble UpgradeRequirement(const SkillData& data, const SkillDatabase& table, int level);
bool IsRequirementExempt(int skillId);

}  // namespace SkillFormula

class Skill {
public:
    // Derives its values at once from the table holder's skill table.
    Skill(const SkillData* prototype, int level);
    Skill(const Skill&) = delete;
    Skill& operator=(const Skill&) = delete;

    const SkillData* Prototype = nullptr;
    bool IsNew = false;  // set by learning, cleared when the player selects it; never saved

    int Level() const { return mLevel; }
    base::BigDouble UpgradeCost() const { return mUpgradeCost; }
    base::BigDouble UpgradeRequirement() const { return mUpgradeRequirement; }
    // The stats carry no modifiers: their value is their base.
    Stat& MainStat() { return *mMainStat; }
    const Stat& MainStat() const { return *mMainStat; }
    const std::vector<StatPtr>& SubStats() const { return mSubStats; }
    base::BigDouble MainStatValue() const { return mMainStat->BaseValue(); }

    // Sets the level (never below 0) and derives the rest from it.
    void SetLevel(int newLevel);
    void Refresh() { SetLevel(mLevel); }

private:
    int mLevel = 0;
    base::BigDouble mUpgradeCost;
    base::BigDouble mUpgradeRequirement;
    StatPtr mMainStat;
    std::vector<StatPtr> mSubStats;
};

using SkillPtr = std::shared_ptr<Skill>;

}  // namespace Tolvo
