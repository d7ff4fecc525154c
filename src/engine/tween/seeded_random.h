#pragma once
// A tiny seeded generator (SplitMix64) for the random parts of tweens, so a seeded run shakes
// the same way every time on every machine.

#include <cstdint>

namespace engine {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : mState(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (mState += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high).
    float Range(float low, float high) {
        constexpr float kUnit = 1.f / static_cast<float>(1 << 24);
        return low + (high - low) * static_cast<float>(Next() >> 40) * kUnit;
    }

private:
    std::uint64_t mState;
};

}  // namespace engine
