/*
 * Answers questions about the catalogue tables: which definition an id has, what its stars are
 * worth, what the inventory levels cost and which parts make an item. Id queries go through a
 * lookup built from five of the kind lists, either by Init or by the first query that finds it
 * absent. The lookup stores pointers into those lists, so they must not grow or be reordered once
 * it is built. The small tables for names, qualities and capacity levels are scanned from the
 * front, and the first matching row wins.
 */
#include "game/economy/item/item_database.h"

#include <algorithm>

#include "base/log.h"
#include "game/core/game.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

// Parts carry one digit after their item's id: X*10+1 to X*10+9.
constexpr int kMaxParts = 9;

}  // namespace

template <class Kind>
void ItemDatabase::AddToLookup(const std::vector<Kind>& list) const {
    auto& byId = *mItemLookup.byId;
    for (const auto& item : list) {
        // The emplace leaves an existing entry alone, so a second row with the same id reaches
        // neither the map nor the order list, and the two stay equal in length.
        if (!byId.emplace(item.ID, &item).second) {
            base::LogError("[ItemDatabase] Duplicate ID found: {} ({})", item.ID, item.name);
            continue;
        }
        mItemLookup.order.push_back(&item);
    }
}

void ItemDatabase::Init() {
    BuildLookup();
}

void ItemDatabase::BuildLookup() const {
    // Emplacing replaces the old map with an empty one, so building again leaves no pointers from
    // the earlier build.
    mItemLookup.byId.emplace();
    mItemLookup.order.clear();
    AddToLookup(equipments);
    AddToLookup(books);
    AddToLookup(materials);
    AddToLookup(consumables);
    AddToLookup(uniques);
    base::LogInfo("[ItemDatabase] Initialized with {} items.", mItemLookup.byId->size());
}

void ItemDatabase::EnsureLookup() const {
    if (!mItemLookup.byId) {
        BuildLookup();
    }
}

const ItemData* ItemDatabase::GetItem(int id, bool includingRelics) const {
    EnsureLookup();
    if (const auto it = mItemLookup.byId->find(id); it != mItemLookup.byId->end()) {
        return it->second;
    }
    if (includingRelics) {
        const auto relic = std::find_if(relics.begin(), relics.end(),
                                        [id](const RelicItem& row) { return row.ID == id; });
        if (relic != relics.end()) {
            return &*relic;
        }
    }
    return nullptr;
}

std::vector<const ItemData*> ItemDatabase::AllItems() const {
    EnsureLookup();
    return mItemLookup.order;
}

std::optional<std::string> ItemDatabase::GetItemCategoryName(ItemCategory category) const {
    for (const auto& row : itemCategoryNames) {
        if (row.category == category) {
            return Localization::Get(row.displayName);
        }
    }
    return std::nullopt;
}

std::optional<std::string> ItemDatabase::GetItemSubTypeName(ItemSubType subType) const {
    for (const auto& row : itemSubTypeNames) {
        if (row.subType == subType) {
            return Localization::Get(row.displayName);
        }
    }
    return std::nullopt;
}

const ItemQualityMetadata* ItemDatabase::GetQualityMetadata(ItemQuality quality) const {
    for (const auto& row : qualityConfigs) {
        if (row.quality == quality) {
            return &row;
        }
    }
    return nullptr;
}

base::Color ItemDatabase::GetQualityColor(ItemQuality quality, bool useDarkWhite) const {
    if (quality == ItemQuality::White && useDarkWhite) {
        return darkWhite;
    }
    const auto* row = GetQualityMetadata(quality);
    const auto* game = Game::Instance();
    if (!row || !game) {
        return {1, 1, 1, 1};
    }
    return game->GetColor(row->colorId);
}

int ItemDatabase::GetItemMaxLevel(const ItemData& item) const {
    if (item.Category() != ItemCategory::Equipment) {
        return 0;
    }
    // The quality's number is the tier count: a Blue item (3) with 5 stars a tier can reach level
    // 15.
    return static_cast<int>(item.quality) * StarsPerTier();
}

base::BigDouble ItemDatabase::CalculateItemStarBonus(int level) const {
    if (level <= 0) {
        return {};
    }
    // With 5 stars a tier worth 10 each, level 7 is one full tier and 2 stars over: 5 x 10 x 1
    // plus 2 x 10 x 2 gives 90.
    const int s = StarsPerTier();
    const int t = level / s;
    const int r = level % s;
    base::BigDouble bonus;
    if (t > 0) {
        // Each star of tier k is worth k stars' value.
        const double tiers = static_cast<double>(t) * (static_cast<double>(t) + 1) / 2;
        bonus += base::BigDouble(s) * starBonusValue * base::BigDouble(tiers);
    }
    if (r > 0) {
        bonus += base::BigDouble(r) * starBonusValue * base::BigDouble(t + 1);
    }
    return bonus;
}

int ItemDatabase::GetUpgradeTiers(int level) const {
    const int s = StarsPerTier();
    // Taking 1 off first keeps a full tier in its own tier: with 5 stars a tier, level 5 is tier 1
    // and level 6 is tier 2.
    return level <= s ? 1 : (level - 1) / s + 1;
}

int ItemDatabase::GetUpgradeStars(int level) const {
    const int s = StarsPerTier();
    if (level <= s) {
        return std::max(level, 0);
    }
    return (level - 1) % s + 1;
}

int ItemDatabase::InventoryInitialCapacity() const {
    return inventoryLevelConfigs.empty() ? 0 : inventoryLevelConfigs.front().capacity;
}

int ItemDatabase::InventoryMaxCapacity() const {
    // The last row is taken as the largest, so the rows must stand in rising level order.
    return inventoryLevelConfigs.empty() ? 0 : inventoryLevelConfigs.back().capacity;
}

int ItemDatabase::InventoryMaxLevel() const {
    return inventoryLevelConfigs.empty() ? 0 : inventoryLevelConfigs.back().level;
}

const InventoryLevelConfig* ItemDatabase::GetInventoryLevelConfig(int level) const {
    for (const auto& row : inventoryLevelConfigs) {
        if (row.level == level) {
            return &row;
        }
    }
    return nullptr;
}

std::vector<int> ItemDatabase::GetFutureInventoryUpgradeRequiredItemIDs(int fromLevel,
                                                                        ItemSubType subType) const {
    std::vector<int> ids;
    for (const auto& row : inventoryLevelConfigs) {
        // The row at fromLevel itself counts, since its costs pay for the step to the next level.
        if (row.level < fromLevel) {
            continue;
        }
        for (const auto& cost : row.costs) {
            if (cost.type != ResourceType::Item || cost.id <= 0) {
                continue;
            }
            const auto* item = GetItem(cost.id, false);
            // An item that several levels ask for is listed once, at the place where it first
            // appears.
            if (item && item->subType == subType &&
                std::find(ids.begin(), ids.end(), cost.id) == ids.end()) {
                ids.push_back(cost.id);
            }
        }
    }
    return ids;
}

const ItemData* ItemDatabase::GetMergeItem(int partID) const {
    // A one-digit id divided by 10 would give 0, which names no owner.
    if (partID < 10) {
        return nullptr;
    }
    return GetItem(partID / 10, false);
}

std::vector<int> ItemDatabase::CollectItemParts(std::int64_t itemID) const {
    std::vector<int> parts;
    for (int k = 1; k <= kMaxParts; ++k) {
        // Done in 64 bits: the part ids of a large id do not fit an int.
        const std::int64_t part = itemID * 10 + k;
        // The range test comes first, so the cast never cuts off a large id. Parts must be
        // numbered without gaps: if 1231 and 1233 exist but 1232 does not, only 1231 is found.
        if (part > INT32_MAX || !GetItem(static_cast<int>(part), false)) {
            break;
        }
        parts.push_back(static_cast<int>(part));
    }
    return parts;
}

std::optional<std::vector<int>> ItemDatabase::GetMergeRecipe(int itemID) const {
    // The id is first tried as a whole item, then as a part: 123 finds 1231 and its followers
    // directly, while 1231 has no parts of its own and falls back to owner 123.
    if (auto parts = CollectItemParts(itemID); !parts.empty()) {
        return parts;
    }
    if (itemID < 10) {
        return std::nullopt;
    }
    const int owner = itemID / 10;
    if (!GetItem(owner, false)) {
        return std::nullopt;
    }
    return CollectItemParts(owner);
}

}  // namespace Tolvo
