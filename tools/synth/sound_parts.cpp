/*
 * Adds strikes, glides and thuds into mono buffers sized by the caller, and builds the mode lists
 * that strikes ring with. Times come in as seconds, and parts overlap by summing. The caller's
 * Noise moves on with every sample drawn, so reordering calls that share one changes the sound.
 * Mono comes last, since it takes over the finished buffer and shapes its end.
 */
#include "sound_parts.h"

#include <algorithm>
#include <cmath>

namespace synth {

Sound Mono(std::vector<float> samples) {
    constexpr float kFadeShare = 0.25f;
    const auto fade = static_cast<std::size_t>(kFadeShare * static_cast<float>(samples.size()));
    // Works backwards from the last sample, which is multiplied by 0. A buffer of 4000 samples
    // fades over its last 1000; below four samples `fade` is 0 and the loop, with its division,
    // does not run.
    for (std::size_t i = 0; i < fade; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(fade);
        samples[samples.size() - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * x);
    }
    return Sound{1, std::move(samples)};
}

void Strike(std::vector<float>& out, float at, const std::vector<Mode>& modes, float gain,
            float tickHz, float tickGain, Noise& noise) {
    const std::size_t start = Frames(at);
    AddModes(out, start, modes, gain, 0.0006f);
    Svf tick;
    tick.Set(tickHz, 0.7f);
    // The tick lasts 12 ms, eight of its 1.5 ms decays, so it has all but vanished when it stops.
    for (std::size_t i = 0; i < Frames(0.012f) && start + i < out.size(); ++i) {
        const float y = tick.Process(noise.Next()).band;
        out[start + i] += tickGain * y * std::exp(-Seconds(i) / 0.0015f);
    }
}

void Glide(std::vector<float>& out, float at, float seconds, float fromHz, float toHz, float gain,
           float attack, float decay) {
    const std::size_t start = Frames(at);
    const std::size_t length = Frames(seconds);
    Phasor tone(fromHz);
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        const float t = Seconds(i);
        const float u = t / seconds;
        // The pitch is refreshed every 32 samples, about 0.67 ms, to save a pow() and the sine and
        // cosine in SetHz. The phase carries on through each change, so the steps do not click.
        if (i % 32 == 0) {
            // Equal times cover equal musical intervals: from 200 to 800 Hz the midpoint is 400,
            // not 500. Both ends must be above zero.
            tone.SetHz(fromHz * std::pow(toHz / fromHz, u));
        }
        const float rise = t < attack ? 0.5f - 0.5f * std::cos(kPi * t / attack) : 1.f;
        out[start + i] += gain * rise * std::exp(-t / decay) * tone.Next();
    }
}

std::vector<Mode> BellModes(float hz, float decay, float shimmer) {
    // Hum, prime, minor third, fifth, nominal and the upper partials of a bell, with the high
    // ones dying first.
    struct Partial {
        float ratio, amplitude, decayShare;
    };
    constexpr Partial kPartials[] = {
        {0.5f, 0.55f, 1.3f}, {1.f, 1.f, 1.f},      {1.19f, 0.6f, 0.8f},  {1.5f, 0.35f, 0.6f},
        {2.f, 0.45f, 0.55f}, {2.52f, 0.25f, 0.4f}, {3.01f, 0.18f, 0.3f}, {4.2f, 0.1f, 0.2f}};
    std::vector<Mode> modes;
    for (const Partial& p : kPartials) {
        modes.push_back({hz * p.ratio, p.amplitude, decay * p.decayShare});
        // The twin beats at the difference in pitch: a 500 Hz partial with a shimmer of 0.002
        // beats once a second. At half amplitude it never cancels its partner fully.
        if (shimmer > 0.f) {
            modes.push_back(
                {hz * p.ratio * (1.f + shimmer), 0.5f * p.amplitude, decay * p.decayShare});
        }
    }
    return modes;
}

std::vector<Mode> DiscModes(float hz, float decay) {
    constexpr float kRatios[] = {1.f, 1.59f, 2.14f, 2.9f, 3.63f};
    constexpr float kLevels[] = {1.f, 0.6f, 0.5f, 0.35f, 0.2f};
    constexpr float kDecayShares[] = {1.f, 0.75f, 0.62f, 0.45f, 0.3f};
    std::vector<Mode> modes;
    for (int i = 0; i < 5; ++i) {
        modes.push_back({hz * kRatios[i], kLevels[i], decay * kDecayShares[i]});
        // The twin sits 0.25% higher, so a 2000 Hz partial beats 5 times a second and higher ones
        // beat faster.
        modes.push_back({hz * kRatios[i] * 1.0025f, 0.5f * kLevels[i], decay * kDecayShares[i]});
    }
    return modes;
}

void Thud(std::vector<float>& out, float at, float hz, float decay, float gain, Noise& noise) {
    Svf thump;
    thump.Set(3.f * hz, 0.7f);
    float phase = 0.f;
    for (std::size_t i = Frames(at); i < out.size(); ++i) {
        const float t = Seconds(i) - at;
        const float f = hz * (1.f + 0.6f * std::exp(-t / 0.025f));
        // The phase is summed step by step because the pitch keeps falling; a 60 Hz thud starts at
        // 96 Hz.
        phase += kTwoPi * f / kRate;
        const float attack = std::min(1.f, t / 0.002f);
        const float body = attack * std::exp(-t / decay) * std::sin(phase);
        const float air = 0.5f * attack * std::exp(-t / 0.01f) * thump.Process(noise.Next()).low;
        out[i] += gain * (body + air);
    }
}

}  // namespace synth
