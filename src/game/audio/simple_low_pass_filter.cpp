#include "game/audio/simple_low_pass_filter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/scene.h"

namespace Tolvo {

namespace {
constexpr float kTwoPi = 6.2831855f;
constexpr float kMinCutoffHz = 10.f;
constexpr float kMaxCutoffOfRate = 0.49f;
constexpr float kMinQ = 0.1f;
constexpr float kMaxQ = 10.f;
constexpr float kFrequencyTolerance = 0.1f;
constexpr float kQTolerance = 0.01f;
}  // namespace

SimpleLowPassFilter::SimpleLowPassFilter() = default;

SimpleLowPassFilter::~SimpleLowPassFilter() {
    Detach();
}

void SimpleLowPassFilter::OnCreate() {
    mSampleRate = static_cast<float>(engine::AudioSystem::kSampleRate);
    RecalculateCoefficient();
}

void SimpleLowPassFilter::OnDestroy() {
    Detach();
}

void SimpleLowPassFilter::Attach(const std::shared_ptr<engine::AudioSource>& source) {
    Detach();
    if (!source) {
        return;
    }
    mSource = source;
    source->SetSampleCallback(
        [this](std::span<float> data, int channels) { OnAudioFilterRead(data, channels); });
}

// Once the callback is cleared it is not running and never runs again.
void SimpleLowPassFilter::Detach() {
    if (auto source = mSource.lock()) {
        source->SetSampleCallback(nullptr);
    }
    mSource.reset();
}

void SimpleLowPassFilter::OnFrame(double /*dt*/) {
    const float cutoff = cutoffFrequency.load(std::memory_order_relaxed);
    if (std::fabs(mLinkFreq - cutoff) > kFrequencyTolerance ||
        std::fabs(mLinkQ - resonanceQ) > kQTolerance) {
        mLinkFreq = cutoff;
        mLinkQ = resonanceQ;
        RecalculateCoefficient();
    }
}

void SimpleLowPassFilter::RecalculateCoefficient() {
    const float fs = mSampleRate;
    float fc = std::min(cutoffFrequency.load(std::memory_order_relaxed), kMaxCutoffOfRate * fs);
    if (fc < kMinCutoffHz) {
        fc = kMinCutoffHz;
    }
    const float omega = kTwoPi * fc / fs;
    float q = std::min(resonanceQ, kMaxQ);
    if (q < kMinQ) {
        q = kMinQ;
    }
    const float cosOmega = std::cos(omega);
    const float alpha = std::sin(omega) / (2.f * q);
    const float r = 1.f / (1.f + alpha);
    Coefficients c;
    c.b0 = (1.f - cosOmega) * 0.5f * r;
    c.b1 = (1.f - cosOmega) * r;
    c.b2 = c.b0;
    c.a1 = -2.f * cosOmega * r;
    c.a2 = (1.f - alpha) * r;
    Publish(c);
}

void SimpleLowPassFilter::Publish(const Coefficients& c) {
    const unsigned sequence = mPublished.sequence.load(std::memory_order_relaxed);
    mPublished.sequence.store(sequence + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    const std::array<float, 5> values{c.b0, c.b1, c.b2, c.a1, c.a2};
    for (std::size_t i = 0; i < values.size(); ++i) {
        mPublished.values[i].store(values[i], std::memory_order_relaxed);
    }
    mPublished.sequence.store(sequence + 2, std::memory_order_release);
}

SimpleLowPassFilter::Coefficients SimpleLowPassFilter::CurrentCoefficients() const {
    std::array<float, 5> values{};
    for (;;) {
        const unsigned before = mPublished.sequence.load(std::memory_order_acquire);
        if ((before & 1u) != 0) {
            continue;
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = mPublished.values[i].load(std::memory_order_relaxed);
        }
        std::atomic_thread_fence(std::memory_order_acquire);
        if (mPublished.sequence.load(std::memory_order_relaxed) == before) {
            break;
        }
    }
    return {values[0], values[1], values[2], values[3], values[4]};
}

void SimpleLowPassFilter::OnAudioFilterRead(std::span<float> data, int channels) {
    if (channels <= 0 || cutoffFrequency.load(std::memory_order_relaxed) >= kBypassCutoffHz) {
        return;
    }
    if (states.size() != static_cast<std::size_t>(channels)) {
        states.assign(static_cast<std::size_t>(channels), BiquadState{});
    }
    const Coefficients c = CurrentCoefficients();
    const std::size_t stride = static_cast<std::size_t>(channels);
    for (std::size_t frame = 0; frame + stride <= data.size(); frame += stride) {
        for (std::size_t channel = 0; channel < stride; ++channel) {
            BiquadState& s = states[channel];
            float& sample = data[frame + channel];
            const float x = sample;
            const float y = c.b0 * x + c.b1 * s.x1 + c.b2 * s.x2 - c.a1 * s.y1 - c.a2 * s.y2;
            s.x2 = s.x1;
            s.x1 = x;
            s.y2 = s.y1;
            s.y1 = y;
            sample = y;
        }
    }
}

}  // namespace Tolvo
