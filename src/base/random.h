#pragma once
// The engine's random source: uniform floats over closed ranges, integers over half-open ones and
// points inside the unit circle. It is handed to whoever draws, so one seed replays a whole run.

#include <cstdint>

#include "base/math.h"
#include "base/uniform_bits.h"

namespace base {

class Random {
public:
    explicit Random(std::uint64_t seed) : mEngine(seed) {}
    // A seed from the operating system, for a run that should not repeat.
    static std::uint64_t EntropySeed();

    // Uniform in [0, 1], both ends included.
    float Value() { return UnitClosed(mEngine()); }
    // Uniform in [min, max], both ends included; either order.
    float Range(float min, float max);
    // Uniform in [min, max), max excluded; min when max <= min.
    int Range(int min, int max) { return static_cast<int>(UniformInRange(mEngine, min, max)); }
    // Uniform in [0, n), for callers whose bound does not fit an int; 0 when n is 0.
    std::uint64_t Below(std::uint64_t n) { return UniformBelow(mEngine, n); }
    // Uniform over the disc of radius 1.
    Vec2 InsideUnitCircle();

private:
    RandomEngine mEngine;
};

}  // namespace base
