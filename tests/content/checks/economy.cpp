// The currencies, the stats and the gifts of the reward table.

#include <string>

#include "content/checks/topics.h"
#include "content/content_checker.h"
#include "game/core/tables/table_manager.h"

namespace content {

using namespace Tolvo;

// Runs over the currency, stat and gift rows and hands their text keys, pictures and reward lines
// to the Checker, which supplies the tables and does the testing. Each row first gets a label with
// its id, so that a report points at the row.
void CheckCurrenciesAndStats(Checker& check) {
    const TableManager& t = check.Tables();
    for (const auto& currency : t.table_economy.currencies) {
        // The cast turns the enum id into a number for the label.
        const std::string where =
            fmt::format("EconomyTable.json currency {}", static_cast<int>(currency.id));
        check.Key(where, "displayName", currency.displayName);
        check.Key(where, "description", currency.description);
        check.Picture(where, "icon", currency.icon);
    }
    for (const auto& meta : t.table_stat.metadata) {
        const std::string where = fmt::format("StatTable.json stat {}", static_cast<int>(meta.id));
        check.Key(where, "displayName", meta.displayName);
        check.Key(where, "description", meta.description, true);
        check.Picture(where, "icon", meta.icon);
    }
}

void CheckGifts(Checker& check) {
    for (const auto& reward : check.Tables().table_reward.rewardMap) {
        const std::string where = fmt::format("RewardTable.json gift '{}'", reward.id);
        check.Key(where, "name", reward.name);
        check.Picture(where, "icon", reward.icon);
        // A gift carries one reward line, hence Line and not the Lines used for cost lists.
        check.Line(where, reward.reward);
    }
}

}  // namespace content
