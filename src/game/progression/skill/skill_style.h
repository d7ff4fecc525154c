#pragma once

#include <boost/describe/enum.hpp>

namespace Tolvo {

// The style of a skill; a weapon matches one style.
enum class SkillStyle {
    Default = 0,
    Sword = 1,
    Fist = 2,
    Spell = 3,
    InternalArt = 4,
    ExternalArt = 5
};
BOOST_DESCRIBE_ENUM(SkillStyle, Default, Sword, Fist, Spell, InternalArt, ExternalArt)

}  // namespace Tolvo
