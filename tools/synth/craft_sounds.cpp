// Sounds of making things: the forge, relics, polishing stone, building, the qin and the bell.

#include <algorithm>
#include <cmath>

#include "instruments.h"
#include "sound_parts.h"

namespace synth {

Sound Craft() {
    // A hammer on the anvil: a hard metallic clang with a bright ring.
    Noise noise(211);
    std::vector<float> out(Frames(0.52f));
    Strike(out, 0.f,
           {{4410.f, 1.f, 0.13f},
            {5830.f, 0.8f, 0.1f},
            {7170.f, 0.6f, 0.08f},
            {8650.f, 0.4f, 0.06f},
            {2210.f, 0.3f, 0.1f}},
           1.f, 8000.f, 1.f, noise);
    return Mono(std::move(out));
}

Sound CraftFail() {
    // The work cracks: a dull split and a heavy piece that drops.
    Noise noise(223);
    std::vector<float> out(Frames(0.46f));
    Svf crack;
    crack.Set(900.f, 0.9f);
    for (std::size_t i = 0; i < Frames(0.05f); ++i) {
        out[i] += 0.9f * std::exp(-Seconds(i) / 0.012f) * crack.Process(noise.Next()).low;
    }
    Thud(out, 0.02f, 150.f, 0.1f, 1.f, noise);
    Thud(out, 0.16f, 105.f, 0.09f, 0.6f, noise);
    return Mono(std::move(out));
}

Sound CraftProtect() {
    // A jade charm catches the failure: high clear chimes that shimmer against each other.
    std::vector<float> out(Frames(1.08f));
    const float pitches[] = {3136.f, 3951.f, 4699.f};
    for (int i = 0; i < 3; ++i) {
        const float hz = pitches[i];
        AddModes(out, Frames(0.06f * static_cast<float>(i)),
                 {{hz, 1.f, 0.3f}, {hz * 1.004f, 0.7f, 0.3f}, {2.76f * hz, 0.2f, 0.1f}}, 0.7f,
                 0.002f);
    }
    return Mono(std::move(out));
}

Sound RelicCraft() {
    // A relic takes shape: a chord that swells and glows, over a low gong.
    constexpr float kLength = 1.08f;
    Noise noise(227);
    std::vector<float> out(Frames(kLength));
    const float chord[] = {587.f, 880.f, 1175.f, 1480.f};
    for (int i = 0; i < 4; ++i) {
        Phasor tone(chord[i]);
        Phasor detuned(chord[i] * 1.003f);
        const float delay = 0.07f * static_cast<float>(i);
        for (std::size_t n = Frames(delay); n < out.size(); ++n) {
            const float t = Seconds(n) - delay;
            const float envelope = Swell(t, 0.25f, kLength - delay - 0.25f);
            out[n] += 0.35f * envelope * (tone.Next() + detuned.Next());
        }
    }
    std::vector<float> gong = Gong(147.f, kLength, noise);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] += 0.25f * gong[i];
    }
    return Mono(std::move(out));
}

Sound Polish() {
    // Rubbing a stone with a cloth: two strokes of fine, high grit noise. It loops: both ends
    // are silent, so it has no fade of its own.
    constexpr float kLength = 0.64f, kStroke = kLength / 2;
    Noise noise(229);
    std::vector<float> out(Frames(kLength));
    Svf grit, cloth;
    grit.Set(5000.f, 0.8f);
    cloth.Set(2400.f, 0.7f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        const float stroke = std::fmod(t, kStroke);
        const float envelope = std::pow(Swell(stroke, 0.09f, kStroke - 0.09f), 1.2f);
        const float rasp = 0.75f + 0.25f * std::sin(kTwoPi * 31.f * t);
        const float x = noise.Next();
        out[i] = envelope * rasp * (0.4f * grit.Process(x).high + cloth.Process(x).band);
    }
    return Sound{1, std::move(out)};
}

Sound Building() {
    // Raising a hall: a mallet knocks a wooden peg home three times.
    Noise noise(233);
    std::vector<float> out(Frames(0.68f));
    for (int i = 0; i < 3; ++i) {
        const float at = 0.2f * static_cast<float>(i);
        Strike(out, at, {{330.f, 1.f, 0.05f}, {905.f, 0.35f, 0.025f}, {1620.f, 0.12f, 0.012f}},
               0.8f + 0.1f * static_cast<float>(i), 1200.f, 0.3f, noise);
    }
    return Mono(std::move(out));
}

Sound GuqinPhrase() {
    // Three plucks on the qin, falling back to the tonic: a rare treasure appears.
    Noise noise(239);
    std::vector<float> out(Frames(1.5f));
    const float pitches[] = {293.7f, 220.f, 146.8f};
    for (int i = 0; i < 3; ++i) {
        const std::vector<float> note = Guqin(pitches[i], 1.5f - 0.2f * static_cast<float>(i),
                                              0.9f - 0.15f * static_cast<float>(i), noise);
        const std::size_t start = Frames(0.2f * static_cast<float>(i));
        for (std::size_t n = 0; n < note.size() && start + n < out.size(); ++n) {
            out[start + n] += note[n];
        }
    }
    return Mono(std::move(out));
}

Sound HeavyBell() {
    // A great temple bell struck once, its hum beating slowly.
    Noise noise(241);
    std::vector<float> out(Frames(1.5f));
    Strike(out, 0.f, BellModes(196.f, 1.4f, 0.0025f), 1.f, 600.f, 0.4f, noise);
    Thud(out, 0.f, 60.f, 0.15f, 0.5f, noise);
    return Mono(std::move(out));
}

}  // namespace synth
