/*
 * Fills a picture with layered value noise and then replaces each value by its rank among all of
 * them. Lattice gives repeatable random corners, ValueNoise blends them, and Fractal sums several
 * grain sizes. The same size and grain give the same field, as no state is kept between calls.
 */
#include "engine/render/dissolve_noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine::render {
namespace {

constexpr int kOctaves = 4;
constexpr int kBins = 1024;

float Lattice(std::int32_t x, std::int32_t y, std::uint32_t octave) {
    // Unsigned arithmetic makes the overflow of these products well defined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^ octave * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // 24 bits are kept because a float holds them exactly; the result covers 0 to 1 inclusive.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

float Smooth(float t) {
    // The slope is zero at both ends, so neighbouring cells join without a crease; 0.25 becomes
    // 0.15625.
    return t * t * (3.f - 2.f * t);
}

float ValueNoise(float x, float y, std::uint32_t octave) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const float tx = Smooth(x - fx);
    const float ty = Smooth(y - fy);
    const float top =
        Lattice(ix, iy, octave) + (Lattice(ix + 1, iy, octave) - Lattice(ix, iy, octave)) * tx;
    const float bottom = Lattice(ix, iy + 1, octave) +
                         (Lattice(ix + 1, iy + 1, octave) - Lattice(ix, iy + 1, octave)) * tx;
    return top + (bottom - top) * ty;
}

float Fractal(float x, float y) {
    float sum = 0;
    float amplitude = 0.5f;
    for (int octave = 0; octave < kOctaves; ++octave) {
        sum += ValueNoise(x, y, static_cast<std::uint32_t>(octave)) * amplitude;
        // Slightly more than double the frequency, plus a shift, keeps the octaves' grids from
        // lining up.
        x = x * 2.03f + 17.f;
        y = y * 2.03f + 31.f;
        amplitude *= 0.5f;
    }
    // The amplitudes 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375, so dividing by that restores
    // the range to 1.
    return sum / (1.f - static_cast<float>(std::pow(0.5f, kOctaves)));
}

// Maps each value to its rank, so the thresholds sweep the picture evenly.
void Equalise(std::vector<float>& values) {
    std::array<std::uint32_t, kBins + 1> cumulative{};
    for (const float v : values) {
        // Counts are stored one slot up, so after summing, cumulative[bin] is the number of values
        // in lower bins. A value of 1 lands in slot 1024, the last one.
        ++cumulative[static_cast<std::size_t>(std::clamp(v, 0.f, 1.f) * (kBins - 1)) + 1];
    }
    for (std::size_t i = 1; i < cumulative.size(); ++i) {
        cumulative[i] += cumulative[i - 1];
    }
    const auto total = static_cast<float>(values.size());
    for (float& v : values) {
        const float scaled = std::clamp(v, 0.f, 1.f) * (kBins - 1);
        const auto bin = static_cast<std::size_t>(scaled);
        const float within = scaled - static_cast<float>(bin);
        const float below = static_cast<float>(cumulative[bin]);
        const float inBin = static_cast<float>(cumulative[bin + 1]) - below;
        // With 1000 values, 200 below and 10 in the bin, a value halfway through it becomes (200 +
        // 5) / 1000 = 0.205.
        v = (below + inBin * within) / total;
    }
}

}  // namespace

std::vector<float> DissolveNoise(QSize size, double cellsAcross) {
    if (size.isEmpty()) {
        return {};
    }
    std::vector<float> values(static_cast<std::size_t>(size.width()) *
                              static_cast<std::size_t>(size.height()));
    // One scale serves both axes, which keeps the grain square: 200 by 100 pixels with 8 cells
    // across gives 0.04, so 4 cells down.
    const auto scale = static_cast<float>(cellsAcross / std::max(size.width(), size.height()));
    std::size_t i = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            values[i++] = Fractal((static_cast<float>(x) + 0.5f) * scale,
                                  (static_cast<float>(y) + 0.5f) * scale);
        }
    }
    Equalise(values);
    return values;
}

}  // namespace engine::render
