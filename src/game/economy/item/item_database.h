#pragma once
// The item catalogue: one list per item kind, the inventory capacity levels, the forge
// coefficients, the star settings of equipment, one row per quality and the rare-item news
// settings. Lookups are built once; definitions never change at run time.

#include <boost/describe.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/big_double.h"
#include "base/math.h"
#include "game/core/tables/global_param_table.h"
#include "game/economy/item/item_data.h"
#include "game/economy/resource_entry.h"
#include "game/progression/relic/relic_item.h"

namespace Tolvo {

// One capacity level of the inventory, counted from 0.
struct InventoryLevelConfig {
    int level = 0;
    int capacity = 0;                  // slots at this level
    std::vector<ResourceEntry> costs;  // what upgrading to the next level costs
};
BOOST_DESCRIBE_STRUCT(InventoryLevelConfig, (), (level, capacity, costs))

struct ItemQualityMetadata {
    ItemQuality quality = ItemQuality::None;
    base::BigDouble upgradeCost;  // coin per forge attempt
    ColorID colorId = ColorID::None;
};
BOOST_DESCRIBE_STRUCT(ItemQualityMetadata, (), (quality, upgradeCost, colorId))

struct ItemCategoryName {
    ItemCategory category = ItemCategory::Default;
    std::string displayName;
};
BOOST_DESCRIBE_STRUCT(ItemCategoryName, (), (category, displayName))

struct ItemSubTypeName {
    ItemSubType subType = ItemSubType::None;
    std::string displayName;
};
BOOST_DESCRIBE_STRUCT(ItemSubTypeName, (), (subType, displayName))

struct ItemDatabase {
    std::vector<InventoryLevelConfig> inventoryLevelConfigs;
    float coef_numerator = 0;  // forge chance coefficients
    float coef_denominator = 0;
    float coef_quad = 0;
    int starPerTier = 0;
    base::BigDouble starBonusValue = 10;  // main-value gain of one star of the first tier
    std::vector<EquipmentItem> equipments;
    std::vector<BookItem> books;
    std::vector<MaterialItem> materials;
    std::vector<ConsumableItem> consumables;
    std::vector<UniqueItem> uniques;
    std::vector<RelicItem> relics;  // kept out of the id lookup; their order is the board's
    std::vector<ItemCategoryName> itemCategoryNames;
    std::vector<ItemSubTypeName> itemSubTypeNames;
    std::vector<ItemQualityMetadata> qualityConfigs;
    base::Color darkWhite;
    std::string book_part_common_tex;
    std::string goods_part_common_tex;
    std::vector<int> rareItemAnnouncementPool;
    base::Vec2 newsIntervalRange{1200, 2400};  // seconds between random news banners

    // Builds the id lookup; the first definition of an id wins, with a logged error.
    void Init();
    // Adds each item of one kind list to the lookup, in list order.
    template <class Kind>
    void AddToLookup(const std::vector<Kind>& list) const;

    // The definition of an id, or null; a relic only when asked for and no item has the id.
    const ItemData* GetItem(int id, bool includingRelics = false) const;
    template <class Kind>
    const Kind* GetItemAs(int id) const {
        return dynamic_cast<const Kind*>(GetItem(id, false));
    }
    // Every definition, in lookup order.
    std::vector<const ItemData*> AllItems() const;

    std::optional<std::string> GetItemCategoryName(ItemCategory category) const;
    std::optional<std::string> GetItemSubTypeName(ItemSubType subType) const;
    const ItemQualityMetadata* GetQualityMetadata(ItemQuality quality) const;
    base::Color GetQualityColor(ItemQuality quality, bool useDarkWhite) const;

    // quality x starPerTier for equipment, 0 for every other kind.
    int GetItemMaxLevel(const ItemData& item) const;
    base::BigDouble CalculateItemStarBonus(int level) const;
    // A completed tier shows its full stars: level 10 with 5 stars a tier is tier 2, 5 stars.
    int GetUpgradeTiers(int level) const;
    int GetUpgradeStars(int level) const;
    // The forge's success chance from a level, in [0, 0.9].
    float CalculateItemUpgradeProbability(int level) const;

    int InventoryInitialCapacity() const;
    int InventoryMaxCapacity() const;
    int InventoryMaxLevel() const;
    const InventoryLevelConfig* GetInventoryLevelConfig(int level) const;
    // The materials of that sub-type which the capacity levels from fromLevel on will cost.
    std::vector<int> GetFutureInventoryUpgradeRequiredItemIDs(int fromLevel,
                                                              ItemSubType subType) const;

    // The item a part makes (the id divided by 10), or null.
    const ItemData* GetMergeItem(int partID) const;
    // The parts of an item, or of the item a part belongs to; none when there are none.
    std::optional<std::vector<int>> GetMergeRecipe(int itemID) const;

private:
    // Stars per tier as a divisor: a table without the setting counts one star a tier.
    int StarsPerTier() const { return starPerTier > 0 ? starPerTier : 1; }
    std::vector<int> CollectItemParts(std::int64_t itemID) const;
    void BuildLookup() const;
    void EnsureLookup() const;

    // Points into the lists, so a copied or moved table builds its own again.
    struct Lookup {
        Lookup() = default;
        Lookup(const Lookup&) {}
        Lookup& operator=(const Lookup&) {
            byId.reset();
            order.clear();
            return *this;
        }
        std::optional<std::map<int, const ItemData*>> byId;
        std::vector<const ItemData*> order;  // insertion order
    };
    mutable Lookup mItemLookup;
};
BOOST_DESCRIBE_STRUCT(ItemDatabase, (),
                      (inventoryLevelConfigs, coef_numerator, coef_denominator, coef_quad,
                       starPerTier, starBonusValue, equipments, books, materials, consumables,
                       uniques, relics, itemCategoryNames, itemSubTypeNames, qualityConfigs,
                       darkWhite, book_part_common_tex, goods_part_common_tex,
                       rareItemAnnouncementPool, newsIntervalRange))

}  // namespace Tolvo
