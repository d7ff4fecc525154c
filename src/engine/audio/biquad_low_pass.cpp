/*
 * Derives low-pass coefficients from a cutoff, a Q and a rate, and runs them over interleaved
 * samples in place. Each channel's last two inputs and outputs stay in mHistory between Process()
 * calls, so consecutive blocks join without a jump.
 */
#include "engine/audio/biquad_low_pass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kMinCutoffHz = 10.f;
// At half the rate sin(omega), and alpha with it, would reach 0 and put the poles on the unit
// circle.
constexpr float kMaxCutoffOfRate = 0.49f;
constexpr float kMinQ = 0.1f;
constexpr float kMaxQ = 10.f;
}  // namespace

BiquadCoefficients BiquadCoefficients::LowPass(float cutoffHz, float resonanceQ, float sampleRate) {
    const float cutoff = std::clamp(cutoffHz, kMinCutoffHz, kMaxCutoffOfRate * sampleRate);
    const float q = std::clamp(resonanceQ, kMinQ, kMaxQ);
    const float omega = 2.f * std::numbers::pi_v<float> * cutoff / sampleRate;
    const float cosOmega = std::cos(omega);
    const float alpha = std::sin(omega) / (2.f * q);
    const float r = 1.f / (1.f + alpha);
    BiquadCoefficients c;
    // b0 + b1 + b2 and 1 + a1 + a2 both come to 2 * (1 - cosOmega) * r, so a constant signal
    // passes at gain 1.
    c.b0 = (1.f - cosOmega) * 0.5f * r;
    c.b1 = (1.f - cosOmega) * r;
    c.b2 = c.b0;
    c.a1 = -2.f * cosOmega * r;
    c.a2 = (1.f - alpha) * r;
    return c;
}

void BiquadLowPass::Process(std::span<float> interleaved, int channels) {
    if (channels <= 0) {
        return;
    }
    if (static_cast<std::size_t>(channels) != mHistory.size()) {
        mHistory.assign(static_cast<std::size_t>(channels), History{});
    }
    const BiquadCoefficients& c = mCoefficients;
    // Seven samples on two channels make three frames; the seventh is left as it was.
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    float* sample = interleaved.data();
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel, ++sample) {
            History& h = mHistory[static_cast<std::size_t>(channel)];
            const float x = *sample;
            const float y = c.b0 * x + c.b1 * h.x1 + c.b2 * h.x2 - c.a1 * h.y1 - c.a2 * h.y2;
            // The older value is taken over before the newer one is overwritten.
            h.x2 = h.x1;
            h.x1 = x;
            h.y2 = h.y1;
            h.y1 = y;
            *sample = y;
        }
    }
}

void BiquadLowPass::Reset() {
    std::fill(mHistory.begin(), mHistory.end(), History{});
}

}  // namespace engine
