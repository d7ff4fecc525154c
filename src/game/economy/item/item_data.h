#pragma once
// The immutable definitions of everything the player can own: one ItemData per catalogue row, of
// one kind each. Owned copies are Items of the inventory and point at these rows, which live as
// long as the table holder.

#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "base/big_double.h"
#include "base/math.h"
#include "game/combat/stat_id.h"
#include "game/economy/item/item_types.h"

namespace Tolvo {

// One stat of a definition: the value it needs or grants. Written like the stat table's rows.
struct ItemStat {
    StatID id = StatID::None;
    base::BigDouble baseValue;
};
BOOST_DESCRIBE_STRUCT(ItemStat, (), (id, baseValue))

struct ItemData {
    virtual ~ItemData() = default;

    ItemSubType subType = ItemSubType::None;
    int ID = 0;
    std::string name;  // localisation keys
    std::string description;
    std::string icon;     // resource path; weapons point up, as their sprites do
    double buyPrice = 0;  // coin, before the VIP discount
    ItemQuality quality = ItemQuality::White;
    int maxStack = 1;  // read by nothing: every owned unit is an instance of its own
    // 1 marks special items: single-copy equipment, and equipment and unique items that survive
    // a rebirth; equipment above 0 cannot be sold.
    int factor = 0;

    virtual ItemCategory Category() const { return ItemCategory::Default; }
    std::string GetName() const;
    std::string GetDesc() const;
    double SellPrice() const { return buyPrice / 10; }
    base::Color QualityColor() const;
};
BOOST_DESCRIBE_STRUCT(ItemData, (),
                      (subType, ID, name, description, icon, buyPrice, quality, maxStack, factor))

struct EquipmentItem : ItemData {
    enum class EquipPart { None = 0, Weapon = 1, Body = 2 };

    std::vector<ItemStat> requirements;  // the hero's stat values needed to equip
    std::vector<ItemStat> powers;        // bonuses while equipped; the first is the main stat

    ItemCategory Category() const override { return ItemCategory::Equipment; }
    EquipPart Part() const;
    bool IsWeapon() const { return Part() == EquipPart::Weapon; }
    const ItemStat* GetMainStat() const { return powers.empty() ? nullptr : &powers.front(); }
    // The main stat's value grown by the star bonus of a forge level.
    base::BigDouble GetMainValue(int level) const;
};
BOOST_DESCRIBE_STRUCT(EquipmentItem, (ItemData), (requirements, powers))

struct ConsumableItem : ItemData {
    int value = 0;  // the amount an exchange grants
    ItemCategory Category() const override { return ItemCategory::Consumable; }
};
BOOST_DESCRIBE_STRUCT(ConsumableItem, (ItemData), (value))

struct BookItem : ItemData {
    int skillID = 0;  // the skill the book teaches
    ItemCategory Category() const override { return ItemCategory::Book; }
};
BOOST_DESCRIBE_STRUCT(BookItem, (ItemData), (skillID))

struct MaterialItem : ItemData {
    std::string usageDec;  // localisation key of the usage text
    ItemCategory Category() const override { return ItemCategory::Material; }
    std::string GetUsageDec() const;
};
BOOST_DESCRIBE_STRUCT(MaterialItem, (ItemData), (usageDec))

struct UniqueItem : ItemData {
    ItemStat stat;                        // granted while owned
    std::vector<ItemStat> optionalStats;  // the owner picks one; the Item's level holds the index
    ItemCategory Category() const override { return ItemCategory::Unique; }
    bool HasOptionalFunction() const { return !optionalStats.empty(); }
};
BOOST_DESCRIBE_STRUCT(UniqueItem, (ItemData), (stat, optionalStats))

}  // namespace Tolvo
