#pragma once
// The voices of the background music, each rendered as one mono note.

#include <vector>

#include "sample_buffer.h"

namespace synth {

// A plucked silk string (Karplus-Strong): warm, long and a little nasal near the bridge.
std::vector<float> Guqin(float hz, float seconds, float velocity, Noise& noise);
// A string's harmonic touched at a node: nearly pure, bell-like.
std::vector<float> QinHarmonic(float hz, float seconds);
// A bamboo flute: FM for the reedy membrane buzz, breath noise and a late vibrato.
std::vector<float> Dizi(float hz, float seconds, Noise& noise);
// A soft low gong: inharmonic beating partials that sag slightly in pitch.
std::vector<float> Gong(float hz, float seconds, Noise& noise);
// A quiet sustained reed chord under everything, root and fifth.
std::vector<float> Pad(float rootHz, float seconds);

}  // namespace synth
