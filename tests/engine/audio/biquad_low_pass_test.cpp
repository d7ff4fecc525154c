/*
 * Tests the low-pass filter in two ways: by the level of long sines once it has settled, and by
 * its first outputs, worked out from the coefficients. Coefficients are computed first and handed
 * to a filter, which then changes interleaved blocks in place and keeps a history for each
 * channel. The last case checks stereo panning on the same block layout.
 */
#include "engine/audio/biquad_low_pass.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_test_util.h"
#include "engine/audio/stereo_pan.h"

namespace engine {
namespace {

using audiotest::kRate;

// Share of a sine's level left after an 800 Hz low-pass, measured once the filter has settled.
float LevelAfterLowPass(float hz) {
    BiquadLowPass filter;
    filter.SetCoefficients(BiquadCoefficients::LowPass(800.f, 0.7071f, kRate));
    std::vector<float> block = audiotest::StereoSine(hz, kRate / 2);
    // Taken before Process overwrites the block. Both measurements use the second half, so the
    // ratio leaves out the filter's start.
    const float before = audiotest::Rms(std::span(block).subspan(block.size() / 2));
    filter.Process(block, 2);
    return audiotest::Rms(std::span(block).subspan(block.size() / 2)) / before;
}

TEST(BiquadLowPassTest, RemovesHighToneAndKeepsLowTone) {
    EXPECT_LT(LevelAfterLowPass(5000.f), 0.05f);
    EXPECT_GT(LevelAfterLowPass(100.f), 0.95f);
}

TEST(BiquadLowPassTest, ImpulseStartsWithB0AndHistoryFollowsChannelCount) {
    const auto c = BiquadCoefficients::LowPass(1000.f, 0.7071f, kRate);
    BiquadLowPass filter;
    filter.SetCoefficients(c);
    std::vector<float> stereo{1.f, 1.f, 0.f, 0.f};
    filter.Process(stereo, 2);
    EXPECT_FLOAT_EQ(stereo[0], c.b0);
    // Left sample of the second frame. The input is now 0, so what remains is b1 times the
    // previous input 1, less a1 times the previous output b0.
    EXPECT_FLOAT_EQ(stereo[2], c.b0 * -c.a1 + c.b1);
    // A mono block after stereo ones starts from fresh history: the impulse answers b0 again.
    std::vector<float> mono{1.f};
    filter.Process(mono, 1);
    EXPECT_FLOAT_EQ(mono[0], c.b0);
}

// Blocks wider than a stereo pair (surround layouts and beyond) are filtered on every channel,
// each with its own history.
TEST(BiquadLowPassTest, EveryChannelOfAWideBlockIsFilteredOnItsOwn) {
    const auto c = BiquadCoefficients::LowPass(1000.f, 0.7071f, kRate);
    BiquadLowPass filter;
    filter.SetCoefficients(c);
    constexpr int kChannels = 12;
    // Two frames: the first holds a different impulse for each channel, 1 to 12, and the second is
    // silent. A history shared between channels would give wrong values in the second frame.
    std::vector<float> block(std::size_t{kChannels} * 2, 0.f);
    for (int channel = 0; channel < kChannels; ++channel) {
        block[static_cast<std::size_t>(channel)] = static_cast<float>(channel + 1);
    }
    filter.Process(block, kChannels);
    for (int channel = 0; channel < kChannels; ++channel) {
        const float x = static_cast<float>(channel + 1);
        EXPECT_FLOAT_EQ(block[static_cast<std::size_t>(channel)], c.b0 * x) << channel;
        // For channel 3 the input is 4, so its outputs are 4 x b0 and then 4 x b1 - a1 x 4 x b0.
        EXPECT_FLOAT_EQ(block[static_cast<std::size_t>(kChannels + channel)],
                        c.b1 * x - c.a1 * (c.b0 * x))
            << channel;
    }
}

TEST(BiquadLowPassTest, SettingsOutsideTheStableRangeAreHeldAtItsEdges) {
    const auto low = BiquadCoefficients::LowPass(5.f, 1.f, kRate);
    // The limits show as equal coefficients: 5 Hz acts as 10 Hz, a Q of 50 as 10, and 40000 Hz as
    // 0.49 of the sample rate, just under half.
    const auto floor = BiquadCoefficients::LowPass(10.f, 1.f, kRate);
    EXPECT_FLOAT_EQ(low.b0, floor.b0);
    const auto sharp = BiquadCoefficients::LowPass(1000.f, 50.f, kRate);
    const auto maxQ = BiquadCoefficients::LowPass(1000.f, 10.f, kRate);
    EXPECT_FLOAT_EQ(sharp.a2, maxQ.a2);
    const auto high = BiquadCoefficients::LowPass(40000.f, 1.f, kRate);
    const auto ceiling = BiquadCoefficients::LowPass(0.49f * kRate, 1.f, kRate);
    EXPECT_FLOAT_EQ(high.a1, ceiling.a1);
}

TEST(StereoPanTest, FadesTheFarSideAndKeepsTheNearSide) {
    struct Case {
        float pan, left, right;
    };
    // The near side stays at 1 and the far side gets 1 - |pan|: -0.25 leaves the right at 0.75. A
    // pan of 3 acts as 1.
    for (const Case c : {Case{-1.f, 1.f, 0.f}, Case{-0.25f, 1.f, 0.75f}, Case{0.f, 1.f, 1.f},
                         Case{0.5f, 0.5f, 1.f}, Case{1.f, 0.f, 1.f}, Case{3.f, 0.f, 1.f}}) {
        std::vector<float> block{0.8f, 0.8f, -0.4f, -0.4f};
        ApplyStereoPan(block, c.pan);
        EXPECT_FLOAT_EQ(block[0], 0.8f * c.left) << "pan " << c.pan;
        EXPECT_FLOAT_EQ(block[1], 0.8f * c.right) << "pan " << c.pan;
        EXPECT_FLOAT_EQ(block[3], -0.4f * c.right) << "pan " << c.pan;
    }
}

}  // namespace
}  // namespace engine
