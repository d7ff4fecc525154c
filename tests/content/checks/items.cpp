// The catalogue: items, relics, their names, pictures, stats and effects, the bag's levels and the
// shop's unlocks and the items it never offers.

#include <map>
#include <string>
#include <utility>

#include "content/checks/topics.h"
#include "content/content_checker.h"
#include "game/core/tables/table_manager.h"

namespace content {

using namespace Tolvo;

namespace {

// The stats equipment asks for and grants, and those a unique item grants or offers.
void CheckItemStats(Checker& check, const std::string& where, const ItemData& item) {
    if (const auto* equipment = dynamic_cast<const EquipmentItem*>(&item)) {
        for (const auto& stat : equipment->requirements) {
            check.HeroStat(where, "requirements.id", stat.id);
        }
        for (const auto& stat : equipment->powers) {
            check.HeroStat(where, "powers.id", stat.id);
        }
    }
    if (const auto* unique = dynamic_cast<const UniqueItem*>(&item)) {
        check.HeroStat(where, "stat.id", unique->stat.id);
        for (const auto& stat : unique->optionalStats) {
            check.HeroStat(where, "optionalStats.id", stat.id);
        }
    }
}

}  // namespace

void CheckItems(Checker& check) {
    const TableManager& t = check.Tables();
    const ItemDatabase& items = t.table_item;
    for (const ItemData* item : items.AllItems()) {
        const std::string where = fmt::format("ItemDatabase.json item {}", item->ID);
        check.Key(where, "name", item->name);
        check.Key(where, "description", item->description);
        check.Picture(where, "icon", item->icon);
        if (const auto* material = dynamic_cast<const MaterialItem*>(item)) {
            check.Key(where, "usageDec", material->usageDec);
        }
        if (const auto* book = dynamic_cast<const BookItem*>(item)) {
            if (!t.table_skill.GetSkillByID(book->skillID)) {
                check.Fail("{}: teaches the skill {}, which the skill table lacks", where,
                           book->skillID);
            }
        }
        CheckItemStats(check, where, *item);
    }
    for (const auto& relic : items.relics) {
        const std::string where = fmt::format("ItemDatabase.json relic {}", relic.ID);
        check.Key(where, "name", relic.name);
        check.Key(where, "description", relic.description);
        check.Key(where, "functionDesc", relic.functionDesc);
        check.Picture(where, "icon", relic.icon);
        for (const auto& effect : relic.effects) {
            check.RelicEffect(where, "effects.id", effect.id);
        }
    }
    for (const auto& row : items.itemCategoryNames) {
        check.Key(fmt::format("ItemDatabase.json category {}", static_cast<int>(row.category)),
                  "displayName", row.displayName);
    }
    for (const auto& row : items.itemSubTypeNames) {
        check.Key(fmt::format("ItemDatabase.json sub type {}", static_cast<int>(row.subType)),
                  "displayName", row.displayName);
    }
    for (const auto& row : items.inventoryLevelConfigs) {
        check.Lines(fmt::format("ItemDatabase.json bag level {} costs", row.level), row.costs,
                    true);
    }
    check.Picture("ItemDatabase.json", "book_part_common_tex", items.book_part_common_tex);
    check.Picture("ItemDatabase.json", "goods_part_common_tex", items.goods_part_common_tex);
    for (int id : items.rareItemAnnouncementPool) {
        if (!items.GetItem(id)) {
            check.Fail(
                "ItemDatabase.json rareItemAnnouncementPool: names the item {}, which the "
                "catalogue lacks",
                id);
        }
    }
}

// An item is told apart by its icon alone: the picture in the frame of its quality.
void CheckDistinctItemIcons(Checker& check) {
    const TableManager& t = check.Tables();
    std::map<std::pair<std::string, int>, int> owners;
    for (const ItemData* item : t.table_item.AllItems()) {
        const int quality = static_cast<int>(item->quality);
        const auto [owner, fresh] = owners.emplace(std::pair{item->icon, quality}, item->ID);
        if (!fresh) {
            check.Fail(
                "ItemDatabase.json item {}: icon '{}' in the quality {} frame looks like item "
                "{}",
                item->ID, item->icon, quality, owner->second);
        }
    }
}

// A player tells an item or a relic by its name: two things of one name read as one thing.
void CheckDistinctThingNames(Checker& check) {
    const TableManager& t = check.Tables();
    std::map<std::string, std::string> owners;
    auto claim = [&](const std::string& key, const std::string& where) {
        const auto* text = check.Text(key);
        if (!text || text->zhCN.empty()) {
            return;
        }
        const auto [owner, fresh] = owners.emplace(text->zhCN, where);
        if (!fresh) {
            check.Fail("{}: the name '{}' is the name of {}", where, text->zhCN, owner->second);
        }
    };
    for (const ItemData* item : t.table_item.AllItems()) {
        claim(item->name, fmt::format("ItemDatabase.json item {}", item->ID));
    }
    for (const auto& relic : t.table_item.relics) {
        claim(relic.name, fmt::format("ItemDatabase.json relic {}", relic.ID));
    }
}

// A manual is told apart by its cover, whatever its quality: the cover carries the motif of
// the skill it teaches.
void CheckDistinctBookCovers(Checker& check) {
    const TableManager& t = check.Tables();
    std::map<std::string, int> owners;
    for (const auto& book : t.table_item.books) {
        const auto [owner, fresh] = owners.emplace(book.icon, book.ID);
        if (!fresh) {
            check.Fail("ItemDatabase.json book {}: cover '{}' is the cover of book {}", book.ID,
                       book.icon, owner->second);
        }
    }
}

void CheckShopUnlocks(Checker& check) {
    const TableManager& t = check.Tables();
    for (const auto& level : t.table_shop.levelConfigs) {
        for (const auto& entry : level.itemUnlockList) {
            if (entry.id > 0 && !t.table_item.GetItem(entry.id)) {
                check.Fail(
                    "ShopTable.json level {}: unlocks the item {}, which the catalogue lacks",
                    level.level, entry.id);
            }
        }
    }
    // An ignored id that names no item is most likely one renumbered since, which the shop now
    // offers.
    for (const int id : t.table_shop.ignoredItems) {
        if (!t.table_item.GetItem(id)) {
            check.Fail("ShopTable.json ignoredItems: names the item {}, which the catalogue lacks",
                       id);
        }
    }
}

}  // namespace content
