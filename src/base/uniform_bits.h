#pragma once
// Turns raw 64-bit draws into uniform numbers the same way on every platform (the standard's
// distributions differ between libraries, which would break seeded replays).

#include <cstdint>
#include <limits>
#include <random>

namespace base {

// Both random sources draw from this engine: its output for a seed is fixed by the standard.
using RandomEngine = std::mt19937_64;

// A float in [0, 1], both ends reachable: the top 24 bits over 2^24 - 1.
inline float UnitClosed(std::uint64_t bits) {
    constexpr std::uint64_t kMax = (std::uint64_t{1} << 24) - 1;
    return static_cast<float>(bits >> 40) / static_cast<float>(kMax);
}

// A double in [0, 1): the top 53 bits over 2^53.
inline double UnitHalfOpen(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

// Uniform in [0, n) without modulo bias; 0 when n is 0.
inline std::uint64_t UniformBelow(RandomEngine& engine, std::uint64_t n) {
    if (n == 0) {
        return 0;
    }
    // Draws above the last whole multiple of n would favour the small results.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
    std::uint64_t draw = engine();
    while (draw >= limit) {
        draw = engine();
    }
    return draw % n;
}

// Uniform in [min, max); min when max <= min.
inline std::int64_t UniformInRange(RandomEngine& engine, std::int64_t min, std::int64_t max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + UniformBelow(engine, span));
}

}  // namespace base
