/*
 * Answers lookups over the shop's configuration rows: item unlocks, draw weights, upgrade costs
 * and VIP limits. Only the item-to-row map is cached, built by Init or by the first lookup that
 * needs it. Its entries point into levelConfigs, so Init has to run again after those rows change
 * or move.
 */
#include "game/economy/shop/shop_table.h"

#include <algorithm>
#include <set>

#include "base/log.h"

namespace Tolvo {

bool ShopRollBonusEntry::IsMatch(const ItemData* item) const {
    if (item == nullptr) {
        return false;
    }
    switch (func) {
        case ShopRollBonusFunc::ByItemType:
            return item->Category() == itemType;
        case ShopRollBonusFunc::ByItemSubType:
            return item->subType == itemSubType;
        case ShopRollBonusFunc::ByItemID:
            return item->ID == itemId;
        case ShopRollBonusFunc::None:
            break;
    }
    return false;
}

void ShopTable::Init() {
    BuildLookup();
}

void ShopTable::BuildLookup() const {
    auto& byId = mItemUnlockLevelLookup.byId.emplace();
    std::vector<const ShopLevelConfig*> sorted;
    sorted.reserve(levelConfigs.size());
    for (const auto& row : levelConfigs) {
        sorted.push_back(&row);
    }
    // Sorting by level makes the lowest row claim an id first, and the stable order lets the
    // earlier of two equal levels win. An id in rows 5 and 3 maps to row 3; the emplace for row 5
    // fails and only logs.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return a->level < b->level; });
    for (const auto* row : sorted) {
        for (const auto& entry : row->itemUnlockList) {
            if (entry.id <= 0) {
                continue;
            }
            if (!byId.emplace(entry.id, row).second) {
                base::LogWarning(
                    "[ShopTable] Duplicate item unlock id found: {}. Keeping earliest level "
                    "mapping.",
                    entry.id);
            }
        }
    }
}

const ShopLevelConfig* ShopTable::GetItemUnlockLevelConfig(int itemID) const {
    if (itemID <= 0) {
        return nullptr;
    }
    if (!mItemUnlockLevelLookup.byId) {
        BuildLookup();
    }
    const auto found = mItemUnlockLevelLookup.byId->find(itemID);
    return found == mItemUnlockLevelLookup.byId->end() ? nullptr : found->second;
}

double ShopTable::GetItemLevelWeightFactor(int itemID) const {
    const auto* row = GetItemUnlockLevelConfig(itemID);
    // An item in no row, or in one whose factor isn't positive, gets 1.0, which leaves the product
    // in CalculateItemWeight unchanged.
    return row != nullptr && row->weightFactor > 0 ? row->weightFactor : 1.0;
}

int ShopTable::GetQualityBaseWeight(ItemQuality quality) const {
    for (const auto& entry : qualityBaseWeights) {
        if (entry.quality == quality) {
            return entry.baseWeight;
        }
    }
    // A quality without an entry has no base weight, so only a roll bonus can make its items
    // drawable.
    return 0;
}

float ShopTable::GetRollBonusWeight(const ItemData* item) const {
    float sum = 0;
    if (item == nullptr) {
        return sum;
    }
    for (const auto& entry : bonusConfigs) {
        if (entry.IsMatch(item)) {
            // Matching entries add up: a type bonus of 5 and an ID bonus of 10 give 15.
            sum += entry.bonus;
        }
    }
    return sum;
}

int ShopTable::MaxShopLevel() const {
    // Takes the last row without comparing levels, so levelConfigs must be stored in ascending
    // order; MaxVipLevel needs the same of vipConfigs.
    return levelConfigs.empty() ? 0 : levelConfigs.back().level;
}

int ShopTable::MaxVipLevel() const {
    return vipConfigs.empty() ? 0 : vipConfigs.back().level;
}

const ShopLevelConfig* ShopTable::GetLevelConfig(int level) const {
    for (const auto& row : levelConfigs) {
        if (row.level == level) {
            return &row;
        }
    }
    return nullptr;
}

base::BigDouble ShopTable::GetUpgradeCost(int level) const {
    const auto* row = GetLevelConfig(level);
    return row != nullptr ? row->upgradeCost : base::BigDouble{};
}

const VipLevelConfig* ShopTable::GetVipLevelData(int level) const {
    for (const auto& row : vipConfigs) {
        if (row.level == level) {
            return &row;
        }
    }
    return nullptr;
}

int ShopTable::GetRefreshPointSaveMax(int vipLevel) const {
    const VipLevelConfig* below = nullptr;
    for (const auto& row : vipConfigs) {
        if (row.level == vipLevel) {
            return std::max(0, row.pointSaveMax);
        }
        // Without an exact row the nearest lower one applies: with rows 0 and 5, level 3 uses row
        // 0 and level 8 uses row 5. With no lower row the cap is 0.
        if (row.level < vipLevel && (below == nullptr || row.level > below->level)) {
            below = &row;
        }
    }
    return below != nullptr ? std::max(0, below->pointSaveMax) : 0;
}

int ShopTable::MaxRefreshPointSaveMax() const {
    int best = 0;
    for (const auto& row : vipConfigs) {
        best = std::max(best, row.pointSaveMax);
    }
    return best;
}

std::vector<int> ShopTable::GetUnlockedItemsAtLevel(int level) const {
    std::vector<int> ids;
    std::set<int> seen;
    for (const auto& row : levelConfigs) {
        if (row.level > level) {
            continue;
        }
        for (const auto& entry : row.itemUnlockList) {
            // The hidden test comes before the insert into seen, so a hidden entry doesn't block a
            // visible one with the same id in another row.
            if (!entry.hidden && entry.id > 0 && seen.insert(entry.id).second) {
                ids.push_back(entry.id);
            }
        }
    }
    return ids;
}

}  // namespace Tolvo
