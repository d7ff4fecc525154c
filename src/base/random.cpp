#include "base/random.h"

#include <cmath>

namespace base {

std::uint64_t Random::EntropySeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

float Random::Range(float min, float max) {
    // lerp gives exactly min at 0 and exactly max at 1.
    return std::lerp(min, max, Value());
}

Vec2 Random::InsideUnitCircle() {
    // The square root spreads points evenly over the area rather than crowding the centre.
    const float radius = std::sqrt(Value());
    const double angle = 2 * kPi * static_cast<double>(Value());
    return {radius * static_cast<float>(std::cos(angle)),
            radius * static_cast<float>(std::sin(angle))};
}

}  // namespace base
