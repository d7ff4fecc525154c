/*
 * Gives each hero stat a fixed number and registers the names with Boost.Describe so that they can
 * be looked up at run time.
 */
#pragma once
// The hero's stats. The values are what designers enter in the tables.

#include <boost/describe/enum.hpp>

namespace Tolvo {

enum class StatID {
    None = 0,
    HP = 1,
    MP = 2,
    SP = 3,
    Attack = 4,
    Defense = 5,
    InternalPower = 6,
    Physique = 7,
    SwordMastery = 8,
    FistMastery = 9,
    SpellMastery = 10,
    Heart = 11,
    Agility = 12,
    BodyPower = 13,
    Crafting = 14,
    Luck = 15,
    Insight = 16,
    Spirit = 17,
    CriticalChance = 18,
    CriticalDamage = 19,
    AttackSpeed = 20,
};
// A new stat must be added here too, or name lookups built on this description will not find it.
BOOST_DESCRIBE_ENUM(StatID, None, HP, MP, SP, Attack, Defense, InternalPower, Physique,
                    SwordMastery, FistMastery, SpellMastery, Heart, Agility, BodyPower, Crafting,
                    Luck, Insight, Spirit, CriticalChance, CriticalDamage, AttackSpeed)

}  // namespace Tolvo
