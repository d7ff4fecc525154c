// The fight's everyday blows: fists, blade cuts, spells cast and spells landing. They play on
// nearly every hit, so each is short, and each comes in two takes the game picks between.

#include <algorithm>
#include <cmath>

#include "sound_parts.h"

namespace synth {

namespace {

// A sleeve snapping tight as the arm lands: soft, broad noise that swells in just before `at`.
void ClothSnap(std::vector<float>& out, float at, float lead, float decay, float hz, float gain,
               Noise& noise) {
    Svf cloth;
    cloth.Set(hz, 0.5f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i) - at;
        const float envelope =
            t < 0.f ? std::pow(std::max(0.f, 1.f + t / lead), 3.f) : std::exp(-t / decay);
        out[i] += gain * envelope * cloth.Process(noise.Next()).band;
    }
}

// A blade's edge through cloth and flesh: bright noise that flares and dies within `decay`.
void EdgeHiss(std::vector<float>& out, float at, float hz, float decay, float gain, Noise& noise) {
    Svf edge;
    edge.Set(hz, 1.2f);
    for (std::size_t i = Frames(at); i < out.size(); ++i) {
        const float t = Seconds(i) - at;
        const float attack = std::min(1.f, t / 0.003f);
        out[i] += gain * attack * std::exp(-t / decay) * edge.Process(noise.Next()).band;
    }
}

// A blow into something soft: low noise through a resonant filter, so it booms without the
// clean sine of a drum.
void SoftThump(std::vector<float>& out, float at, float hz, float decay, float gain, Noise& noise) {
    Svf body;
    body.Set(hz, 2.5f);
    for (std::size_t i = Frames(at); i < out.size(); ++i) {
        const float t = Seconds(i) - at;
        const float attack = std::min(1.f, t / 0.002f);
        out[i] += gain * attack * std::exp(-t / decay) * body.Process(noise.Next()).low;
    }
}

}  // namespace

Sound Punch() {
    // A quick jab into a body: a dull, short thud and the snap of the sleeve, no crack.
    Noise noise(401);
    std::vector<float> out(Frames(0.09f));
    ClothSnap(out, 0.01f, 0.01f, 0.01f, 1400.f, 0.4f, noise);
    SoftThump(out, 0.01f, 140.f, 0.016f, 5.f, noise);
    return Mono(std::move(out));
}

Sound PunchHeavy() {
    // The same blow thrown from the shoulder: lower, with more cloth in it.
    Noise noise(409);
    std::vector<float> out(Frames(0.16f));
    ClothSnap(out, 0.018f, 0.018f, 0.02f, 1100.f, 0.6f, noise);
    SoftThump(out, 0.018f, 105.f, 0.03f, 5.f, noise);
    return Mono(std::move(out));
}

Sound SwordCut() {
    // A blade slice: a quick rising swish that ends in the edge's bite and a thin ring.
    constexpr float kSwish = 0.06f;
    Noise noise(419);
    std::vector<float> out(Frames(0.17f));
    SweptNoise(
        out, 1.5f, 0.6f, [](float t) { return 1400.f + 3000.f * std::min(1.f, t / kSwish); },
        [](float t) { return std::pow(Swell(t, kSwish, 0.03f), 2.f); }, noise);
    EdgeHiss(out, kSwish, 4200.f, 0.025f, 0.8f, noise);
    Strike(out, kSwish, DiscModes(3100.f, 0.03f), 0.15f, 7000.f, 0.f, noise);
    return Mono(std::move(out));
}

Sound SwordCutBack() {
    // The backhand cut: the swish falls instead of rising, and the edge bites lower.
    constexpr float kSwish = 0.09f;
    Noise noise(421);
    std::vector<float> out(Frames(0.25f));
    SweptNoise(
        out, 1.5f, 0.6f, [](float t) { return 4800.f - 2800.f * std::min(1.f, t / kSwish); },
        [](float t) { return std::pow(Swell(t, kSwish, 0.04f), 2.f); }, noise);
    EdgeHiss(out, kSwish, 2600.f, 0.035f, 0.8f, noise);
    Strike(out, kSwish, DiscModes(2490.f, 0.04f), 0.12f, 6000.f, 0.f, noise);
    return Mono(std::move(out));
}

Sound SpellShoot() {
    // A spell let fly: a rush of air that climbs with a rising tone of gathered qi.
    constexpr float kLength = 0.42f, kRise = 0.14f;
    Noise noise(431);
    std::vector<float> out(Frames(kLength));
    auto envelope = [](float t) { return std::pow(Swell(t, kRise, kLength - kRise), 1.5f); };
    SweptNoise(
        out, 2.f, 0.7f, [](float t) { return 300.f + 800.f * std::min(1.f, t / (kLength - 0.1f)); },
        envelope, noise);
    Glide(out, 0.f, kLength, 220.f, 440.f, 0.45f, kRise, 0.25f);
    return Mono(std::move(out));
}

Sound SpellShootSwift() {
    // A quicker cast: a thinner, brighter rush with the tone a fifth higher.
    constexpr float kLength = 0.36f, kRise = 0.09f;
    Noise noise(433);
    std::vector<float> out(Frames(kLength));
    auto envelope = [](float t) { return std::pow(Swell(t, kRise, kLength - kRise), 1.5f); };
    SweptNoise(
        out, 3.f, 0.7f,
        [](float t) { return 1300.f + 1800.f * std::min(1.f, t / (kLength - 0.08f)); }, envelope,
        noise);
    Glide(out, 0.f, kLength, 587.f, 1175.f, 0.2f, kRise, 0.2f);
    return Mono(std::move(out));
}

Sound SpellHit() {
    // A spell lands: a soft burst of force that darkens as it spreads, and a spark of bells.
    constexpr float kLength = 0.3f;
    Noise noise(439);
    std::vector<float> out(Frames(kLength));
    SweptNoise(
        out, 2.f, 1.f, [](float t) { return 400.f + 1400.f * std::exp(-t / 0.04f); },
        [](float t) { return std::min(1.f, t / 0.004f) * std::exp(-t / 0.06f); }, noise);
    SoftThump(out, 0.f, 80.f, 0.05f, 2.5f, noise);
    AddModes(out, Frames(0.01f), {{2637.f, 1.f, 0.05f}, {3951.f, 0.6f, 0.035f}}, 0.04f, 0.001f);
    return Mono(std::move(out));
}

Sound SpellHitSharp() {
    // A sharper landing: a crackle of force over a tone that drops an octave.
    constexpr float kLength = 0.23f;
    Noise noise(443);
    std::vector<float> out(Frames(kLength));
    Svf crackle;
    crackle.Set(1800.f, 0.9f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        const float flicker = 0.5f + 0.5f * std::sin(kTwoPi * 41.f * t);
        out[i] += 0.9f * std::min(1.f, t / 0.003f) * std::exp(-t / 0.04f) * flicker *
                  crackle.Process(noise.Next()).band;
    }
    Glide(out, 0.f, kLength, 880.f, 440.f, 0.3f, 0.004f, 0.06f);
    return Mono(std::move(out));
}

}  // namespace synth
