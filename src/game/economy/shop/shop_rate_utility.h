#pragma once
// The shop's odds: the weighted pool a refresh draws from, and how many refreshes one copy of an
// item takes on average. Every result is a new object that belongs to the caller.

#include <set>
#include <vector>

#include "game/economy/item/item_data.h"

namespace Tolvo {

struct ItemDatabase;
struct ShopTable;

struct ShopWeightedCandidate {
    const ItemData* item = nullptr;
    double weight = 0;  // never negative
};

struct ShopWeightedCandidatePool {
    std::vector<ShopWeightedCandidate> candidates;  // in catalogue order, which decides the draw
    double totalWeight = -1;                        // -1 when it could not be built or is empty
};

namespace ShopRateUtility {

ShopWeightedCandidatePool BuildWeightedCandidates(const ShopTable* shopTable,
                                                  const ItemDatabase* itemDatabase, int shopLevel,
                                                  double luck);
// -1 when it cannot be evaluated.
double GetExpectedRefreshesPerCopy(const ShopTable* shopTable, const ItemDatabase* itemDatabase,
                                   int shopLevel, double luck, int slotCount, int itemId);
std::set<int> GetIgnoredItemIDs(const ShopTable* shopTable);
// The ids that some row at or above the level still keeps locked.
std::set<int> BuildLockedItemIDs(const ShopTable* shopTable, int shopLevel);
std::set<int> BuildIgnoredItemIDs(const ShopTable* shopTable);
double CalculateItemWeight(const ShopTable* shopTable, const ItemData* item, double luck);
double GetLuckWeightMultiplier(ItemQuality quality, double luck);

}  // namespace ShopRateUtility

}  // namespace Tolvo
