/*
 * Three enums sort items by kind, by rank and by finer sub-type, each described to Boost so that
 * its names can be read at run time.
 */
#pragma once
// How items are classified. The values are stored in design data.

#include <boost/describe/enum.hpp>

namespace Tolvo {

enum class ItemCategory {
    Default = 0,
    Equipment = 1,
    Consumable = 2,
    Book = 3,
    Material = 4,
    Unique = 5,
    Relic = 6,
};
BOOST_DESCRIBE_ENUM(ItemCategory, Default, Equipment, Consumable, Book, Material, Unique, Relic)

// The order is the rank.
enum class ItemQuality {
    // The numbers are used in arithmetic: the forge's level cap multiplies by them, and a star
    // tier is cast to a quality for its colour.
    None = 0,
    White = 1,
    Green = 2,
    Blue = 3,
    Purple = 4,
    Orange = 5,
    Red = 6
};
// A new value must be added here too, or reflection will not know it.
BOOST_DESCRIBE_ENUM(ItemQuality, None, White, Green, Blue, Purple, Orange, Red)

enum class ItemSubType {
    None = 0,
    Sword = 10000,
    Fist = 10001,
    Artifact = 10002,
    Armor = 10003,
    VipToken = 20000,
    Goods = 20001,
    BookPart = 30000,
    Furniture = 30001,
    Cloth = 30002,
    GoodsPart = 30003,
    LuckyCharm = 40000,
    CraftTool = 40001,
    SpecialUnique = 40002,
    Book = 50000,
    Relic = 60000,
};
BOOST_DESCRIBE_ENUM(ItemSubType, None, Sword, Fist, Artifact, Armor, VipToken, Goods, BookPart,
                    Furniture, Cloth, GoodsPart, LuckyCharm, CraftTool, SpecialUnique, Book, Relic)

}  // namespace Tolvo
