#pragma once
// A jump travels from start to end while hopping up (+y) the given number of times.

#include <algorithm>
#include <cmath>

#include "engine/tween/motion.h"

namespace engine {

template <SpatialTweenValue T>
class JumpMotion final : public Motion<T> {
public:
    JumpMotion(float power, int jumps) : mPower(power), mJumps(std::max(jumps, 1)) {}

    T At(const T& start, const T& end, float u) const override {
        using Math = TweenMath<T>;
        if (u >= 1) {
            return end;
        }
        base::Vec3 point = base::Vec3::Lerp(Math::ToVec3(start), Math::ToVec3(end), u);
        const float hops = u * static_cast<float>(mJumps);
        const float f = hops - std::floor(hops);
        point.y += mPower * 4 * f * (1 - f);  // a parabola peaking at mid-hop
        return Math::FromVec3(point);
    }

private:
    float mPower;
    int mJumps;
};

}  // namespace engine
