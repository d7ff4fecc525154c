/*
 * Finds quest rows by id and turns the localisation keys they hold into text.
 */
#include "game/progression/quest/quest_table.h"

#include "game/ui/localization/localization.h"

namespace Tolvo {

std::string QuestUnlockFunction::GetDesc() const {
    return Localization::Get(desc);
}

std::string QuestConfig::GetDesc() const {
    return Localization::Get(description);
}

std::string QuestConfig::GetExplainDesc() const {
    return Localization::Get(explainDesc);
}

const QuestConfig* QuestTable::GetQuestConfig(int id) const {
    // Matches the ID field, not the position; the returned pointer refers into MainQuests.
    for (const auto& row : MainQuests) {
        if (row.ID == id) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace Tolvo
