// The buildings: their texts and pictures, the quest that opens each, and their upgrade costs.

#include <string>

#include "content/checks/topics.h"
#include "content/content_checker.h"
#include "game/core/tables/table_manager.h"

namespace content {

using namespace Tolvo;

// Walks the building rows and reports to the Checker under a label naming the building. Text keys,
// pictures and costs go to the Checker's own tests, while the unlock quest is judged here against
// the length of the quest line. One picture belongs to the table as a whole and is tested before
// the loop.
void CheckBuildings(Checker& check) {
    const TableManager& t = check.Tables();
    const SimulationTable& sim = t.table_simulation;
    const int quests = static_cast<int>(t.table_quest.MainQuests.size());
    check.Picture("SimulationTable.json", "icon_constructing", sim.icon_constructing);
    for (const auto& row : sim.buildings) {
        const std::string where = fmt::format("SimulationTable.json building {}", row.ID);
        check.Key(where, "displayName", row.displayName);
        check.Key(where, "description", row.description);
        check.Picture(where, "texture", row.texture);
        // Quest ids run 1..N, so the count is also the last id. With 40 quests, 2 and 40 pass
        // while 1 and 41 fail.
        if (row.unlockQuestID < 2 || row.unlockQuestID > quests) {
            check.Fail("{}: unlockQuestID {} is no later quest of the line", where,
                       row.unlockQuestID);
        }
        for (const auto& requirement : row.upgradeRequirements) {
            check.Lines(fmt::format("{} threshold {} costs", where, requirement.levelThreshold),
                        requirement.costs, true);
        }
    }
}

}  // namespace content
