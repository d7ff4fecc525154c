/*
 * Names each passive effect by a fixed number, so that table rows, the summing in RelicManager and
 * its readers mean the same one.
 */
#pragma once
// The passive effects that relics and skins carry; readers take the sum of both.

#include <boost/describe/enum.hpp>

namespace Tolvo {

enum class RelicEffectID {
    None = 0,
    BossTimeBonus = 1,
    InventoyCapacityAdd = 2,
    AddStat_Craft = 3,
    AddStat_Luck = 4,
    ShopSlotAdd = 5,
    ItemCraftProtect = 6,
    MaxAtkSpeedBonus = 7,
    ShopVIP = 8,
    AtkBasicCrit = 9,
    BattleExpBonus = 10,
    OfflineBonus = 11,
    SimIncomeBonus = 12,
    ShopFreeRefresh = 13,
    SwordAmplifier = 14,
    FistAmplifier = 15,
    SpellAmplifier = 16,
    ShopSlot = 17,
};
// Boost.Describe knows just the names listed here, so a new effect must be added to this list as
// well as to the enum.
BOOST_DESCRIBE_ENUM(RelicEffectID, None, BossTimeBonus, InventoyCapacityAdd, AddStat_Craft,
                    AddStat_Luck, ShopSlotAdd, ItemCraftProtect, MaxAtkSpeedBonus, ShopVIP,
                    AtkBasicCrit, BattleExpBonus, OfflineBonus, SimIncomeBonus, ShopFreeRefresh,
                    SwordAmplifier, FistAmplifier, SpellAmplifier, ShopSlot)

}  // namespace Tolvo
