/*
 * Builds the ladder lookup of the cultivation table and answers queries on its steps, levels,
 * stages, milestones and display names. Init filters the raw rows into the ladder and must run
 * before step queries, which find nothing until then. The Info queries go through a step's own row
 * and its level and stage fields, while the structured and full names decode the digits of the id
 * and so also work for an id that is off the ladder. Failed lookups give a null pointer, -1 or a
 * placeholder name.
 */
#include "game/progression/cultivation/cultivation_table.h"

#include "base/text_format.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

constexpr const char* kUnknownName = "？？";

}  // namespace

std::string CVStage::GetName() const {
    return Localization::Get(name);
}

std::string CVLevel::GetName() const {
    return Localization::Get(name);
}

void CultivationTable::Init() {
    // Clearing both containers lets Init run again without doubling rows; pointers handed out
    // earlier by GetStep do not survive such a rerun.
    mEffectiveSteps.clear();
    mStepLookup.clear();
    for (const CVStep& step : totalSteps) {
        if (step.levelID < 1 || step.stageID < 1) {
            continue;
        }
        // The size before the push is the index the row is about to take. Indices are stored
        // because push_back may move the rows: if the first raw row is skipped, the second gets
        // index 0.
        mStepLookup[step.id] = mEffectiveSteps.size();
        mEffectiveSteps.push_back(step);
    }
}

const CVStep* CultivationTable::GetStep(int stepID) const {
    const auto it = mStepLookup.find(stepID);
    return it == mStepLookup.end() ? nullptr : &mEffectiveSteps[it->second];
}

const CVLevel* CultivationTable::GetLevelInfo(int stepID) const {
    const CVStep* step = GetStep(stepID);
    return step ? GetLevelData(step->levelID) : nullptr;
}

const CVStage* CultivationTable::GetStageInfo(int stepID) const {
    const CVStep* step = GetStep(stepID);
    const CVLevel* level = step ? GetLevelData(step->levelID) : nullptr;
    if (!level) {
        return nullptr;
    }
    for (const CVStage& stage : level->stages) {
        if (stage.id == step->stageID) {
            return &stage;
        }
    }
    return nullptr;
}

const CVLevel* CultivationTable::GetLevelData(int levelID) const {
    for (const CVLevel& level : cultivationDesign) {
        if (level.id == levelID) {
            return &level;
        }
    }
    return nullptr;
}

const CVMilestone* CultivationTable::GetMilestone(int id) const {
    for (const CVMilestone& milestone : milestones) {
        if (milestone.id == id) {
            return &milestone;
        }
    }
    return nullptr;
}

const CVMilestone* CultivationTable::GetActiveMilestone(int currentLevel) const {
    const CVMilestone* active = nullptr;
    for (const CVMilestone& milestone : milestones) {
        // Stopping here relies on ascending unlock levels. With milestones at 10, 20 and 30, level
        // 25 gives the one at 20, level 20 gives it too, and level 5 gives null.
        if (milestone.unlockLevel > currentLevel) {
            break;
        }
        active = &milestone;
    }
    return active;
}

int CultivationTable::GetOrderedStepIndex(int stepID) const {
    for (std::size_t i = 0; i < mEffectiveSteps.size(); ++i) {
        if (mEffectiveSteps[i].id == stepID) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string CultivationTable::GetOrderedStepName(int stepID) const {
    const int index = GetOrderedStepIndex(stepID);
    if (index < 0) {
        return kUnknownName;
    }
    return base::Format("{0}{1}", index + 1, Localization::Get("cv_step_unit"));
}

std::string CultivationTable::GetStructuredStepName(int stepID) const {
    return base::Format("{0}{1}", GetStepTotalID(stepID), Localization::Get("cv_step_unit"));
}

std::string CultivationTable::GetFullName(int stepID) const {
    // Both parts start as the placeholder, so a known level with an unknown stage still shows its
    // realm. Id 203007 splits into level 2, stage 3 and step 7.
    std::string levelName = kUnknownName;
    std::string stageName = kUnknownName;
    if (const CVLevel* level = GetLevelData(GetLevelID(stepID))) {
        levelName = level->GetName();
        for (const CVStage& stage : level->stages) {
            if (stage.id == GetStageID(stepID)) {
                stageName = stage.GetName();
                break;
            }
        }
    }
    return levelName + " · " + stageName;
}

}  // namespace Tolvo
