#pragma once
// Curve functions for two-dimensional points.

#include "base/math.h"

namespace Tolvo::UtilMath {

// (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
constexpr base::Vec2 QuadraticBezier(base::Vec2 p0, base::Vec2 p1, base::Vec2 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

}  // namespace Tolvo::UtilMath
