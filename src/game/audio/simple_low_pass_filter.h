#pragma once
// A stand-alone second-order low-pass placed beside a sound source: the source's blocks pass
// through it on the mixer thread. Its cutoff and resonance are scene values or animated; a
// per-frame check recomputes the coefficients when either has moved. Nothing in the game makes
// one; the sound manager's own muffle uses the source's built-in filter.
//
// Thread rules: settings and the per-frame check are main-thread; the filter runs on the mixer
// thread. The coefficients cross over as one record behind a sequence counter, so the mixer
// never mixes old and new ones; the channel histories belong to the mixer thread alone.

#include <array>
#include <atomic>
#include <memory>
#include <span>

#include "engine/audio/biquad_low_pass.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace Tolvo {

class SimpleLowPassFilter : public engine::Component {
public:
    // At or above this cutoff the blocks pass untouched.
    static constexpr float kBypassCutoffHz = 21000.f;

    // Scene values; the mixer reads the cutoff too.
    std::atomic<float> cutoffFrequency{22000.f};
    float resonanceQ = 1.f;

    SimpleLowPassFilter();
    ~SimpleLowPassFilter() override;

    // Routes the source's blocks through this filter until the filter is destroyed or attached
    // elsewhere.
    void Attach(const std::shared_ptr<engine::AudioSource>& source);
    void RecalculateCoefficient();
    // The mixer's call: filters a block of interleaved samples in place.
    void OnAudioFilterRead(std::span<float> data, int channels);

    engine::BiquadCoefficients CurrentCoefficients() const;
    float SampleRate() const { return mSampleRate; }

protected:
    void OnCreate() override;
    void OnFrame(double dt) override;
    void OnDestroy() override;

private:
    // The five coefficients behind a sequence counter: odd while the main thread writes.
    struct Published {
        std::atomic<unsigned> sequence{0};
        std::array<std::atomic<float>, 5> values{};
    };
    void Publish(const engine::BiquadCoefficients& c);
    void Detach();

    Published mPublished;
    // Mixer thread only: the section with one history per channel of the last block.
    engine::BiquadLowPass mFilter;
    std::weak_ptr<engine::AudioSource> mSource;
    float mLinkFreq = -1.f;
    float mLinkQ = -1.f;
    float mSampleRate = 48000.f;
};

}  // namespace Tolvo
