/*
 * Renders single notes as mono sample buffers of the requested length, which callers then place
 * and mix. One voice recirculates filtered noise through a tuned delay loop, one is frequency
 * modulated, and the others sum decaying or sustained partials. Notes that would still be sounding
 * at the cut are faded to zero at the end. Voices that take a Noise draw from the caller's
 * generator, so the order in which notes are rendered affects their exact samples.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// Fades the last stretch of a note so a cut never clicks.
void FadeTail(std::vector<float>& note, float seconds) {
    // The clamp keeps the index inside notes shorter than the fade; such a note is then faded over
    // its whole length, from its first sample.
    const std::size_t length = std::min(note.size(), Frames(seconds));
    for (std::size_t i = 0; i < length; ++i) {
        note[note.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

// The pluck: lowpassed noise, with the comb a plucking point near the bridge makes.
std::vector<float> Excitation(std::size_t length, float velocity, Noise& noise) {
    constexpr float kPluckPoint = 1.f / 7.f;
    Svf tone;
    // Velocity acts twice, on brightness here and on level below: 0.5 gives a 2700 Hz cutoff and
    // half the amplitude.
    tone.Set(600.f + 4200.f * velocity, 0.7f);
    std::vector<float> raw(length);
    for (float& s : raw) {
        s = tone.Process(noise.Next()).low;
    }
    // A 100-sample period gives an offset of 14. The floor of 1 stops very short periods from
    // subtracting each sample from itself, which would leave silence.
    const std::size_t offset = std::max<std::size_t>(1, std::lround(kPluckPoint * length));
    std::vector<float> shaped(length);
    for (std::size_t i = 0; i < length; ++i) {
        shaped[i] = velocity * (raw[i] - (i >= offset ? raw[i - offset] : 0.f));
    }
    return shaped;
}

}  // namespace

std::vector<float> Guqin(float hz, float seconds, float velocity, Noise& noise) {
    // Loop delay = whole samples + 0.5 (averaging) + an all-pass fraction in [0.1, 1.1).
    const float period = kRate / hz;
    // Needs a period of at least 1.6 samples, or the ring is empty. A period of 100.3 gives 99
    // whole samples, a fraction of 0.8 and a coefficient of about 0.11.
    const auto whole = static_cast<std::size_t>(period - 0.6f);
    const float fraction = period - 0.5f - static_cast<float>(whole);
    const float allPass = (1.f - fraction) / (1.f + fraction);
    const float t60 = std::clamp(900.f / hz, 1.2f, 5.f);
    // Gain per trip round the loop, chosen to lose 60 dB in t60 seconds. At 440 Hz, t60 is about
    // 2.05 s, or 900 trips, so each keeps about 0.992.
    const float loss = std::pow(10.f, -3.f / (t60 * hz));

    std::vector<float> ring = Excitation(whole, velocity, noise);
    std::vector<float> note(Frames(seconds));
    float previous = 0.f, apIn = 0.f, apOut = 0.f;
    Svf body;
    body.Set(2400.f, 0.6f);
    std::size_t index = 0;
    for (float& sample : note) {
        const float out = ring[index];
        // Averaging neighbours damps high harmonics faster than low ones, so the string mellows as
        // it rings.
        const float averaged = 0.5f * (out + previous);
        previous = out;
        const float tuned = allPass * averaged + apIn - allPass * apOut;
        apIn = averaged;
        apOut = tuned;
        ring[index] = tuned * loss;
        index = index + 1 == whole ? 0 : index + 1;
        // The body filter colours only the output; inside the loop it would compound on every trip
        // and shift the tuning.
        sample = body.Process(out).low;
    }
    FadeTail(note, 0.25f);
    return note;
}

std::vector<float> QinHarmonic(float hz, float seconds) {
    std::vector<float> note(Frames(seconds));
    AddModes(note, 0, {{hz, 1.f, 1.4f}, {2.f * hz, 0.12f, 0.6f}, {3.f * hz, 0.04f, 0.3f}}, 1.f,
             0.004f);
    FadeTail(note, 0.3f);
    return note;
}

std::vector<float> Dizi(float hz, float seconds, Noise& noise) {
    constexpr float kAttack = 0.07f, kRelease = 0.15f;
    constexpr float kVibratoHz = 5.3f, kVibratoDepth = 0.005f, kVibratoOnset = 0.3f;
    std::vector<float> note(Frames(seconds));
    Svf breath, soften;
    breath.Set(2.2f * hz, 3.f);
    soften.Set(5000.f, 0.7f);
    float carrier = 0.f, modulator = 0.f;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const float t = Seconds(i);
        const float release = std::clamp((seconds - t) / kRelease, 0.f, 1.f);
        const float attack = t < kAttack ? 0.5f - 0.5f * std::cos(kPi * t / kAttack) : 1.f;
        const float envelope = attack * release * (1.f + 0.06f * std::sin(kTwoPi * 0.7f * t));
        // Vibrato is absent for the first 0.3 s and reaches its full 0.5% depth at 0.6 s, so short
        // notes stay straight.
        const float depth = kVibratoDepth * std::clamp((t - kVibratoOnset) / 0.3f, 0.f, 1.f);
        const float f = hz * (1.f + depth * std::sin(kTwoPi * kVibratoHz * t));
        // Phase is accumulated rather than computed as f * t, so the changing pitch never makes
        // the wave jump.
        carrier += kTwoPi * f / kRate;
        modulator += kTwoPi * f / kRate;
        const float index = 0.35f + 0.9f * envelope;
        const float tone = std::sin(carrier + index * std::sin(modulator));
        const float chiff = 0.5f * std::exp(-t / 0.03f);
        const float air =
            soften.Process(breath.Process(noise.Next()).band).low * (0.25f * envelope + chiff);
        note[i] = envelope * tone + air;
    }
    return note;
}

std::vector<float> Gong(float hz, float seconds, Noise& noise) {
    struct Partial {
        float ratio, amplitude, decay;
    };
    constexpr Partial kPartials[] = {
        {1.f, 1.f, 6.f},      {1.52f, 0.7f, 4.5f}, {2.01f, 0.5f, 3.5f},  {2.47f, 0.42f, 3.f},
        {2.98f, 0.33f, 2.4f}, {3.56f, 0.26f, 2.f}, {4.17f, 0.18f, 1.6f}, {5.02f, 0.12f, 1.2f}};
    constexpr float kBeat = 1.0017f, kSag = 0.015f;
    constexpr std::size_t kGlideStep = 64;  // the sag is slow: retune every 64 samples
    std::vector<float> note(Frames(seconds));
    for (const Partial& p : kPartials) {
        Phasor tone(hz * p.ratio, p.decay), beating(hz * p.ratio * kBeat, p.decay);
        for (std::size_t i = 0; i < note.size(); ++i) {
            const float t = Seconds(i);
            if (i % kGlideStep == 0) {
                // The pitch sinks towards 1.5% below its start, about 0.95% down after 0.8 s. Both
                // tones are retuned together to keep their beating ratio.
                const float f = hz * p.ratio * (1.f - kSag * (1.f - std::exp(-t / 0.8f)));
                tone.SetHz(f);
                beating.SetHz(f * kBeat);
            }
            const float attack = std::min(1.f, t / 0.012f);
            note[i] += p.amplitude * attack * (tone.Next() + 0.4f * beating.Next());
        }
    }
    // Fading before the mallet is added leaves the strike at full level even when a short gong is
    // all fade, as at 1.5 s. The mallet loop needs a note of at least 0.06 s.
    FadeTail(note, 4.f);
    Svf mallet;
    mallet.Set(300.f, 0.7f);
    for (std::size_t i = 0; i < Frames(0.06f); ++i) {
        note[i] += 1.5f * mallet.Process(noise.Next()).low * std::exp(-Seconds(i) / 0.015f);
    }
    return note;
}

std::vector<float> Pad(float rootHz, float seconds) {
    constexpr int kHarmonics = 6;
    constexpr float kDetune = 1.0012f;
    std::vector<float> note(Frames(seconds));
    for (const float hz : {rootHz, 1.5f * rootHz}) {
        for (int n = 1; n <= kHarmonics; ++n) {
            const float amplitude = 0.5f * std::pow(static_cast<float>(n), -1.4f);
            Phasor tone(hz * static_cast<float>(n)), detuned(hz * static_cast<float>(n) * kDetune);
            for (float& s : note) {
                s += amplitude * (tone.Next() + detuned.Next());
            }
        }
    }
    for (std::size_t i = 0; i < note.size(); ++i) {
        const float t = Seconds(i);
        const float fadeIn = std::min(1.f, t / 1.2f);
        const float fadeOut = std::clamp((seconds - t) / 1.5f, 0.f, 1.f);
        // Squaring softens both ramps. A 3 s pad starts falling at 1.5 s, so pads begun every 2 s
        // overlap and cross-fade.
        note[i] *= fadeIn * fadeIn * fadeOut * fadeOut;
    }
    return note;
}

}  // namespace synth
