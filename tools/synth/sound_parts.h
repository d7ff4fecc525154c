#pragma once
// Pieces the effect recipes share: struck bodies, swept noise, pitch glides, bells and thuds.

#include <cstddef>
#include <vector>

#include "sample_buffer.h"
#include "sounds.h"

namespace synth {

// A mono one-shot whose last quarter fades out, so whatever still rings ends without a click.
Sound Mono(std::vector<float> samples);

// A struck body: its modes plus a short filtered noise tick.
void Strike(std::vector<float>& out, float at, const std::vector<Mode>& modes, float gain,
            float tickHz, float tickGain, Noise& noise);

// Noise through a band-pass whose centre follows `centreHz(t)` under `envelope(t)`.
template <class Centre, class Envelope>
void SweptNoise(std::vector<float>& out, float q, float gain, Centre centreHz, Envelope envelope,
                Noise& noise) {
    Svf band;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        band.Set(centreHz(t), q);
        out[i] += gain * envelope(t) * band.Process(noise.Next()).band;
    }
}

// A sine from `fromHz` to `toHz` on an exponential glide over `seconds`, rising over `attack`
// and decaying with `decay`.
void Glide(std::vector<float>& out, float at, float seconds, float fromHz, float toHz, float gain,
           float attack, float decay);

// The partials of a cast bronze bell struck at `hz` (its prime), ringing about `decay` seconds;
// `shimmer` detunes a twin of each partial so they beat slowly.
std::vector<Mode> BellModes(float hz, float decay, float shimmer = 0.f);

// The inharmonic partials of a small metal disc or blade, as coins and swords ring.
std::vector<Mode> DiscModes(float hz, float decay);

// A soft body blow: a sine whose pitch falls from 1.6 x `hz` to `hz`, with a low noise thump.
void Thud(std::vector<float>& out, float at, float hz, float decay, float gain, Noise& noise);

}  // namespace synth
