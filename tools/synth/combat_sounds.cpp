// Sounds of the fight: heavy strikes, parries, lightning, a foe dispersing, a boss won or lost.

#include <algorithm>
#include <cmath>

#include "instruments.h"
#include "sound_parts.h"

namespace synth {

Sound SwordCritical() {
    // A heavy slash that cuts the air and leaves the blade ringing.
    constexpr float kLength = 0.68f, kCut = 0.12f;
    Noise noise(301);
    std::vector<float> out(Frames(kLength));
    SweptNoise(
        out, 1.2f, 0.7f, [](float t) { return 900.f + 3200.f * std::min(1.f, t / kCut); },
        [](float t) { return std::pow(Swell(t, kCut, 0.12f), 2.f); }, noise);
    Strike(out, kCut, DiscModes(1760.f, 0.22f), 0.8f, 6000.f, 0.6f, noise);
    return Mono(std::move(out));
}

Sound FistCritical() {
    // A crushing palm strike: a deep body blow with a crack on top.
    Noise noise(307);
    std::vector<float> out(Frames(0.19f));
    Thud(out, 0.f, 160.f, 0.045f, 1.f, noise);
    Svf crack;
    crack.Set(1800.f, 0.8f);
    for (std::size_t i = 0; i < Frames(0.03f); ++i) {
        out[i] += 0.6f * std::exp(-Seconds(i) / 0.006f) * crack.Process(noise.Next()).band;
    }
    return Mono(std::move(out));
}

Sound Parry() {
    // Two blades meet: a bright clash that rings briefly and scrapes apart.
    Noise noise(311);
    std::vector<float> out(Frames(0.26f));
    Strike(
        out, 0.f,
        {{1720.f, 1.f, 0.07f}, {2640.f, 0.8f, 0.06f}, {3900.f, 0.5f, 0.05f}, {5150.f, 0.3f, 0.03f}},
        1.f, 5000.f, 0.8f, noise);
    SweptNoise(
        out, 3.f, 0.25f, [](float t) { return 4200.f - 6000.f * t; },
        [](float t) { return Swell(t - 0.02f, 0.02f, 0.1f); }, noise);
    return Mono(std::move(out));
}

Sound Lightning() {
    // A bolt: a tearing crack and the crackle of the air as it dies away, over a low rumble.
    constexpr float kLength = 0.7f;
    Noise noise(313);
    std::vector<float> out(Frames(kLength));
    Svf tear, rumble;
    tear.Set(2600.f, 0.6f);
    rumble.Set(120.f, 0.7f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        const float flicker =
            0.55f + 0.45f * std::sin(kTwoPi * 23.f * t + 3.f * std::sin(kTwoPi * 7.f * t));
        const float crack = std::exp(-t / 0.12f) * flicker;
        const float x = noise.Next();
        out[i] =
            1.2f * crack * tear.Process(x).low + 1.6f * std::exp(-t / 0.3f) * rumble.Process(x).low;
    }
    return Mono(std::move(out));
}

Sound ParryPerfect() {
    // A parry timed to the instant: a clean clash with no scrape, then a brief ring of the
    // blade while a small bell answers it a fifth above.
    constexpr float kLength = 0.36f, kBell = 0.06f;
    Noise noise(347);
    std::vector<float> out(Frames(kLength));
    Strike(out, 0.f, DiscModes(1047.f, 0.2f), 0.7f, 7000.f, 0.5f, noise);
    Strike(out, kBell, BellModes(784.f, 0.25f, 0.002f), 0.35f, 3000.f, 0.1f, noise);
    Glide(out, 0.f, 0.3f, 1568.f, 1760.f, 0.12f, 0.01f, 0.3f);
    return Mono(std::move(out));
}

Sound SpellCritical() {
    // A spell that strikes true: a rising rush of charged air that bursts into a sharp double
    // crack and a long, sparkling tail over a deep boom.
    constexpr float kLength = 1.f, kRise = 0.16f;
    Noise noise(353);
    std::vector<float> out(Frames(kLength));
    SweptNoise(
        out, 2.f, 0.6f, [](float t) { return 600.f + 4000.f * std::min(1.f, t / kRise); },
        [](float t) { return Swell(t, kRise, 0.04f); }, noise);
    Svf crack, spark;
    crack.Set(3400.f, 0.9f);
    spark.Set(6500.f, 2.f);
    for (std::size_t i = Frames(kRise); i < out.size(); ++i) {
        const float t = Seconds(i) - kRise;
        const float x = noise.Next();
        const float burst = std::exp(-t / 0.03f) + 0.7f *
                                                       std::exp(-std::max(0.f, t - 0.07f) / 0.03f) *
                                                       (t > 0.07f ? 1.f : 0.f);
        const float sparkle = std::exp(-t / 0.35f) * (0.5f + 0.5f * std::sin(kTwoPi * 31.f * t));
        out[i] += 0.7f * burst * crack.Process(x).band + 0.35f * sparkle * spark.Process(x).band;
    }
    Thud(out, kRise, 55.f, 0.25f, 0.7f, noise);
    return Mono(std::move(out));
}

Sound EnemyDead() {
    // A foe breaks into mist: a puff of noise that darkens as it spreads, and a soft thump.
    constexpr float kLength = 0.3f;
    Noise noise(317);
    std::vector<float> out(Frames(kLength));
    Svf mist;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        mist.Set(1500.f * std::exp(-t / 0.1f) + 250.f, 0.7f);
        out[i] += Swell(t, 0.015f, kLength - 0.015f) * mist.Process(noise.Next()).low;
    }
    Thud(out, 0.f, 90.f, 0.06f, 0.35f, noise);
    return Mono(std::move(out));
}

Sound BossWin() {
    // Victory: a bright gong and a rising fanfare of plucked strings.
    constexpr float kLength = 1.5f;
    Noise noise(331);
    std::vector<float> out(Frames(kLength));
    std::vector<float> gong = Gong(220.f, kLength, noise);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] += 0.45f * gong[i];
    }
    const float run[] = {440.f, 587.f, 659.f, 880.f};
    for (int i = 0; i < 4; ++i) {
        const std::vector<float> note =
            Guqin(run[i], kLength - 0.12f * static_cast<float>(i), 1.f, noise);
        const std::size_t start = Frames(0.12f * static_cast<float>(i));
        for (std::size_t n = 0; n < note.size() && start + n < out.size(); ++n) {
            out[start + n] += (i == 3 ? 0.9f : 0.6f) * note[n];
        }
    }
    return Mono(std::move(out));
}

Sound BossFail() {
    // Defeat: three low, muffled strokes sinking down the scale.
    Noise noise(337);
    std::vector<float> out(Frames(1.05f));
    const float pitches[] = {147.f, 123.5f, 110.f};
    for (int i = 0; i < 3; ++i) {
        Thud(out, 0.26f * static_cast<float>(i), pitches[i], 0.16f + 0.05f * static_cast<float>(i),
             1.f - 0.12f * static_cast<float>(i), noise);
    }
    return Mono(std::move(out));
}

}  // namespace synth
