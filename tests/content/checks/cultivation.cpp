// The cultivation ladder: each realm's and stage's name, the stats its milestones grant, and the
// emblem the step label builds from the realm's id.

#include <string>

#include "content/checks/topics.h"
#include "content/content_checker.h"
#include "game/core/tables/table_manager.h"

namespace content {

void CheckRealms(Checker& check) {
    for (const auto& realm : check.Tables().table_cultivation.cultivationDesign) {
        const std::string where = fmt::format("CultivationTable.json realm {}", realm.id);
        check.Key(where, "name", realm.name);
        for (const auto& stage : realm.stages) {
            check.Key(fmt::format("{} stage {}", where, stage.id), "name", stage.name);
        }
    }
    for (const auto& milestone : check.Tables().table_cultivation.milestones) {
        for (const auto& stat : milestone.premiumStats) {
            check.HeroStat(fmt::format("CultivationTable.json milestone {}", milestone.id),
                           "premiumStats.id", stat.id);
        }
    }
}

void CheckRealmEmblems(Checker& check) {
    // The step label's emblem (cultivation_step_label.cpp).
    for (const auto& realm : check.Tables().table_cultivation.cultivationDesign) {
        check.Picture(fmt::format("CultivationTable.json realm {}", realm.id), "the emblem",
                      fmt::format("art/cultivation/realm_{}.svg", realm.id));
    }
}

}  // namespace content
