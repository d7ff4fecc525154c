#pragma once
// A second-order low-pass filter over blocks of interleaved float samples.

#include <span>
#include <vector>

namespace engine {

// Normalised coefficients of one biquad section (a0 divided out).
struct BiquadCoefficients {
    float b0 = 1.f;
    float b1 = 0.f;
    float b2 = 0.f;
    float a1 = 0.f;
    float a2 = 0.f;

    // The standard resonant low-pass. The cutoff is held within [10 Hz, 0.49 x rate] and Q within
    // [0.1, 10], so any setting a tween passes through stays stable.
    static BiquadCoefficients LowPass(float cutoffHz, float resonanceQ, float sampleRate);
};

// Direct form I with one history per channel. Not thread-safe: one thread processes at a time.
class BiquadLowPass {
public:
    void SetCoefficients(const BiquadCoefficients& coefficients) { mCoefficients = coefficients; }
    const BiquadCoefficients& Coefficients() const { return mCoefficients; }

    // Filters a whole number of frames in place, every channel of it. A change of channel count
    // clears the history (the only time a block allocates), as does Reset().
    void Process(std::span<float> interleaved, int channels);
    void Reset();

private:
    struct History {
        float x1 = 0.f;
        float x2 = 0.f;
        float y1 = 0.f;
        float y2 = 0.f;
    };

    BiquadCoefficients mCoefficients;
    std::vector<History> mHistory;
};

}  // namespace engine
