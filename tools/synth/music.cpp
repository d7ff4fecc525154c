// The main background loop: a slow piece in the D gong-mode pentatonic (D E F# A B). A plucked
// qin keeps the pulse, string harmonics open it, a dizi sings over bars 3 to 8, a reed pad holds
// the chords and a soft gong marks the top of the loop.

#include <array>
#include <vector>

#include "instruments.h"
#include "sample_buffer.h"
#include "sounds.h"

namespace synth {

namespace {

constexpr float kBeat = 60.f / 64.f;
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;
constexpr float kLoopSeconds = kBars * kBeatsPerBar * kBeat;  // 30 s

struct Note {
    float beat;
    float beats;
    int midi;
    float velocity = 1.f;
};

// Root, fifth and a colour tone for each bar.
struct Chord {
    int root, fifth, colour;
};
constexpr Chord kD{50, 57, 54}, kB{47, 54, 62}, kE{52, 59, 57}, kA{45, 52, 59};
constexpr std::array<Chord, kBars> kChords{kD, kB, kE, kA, kD, kB, kE, kA};

std::vector<Note> QinPart() {
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[static_cast<std::size_t>(bar)];
        const auto b = static_cast<float>(bar * kBeatsPerBar);
        const bool turn = bar % 4 == 3;  // the A bars lean back towards D
        notes.push_back({b, 3.f, c.root, 1.f});
        notes.push_back({b + 1.f, 2.5f, c.fifth, 0.7f});
        notes.push_back({b + 1.5f, 2.5f, c.root + 12, 0.6f});
        notes.push_back({b + 2.5f, 2.f, c.colour, 0.55f});
        notes.push_back({b + 3.f, 2.5f, turn ? c.root + 12 + 5 : c.fifth, 0.6f});
    }
    return notes;
}

std::vector<Note> HarmonicPart() {
    return {{2.f, 4.f, 81}, {5.f, 4.f, 86}, {7.f, 4.f, 83, 0.8f}};
}

std::vector<Note> DiziPart() {
    return {{8.f, 1.5f, 81},   {9.5f, 0.5f, 83},  {10.f, 1.f, 81}, {11.f, 1.f, 78},
            {12.f, 1.5f, 76},  {13.5f, 0.5f, 78}, {14.f, 2.f, 74}, {16.f, 1.f, 78},
            {17.f, 1.f, 81},   {18.f, 1.f, 83},   {19.f, 1.f, 86}, {20.f, 1.5f, 83},
            {21.5f, 0.5f, 81}, {22.f, 2.f, 78},   {24.f, 1.f, 76}, {25.f, 0.5f, 78},
            {25.5f, 0.5f, 81}, {26.f, 1.f, 83},   {27.f, 1.f, 81}, {28.f, 1.f, 78},
            {29.f, 1.f, 76},   {30.f, 1.5f, 74}};
}

std::size_t At(float beat) {
    return Frames(beat * kBeat);
}

}  // namespace

Sound MainMusic() {
    constexpr float kQinRing = 3.5f, kLegato = 0.05f, kPadRelease = 1.5f;
    const std::size_t loop = Frames(kLoopSeconds);
    // Two loops long: the second catches every tail, and folds back onto the first.
    std::vector<float> mix(2 * 2 * loop, 0.f);
    Noise noise(71);

    for (const Note& n : QinPart()) {
        MixMonoInto(mix, Guqin(MidiToHz(n.midi), kQinRing, n.velocity, noise), At(n.beat), 0.6f,
                    -0.2f);
    }
    for (const Note& n : HarmonicPart()) {
        MixMonoInto(mix, QinHarmonic(MidiToHz(n.midi), n.beats * kBeat), At(n.beat),
                    0.28f * n.velocity, -0.4f);
    }
    for (const Note& n : DiziPart()) {
        MixMonoInto(mix, Dizi(MidiToHz(n.midi), n.beats * kBeat + kLegato, noise), At(n.beat),
                    0.22f, 0.15f);
    }
    for (int bar = 0; bar < kBars; ++bar) {
        const float hz = MidiToHz(kChords[static_cast<std::size_t>(bar)].root - 12);
        MixMonoInto(mix, Pad(hz, kBeatsPerBar * kBeat + kPadRelease),
                    At(static_cast<float>(bar * kBeatsPerBar)), 0.045f, 0.f);
    }
    MixMonoInto(mix, Gong(MidiToHz(38), 24.f, noise), 0, 0.12f, 0.05f);

    const std::vector<float> wet = Reverb(mix, 0.86f, 0.3f);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        mix[i] += 0.6f * wet[i];
    }
    FoldIntoLoop(mix, 2, loop);
    return Sound{2, std::move(mix)};
}

}  // namespace synth
