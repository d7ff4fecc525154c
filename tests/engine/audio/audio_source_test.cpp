/*
 * Plays clips through AudioSource and checks what a caller can see of them: voice counts, playing
 * state and position. The parameterised cases run once with default settings and once with silent
 * output; Advance hides the difference by stepping the engine clock and then waiting for the mixed
 * frame count. The device cases read rendered samples through a callback on another thread, so
 * results are shared under a mutex. The remaining cases build their own AudioSystem to check the
 * fallback to silence, its log lines and what happens when a source outlives its system.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_util.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using audiotest::ConstantClip;
using namespace std::chrono_literals;

constexpr base::Ticks kMs = base::kTicksPerMillisecond;
constexpr auto kWaitLimit = 5s;

enum class Output { Device, Silent };

// Waits, with a limit, until `done` holds; the mixer thread needs real time to get there.
template <class Done>
bool WaitFor(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    while (!done()) {
        // `done` is tested before the deadline, so a condition that already holds returns true
        // without sleeping.
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Runs every case on the dummy device and on silent output; both must behave alike.
class AudioSourceTest : public testing::TestWithParam<Output> {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // Only a run that names the dummy driver insists on a device; elsewhere a Device case may
        // fall back to silence and still pass. The null test must come first, because a
        // string_view cannot be built from a null pointer.
        if (GetParam() == Output::Device && driver != nullptr &&
            std::string_view(driver) == "dummy") {
            ASSERT_FALSE(audio.IsSilent()) << "the dummy driver should open";
        }
    }

    // Moves the output on by `ticks`: the engine clock when silent, real mixing otherwise.
    void Advance(base::Ticks ticks) {
        // Read before Step, which moves the count itself when silent: a target taken afterwards
        // would ask for the span twice and the wait would run out. Multiplying before dividing
        // keeps short spans from rounding to zero; 200 ms comes to a fifth of kSampleRate.
        const std::int64_t target =
            audio.MixedFrames() + ticks * AudioSystem::kSampleRate / base::kTicksPerSecond;
        audio.Step(ticks);
        // A failed ASSERT returns from Advance only, so the calling test carries on with its own
        // checks.
        ASSERT_TRUE(WaitFor([&] { return audio.MixedFrames() >= target; }));
        // Adds no time, but gives the system one more step after the awaited frames have been
        // mixed.
        audio.Step(0);
    }

    // Declared before `source`, so the source is destroyed first and the system is still there
    // when it goes.
    AudioSystem audio{AudioSettings{.silent = GetParam() == Output::Silent}};
    AudioSource source{audio};
};

TEST_P(AudioSourceTest, OneShotsOverlapAndEndAfterTheirLength) {
    source.PlayOneShot(ConstantClip(0.1f, 0.1f), 0.5f);
    source.PlayOneShot(ConstantClip(0.1f, 0.1f), 2.f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlayingVoices(), 2);
    // Twice the clip length, so both voices have run out wherever the mixer's block edges fall.
    Advance(200 * kMs);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayingVoices(), 0);
}

TEST_P(AudioSourceTest, LoopKeepsPlayingPastItsLengthUntilStopped) {
    source.SetLoop(true);
    source.Play(ConstantClip(0.1f, 0.05f));
    Advance(200 * kMs);
    EXPECT_TRUE(source.IsPlaying());
    // Time is the place within the clip, not the total played: after about four passes of 50 ms it
    // is still below 0.05.
    EXPECT_LT(source.Time(), 0.05);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
}

TEST_P(AudioSourceTest, ClipWithoutLoopEndsAndChangingTheClipStopsItButNotOneShots) {
    const AudioClipPtr music = ConstantClip(0.1f, 0.08f, "music");
    source.Play(music);
    EXPECT_EQ(source.Clip(), music);
    source.PlayOneShot(ConstantClip(0.1f, 1.f));
    source.SetClip(ConstantClip(0.1f, 1.f, "other"));
    // Setting a different clip ended the music voice; the voice left is the one-shot.
    EXPECT_EQ(source.PlayingVoices(), 1);
    source.Play(music);
    EXPECT_EQ(source.PlayingVoices(), 2);
    source.Play();  // restarts the clip, does not add a voice
    EXPECT_EQ(source.PlayingVoices(), 2);
    // Outlasts the 80 ms music but not the one-second one-shot, which leaves one voice.
    Advance(150 * kMs);
    EXPECT_EQ(source.PlayingVoices(), 1);
}

TEST_P(AudioSourceTest, PauseHoldsEveryVoiceUntilUnPause) {
    source.Play(ConstantClip(0.1f, 0.1f));
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Longer than the clip: had the voice moved on while paused, it would be over and the check
    // after UnPause would fail.
    Advance(150 * kMs);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Advance(150 * kMs);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, DisabledSourceIsStoppedAndIgnoresPlay) {
    source.SetLoop(true);
    source.Play(ConstantClip(0.1f, 0.1f));
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.PlayOneShot(ConstantClip(0.1f, 0.1f));
    EXPECT_FALSE(source.IsPlaying());
    source.SetEnabled(true);
    // Play without an argument finds the clip given before the source was disabled, so disabling
    // stops the voice but keeps the clip.
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_P(AudioSourceTest, SettingsAreHeldInRangeAndNullClipsPlayNothing) {
    source.SetVolume(1.7f);
    EXPECT_EQ(source.Volume(), 1.f);
    source.SetVolume(-1.f);
    EXPECT_EQ(source.Volume(), 0.f);
    source.SetPan(-4.f);
    EXPECT_EQ(source.Pan(), -1.f);
    source.SetLowPass({.enabled = true, .cutoffHz = 800.f});
    EXPECT_TRUE(source.LowPass().enabled);
    EXPECT_EQ(source.LowPass().cutoffHz, 800.f);
    // No clip was ever set on this source, so there is nothing to start.
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, SourcesComeAndGoWhileOthersPlay) {
    // More sources than the mixer starts with channels for, each dropped while it sounds.
    for (int round = 0; round < 3; ++round) {
        // Scoped to the round, so 24 looping sources are destroyed together while they still play.
        std::vector<std::unique_ptr<AudioSource>> many;
        for (int i = 0; i < 24; ++i) {
            many.push_back(std::make_unique<AudioSource>(audio));
            many.back()->SetLoop(true);
            many.back()->Play(ConstantClip(0.01f, 0.02f));
        }
        // Longer than the 20 ms clip, so each loop has had to wrap before it is checked.
        Advance(30 * kMs);
        for (const auto& s : many) {
            EXPECT_TRUE(s->IsPlaying());
        }
    }
    source.PlayOneShot(ConstantClip(0.1f, 0.05f));
    EXPECT_TRUE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceTest, testing::Values(Output::Device, Output::Silent),
                         [](const testing::TestParamInfo<Output>& param) {
                             // Names the cases by output, where gtest would otherwise number them.
                             return param.param == Output::Device ? "Device" : "Silent";
                         });

// What reaches the samples needs a device; silent output renders none.
class AudioDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        if (audio.IsSilent()) {
            GTEST_SKIP() << "no sound device";
        }
    }

    AudioSystem audio;
    AudioSource source{audio};
};

TEST_F(AudioDeviceTest, SampleCallbackReceivesTheSourceOnTheMixerThread) {
    std::mutex mutex;
    float peak = 0.f;
    int channels = 0;
    std::thread::id thread;
    // Runs on the mixer thread while the test polls the same locals, hence the lock. The captures
    // are references, so the callback has to be removed before this test returns.
    source.SetSampleCallback([&](std::span<float> block, int n) {
        std::lock_guard lock(mutex);
        channels = n;
        thread = std::this_thread::get_id();
        for (float s : block) {
            peak = std::max(peak, std::abs(s));
        }
    });
    // Volume is set before Play, so the first audible block is already scaled: 0.6 x 0.5 gives the
    // peak of 0.3 expected below.
    source.SetVolume(0.5f);
    source.SetLoop(true);
    source.Play(ConstantClip(0.6f, 0.05f));
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(mutex);
        return peak > 0.f;
    }));
    // Cleared before `mutex` is taken, since a callback still running needs that mutex to finish.
    source.SetSampleCallback(nullptr);
    // The callback is done with: its captures may go now.
    std::lock_guard lock(mutex);
    EXPECT_EQ(channels, 2);
    EXPECT_FLOAT_EQ(peak, 0.3f);
    EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(AudioDeviceTest, LowPassReachesTheSamplesTheMixerRenders) {
    std::mutex mutex;
    std::vector<float> seen;
    source.SetSampleCallback([&](std::span<float> block, int) {
        std::lock_guard lock(mutex);
        seen.insert(seen.end(), block.begin(), block.end());
    });
    source.SetLowPass({.enabled = true, .cutoffHz = 800.f, .resonanceQ = 0.7071f});
    source.SetLoop(true);
    source.Play(AudioClip::FromSamples("high", audiotest::StereoSine(5000.f, 4800)));
    // Counted in floats: 16384 of them are 8192 stereo frames.
    constexpr std::size_t kEnough = std::size_t{2} * 8192;
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(mutex);
        return seen.size() >= kEnough;
    }));
    source.SetSampleCallback(nullptr);
    // Skips the first half, where the filter is still settling. `seen` is read without the lock
    // because the callback has been removed.
    const std::span<const float> settled = std::span(seen).subspan(seen.size() / 2);
    // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354; at most a twentieth of
    // that, about 0.018, may remain.
    EXPECT_LT(audiotest::Rms(settled), 0.05f * 0.5f / std::numbers::sqrt2_v<float>);
}

TEST(AudioSystemTest, SilentOutputSaysSoOnceAndMovesOnTheEngineClock) {
    testsupport::LogCapture log;
    AudioSystem audio(AudioSettings{.silent = true});
    EXPECT_TRUE(audio.IsSilent());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, base::LogLevel::Info);
    // Steps of 1/3 ms lose no frames to rounding.
    for (int i = 0; i < 3000; ++i) {
        // Every third step gets one tick more to make up for the integer division: 1000 ticks per
        // millisecond would give 334 + 333 + 333. The 3000 steps then add up to one second, and
        // the frame count must match exactly.
        audio.Step(base::kTicksPerMillisecond / 3 + (i % 3 == 0 ? 1 : 0));
    }
    EXPECT_EQ(audio.MixedFrames(), AudioSystem::kSampleRate);
}

TEST(AudioSystemTest, MissingDeviceIsOneInfoLineNotAnError) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied, because changing the variable may invalidate the pointer getenv returned.
    const std::string saved = previous != nullptr ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testsupport::LogCapture log;
    {
        AudioSystem audio;
        EXPECT_TRUE(audio.IsSilent());
        AudioSource source(audio);
        source.PlayOneShot(ConstantClip(0.1f, 0.01f));
        // The clip lasts 10 ms: after 5 ms it still plays, and 6 ms more take it past its end.
        audio.Step(5 * kMs);
        EXPECT_TRUE(source.IsPlaying());
        audio.Step(6 * kMs);
        EXPECT_FALSE(source.IsPlaying());
    }
    // Puts back the old value, or removes the variable if it was not set, so later tests see the
    // same environment.
    previous != nullptr ? setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
    // Read after the inner scope, so messages from playing and from shutting down would be counted
    // too.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, base::LogLevel::Info);
    EXPECT_TRUE(log.Contains("silently"));
}

TEST(AudioSystemTest, OnlyOneSystemHoldsTheDevice) {
    AudioSystem first;
    if (first.IsSilent()) {
        GTEST_SKIP() << "no device here";
    }
    testsupport::LogCapture log;
    AudioSystem second;
    EXPECT_TRUE(second.IsSilent());
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "already open"));
    AudioSource source(second);
    source.PlayOneShot(ConstantClip(0.1f, 0.01f));
    // The second system moves on its own steps, so 20 ms ends the 10 ms clip with no waiting.
    second.Step(20 * kMs);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSystemTest, SourceOutlivingItsSystemKeepsItsState) {
    auto audio = std::make_unique<AudioSystem>();
    AudioSource source(*audio);
    source.SetLoop(true);
    source.Play(ConstantClip(0.1f, 0.05f));
    // From here the source must answer from its own state, as the system it was built on is gone.
    audio.reset();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    source.PlayOneShot(ConstantClip(0.1f, 0.05f));
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
