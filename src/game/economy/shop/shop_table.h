#pragma once
// The shop's design table: level rows with their draw factors, upgrade costs and the items each
// row keeps locked, the VIP rows, the draw weights and the card-shine settings.

#include <boost/describe.hpp>

#include <map>
#include <optional>
#include <vector>

#include "base/animation_curve.h"
#include "base/big_double.h"
#include "game/economy/item/item_data.h"

namespace Tolvo {

struct ShopUnlockItemEntry {
    int id = 0;           // ids of 0 or less are skipped everywhere
    bool hidden = false;  // locked like the others, but left out of the upgrade preview
};
BOOST_DESCRIBE_STRUCT(ShopUnlockItemEntry, (), (id, hidden))

struct ShopLevelConfig {
    int level = 0;
    double weightFactor = 1;  // draw-weight multiplier of the items this row lists; <= 0 means 1
    base::BigDouble upgradeCost;  // coin from this level to the next
    // Locked up to and including this level; they enter the pool at the next one.
    std::vector<ShopUnlockItemEntry> itemUnlockList;
};
BOOST_DESCRIBE_STRUCT(ShopLevelConfig, (), (level, weightFactor, upgradeCost, itemUnlockList))

struct VipLevelConfig {
    int level = 0;
    base::BigDouble threshold;  // VIP tokens from this level to the next
    int bonusRefresh = 0;       // extra tokens per bonus grant
    float discount = 0;         // price multiplier when above 0
    int pointSaveMax = 0;       // refresh-point cap
};
BOOST_DESCRIBE_STRUCT(VipLevelConfig, (), (level, threshold, bonusRefresh, discount, pointSaveMax))

struct QualityWeightConfig {
    ItemQuality quality = ItemQuality::None;
    int baseWeight = 0;
};
BOOST_DESCRIBE_STRUCT(QualityWeightConfig, (), (quality, baseWeight))

enum class ShopRollBonusFunc { None = 0, ByItemType = 1, ByItemSubType = 2, ByItemID = 3 };
BOOST_DESCRIBE_ENUM(ShopRollBonusFunc, None, ByItemType, ByItemSubType, ByItemID)

struct ShopRollBonusEntry {
    ShopRollBonusFunc func = ShopRollBonusFunc::None;
    ItemCategory itemType = ItemCategory::Default;
    ItemSubType itemSubType = ItemSubType::None;
    int itemId = 0;
    float bonus = 0;  // added to the weight of every matching item

    bool IsMatch(const ItemData* item) const;
};
BOOST_DESCRIBE_STRUCT(ShopRollBonusEntry, (), (func, itemType, itemSubType, itemId, bonus))

struct ShopTable {
    int maxAutoRefreshCount = 10;  // tokens refill over time only below this
    double autoRefreshInterval = 10;
    int maxOfflineRefreshCount = 40;
    int baseRefreshCountBonus = 20;
    int slotAmount = 5;
    int extraSlotForLock = 2;
    int minSlotAmount = 3;
    int enableWishlishFromNG = 2;
    std::vector<ShopLevelConfig> levelConfigs;  // ascending level
    std::vector<VipLevelConfig> vipConfigs;     // ascending level, consecutive
    std::vector<QualityWeightConfig> qualityBaseWeights;
    std::vector<int> ignoredItems;
    std::vector<ShopRollBonusEntry> bonusConfigs;
    float appearAnimTime = 0;  // seconds; below 0.01 counts as 0.01
    base::AnimationCurve shineGlow;
    base::AnimationCurve shineWidth;
    base::AnimationCurve shineLocation;
    double luckExplainA = 70;
    double luckExplainB = 8;

    // Builds the unlock lookup: an id listed in several rows maps to the lowest level.
    void Init();

    const ShopLevelConfig* GetItemUnlockLevelConfig(int itemID) const;
    double GetItemLevelWeightFactor(int itemID) const;
    int GetQualityBaseWeight(ItemQuality quality) const;
    float GetRollBonusWeight(const ItemData* item) const;

    // Both read the last row, so they rely on the rows being in level order.
    int MaxShopLevel() const;
    int MaxVipLevel() const;
    const ShopLevelConfig* GetShopLevelData(int level) const { return GetLevelConfig(level); }
    const ShopLevelConfig* GetLevelConfig(int level) const;
    base::BigDouble GetUpgradeCost(int level) const;
    const VipLevelConfig* GetVipLevelData(int level) const;
    // The exact row's cap, else that of the highest row below; 0 when none lies below.
    int GetRefreshPointSaveMax(int vipLevel) const;
    int MaxRefreshPointSaveMax() const;
    // The visible ids of every row up to and including the level, each once, in row order.
    std::vector<int> GetUnlockedItemsAtLevel(int level) const;

private:
    // Points into levelConfigs, so a copied or moved table builds its own again.
    struct Lookup {
        Lookup() = default;
        Lookup(const Lookup&) {}
        Lookup& operator=(const Lookup&) {
            byId.reset();
            return *this;
        }
        std::optional<std::map<int, const ShopLevelConfig*>> byId;
    };
    void BuildLookup() const;
    mutable Lookup mItemUnlockLevelLookup;
};
BOOST_DESCRIBE_STRUCT(ShopTable, (),
                      (maxAutoRefreshCount, autoRefreshInterval, maxOfflineRefreshCount,
                       baseRefreshCountBonus, slotAmount, extraSlotForLock, minSlotAmount,
                       enableWishlishFromNG, levelConfigs, vipConfigs, qualityBaseWeights,
                       ignoredItems, bonusConfigs, appearAnimTime, shineGlow, shineWidth,
                       shineLocation, luckExplainA, luckExplainB))

}  // namespace Tolvo
