#pragma once
// A shake jolts the value around its start through a chain of random offsets and comes back to
// rest on the start. Offsets are drawn from a seed, so a seeded run shakes the same every time.

#include <cstdint>
#include <vector>

#include "base/math.h"
#include "engine/tween/motion.h"

namespace engine {

enum class ShakeMode {
    Full,      // each jolt turns back by 180 degrees plus up to the full randomness
    Harmonic,  // jolts keep close to back and forth, a quarter of the randomness
};

struct ShakeOptions {
    float vibrato = 10;     // jolts per second
    float randomness = 90;  // degrees a jolt may turn away from straight back
    bool snapping = false;  // rounds the value to whole numbers
    bool fadeOut = true;    // jolts shrink to nothing by the end
    ShakeMode mode = ShakeMode::Full;
};

// Offsets at evenly spaced keys over the duration; the first and last are zero. Each component
// stays within the matching component of the strength.
std::vector<base::Vec3> ShakeOffsets(base::Vec3 strength, double duration,
                                     const ShakeOptions& options, std::uint64_t seed);

// The offset at progress u through the keys.
base::Vec3 ShakeOffsetAt(const std::vector<base::Vec3>& keys, float u);

template <SpatialTweenValue T>
class ShakeMotion final : public Motion<T> {
public:
    ShakeMotion(T strength, double duration, const ShakeOptions& options, std::uint64_t seed)
        : mKeys(ShakeOffsets(TweenMath<T>::ToVec3(strength), duration, options, seed)) {}

    T At(const T& start, const T&, float u) const override {
        using Math = TweenMath<T>;
        if (u >= 1) {
            return start;
        }
        return Math::FromVec3(Math::ToVec3(start) + ShakeOffsetAt(mKeys, u));
    }

private:
    std::vector<base::Vec3> mKeys;
};

}  // namespace engine
