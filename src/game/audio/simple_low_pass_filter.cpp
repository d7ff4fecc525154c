/*
 * Filters a sound source's blocks in place with coefficients worked out on the main thread. Attach
 * gives the source a callback, OnFrame watches the settings, and Publish and CurrentCoefficients
 * pass each new set to the mixer without a lock. The callback holds a bare pointer to the filter,
 * so OnDestroy and the destructor both go through Detach.
 */
#include "game/audio/simple_low_pass_filter.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/scene.h"

namespace Tolvo {

namespace {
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
    // The old source has to let go before a new one is taken, or both would feed one filter
    // history. A null source therefore just detaches.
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
    // Compared with the last applied values, not the last frame's, so slow drift adds up: after
    // 1000 Hz, 1000.05 is skipped and 1000.15 recomputes. The starting -1 makes the first frame
    // recompute for positive settings.
    if (std::fabs(mLinkFreq - cutoff) > kFrequencyTolerance ||
        std::fabs(mLinkQ - resonanceQ) > kQTolerance) {
        mLinkFreq = cutoff;
        mLinkQ = resonanceQ;
        RecalculateCoefficient();
    }
}

// The cutoff is held within [10 Hz, 0.49 x rate] and Q within [0.1, 10].
void SimpleLowPassFilter::RecalculateCoefficient() {
    Publish(engine::BiquadCoefficients::LowPass(cutoffFrequency.load(std::memory_order_relaxed),
                                                resonanceQ, mSampleRate));
}

void SimpleLowPassFilter::Publish(const engine::BiquadCoefficients& c) {
    const unsigned sequence = mPublished.sequence.load(std::memory_order_relaxed);
    mPublished.sequence.store(sequence + 1, std::memory_order_relaxed);
    // Keeps the odd count ahead of the values, so a reader that picks up a new value also sees the
    // count change. With a single writer, 4 becomes 5, then 6.
    std::atomic_thread_fence(std::memory_order_release);
    const std::array<float, 5> values{c.b0, c.b1, c.b2, c.a1, c.a2};
    for (std::size_t i = 0; i < values.size(); ++i) {
        mPublished.values[i].store(values[i], std::memory_order_relaxed);
    }
    mPublished.sequence.store(sequence + 2, std::memory_order_release);
}

engine::BiquadCoefficients SimpleLowPassFilter::CurrentCoefficients() const {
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
        // The same even count on both sides means no write overlapped the copy; otherwise the
        // values are read again.
        if (mPublished.sequence.load(std::memory_order_relaxed) == before) {
            break;
        }
    }
    return {values[0], values[1], values[2], values[3], values[4]};
}

void SimpleLowPassFilter::OnAudioFilterRead(std::span<float> data, int channels) {
    if (cutoffFrequency.load(std::memory_order_relaxed) >= kBypassCutoffHz) {
        return;
    }
    mFilter.SetCoefficients(CurrentCoefficients());
    mFilter.Process(data, channels);
}

}  // namespace Tolvo
