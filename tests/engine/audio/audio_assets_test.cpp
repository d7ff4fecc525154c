// The game's own rendered sounds, read back through the resources and the real decoder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio_assets.h"
#include "engine/audio/audio_clip_loader.h"

namespace engine {
namespace {

// What tells two sounds apart by ear, measured on the part louder than -40 dB under the peak.
struct Character {
    std::string name;
    float seconds = 0.f;
    float crossingsPerSecond = 0.f;
};

std::vector<float> Left(const AudioClip& clip) {
    const std::vector<float> samples = clip.CopySamples();
    std::vector<float> left;
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        left.push_back(samples[i]);
    }
    return left;
}

Character Measure(std::string name, const std::vector<float>& s) {
    float peak = 0.f;
    for (float x : s) {
        peak = std::max(peak, std::abs(x));
    }
    const float floor = peak * 0.01f;
    auto loud = [&](float x) { return std::abs(x) > floor; };
    const auto first = static_cast<std::size_t>(std::find_if(s.begin(), s.end(), loud) - s.begin());
    const auto last =
        s.size() - 1 -
        static_cast<std::size_t>(std::find_if(s.rbegin(), s.rend(), loud) - s.rbegin());
    int crossings = 0;
    for (std::size_t i = first + 1; i <= last; ++i) {
        crossings += (s[i - 1] < 0.f) != (s[i] < 0.f);
    }
    const float seconds = static_cast<float>(last - first) / AudioClip::kSampleRate;
    return {std::move(name), seconds, static_cast<float>(crossings) / seconds};
}

class AudioAssetsTest : public testing::Test {
protected:
    // The game's own way in: the sounds play from the program's resources in place.
    AudioClipLoader loader{QtResourceReader(), "audio/", QtLastingResources()};
};

TEST_F(AudioAssetsTest, EverySoundPeaksNearMinusOneDecibelAndNeverClips) {
    ASSERT_FALSE(assets::AudioNames().empty());
    for (std::string_view name : assets::AudioNames()) {
        const AudioClipPtr clip = loader.Load(name);
        ASSERT_NE(clip, nullptr) << name;
        float peak = 0.f;
        for (float x : clip->CopySamples()) {
            peak = std::max(peak, std::abs(x));
        }
        const float dbfs = 20.f * std::log10(peak);
        EXPECT_GT(dbfs, -1.5f) << name;
        EXPECT_LT(dbfs, -0.5f) << name;
        const bool music = name.starts_with("bgm_");
        EXPECT_LE(clip->LengthSeconds(), music ? 40.f : 1.5f) << name;
        EXPECT_GE(clip->LengthSeconds(), music ? 20.f : 0.03f) << name;
    }
}

TEST_F(AudioAssetsTest, MusicLoopsWithoutASeam) {
    // Across the wrap the wave moves no more than it does sample to sample just before it; a
    // loop whose ringing tail is cut off instead jumps by the tail's whole height.
    constexpr std::size_t kNearEnd = AudioClip::kSampleRate / 100;
    constexpr float kLeeway = 2.f;
    for (std::string_view name : assets::AudioNames()) {
        if (!name.starts_with("bgm_")) {
            continue;
        }
        const AudioClipPtr clip = loader.Load(name);
        // Music plays from the program's bytes: no whole track is decoded into memory.
        EXPECT_TRUE(clip->IsStreamed()) << name;
        const std::vector<float> s = clip->CopySamples();
        const std::size_t frames = s.size() / 2;
        for (std::size_t c = 0; c < 2; ++c) {
            auto at = [&](std::size_t frame) { return s[2 * frame + c]; };
            float step = 0.f;
            for (std::size_t i = frames - kNearEnd; i < frames; ++i) {
                step = std::max(step, std::abs(at(i) - at(i - 1)));
            }
            EXPECT_LE(std::abs(at(0) - at(frames - 1)), kLeeway * step) << name << " channel " << c;
        }
    }
}

TEST_F(AudioAssetsTest, EffectsSoundDifferentFromOneAnother) {
    std::vector<Character> effects;
    for (std::string_view name : assets::AudioNames()) {
        if (name.starts_with("sfx_")) {
            effects.push_back(Measure(std::string(name), Left(*loader.Load(name))));
        }
    }
    ASSERT_GE(effects.size(), 6u);
    auto apart = [](float a, float b) { return std::max(a, b) > 1.25f * std::min(a, b); };
    for (std::size_t i = 0; i < effects.size(); ++i) {
        for (std::size_t j = i + 1; j < effects.size(); ++j) {
            const Character& a = effects[i];
            const Character& b = effects[j];
            EXPECT_TRUE(apart(a.seconds, b.seconds) ||
                        apart(a.crossingsPerSecond, b.crossingsPerSecond))
                << a.name << " and " << b.name << " are alike";
        }
    }
}

}  // namespace
}  // namespace engine
