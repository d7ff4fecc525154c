#pragma once
// The hero's learned skills: learned from books, raised one level at a time for coin once the
// growth stat meets the level's requirement, and written to the save at once after each change.
// Three are active: the best skill of the equipped weapon's style (the main skill), the best
// internal art and the best external art. Every change ends in OnSkillListChange, on which the
// attribute system rebuilds the skills' stat modifiers; a skill entering the active set while the
// game plays raises OnActiveSkillChanged. A rebirth leaves only the default skill. Main thread.

#include <limits>
#include <vector>

#include "base/big_double.h"
#include "game/core/event_arg.h"
#include "game/core/game_modules.h"
#include "game/core/scene_singleton.h"
#include "game/progression/skill/skill.h"
#include "game/progression/skill/skill_database.h"

namespace Tolvo {

class SkillManager : public SceneSingleton<SkillManager>, public IRebirthModule {
public:
    static constexpr int kNoLevelCap = std::numeric_limits<int>::max();

    // Life cycle, called by Game; Init may run again after the console emptied the saved list.
    void Init();
    void UnInit();
    void LoadFromSave();
    // Rebuilds the saved list from the owned skills, writes it, then raises OnSkillListChange.
    void SyncSave(bool immediate);

    const SkillDatabase* Table() const;
    // In the order learned or loaded.
    const std::vector<SkillPtr>& SkillList() const { return mSkills; }
    // Internal art, external art, main skill; absent ones left out.
    const std::vector<SkillPtr>& ActiveSkills() const { return mActiveSkills; }

    SkillPtr GetSkill(int id) const;
    std::vector<SkillPtr> GetSkillsOfType(SkillStyle style) const;

    // Learning: the read-only check, and the learn that runs it first.
    SkillLearnRsp IsSkillReadyToLearn(const SkillData* prototype,
                                      bool checkLearningRequirement) const;
    SkillLearnRsp LearnSkill(int id);
    SkillLearnRsp LearnSkill(const SkillData* prototype, bool checkLearningRequirement);
    // One level up; the step from level 0 is never charged.
    SkillUpgradeRsp UpgradeSkill(const SkillPtr& skill, bool bypassCoin);
    void ForgetSkill(const SkillPtr& skill);

    int GetSkillMaxLevel(const Skill* skill) const;
    bool IsSkillMaxLevel(const Skill* skill) const;
    bool CheckSkillUpgradeCost(const Skill* skill) const;
    bool CheckSkillUpgradeStat(const Skill* skill) const;
    bool CheckSkillUpgradable(const Skill* skill) const;

    // The owned skill of the style with the highest main stat, the earliest on a tie. With the
    // weapon check, a sword or spell skill needs the weapon kind its style asks for.
    SkillPtr GetBestSkillOfType(SkillStyle type, bool checkWeapon) const;
    // The best skill of the equipped weapon's style, of the fist style bare-handed.
    SkillPtr GetBestMainSkill() const;
    // Recomputes the active set; true when it changed.
    bool InternalUpdateDataState();
    void NotifyActiveSkillChanged(const SkillPtr& skill) const;
    bool IsActiveSkill(const Skill* instance) const;

    // Counts for the badges and the achievements.
    int GetNewSkillCount() const;
    int GetNewSkillCount(SkillStyle style) const;
    int GetUpgradableSkillCount(SkillStyle style) const;
    bool HasSkillLevelAtLeast(int level) const;
    // Every table skill of the sword, the fist or the spell style is owned.
    bool HasFullStyleAny() const;

    base::BigDouble Formula_UpgradeCost(const Skill& skill) const;
    base::BigDouble Formula_LevelMainPower(const Skill& skill) const;
    base::BigDouble Formula_LevelSubStat(const Skill& skill, StatID id) const;
    base::BigDouble Formula_UpgradeRequirement(const Skill& skill) const;
    // The hero's stat that upgrade requirements are measured in; null before the stats exist.
    Stat* RequireGrowthStat() const;

    void OnRebirthPrepare() override {}
    void OnRebirthReset() override;
    void OnRebirthRenew() override {}

    // Developer console: false unless the skill is owned and 0 <= level <= its cap.
    bool DebugSetSkillLevel(int id, int level);

protected:
    void OnDestroy() override;

private:
    void HandleInventoryChange(EventArg arg);
    static void UnlockLevelAchievements(int level);

    std::vector<SkillPtr> mSkills;
    std::vector<SkillPtr> mActiveSkills;
    bool mListening = false;
};

}  // namespace Tolvo
