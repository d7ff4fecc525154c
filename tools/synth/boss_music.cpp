// The boss fight: a driving piece in the A yu mode (A C D E G) at 120 beats a minute. Barrel
// drums hold the pulse, a bright plucked ostinato runs in eighths, a dizi cries over the middle
// bars and gongs mark each half.

#include <array>
#include <vector>

#include "instruments.h"
#include "score.h"
#include "sounds.h"

namespace synth {

namespace {

constexpr float kBeat = 0.5f;
constexpr int kBars = 16;
constexpr int kBeatsPerBar = 4;
constexpr float kLoopSeconds = kBars * kBeatsPerBar * kBeat;  // 32 s

// The bass of each bar: A A C D, A A G E, twice over.
constexpr std::array<int, kBars> kRoots{45, 45, 48, 50, 45, 45, 43, 40,
                                        45, 45, 48, 50, 45, 43, 40, 45};

std::vector<Note> Drums() {
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar) {
        const auto b = static_cast<float>(bar * kBeatsPerBar);
        notes.push_back({b, 1.f, 36, 1.f});
        notes.push_back({b + 1.5f, 1.f, 36, 0.6f});
        notes.push_back({b + 2.f, 1.f, 36, 0.9f});
        if (bar % 4 == 3) {  // a roll into the next phrase
            for (float e = 3.f; e < 4.f; e += 0.25f) {
                notes.push_back({b + e, 0.5f, 43, 0.45f + 0.4f * (e - 3.f)});
            }
        } else {
            notes.push_back({b + 3.f, 1.f, 36, 0.7f});
        }
    }
    return notes;
}

std::vector<Note> SmallDrum() {
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar) {
        for (int eighth = 0; eighth < 8; ++eighth) {
            if (eighth % 2 == 1 || bar >= 4) {
                notes.push_back({static_cast<float>(bar * kBeatsPerBar) + 0.5f * eighth, 0.4f, 55,
                                 eighth % 2 == 1 ? 0.55f : 0.3f});
            }
        }
    }
    return notes;
}

std::vector<Note> Ostinato() {
    // Root, root, fifth, root, seventh below, root, third, fourth: in scale steps of the mode.
    constexpr std::array<int, 8> kShape{0, 0, 7, 0, -2, 0, 3, 5};
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar) {
        const int root = kRoots[static_cast<std::size_t>(bar)] + 12;
        for (int eighth = 0; eighth < 8; ++eighth) {
            notes.push_back({static_cast<float>(bar * kBeatsPerBar) + 0.5f * eighth, 0.9f,
                             root + kShape[static_cast<std::size_t>(eighth)],
                             eighth % 2 == 0 ? 0.9f : 0.6f});
        }
    }
    return notes;
}

std::vector<Note> DiziLine() {
    // Bars 5 to 12: a cry that climbs, answers itself and falls back to A.
    return {{16.f, 1.5f, 76},  {17.5f, 0.5f, 79}, {18.f, 2.f, 81}, {20.f, 1.f, 84},
            {21.f, 1.f, 81},   {22.f, 2.f, 79},   {24.f, 1.f, 76}, {25.f, 1.f, 74},
            {26.f, 1.f, 72},   {27.f, 1.f, 74},   {28.f, 4.f, 76}, {32.f, 1.5f, 81},
            {33.5f, 0.5f, 84}, {34.f, 2.f, 86},   {36.f, 1.f, 88}, {37.f, 1.f, 86},
            {38.f, 2.f, 84},   {40.f, 1.f, 81},   {41.f, 1.f, 79}, {42.f, 1.f, 76},
            {43.f, 1.f, 79},   {44.f, 3.5f, 81}};
}

}  // namespace

Sound BossMusic() {
    const std::size_t loop = Frames(kLoopSeconds);
    std::vector<float> mix(2 * 2 * loop, 0.f);
    Noise noise(401);
    RenderPart(mix, Drums(), kBeat, 0.5f, 0.f,
               [&](float hz, float, float velocity) { return Drum(hz, 0.5f, velocity, noise); });
    RenderPart(mix, SmallDrum(), kBeat, 0.12f, 0.3f,
               [&](float hz, float, float velocity) { return Drum(hz, 0.18f, velocity, noise); });
    RenderPart(mix, Ostinato(), kBeat, 0.3f, -0.25f, [&](float hz, float seconds, float velocity) {
        return Guqin(hz, seconds, velocity, noise);
    });
    RenderPart(mix, DiziLine(), kBeat, 0.2f, 0.2f,
               [&](float hz, float seconds, float) { return Dizi(hz, seconds + 0.05f, noise); });
    for (int bar = 0; bar < kBars; ++bar) {
        const float hz = MidiToHz(static_cast<float>(kRoots[static_cast<std::size_t>(bar)] - 12));
        MixMonoInto(mix, Pad(hz, kBeatsPerBar * kBeat + 1.f), Frames(bar * kBeatsPerBar * kBeat),
                    0.05f, 0.f);
    }
    for (const float at : {0.f, kLoopSeconds / 2}) {
        MixMonoInto(mix, Gong(MidiToHz(45), 10.f, noise), Frames(at), 0.14f, -0.05f);
    }
    FinishLoop(mix, loop, 0.35f, 0.8f, 0.35f);
    return Sound{2, std::move(mix)};
}

}  // namespace synth
