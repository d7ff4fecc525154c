#pragma once
// Writing music for the loops: notes on a beat grid, parts rendered by a voice, and the ending
// that turns two rendered passes into one seamless loop.

#include <cstddef>
#include <vector>

#include "sample_buffer.h"

namespace synth {

struct Note {
    float beat;
    float beats;
    int midi;
    float velocity = 1.f;
};

// Mixes every note of a part into the stereo mix; `voice(hz, seconds, velocity)` renders one
// mono note.
template <class Voice>
void RenderPart(std::vector<float>& mix, const std::vector<Note>& notes, float beatSeconds,
                float gain, float pan, Voice voice) {
    for (const Note& n : notes) {
        MixMonoInto(mix,
                    voice(MidiToHz(static_cast<float>(n.midi)), n.beats * beatSeconds, n.velocity),
                    Frames(n.beat * beatSeconds), gain, pan);
    }
}

// Adds the reverb and folds the second pass onto the first, so the loop plays its own tails.
void FinishLoop(std::vector<float>& mix, std::size_t loopFrames, float wet, float decay,
                float damping);

}  // namespace synth
