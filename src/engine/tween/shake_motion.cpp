/*
 * Draws all the random offsets of a shake up front as a list of keys, so reading it at some
 * progress is plain interpolation and gives the same offset in whatever order it is asked.
 */
#include "engine/tween/shake_motion.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"

namespace engine {

namespace {

constexpr int kMinJolts = 2;
constexpr float kHarmonicShare = 0.25f;
constexpr float kDegrees = static_cast<float>(base::kPi / 180.0);

}  // namespace

std::vector<base::Vec3> ShakeOffsets(base::Vec3 strength, double duration,
                                     const ShakeOptions& options, std::uint64_t seed) {
    base::Random random(seed);
    // With vibrato 10, a duration of 0.25 gives ceil(2.5) = 3 jolts and 4 keys; the minimum of 2
    // leaves at least one key between the resting ends.
    const int jolts = std::max(kMinJolts, static_cast<int>(std::ceil(options.vibrato * duration)));
    const float share = options.mode == ShakeMode::Harmonic ? kHarmonicShare : 1.f;
    const float turn = std::clamp(options.randomness, 0.f, 180.f) * share;
    const bool depth = strength.z != 0;

    std::vector<base::Vec3> keys(static_cast<std::size_t>(jolts) + 1);
    float heading = random.Range(0.f, 360.f);
    for (int i = 1; i < jolts; ++i) {
        if (i > 1) {
            heading += 180 + random.Range(-turn, turn);
        }
        // A flat shake skips this draw, so giving the strength a depth also changes the headings
        // drawn afterwards.
        const float pitch = depth ? random.Range(-turn, turn) / 2 : 0.f;
        const float envelope =
            options.fadeOut ? static_cast<float>(jolts - i) / static_cast<float>(jolts) : 1.f;
        const float flat = std::cos(pitch * kDegrees);
        keys[static_cast<std::size_t>(i)] = {
            strength.x * envelope * flat * std::cos(heading * kDegrees),
            strength.y * envelope * flat * std::sin(heading * kDegrees),
            strength.z * envelope * std::sin(pitch * kDegrees)};
    }
    return keys;
}

base::Vec3 ShakeOffsetAt(const std::vector<base::Vec3>& keys, float u) {
    const auto segments = static_cast<float>(keys.size() - 1);
    const float position = std::clamp(u, 0.f, 1.f) * segments;
    // At u = 1 with 5 keys the position is 4, and the cap holds index at 3 so that index + 1
    // exists. The list must have at least 2 keys, or the subtraction wraps.
    const auto index = std::min(static_cast<std::size_t>(position), keys.size() - 2);
    const float f = position - static_cast<float>(index);
    return base::Vec3::Lerp(keys[index], keys[index + 1], f);
}

}  // namespace engine
