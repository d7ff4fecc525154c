// The per-source chain the mixer thread runs, driven directly on blocks.

#include "engine/audio/source_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_test_util.h"

namespace engine::audio_detail {
namespace {

using audiotest::ConstantClip;

class SourceRenderTest : public testing::Test {
protected:
    void AddVoice(AudioClipPtr clip, float scale, bool primary) {
        state.voices.push_back(Voice{std::move(clip), 0, scale, primary, false});
    }
    std::vector<float> Render(std::size_t frames) {
        std::vector<float> block(2 * frames, 9.f);  // stale contents must be overwritten
        RenderSource(state, block);
        return block;
    }

    SourceState state;
};

TEST_F(SourceRenderTest, VoicesSumAtSourceVolumeAndABoostAboveOneIsHeldAtFour) {
    state.volume = 0.5f;
    AddVoice(ConstantClip(0.2f, 0.1f), 1.f, true);
    AddVoice(ConstantClip(0.1f, 0.1f), 2.4f, false);   // 0.5 x 2.4 plays at 1.2
    AddVoice(ConstantClip(0.05f, 0.1f), 20.f, false);  // 0.5 x 20 is held at 4
    const std::vector<float> block = Render(64);
    for (float s : block) {
        ASSERT_FLOAT_EQ(s, 0.5f * 0.2f + 1.2f * 0.1f + 4.f * 0.05f);
    }
}

TEST_F(SourceRenderTest, ClipLoopsWithoutGapWhileOneShotEnds) {
    state.loop = true;
    const AudioClipPtr clip = ConstantClip(0.25f, 100.f / audiotest::kRate);
    AddVoice(clip, 1.f, true);
    AddVoice(clip, 1.f, false);
    const std::vector<float> block = Render(250);
    // The left sample of a frame.
    const auto left = [&](std::size_t frame) { return block[2 * frame]; };
    EXPECT_FLOAT_EQ(left(99), 0.5f);
    EXPECT_FLOAT_EQ(left(100), 0.25f);
    EXPECT_FLOAT_EQ(left(249), 0.25f);
    EXPECT_FALSE(state.voices[0].finished);
    EXPECT_EQ(state.voices[0].frame, 50);
    EXPECT_TRUE(state.voices[1].finished);

    state.loop = false;
    Render(60);
    EXPECT_TRUE(state.voices[0].finished);
    EXPECT_FALSE(HasLiveVoices(state));
    DropFinishedVoices(state);
    EXPECT_TRUE(state.voices.empty());
}

TEST_F(SourceRenderTest, LowPassAndCallbackSeeTheSourceBeforeItsPan) {
    AddVoice(AudioClip::FromSamples("high", audiotest::StereoSine(5000.f, 24000)), 1.f, true);
    state.lowPassOn = true;
    state.lowPass.SetCoefficients(BiquadCoefficients::LowPass(800.f, 1.f, audiotest::kRate));
    state.pan = -1.f;
    float seenRight = 0.f;
    int seenChannels = 0;
    state.callback = [&](std::span<float> block, int channels) {
        seenChannels = channels;
        seenRight = audiotest::Rms(block.subspan(block.size() / 2));
    };
    std::vector<float> block = Render(12000);
    EXPECT_EQ(seenChannels, 2);
    // The filter leaves little of the tone; the pan then silences the right channel.
    EXPECT_GT(seenRight, 0.f);
    EXPECT_LT(seenRight, 0.05f * 0.5f / std::numbers::sqrt2_v<float>);
    float right = 0.f;
    for (std::size_t i = 1; i < block.size(); i += 2) {
        right = std::max(right, std::abs(block[i]));
    }
    EXPECT_EQ(right, 0.f);
}

TEST_F(SourceRenderTest, PausedSourceRendersSilenceAndHoldsItsPlace) {
    AddVoice(ConstantClip(0.3f, 0.1f), 1.f, true);
    state.paused = true;
    bool called = false;
    state.callback = [&](std::span<float>, int) { called = true; };
    for (float s : Render(32)) {
        ASSERT_EQ(s, 0.f);
    }
    AdvanceSource(state, 100);
    EXPECT_EQ(state.voices[0].frame, 0);
    EXPECT_FALSE(called);
}

// A clip played in place from 16-bit bytes loops in the mixer's blocks exactly as its decoded
// copy does: no click where one block meets the next, and none where the loop wraps.
TEST_F(SourceRenderTest, AClipPlayedInPlaceLoopsAcrossBlocksAsItsDecodedCopy) {
    // A whole number of periods, so the wave runs on smoothly across the wrap.
    constexpr std::size_t kFrames = 4800;
    std::vector<std::int16_t> pcm;
    for (float s : audiotest::StereoSine(100.f, kFrames, 0.5f)) {
        pcm.push_back(static_cast<std::int16_t>(std::lround(s * 32767.f)));
    }
    const std::vector<std::byte> wav = audiotest::Wav16(pcm, 2, audiotest::kRate);
    const AudioClipPtr inPlace = AudioClip::FromLastingBytes("in place", wav);
    ASSERT_TRUE(inPlace && inPlace->IsStreamed());
    SourceState decoded;
    decoded.loop = true;
    decoded.voices.push_back(Voice{AudioClip::Decode("decoded", wav), 0, 1.f, true, false});
    state.loop = true;
    AddVoice(inPlace, 1.f, true);
    const float steepest = 0.5f * 2 * std::numbers::pi_v<float> * 100.f / audiotest::kRate * 1.3f;
    float last = 0.f;
    // Blocks of an odd size, so block edges and the wrap fall anywhere, over several loops.
    for (int block = 0; block < 40; ++block) {
        const std::vector<float> got = Render(1031);
        std::vector<float> want(got.size());
        RenderSource(decoded, want);
        ASSERT_EQ(got, want) << "block " << block;
        for (std::size_t i = 0; i < got.size(); i += 2) {
            ASSERT_LT(std::abs(got[i] - last), steepest) << "block " << block << " frame " << i / 2;
            last = got[i];
        }
    }
}

}  // namespace
}  // namespace engine::audio_detail
