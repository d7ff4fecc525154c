#pragma once
// The stage measures in stage units, as the level table and the designers' values do: enemy
// placements, flight distances, speeds, spreads and floats. The world camera shows the world at
// one canvas unit per world unit, so a stage unit is this many world units.

#include "base/math.h"

namespace Tolvo {

inline constexpr float kStageUnit = 100;

inline constexpr base::Vec2 StageToWorld(base::Vec2 v) {
    return v * kStageUnit;
}

}  // namespace Tolvo
