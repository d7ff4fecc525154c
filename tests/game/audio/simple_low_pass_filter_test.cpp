// The stand-alone low-pass: its limits, its per-frame recompute and its channel histories.

#include "game/audio/simple_low_pass_filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/testing/driver.h"

namespace {

using Tolvo::SimpleLowPassFilter;

struct LowPassFilterTest : testing::Test {
    engine::testing::Driver driver;
    SimpleLowPassFilter& filter =
        driver.GetScene().CreateNode("Filter").AddComponent<SimpleLowPassFilter>();

    engine::BiquadCoefficients At(float cutoff, float q) {
        filter.cutoffFrequency = cutoff;
        filter.resonanceQ = q;
        filter.RecalculateCoefficient();
        return filter.CurrentCoefficients();
    }
    static bool Same(const engine::BiquadCoefficients& a, const engine::BiquadCoefficients& b) {
        return a.b0 == b.b0 && a.b1 == b.b1 && a.b2 == b.b2 && a.a1 == b.a1 && a.a2 == b.a2;
    }
};

TEST_F(LowPassFilterTest, TheDefaultCutoffPassesBlocksUntouched) {
    driver.Step();
    std::vector<float> block{1.f, -0.5f, 0.25f, 0.f};
    const auto before = block;
    filter.OnAudioFilterRead(block, 2);
    EXPECT_EQ(block, before);
}

TEST_F(LowPassFilterTest, CutoffAndQAreHeldWithinTheirLimits) {
    EXPECT_FLOAT_EQ(filter.SampleRate(), 48000.f);
    EXPECT_TRUE(Same(At(5.f, 1.f), At(10.f, 1.f)));
    EXPECT_TRUE(Same(At(1000.f, 0.f), At(1000.f, 0.1f)));
    EXPECT_TRUE(Same(At(1000.f, 50.f), At(1000.f, 10.f)));
    // The limit at 48 kHz is 23520 Hz, so 20990 Hz is filtered as it is.
    EXPECT_FALSE(Same(At(20990.f, 1.f), At(20000.f, 1.f)));
}

// What the filter does to a steady tone: the level of its settled second half over the input's.
TEST_F(LowPassFilterTest, HighTonesAreCutBelowTheCutoffAndPassOnlyInBypass) {
    constexpr int kFrames = 4800;
    constexpr double kPi = 3.14159265358979323846;
    const auto gain = [&](float cutoff, double tone) {
        At(cutoff, 1.f);
        std::vector<float> block(kFrames);
        for (int i = 0; i < kFrames; ++i) {
            block[i] = static_cast<float>(std::sin(2 * kPi * tone * i / 48000.0));
        }
        const std::vector<float> input = block;
        filter.OnAudioFilterRead(block, 1);
        double in = 0;
        double out = 0;
        for (int i = kFrames / 2; i < kFrames; ++i) {
            in += double(input[i]) * input[i];
            out += double(block[i]) * block[i];
        }
        return std::sqrt(out / in);
    };
    const struct {
        float cutoff;
        double tone;
        double low;
        double high;
    } cases[] = {
        {22000.f, 23000, 1.0, 1.0},   // bypass: untouched
        {20990.f, 23000, 0.0, 0.2},   // below the bypass and not limited: filtered
        {20990.f, 1000, 0.98, 1.02},  // far under the cutoff: passes
        {1000.f, 15000, 0.0, 0.01},   // four octaves over: about -55 dB
        {1000.f, 100, 0.98, 1.02},
    };
    for (const auto& c : cases) {
        const double g = gain(c.cutoff, c.tone);
        EXPECT_GE(g, c.low) << c.cutoff << " Hz cutoff, " << c.tone << " Hz tone";
        EXPECT_LE(g, c.high) << c.cutoff << " Hz cutoff, " << c.tone << " Hz tone";
    }
}

TEST_F(LowPassFilterTest, AnImpulseGivesB0FirstAndTheHistoryCarriesOver) {
    const auto c = At(1000.f, 0.7071f);
    std::vector<float> block{1.f, 0.f, 0.f};
    filter.OnAudioFilterRead(block, 1);
    EXPECT_FLOAT_EQ(block[0], c.b0);
    EXPECT_FLOAT_EQ(block[1], c.b1 - c.a1 * c.b0);
    // A change of channel count resets the history: the next impulse starts afresh.
    std::vector<float> stereo{1.f, 1.f};
    filter.OnAudioFilterRead(stereo, 2);
    EXPECT_FLOAT_EQ(stereo[0], c.b0);
    EXPECT_FLOAT_EQ(stereo[1], c.b0);
    std::vector<float> mono{1.f};
    filter.OnAudioFilterRead(mono, 1);
    EXPECT_FLOAT_EQ(mono[0], c.b0);
}

TEST_F(LowPassFilterTest, TheFrameCheckRecomputesOnlyForChangesBeyondItsTolerance) {
    filter.cutoffFrequency = 1000.f;
    filter.resonanceQ = 1.f;
    driver.Step();
    const auto settled = filter.CurrentCoefficients();
    filter.cutoffFrequency = 1000.05f;
    filter.resonanceQ = 1.005f;
    driver.Step();
    EXPECT_TRUE(Same(filter.CurrentCoefficients(), settled));
    filter.cutoffFrequency = 1200.f;
    driver.Step();
    EXPECT_FALSE(Same(filter.CurrentCoefficients(), settled));
}

}  // namespace
