// The relic hall: a slow, hushed piece in the E jue mode (E G A B D) at 56 beats a minute.
// Chimes of qin harmonics fall like drops in a cave, a low pad breathes, a few plucks wander
// below and a soft gong opens each half.

#include <array>
#include <vector>

#include "instruments.h"
#include "score.h"
#include "sounds.h"

namespace synth {

namespace {

constexpr float kBeat = 60.f / 56.f;
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;
constexpr float kLoopSeconds = kBars * kBeatsPerBar * kBeat;  // about 34 s

constexpr std::array<int, kBars> kRoots{40, 43, 45, 38, 40, 43, 47, 40};

std::vector<Note> Chimes() {
    return {{0.5f, 3.f, 83},        {2.f, 3.f, 88, 0.7f},   {3.5f, 3.f, 86, 0.6f},
            {6.f, 3.f, 79},         {9.f, 3.f, 81},         {10.5f, 3.f, 86, 0.7f},
            {13.f, 3.f, 88},        {16.5f, 3.f, 83},       {18.f, 3.f, 79, 0.7f},
            {21.f, 3.f, 81},        {22.5f, 3.f, 76, 0.6f}, {25.f, 3.f, 83},
            {26.5f, 3.f, 86, 0.8f}, {29.f, 3.f, 88, 0.7f},  {30.5f, 2.f, 83, 0.6f}};
}

std::vector<Note> Plucks() {
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar) {
        const int root = kRoots[static_cast<std::size_t>(bar)];
        const auto b = static_cast<float>(bar * kBeatsPerBar);
        notes.push_back({b, 4.f, root, 0.8f});
        notes.push_back({b + 1.5f, 3.f, root + 7, 0.5f});
        notes.push_back({b + 3.f, 3.f, root + 12, 0.45f});
    }
    return notes;
}

}  // namespace

Sound RelicMusic() {
    const std::size_t loop = Frames(kLoopSeconds);
    std::vector<float> mix(2 * 2 * loop, 0.f);
    Noise noise(409);
    RenderPart(mix, Chimes(), kBeat, 0.3f, 0.35f,
               [](float hz, float seconds, float) { return QinHarmonic(hz, seconds); });
    RenderPart(mix, Plucks(), kBeat, 0.45f, -0.3f, [&](float hz, float seconds, float velocity) {
        return Guqin(hz, seconds, velocity, noise);
    });
    for (int bar = 0; bar < kBars; ++bar) {
        const float hz = MidiToHz(static_cast<float>(kRoots[static_cast<std::size_t>(bar)] - 12));
        MixMonoInto(mix, Pad(hz, kBeatsPerBar * kBeat + 2.f), Frames(bar * kBeatsPerBar * kBeat),
                    0.07f, 0.f);
    }
    for (const float at : {0.f, kLoopSeconds / 2}) {
        MixMonoInto(mix, Gong(MidiToHz(40), 16.f, noise), Frames(at), 0.1f, 0.f);
    }
    FinishLoop(mix, loop, 0.8f, 0.9f, 0.25f);
    return Sound{2, std::move(mix)};
}

}  // namespace synth
