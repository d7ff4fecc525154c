// Sounds of the screens: scrolls, seals, coins, bells of a task done, a rising step.

#include <cmath>
#include <utility>

#include "instruments.h"
#include "sound_parts.h"

namespace synth {

Sound UiOpen() {
    // A scroll unrolling: a band of paper noise that climbs, then the rod's soft wooden stop.
    constexpr float kLength = 0.46f, kRoll = 0.34f;
    Noise noise(101);
    std::vector<float> out(Frames(kLength));
    SweptNoise(
        out, 3.f, 1.f, [&](float t) { return 420.f + 700.f * std::min(1.f, t / kRoll); },
        [&](float t) { return std::pow(Swell(t, 0.2f, kRoll - 0.2f + 0.04f), 1.3f); }, noise);
    Strike(out, kRoll, {{1650.f, 0.5f, 0.03f}, {3300.f, 0.3f, 0.015f}}, 0.5f, 2600.f, 0.3f, noise);
    return Mono(std::move(out));
}

Sound Warn() {
    // Two knocks on a hollow wooden fish, the second a little higher.
    Noise noise(107);
    std::vector<float> out(Frames(0.3f));
    for (const auto& [at, hz] : {std::pair{0.f, 392.f}, std::pair{0.12f, 440.f}}) {
        Strike(out, at, {{hz, 1.f, 0.05f}, {2.71f * hz, 0.35f, 0.02f}, {4.9f * hz, 0.1f, 0.01f}},
               1.f, 1500.f, 0.25f, noise);
    }
    return Mono(std::move(out));
}

Sound CoinClick() {
    // One small coin flicked by a fingernail.
    Noise noise(109);
    std::vector<float> out(Frames(0.125f));
    Strike(out, 0.f, DiscModes(3600.f, 0.045f), 0.8f, 9000.f, 0.6f, noise);
    return Mono(std::move(out));
}

Sound CoinCollect() {
    // Coins dropping into a purse: three bright chimes climbing the pentatonic scale.
    Noise noise(113);
    std::vector<float> out(Frames(0.46f));
    const float pitches[] = {1760.f, 1976.f, 2349.f};
    for (int i = 0; i < 3; ++i) {
        Strike(out, 0.055f * static_cast<float>(i), DiscModes(pitches[i], 0.12f),
               0.6f + 0.15f * static_cast<float>(i), 7000.f, 0.5f, noise);
    }
    return Mono(std::move(out));
}

Sound QuestDone() {
    // A task fulfilled: small bells rise through the pentatonic scale and ring together.
    std::vector<float> out(Frames(1.5f));
    const float pitches[] = {784.f, 880.f, 1047.f, 1175.f, 1568.f};
    for (int i = 0; i < 5; ++i) {
        const float scale = i == 4 ? 1.f : 0.55f;
        AddModes(out, Frames(0.09f * static_cast<float>(i)),
                 {{pitches[i], 1.f, 0.5f * scale},
                  {2.f * pitches[i], 0.35f, 0.25f * scale},
                  {3.01f * pitches[i], 0.2f, 0.12f * scale}},
                 i == 4 ? 1.f : 0.7f, 0.002f);
    }
    return Mono(std::move(out));
}

Sound Upgrade() {
    // A quick rising run of plucked notes: something grew stronger.
    std::vector<float> out(Frames(0.46f));
    const float pitches[] = {587.f, 659.f, 740.f, 880.f, 988.f};
    for (int i = 0; i < 5; ++i) {
        const float hz = pitches[i];
        AddModes(out, Frames(0.055f * static_cast<float>(i)),
                 {{hz, 1.f, 0.09f}, {2.f * hz, 0.25f, 0.05f}}, 0.7f + 0.08f * static_cast<float>(i),
                 0.003f);
    }
    return Mono(std::move(out));
}

Sound Equip() {
    // A blade slid home in its scabbard: a short scrape and the guard's click.
    constexpr float kSlide = 0.12f;
    Noise noise(127);
    std::vector<float> out(Frames(0.19f));
    SweptNoise(
        out, 2.f, 0.8f, [](float t) { return 1400.f + 1800.f * t / kSlide; },
        [](float t) { return Swell(t, 0.03f, kSlide - 0.03f); }, noise);
    Strike(out, kSlide, {{1500.f, 0.8f, 0.02f}, {3350.f, 0.5f, 0.012f}}, 0.9f, 2500.f, 0.3f, noise);
    return Mono(std::move(out));
}

Sound Bubble() {
    // A bubble rising and breaking the surface.
    std::vector<float> out(Frames(0.12f));
    Glide(out, 0.f, 0.1f, 330.f, 900.f, 1.f, 0.004f, 0.04f);
    return Mono(std::move(out));
}

Sound DoorOpen() {
    // A heavy gate: the hinge groans in slow stick-slip pulses, then the leaf settles.
    constexpr float kGroan = 0.8f;
    Noise noise(131);
    std::vector<float> out(Frames(1.05f));
    Svf wood;
    wood.Set(420.f, 6.f);
    float phase = 0.f;
    for (std::size_t i = 0; i < Frames(kGroan); ++i) {
        const float t = Seconds(i);
        const float rate = 38.f + 70.f * std::sin(kPi * t / kGroan);
        phase += rate / kRate;
        float pulse = 0.f;
        if (phase >= 1.f) {
            phase -= 1.f;
            pulse = 1.f + 0.3f * noise.Next();
        }
        out[i] += 2.5f * Swell(t, 0.15f, kGroan - 0.15f) * wood.Process(pulse).band;
    }
    Thud(out, kGroan, 70.f, 0.09f, 0.5f, noise);
    return Mono(std::move(out));
}

}  // namespace synth
