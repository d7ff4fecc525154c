#pragma once
// A seeded generator for rolls that must repeat from a stored seed: integers below n or in a
// half-open range, and doubles in [0, 1).

#include <cstdint>

#include "base/uniform_bits.h"

namespace base {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : mEngine(seed) {}

    // Uniform in [0, n); 0 when n <= 0.
    int Next(int n) { return Next(0, n); }
    // Uniform in [min, max); min when max <= min.
    int Next(int min, int max) { return static_cast<int>(UniformInRange(mEngine, min, max)); }
    // Uniform in [0, 1).
    double NextDouble() { return UnitHalfOpen(mEngine()); }

private:
    RandomEngine mEngine;
};

}  // namespace base
