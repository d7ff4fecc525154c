/*
 * Supplies the arithmetic that voices and effects are built from, and the passes that finish a
 * whole mix. Noise, the phasor and the filters carry state from one sample to the next, so they
 * are stepped once a sample in time order. Functions that add into a buffer sum onto what is there
 * and stop at its end, so the caller's buffer size decides where a tail is cut. Starts and loop
 * lengths count frames, and stereo code doubles them to index interleaved samples.
 */
#include "sample_buffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth {

// Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880 Hz and 57 gives 220 Hz.
float MidiToHz(float note) {
    constexpr float kA4 = 440.f;
    constexpr float kA4Note = 69.f;
    return kA4 * std::pow(2.f, (note - kA4Note) / 12.f);
}

float Noise::Next() {
    // An xorshift step. A state of zero would stay zero for good, which is why the constructor
    // replaces seed 0 with 1.
    mState ^= mState << 13;
    mState ^= mState >> 17;
    mState ^= mState << 5;
    return static_cast<float>(mState) / 2147483648.f - 1.f;
}

// The decay is a factor applied once a sample, so the level falls to 1/e, about 0.37, after
// `decaySeconds`. Zero or less gives a factor of 1, a tone that never fades. The factor must be
// set before SetHz, which builds it into the rotation.
Phasor::Phasor(float hz, float decaySeconds)
    : mDecay(decaySeconds > 0.f ? std::exp(-1.0 / (static_cast<double>(decaySeconds) * kRate))
                                : 1.0) {
    SetHz(hz);
}

void Phasor::SetHz(float hz) {
    const double step = 2.0 * std::numbers::pi * hz / kRate;
    mStepCos = std::cos(step) * mDecay;
    mStepSin = std::sin(step) * mDecay;
}

float Phasor::Next() {
    // The value is taken before the rotation, so a new phasor starts at exactly 0 and does not
    // click.
    const auto out = static_cast<float>(mSinPhase);
    // Held in a local because the cosine update below still needs the old sine.
    const double sinPhase = mSinPhase * mStepCos + mCosPhase * mStepSin;
    mCosPhase = mCosPhase * mStepCos - mSinPhase * mStepSin;
    mSinPhase = sinPhase;
    return out;
}

void Svf::Set(float cutoffHz, float q) {
    // The tangent runs off to infinity at half the sample rate, so the cutoff is held between 10
    // Hz and 21600 Hz. `q` must not be zero. The filter's memory is left alone, which lets callers
    // move the cutoff while sound is running.
    const float g = std::tan(kPi * std::clamp(cutoffHz, 10.f, 0.45f * kRate) / kRate);
    mK = 1.f / q;
    mA1 = 1.f / (1.f + g * (g + mK));
    mA2 = g * mA1;
    mA3 = g * mA2;
}

Svf::Out Svf::Process(float x) {
    const float v3 = x - mIc2;
    const float v1 = mA1 * mIc1 + mA2 * v3;
    const float v2 = mIc2 + mA2 * mIc1 + mA3 * v3;
    // Both integrator memories step forward here, so a second call for the same sample would
    // advance the filter twice. Until Set has run, the low and band outputs stay at 0.
    mIc1 = 2.f * v1 - mIc1;
    mIc2 = 2.f * v2 - mIc2;
    return {v2, v1, x - mK * v1 - v2};
}

void AddModes(std::vector<float>& mono, std::size_t start, const std::vector<Mode>& modes,
              float gain, float attackSeconds) {
    constexpr float kSilentAfterDecays = 9.f;  // e^-9 is below -78 dB
    for (const Mode& mode : modes) {
        // Each mode stops after nine of its decays or at the buffer's end: a 0.018 s decay would
        // run 0.162 s, but a 0.09 s buffer cuts it sooner.
        const std::size_t length = Frames(mode.decaySeconds * kSilentAfterDecays);
        Phasor partial(mode.hz, mode.decaySeconds);
        for (std::size_t i = 0; i < length && start + i < mono.size(); ++i) {
            const float t = Seconds(i);
            const float attack =
                t < attackSeconds ? 0.5f - 0.5f * std::cos(kPi * t / attackSeconds) : 1.f;
            mono[start + i] += gain * mode.amplitude * attack * partial.Next();
        }
    }
}

// The two halves meet at 1 when `t` equals `attack`, and anything outside the swell is 0. With no
// attack it starts at full level.
float Swell(float t, float attack, float release) {
    if (t < 0.f || t > attack + release) {
        return 0.f;
    }
    if (t < attack) {
        return 0.5f - 0.5f * std::cos(kPi * t / attack);
    }
    return 0.5f + 0.5f * std::cos(kPi * (t - attack) / release);
}

void MixMonoInto(std::vector<float>& stereo, const std::vector<float>& mono, std::size_t start,
                 float gain, float pan) {
    // Equal power, so a part keeps its loudness wherever it sits.
    const float angle = (std::clamp(pan, -1.f, 1.f) + 1.f) * kPi / 4.f;
    // The root of 2 makes a centred part come out at exactly `gain` on both sides; hard left gives
    // 1.41 x `gain` on the left and 0 on the right.
    const float left = gain * std::cos(angle) * std::sqrt(2.f);
    const float right = gain * std::sin(angle) * std::sqrt(2.f);
    for (std::size_t i = 0; i < mono.size() && 2 * (start + i) + 1 < stereo.size(); ++i) {
        stereo[2 * (start + i)] += left * mono[i];
        stereo[2 * (start + i) + 1] += right * mono[i];
    }
}

namespace {

// A comb filter with a low-pass in its feedback, the core of a plate.
class Comb {
public:
    Comb(std::size_t length, float feedback, float damping)
        : mLine(length, 0.f), mFeedback(feedback), mDamping(damping) {}
    float Process(float x) {
        // Keeps the fading tail out of subnormal numbers, which are very slow to compute.
        constexpr float kAntiDenormal = 1e-20f;
        // The slot holds the value written one full line ago. It must be read before the new input
        // and the damped feedback overwrite it. A feedback below 1 makes the echoes die away.
        const float y = mLine[mIndex];
        mStore = y * (1.f - mDamping) + mStore * mDamping + kAntiDenormal;
        mLine[mIndex] = x + mStore * mFeedback;
        if (++mIndex == mLine.size()) {
            mIndex = 0;
        }
        return y;
    }

private:
    std::vector<float> mLine;
    float mFeedback;
    float mDamping;
    float mStore = 0.f;
    std::size_t mIndex = 0;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : mLine(length, 0.f) {}
    float Process(float x) {
        constexpr float kGain = 0.5f;
        const float delayed = mLine[mIndex];
        mLine[mIndex] = x + delayed * kGain;
        if (++mIndex == mLine.size()) {
            mIndex = 0;
        }
        // A single 1 comes out as -1 at once, then 1, 0.5, 0.25 and so on, one line length apart,
        // which thickens the combs' echoes.
        return delayed - x;
    }

private:
    std::vector<float> mLine;
    std::size_t mIndex = 0;
};

// Delay lengths in samples at 48 kHz; the right channel's are longer for width.
constexpr std::array<std::size_t, 6> kCombLengths{1687, 1601, 2053, 1867, 1931, 2251};
constexpr std::array<std::size_t, 3> kAllPassLengths{608, 481, 265};
constexpr std::size_t kStereoSpread = 37;

std::vector<float> ReverbChannel(const std::vector<float>& stereo, int channel, float decay,
                                 float damping) {
    const std::size_t spread = channel == 0 ? 0 : kStereoSpread;
    std::vector<Comb> combs;
    for (std::size_t length : kCombLengths) {
        combs.emplace_back(length + spread, decay, damping);
    }
    std::vector<AllPass> allPasses;
    for (std::size_t length : kAllPassLengths) {
        allPasses.emplace_back(length + spread);
    }
    const std::size_t frames = stereo.size() / 2;
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // Both output channels are fed the same mono sum; only their delay lengths differ, so
        // panning in the dry mix does not carry into the reverb.
        const float x = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
        float y = 0.f;
        for (Comb& comb : combs) {
            // The combs run side by side on the same input, while the all-passes below run in
            // series on their sum.
            y += comb.Process(x);
        }
        for (AllPass& allPass : allPasses) {
            y = allPass.Process(y);
        }
        out[i] = y / static_cast<float>(combs.size());
    }
    return out;
}

}  // namespace

std::vector<float> Reverb(const std::vector<float>& stereo, float decay, float damping) {
    const std::vector<float> left = ReverbChannel(stereo, 0, decay, damping);
    const std::vector<float> right = ReverbChannel(stereo, 1, decay, damping);
    // The result is as long as the input, so a tail needs silent room at the end of the mix or it
    // is cut.
    std::vector<float> wet(stereo.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        wet[2 * i] = left[i];
        wet[2 * i + 1] = right[i];
    }
    return wet;
}

void FoldIntoLoop(std::vector<float>& samples, int channels, std::size_t loopFrames) {
    const std::size_t loop = loopFrames * static_cast<std::size_t>(channels);
    for (std::size_t i = loop; i < samples.size(); ++i) {
        // With 100 stereo frames `loop` is 200, so sample 201 lands on 1, still on the right
        // channel. Material more than one loop over wraps again. `loopFrames` must be above zero.
        samples[i % loop] += samples[i];
    }
    samples.resize(std::min(samples.size(), loop));
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.f;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

void NormalisePeak(std::vector<float>& samples, float dbfs) {
    const float peak = Peak(samples);
    // Silence, or an empty buffer, has a peak of 0 and is left as it is, which avoids dividing by
    // zero.
    if (peak <= 0.f) {
        return;
    }
    // For -1 dBFS the target is 0.891, so a peak of 0.5 gives a gain of 1.78; quiet sounds are
    // raised as well as loud ones lowered.
    const float gain = std::pow(10.f, dbfs / 20.f) / peak;
    for (float& s : samples) {
        s *= gain;
    }
}

}  // namespace synth
