#pragma once
// The cultivation ladder: realms (levels) of stages, the ordered steps with their experience,
// odds, rebirth gates and power, the milestones that unlock a share of a step's power or premium
// stat bonuses, and three tuning values. A step id packs level, stage and step in decimal:
// level x 100000 + stage x 1000 + step, rising along the ladder.

#include <boost/describe.hpp>

#include <map>
#include <string>
#include <vector>

#include "base/math.h"
#include "game/combat/stat_id.h"

namespace Tolvo {

struct CVStage {
    int id = 0;  // within its level
    std::string name;
    int steps = 0;  // only for the progress within a level

    std::string GetName() const;
};
BOOST_DESCRIBE_STRUCT(CVStage, (), (id, name, steps))

struct CVLevel {
    int id = 0;  // the leading digits of its step ids
    std::string name;
    std::vector<CVStage> stages;
    base::Color mainColor{1, 1, 1, 1};  // the frame tint of its step labels

    std::string GetName() const;
};
BOOST_DESCRIBE_STRUCT(CVLevel, (), (id, name, stages, mainColor))

struct CVStep {
    int id = 0;
    int stageID = 0;
    int levelID = 0;
    double expPerGain = 0;
    double expNeed = 0;  // also the base of the reserve cap and of the failure loss
    float passProb = 1;
    int unlockNG = 0;  // 888 and above: content of a later version
    double power = 0;
};
BOOST_DESCRIBE_STRUCT(CVStep, (),
                      (id, stageID, levelID, expPerGain, expNeed, passProb, unlockNG, power))

struct CVStatEntry {
    StatID id = StatID::None;
    double value = 0;  // flat
};
BOOST_DESCRIBE_STRUCT(CVStatEntry, (), (id, value))

struct CVMilestone {
    int id = 0;
    int unlockLevel = 0;  // battle level
    float unlockRatio = 0;
    bool isPremium = false;
    std::vector<CVStatEntry> premiumStats;  // the screen shows the first two
};
BOOST_DESCRIBE_STRUCT(CVMilestone, (), (id, unlockLevel, unlockRatio, isPremium, premiumStats))

// Defined with the table; nothing reads it.
struct CVLevelRecoverConfig {
    int level = 0;
    float ratio = 0;
};
BOOST_DESCRIBE_STRUCT(CVLevelRecoverConfig, (), (level, ratio))

struct CVLevelProgressInfo {
    const CVLevel* prevLevel = nullptr;
    const CVLevel* currLevel = nullptr;
    const CVLevel* nextLevel = nullptr;
    float progress = 0;
};

struct CultivationTable {
    double gainInterval = 5;
    float failLossRatio = 0;
    float offlineDiscount = 0.5f;  // 0 or less counts as 1
    std::vector<CVLevel> cultivationDesign;
    std::vector<CVStep> totalSteps;
    std::vector<CVMilestone> milestones;  // ascending unlockLevel

    // Builds the ladder: every step with a level and a stage, in table order. A later row with
    // the same id wins the lookup; both stay on the ladder.
    void Init();
    const std::vector<CVStep>& Steps() const { return mEffectiveSteps; }
    const CVStep* GetStep(int stepID) const;
    const CVLevel* GetLevelInfo(int stepID) const;
    const CVStage* GetStageInfo(int stepID) const;
    const CVLevel* GetLevelData(int levelID) const;
    const CVMilestone* GetMilestone(int id) const;
    // The last milestone reached at that battle level, walking the list until one lies higher.
    const CVMilestone* GetActiveMilestone(int currentLevel) const;

    static int GetLevelID(int stepID) { return stepID / 100000; }
    static int GetStageID(int stepID) { return (stepID % 100000) / 1000; }
    static int GetStepTotalID(int stepID) { return stepID % 1000; }
    static int ToSummarizedID(int level, int stage, int step) {
        return level * 100000 + stage * 1000 + step;
    }

    // The first position of the id on the ladder, or -1.
    int GetOrderedStepIndex(int stepID) const;
    // "12层": the step's ordinal on the whole ladder; "？？" off the ladder.
    std::string GetOrderedStepName(int stepID) const;
    std::string GetStructuredStepName(int stepID) const;
    // "realm · stage" by the id's digits; a missing part reads "？？".
    std::string GetFullName(int stepID) const;

private:
    std::vector<CVStep> mEffectiveSteps;
    std::map<int, std::size_t> mStepLookup;  // into mEffectiveSteps
};
BOOST_DESCRIBE_STRUCT(CultivationTable, (),
                      (gainInterval, failLossRatio, offlineDiscount, cultivationDesign, totalSteps,
                       milestones))

}  // namespace Tolvo
