#pragma once
// Building blocks of the sound synthesis tool: deterministic noise, a filter that may move every
// sample, damped modes, envelopes, a reverb and the last touches (loop folding, peak level).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 48000;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.f * kPi;

inline std::size_t Frames(float seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}
inline float Seconds(std::size_t frame) {
    return static_cast<float>(frame) / kRate;
}
float MidiToHz(float note);

// White noise in [-1, 1) that is the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : mState(seed == 0 ? 1u : seed) {}
    float Next();

private:
    std::uint32_t mState;
};

// A decaying sine made by rotation: a complex multiply a sample instead of sin() and exp().
class Phasor {
public:
    explicit Phasor(float hz, float decaySeconds = 0.f);
    // Changes the pitch from the next sample on; the phase runs on unbroken.
    void SetHz(float hz);
    float Next();

private:
    // sin and cos of the phase, scaled by the decay so far; the phase starts at 0.
    double mSinPhase = 0.0;
    double mCosPhase = 1.0;
    // One sample's rotation, decay included.
    double mStepCos = 1.0;
    double mStepSin = 0.0;
    double mDecay = 1.0;
};

// A state-variable filter whose cutoff and Q may change every sample without blowing up.
class Svf {
public:
    struct Out {
        float low;
        float band;
        float high;
    };
    void Set(float cutoffHz, float q);
    Out Process(float x);

private:
    float mA1 = 0.f, mA2 = 0.f, mA3 = 0.f, mK = 1.f;
    float mIc1 = 0.f, mIc2 = 0.f;
};

// One exponentially decaying partial, as struck wood, metal or a bell rings.
struct Mode {
    float hz;
    float amplitude;
    float decaySeconds;
};
// Adds the modes into a mono buffer from `start`, each with a raised-cosine attack.
void AddModes(std::vector<float>& mono, std::size_t start, const std::vector<Mode>& modes,
              float gain, float attackSeconds);

// Rises over `attack` on a half cosine, then falls over `release` the same way.
float Swell(float t, float attack, float release);

// Stereo sums interleaved left/right.
void MixMonoInto(std::vector<float>& stereo, const std::vector<float>& mono, std::size_t start,
                 float gain, float pan);

// A small plate of comb and all-pass filters; returns only the wet stereo signal.
std::vector<float> Reverb(const std::vector<float>& stereo, float decay, float damping);

// Adds everything past `loopFrames` back onto the start, so the loop plays its own tail.
void FoldIntoLoop(std::vector<float>& samples, int channels, std::size_t loopFrames);
// Scales so the loudest sample sits at `dbfs` (for example -1).
void NormalisePeak(std::vector<float>& samples, float dbfs);
float Peak(const std::vector<float>& samples);

}  // namespace synth
