/*
 * Turns the shop table, the item catalogue, the shop level and luck into draw weights.
 * BuildWeightedCandidates drops locked and ignored items, weighs the rest and sums the weights;
 * GetExpectedRefreshesPerCopy builds that same pool and turns one item's share of it into an
 * average. Nothing is kept between calls.
 */
#include "game/economy/shop/shop_rate_utility.h"

#include <algorithm>
#include <cmath>

#include "game/economy/item/item_database.h"
#include "game/economy/shop/shop_table.h"

namespace Tolvo::ShopRateUtility {

namespace {

// How much each point of luck lifts an item's base weight, by quality.
double LuckFactor(ItemQuality quality) {
    switch (quality) {
        case ItemQuality::White:
            return 0.015;
        case ItemQuality::Green:
            return 0.03;
        case ItemQuality::Blue:
            return 0.04;
        case ItemQuality::Purple:
            return 0.055;
        case ItemQuality::Orange:
            return 0.08;
        case ItemQuality::Red:
            return 0.1;
        default:
            return 0;
    }
}

}  // namespace

// Luck at or below zero leaves the weight alone rather than lowering it. With luck 10, Red gets 1
// + 0.1 x 10 = 2 and White 1.15.
double GetLuckWeightMultiplier(ItemQuality quality, double luck) {
    return luck <= 0 ? 1.0 : 1.0 + LuckFactor(quality) * luck;
}

std::set<int> BuildLockedItemIDs(const ShopTable* shopTable, int shopLevel) {
    std::set<int> locked;
    if (shopTable == nullptr) {
        return locked;
    }
    for (const auto& row : shopTable->levelConfigs) {
        // A row stops locking its items only once the shop level is above it: at shop level 5, row
        // 5 still locks and row 4 doesn't. An id in several rows stays locked until the highest is
        // passed.
        if (row.level < shopLevel) {
            continue;
        }
        for (const auto& entry : row.itemUnlockList) {
            if (entry.id > 0) {
                locked.insert(entry.id);
            }
        }
    }
    return locked;
}

std::set<int> BuildIgnoredItemIDs(const ShopTable* shopTable) {
    if (shopTable == nullptr) {
        return {};
    }
    return {shopTable->ignoredItems.begin(), shopTable->ignoredItems.end()};
}

std::set<int> GetIgnoredItemIDs(const ShopTable* shopTable) {
    return BuildIgnoredItemIDs(shopTable);
}

double CalculateItemWeight(const ShopTable* shopTable, const ItemData* item, double luck) {
    if (shopTable == nullptr || item == nullptr) {
        return 0;
    }
    const double base = shopTable->GetQualityBaseWeight(item->quality);
    const double luckMultiplier = GetLuckWeightMultiplier(item->quality, luck);
    const double levelFactor = shopTable->GetItemLevelWeightFactor(item->ID);
    const double bonus = shopTable->GetRollBonusWeight(item);
    // The bonus is added last, so luck and the level factor don't scale it. Blue at luck 5 with
    // base 100, factor 2 and bonus 10 gives 1.2 x 100 x 2 + 10 = 250. A negative bonus can't take
    // the result below zero.
    return std::max(0.0, luckMultiplier * base * levelFactor + bonus);
}

ShopWeightedCandidatePool BuildWeightedCandidates(const ShopTable* shopTable,
                                                  const ItemDatabase* itemDatabase, int shopLevel,
                                                  double luck) {
    ShopWeightedCandidatePool pool;
    // The sum must start at zero, since the field's default of -1 would shift the total.
    pool.totalWeight = 0;
    if (shopTable == nullptr || itemDatabase == nullptr) {
        pool.totalWeight = -1;
        return pool;
    }
    const auto locked = BuildLockedItemIDs(shopTable, shopLevel);
    const auto ignored = BuildIgnoredItemIDs(shopTable);
    for (const auto* item : itemDatabase->AllItems()) {
        if (item == nullptr || locked.contains(item->ID) || ignored.contains(item->ID)) {
            continue;
        }
        const double weight = std::max(0.0, CalculateItemWeight(shopTable, item, luck));
        // Items of zero weight stay in the list, so a pool can have candidates and still total 0.
        pool.candidates.push_back({item, weight});
        pool.totalWeight += weight;
    }
    if (pool.candidates.empty()) {
        pool.totalWeight = -1;
    }
    return pool;
}

double GetExpectedRefreshesPerCopy(const ShopTable* shopTable, const ItemDatabase* itemDatabase,
                                   int shopLevel, double luck, int slotCount, int itemId) {
    if (shopTable == nullptr || itemDatabase == nullptr || slotCount <= 0 || itemId <= 0) {
        return -1;
    }
    const auto pool = BuildWeightedCandidates(shopTable, itemDatabase, shopLevel, luck);
    if (pool.totalWeight <= 0 || pool.candidates.empty()) {
        return -1;
    }
    const auto found = std::find_if(pool.candidates.begin(), pool.candidates.end(),
                                    [itemId](const auto& c) { return c.item->ID == itemId; });
    const double w = found == pool.candidates.end() ? 0 : found->weight;
    if (w <= 0) {
        return -1;
    }
    const double p = w / pool.totalWeight;
    if (p <= 0) {
        return -1;
    }
    // Weight 5 in a total of 100 with 4 slots gives 0.05 x 4 = 0.2 copies per refresh, so 5
    // refreshes per copy. With many slots the result can be below 1.
    const double expected = 1.0 / (p * slotCount);
    return std::isfinite(expected) && expected > 0 ? expected : -1;
}

}  // namespace Tolvo::ShopRateUtility
