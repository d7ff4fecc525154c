// The travelling merchants and their stories, and the treasures and stones of the scratch draw.

#include <map>
#include <string>

#include "content/checks/topics.h"
#include "content/content_checker.h"
#include "game/core/tables/table_manager.h"

namespace content {

using namespace Tolvo;

void CheckMerchants(Checker& check) {
    const MerchantTable& merchants = check.Tables().table_merchant;
    for (const auto& merchant : merchants.merchantPrototypes) {
        const std::string where = fmt::format("MerchantTable.json merchant {}", merchant.ID);
        check.Key(where, "name", merchant.name);
        check.Picture(where, "icon", merchant.icon);
    }
    for (std::size_t i = 0; i < merchants.timelyStories.size(); ++i) {
        check.Key(fmt::format("MerchantTable.json story {}", i + 1), "text",
                  merchants.timelyStories[i]);
    }
}

void CheckTreasures(Checker& check) {
    const TableManager& t = check.Tables();
    std::map<int, int> standards;
    for (const auto& treasure : t.table_treasure.tsItems) {
        const std::string where = fmt::format("TreasureTable.json treasure {}", treasure.id);
        check.Key(where, "name", treasure.name);
        check.Key(where, "description", treasure.description);
        check.Picture(where, "icon", treasure.icon);
        // A draw holds only treasures of levels up to the current one: past the last level a
        // row is never found, and a level's standard find must be its only one.
        if (treasure.unlockLevel < 1 || treasure.unlockLevel > t.table_level.maxLevel) {
            check.Fail("{}: unlockLevel {} is no level of the run (1..{})", where,
                       treasure.unlockLevel, t.table_level.maxLevel);
        }
        if (SharesTagBit(treasure.tag, TreasureTag::LevelStandard)) {
            const auto [owner, fresh] = standards.emplace(treasure.unlockLevel, treasure.id);
            if (!fresh) {
                check.Fail("{}: level {} already has the standard find treasure {}", where,
                           treasure.unlockLevel, owner->second);
            }
        }
    }
    for (const auto& raw : t.table_treasure.raws) {
        const std::string where = fmt::format("TreasureTable.json stone {}", raw.id);
        check.Key(where, "name", raw.name);
        check.Key(where, "desc", raw.desc);
        check.Picture(where, "icon", raw.icon);
    }
}

}  // namespace content
