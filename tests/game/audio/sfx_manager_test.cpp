/*
 * Drives the sound manager inside a simulated scene and reads the results from its audio sources,
 * its fade factors and the log. Tests push and remove control requests, step the clock in small
 * frames, and compare the music source's clip, volume and position with what the remaining
 * requests call for. The fixture leaves the manager unstarted, so a test can first change the
 * saved settings or the built-in clips and then call Start.
 */
#include "game/audio/sfx_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_clip_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/testing/driver.h"
#include "game/save/save_manager.h"
#include "support/log_capture.h"

namespace {

using Tolvo::AudioChannel;
using Tolvo::SaveManager;
using Tolvo::SFXAssetTable;
using Tolvo::SFXManager;

// Two pieces of music and a few effects, on clips the program carries.
SFXAssetTable TestTable() {
    // The name click appears twice to provoke the duplicate warning. bgm_b plays the file
    // sfx_toast, so a check for that file further down means that bgm_b is on.
    return SFXAssetTable{.defaultLooperMusic = "bgm_a",
                         .clips = {{"click", {"sfx_btn_common"}},
                                   {"coin", {"sfx_coin", "sfx_toast"}},
                                   {"loop", {"sfx_ui_switch"}},
                                   {"click", {"sfx_error"}}},
                         .bgms = {{"bgm_a", {"bgm_main"}}, {"bgm_b", {"sfx_toast"}}}};
}

class SFXManagerTest : public testing::Test {
protected:
    void SetUp() override {
        auto& scene = driver.GetScene();
        save = &scene.CreateNode("save").AddComponent<SaveManager>();
        sfx = &scene.CreateNode("sfx").AddComponent<SFXManager>();
        sfx->SetAssetTable(TestTable());
    }
    // The order matters: clip lookups answer null until PostInit has run.
    void Start() {
        sfx->Init();
        sfx->PostInit();
    }
    engine::AudioClipPtr Clip(std::string_view file) {
        return driver.GetScene().Clips().Load(file);
    }
    engine::AudioSource& Music() { return sfx->BgmPlayer(); }
    // Compares clip pointers, so it relies on the loader giving the same clip for the same file.
    bool Playing(std::string_view file) {
        return Music().IsPlaying() && Music().Clip() == Clip(file);
    }
    void Run(double seconds) { driver.Run(seconds, 1.0 / 60); }
    // A: the music b at once, without ducking.
    void PlayB() {
        sfx->PushControlRequest("A", "bgm_b", 0, 1, 0);
        Run(0.1);
        ASSERT_TRUE(Playing("sfx_toast"));
    }

    // Holding the sound device leaves the scene's output silent, so voices move with its steps.
    engine::AudioSystem deviceHolder;
    // Declared after the device holder, so the device is already taken when the scene is built and
    // is released only after the scene is gone.
    engine::testing::Driver driver;
    // Both components sit on nodes of the driver's scene; these pointers only borrow them.
    SaveManager* save = nullptr;
    SFXManager* sfx = nullptr;
};

TEST_F(SFXManagerTest, WithNoRequestTheDefaultFadesInAndTheDuckReturnsOnUnscaledTime) {
    Start();
    sfx->RefreshCurrentBgm();
    driver.Step();
    // From silence the clip starts at once and fades in over half the fade.
    EXPECT_TRUE(Playing("bgm_main"));
    EXPECT_EQ(sfx->CurrentBGMName(), "bgm_a");
    EXPECT_LT(sfx->BgmTransitFactor(), 0.1f);
    Run(0.5);
    EXPECT_FLOAT_EQ(sfx->BgmTransitFactor(), 1.f);
    EXPECT_FALSE(sfx->IsBgmTransitioning());

    // With the time scale at 0 scaled time stands still, so a duck that still ends after 0.5 s
    // must run on unscaled time.
    driver.GetScene().SetTimeScale(0);
    sfx->PushControlRequest("screen", std::nullopt, 1, 0.25f, 0.5f);
    Run(0.6);
    EXPECT_FLOAT_EQ(sfx->BgmDuckFactor(), 0.25f);
    // The source's volume is the product of the factors: settings 1, transition 1, duck 0.25.
    EXPECT_FLOAT_EQ(Music().Volume(), 0.25f);
    sfx->RemoveControlRequest("screen");
    // The way back is still under way after 0.25 s and over after 0.55 s, in line with the 0.5 s
    // the withdrawn request carried.
    Run(0.25);
    EXPECT_GT(sfx->BgmDuckFactor(), 0.25f);
    EXPECT_LT(sfx->BgmDuckFactor(), 1.f);
    Run(0.3);
    EXPECT_FLOAT_EQ(sfx->BgmDuckFactor(), 1.f);
    EXPECT_TRUE(Playing("bgm_main"));
}

// Two requests can share the control: the pop-up names no music, so it sets the duck to 0.3 while
// the older request A goes on choosing the track.
TEST_F(SFXManagerTest, NewestRequestDucksAndNewestNamedOneChoosesTheMusic) {
    Start();
    PlayB();
    sfx->PushControlRequest("pop-up", std::nullopt, 1, 0.3f, 0);
    EXPECT_FLOAT_EQ(sfx->BgmDuckFactor(), 0.3f);
    Run(0.1);
    EXPECT_TRUE(Playing("sfx_toast"));
    // Without a request that names music, the default comes back.
    sfx->RemoveControlRequest("A");
    Run(1.1);
    EXPECT_TRUE(Playing("bgm_main"));
    EXPECT_FLOAT_EQ(sfx->BgmDuckFactor(), 0.3f);
}

TEST_F(SFXManagerTest, EmptyNameStopsTheMusicUntilItIsWithdrawn) {
    Start();
    PlayB();
    // An empty name asks for silence, unlike a missing name, which leaves the choice to others.
    // The fade takes 0.4 s: after 0.2 s the factor is near 0.5 and the clip still plays, after
    // 0.45 s it has stopped and the factor is back at 1 for the next track.
    sfx->PushControlRequest("quiet", "", 0.4f, 1, 0);
    Run(0.2);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_LT(sfx->BgmTransitFactor(), 0.6f);
    Run(0.25);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(sfx->BgmTransitFactor(), 1.f);
    sfx->RemoveControlRequest("quiet");
    Run(0.1);
    EXPECT_TRUE(Playing("sfx_toast"));
}

TEST_F(SFXManagerTest, SilenceAskedInTheFrameOfACrossFadeFromSilenceStaysSilent) {
    Start();
    sfx->PushControlRequest("A", "bgm_b", 1, 1, 0);
    // Pushed before any frame has run, so it must replace the start of bgm_b just asked for. The
    // 1.2 s that follow outlast both fades and would reveal a leftover one.
    sfx->PushControlRequest("quiet", "", 1, 1, 0);
    Run(1.2);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SFXManagerTest, OwnersAreObjectsByIdentityOrNamesByText) {
    Start();
    const int screen = 0;
    const std::string key = "game_bgm_key";
    // The owner is the address of the variable; its value plays no part.
    sfx->PushControlRequest(&screen, "bgm_b", 0, 0.5f, 0);
    sfx->PushControlRequest(key, "bgm_a", 0, 1, 0);
    sfx->PushControlRequest(&screen, std::nullopt, 0, 0.7f, 0);
    // Built at run time so that it can match the earlier key by its text but not by its address.
    // Four pushes from two owners leave two requests, since a new push replaces the owner's
    // earlier one.
    sfx->PushControlRequest(std::string("game_") + "bgm_key", "bgm_b", 0, 1, 0);
    ASSERT_EQ(sfx->Requests().size(), 2u);
    EXPECT_EQ(sfx->Requests().back().bgmName, "bgm_b");
    EXPECT_EQ(sfx->Requests().front().duckVolume, 0.7f);
    // An object key never matches a name key.
    sfx->RemoveControlRequest(static_cast<const void*>(key.c_str()));
    EXPECT_EQ(sfx->Requests().size(), 2u);
}

TEST_F(SFXManagerTest, RemovingAnOwnerWithoutARequestEvaluatesNothing) {
    Start();
    ASSERT_FALSE(Music().IsPlaying());
    sfx->RemoveControlRequest("nobody");
    Run(1.2);
    EXPECT_FALSE(Music().IsPlaying());  // an evaluation would have started the default
}

TEST_F(SFXManagerTest, MusicAlreadyPlayingIsNotRestarted) {
    Start();
    PlayB();
    Run(0.5);
    const double before = Music().Time();
    // The 2 s fade is ignored because the wanted track is already on; its position moves on
    // instead of starting over.
    sfx->PushControlRequest("B", "bgm_b", 2, 1, 0);
    EXPECT_FALSE(sfx->IsBgmTransitioning());
    Run(0.1);
    EXPECT_GT(Music().Time(), before);
}

TEST_F(SFXManagerTest, AskingForTheMusicStillPlayingCancelsTheCrossFade) {
    Start();
    PlayB();
    sfx->PushControlRequest("B", "bgm_a", 2, 1, 0);
    Run(0.5);
    EXPECT_TRUE(sfx->IsBgmTransitioning());
    EXPECT_LT(sfx->BgmTransitFactor(), 0.75f);
    const double before = Music().Time();
    // With B gone the wanted track is the one still fading out. The factor jumps back to 1 within
    // the call, with no fade in, and the clip keeps its position.
    sfx->RemoveControlRequest("B");
    EXPECT_FALSE(sfx->IsBgmTransitioning());
    EXPECT_FLOAT_EQ(sfx->BgmTransitFactor(), 1.f);
    EXPECT_FLOAT_EQ(Music().Volume(), 1.f);
    Run(0.1);
    EXPECT_GT(Music().Time(), before);
    // Longer than the cancelled fade, so a switch still pending would show.
    Run(2);
    EXPECT_TRUE(Playing("sfx_toast"));
}

TEST_F(SFXManagerTest, ShortDucksJumpAndDuckVolumesStayWithinOne) {
    Start();
    // The last column is the duck factor expected right after the push, before any frame. Very
    // short fades jump, and targets are held to 0..1: 1.7 gives 1 and -2 gives 0.
    struct Case {
        float volume, seconds, immediate;
    };
    for (const Case c : {Case{0.4f, 0.05f, 0.4f}, Case{1.7f, 0.f, 1.f}, Case{-2.f, 0.01f, 0.f}}) {
        sfx->PushControlRequest("A", std::nullopt, 0, c.volume, c.seconds);
        EXPECT_FLOAT_EQ(sfx->BgmDuckFactor(), c.immediate) << c.volume;
    }
    // A fade of 0.2 s is long enough to be run in steps. It starts from the 0 the last case left
    // behind, so nothing has changed yet at this point.
    sfx->PushControlRequest("A", std::nullopt, 0, 0.5f, 0.2f);
    EXPECT_FLOAT_EQ(sfx->BgmDuckFactor(), 0.f);
    Run(0.25);
    EXPECT_FLOAT_EQ(sfx->BgmDuckFactor(), 0.5f);
}

TEST_F(SFXManagerTest, VolumesComeFromTheSettingsAndAreClampedWhenWritten) {
    save->Setting() = {.bgm_volume = 0.5f, .sfx_volume = 0.25f, .vibrate_enable = false};
    Start();
    EXPECT_FLOAT_EQ(sfx->BgmGlobalFactor(), 0.5f);
    EXPECT_FLOAT_EQ(sfx->SfxGlobalFactor(), 0.25f);
    EXPECT_FALSE(sfx->VibrateOn());
    PlayB();
    EXPECT_FLOAT_EQ(Music().Volume(), 0.5f);

    sfx->SetVibrateOn(true);
    // Setters clamp the value, store it in the save and apply it to the playing music in the same
    // call: 1.7 becomes 1 without a frame in between.
    sfx->SetGlobalVolumeBGM(1.7f);
    EXPECT_FLOAT_EQ(save->Setting().bgm_volume, 1.f);
    EXPECT_TRUE(save->Setting().vibrate_enable);
    EXPECT_FLOAT_EQ(Music().Volume(), 1.f);
    sfx->SetGlobalVolumeSFX(-1);
    EXPECT_FLOAT_EQ(save->Setting().sfx_volume, 0.f);
    EXPECT_FLOAT_EQ(sfx->SfxGlobalFactor(), 0.f);
}

TEST_F(SFXManagerTest, ALoopKeepsPlayingUntouchedWhenAskedForAgain) {
    Start();
    sfx->PlayLoopingClip("loop", 0.5f);
    engine::AudioSource& looper = sfx->SfxLooper();
    EXPECT_TRUE(looper.IsPlaying());
    EXPECT_TRUE(looper.Loop());
    EXPECT_FLOAT_EQ(looper.Volume(), 0.5f);
    Run(0.1);
    const double before = looper.Time();
    sfx->SetGlobalVolumeSFX(0.2f);
    // Asking for the running loop again changes nothing, not even the volume: it stays at 0.5
    // despite the new global 0.2. Only a stop and a fresh start take the new values, 1 times 0.2.
    sfx->PlayLoopingClip("loop", 1.f);
    EXPECT_FLOAT_EQ(looper.Volume(), 0.5f);
    EXPECT_GE(looper.Time(), before);
    sfx->StopLoopingClip();
    EXPECT_FALSE(looper.IsPlaying());
    sfx->PlayLoopingClip("loop", 1.f);
    EXPECT_FLOAT_EQ(looper.Volume(), 0.2f);
}

TEST_F(SFXManagerTest, ClearingWithAStopFadesOutKeepsTheDuckAndALaterPushStartsAgain) {
    Start();
    PlayB();
    sfx->PushControlRequest("pop-up", std::nullopt, 1, 0.25f, 0);
    // The stop fades over 0.5 s, so the music is still heard at 0.3 s and gone at 0.6 s. The duck
    // stays at 0.25 although the request that set it is cleared.
    sfx->ClearAllControlRequests(true, 0.5f);
    EXPECT_TRUE(sfx->Requests().empty());
    Run(0.3);
    EXPECT_TRUE(Music().IsPlaying());
    Run(0.3);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(sfx->BgmDuckFactor(), 0.25f);
    EXPECT_FLOAT_EQ(sfx->BgmTransitFactor(), 1.f);
    sfx->PushControlRequest("game_bgm_key", "bgm_a", 1.5f, 1, 0.5f);
    Run(0.1);
    EXPECT_TRUE(Playing("bgm_main"));
}

TEST_F(SFXManagerTest, UnknownMusicIsLoggedAndTheCurrentKeepsPlaying) {
    Start();
    PlayB();
    testsupport::LogCapture log;
    sfx->PushControlRequest("B", "bgm_missing", 1, 1, 0);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "Audio: no bgm found: bgm_missing"));
    Run(1.1);
    EXPECT_TRUE(Playing("sfx_toast"));
}

TEST_F(SFXManagerTest, EffectsOverlapResolveBuiltInsFirstAndNeedAnEnabledSource) {
    // Set before Start, so the built-in click on sfx_coin wins over both click entries of the
    // table.
    sfx->SetBuiltinClips({{"click", {"sfx_coin"}}, {"", {"sfx_error"}}});
    EXPECT_EQ(sfx->GetSFXClip("click"), nullptr);  // no lookups before PostInit
    testsupport::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning,
                             "[SFXManager] Duplicate audio entry name found: click"));
    EXPECT_EQ(sfx->GetSFXClip("click"), Clip("sfx_coin"));

    sfx->PlayClip("click", 1.f);
    sfx->PlayClip("coin", 2.4f, true);
    EXPECT_EQ(sfx->SfxPlayer().PlayingVoices(), 2);
    // Cleared so that the silence of the next two calls can be checked: an unknown and an empty
    // name add no voice and log nothing.
    log.Clear();
    sfx->PlayClip("nothing");
    sfx->PlayClip("");
    EXPECT_EQ(sfx->SfxPlayer().PlayingVoices(), 2);
    EXPECT_TRUE(log.Lines().empty());

    // Switching the node off ends the two voices already playing, and a clip asked for afterwards
    // adds none.
    sfx->GetNode().SetActive(false);
    sfx->PlayClip("click");
    EXPECT_EQ(sfx->SfxPlayer().PlayingVoices(), 0);
}

TEST_F(SFXManagerTest, MuffleAndPanFadeOnUnscaledTimeWithoutStoppingACrossFade) {
    Start();
    PlayB();
    driver.GetScene().SetTimeScale(0);
    sfx->EffectUnderwater(true, 0.3f, AudioChannel::BGM);
    EXPECT_TRUE(Music().LowPass().enabled);
    Run(0.4);
    EXPECT_FLOAT_EQ(Music().LowPass().cutoffHz, 800.f);
    // On the way back the filter has to stay enabled until the cutoff reaches its open value; it
    // is switched off only at the end of the fade.
    sfx->EffectUnderwater(false, 0.2f, AudioChannel::BGM);
    Run(0.1);
    EXPECT_TRUE(Music().LowPass().enabled);
    Run(0.2);
    EXPECT_FLOAT_EQ(Music().LowPass().cutoffHz, SFXManager::kNoFilterCutoffHz);
    EXPECT_FALSE(Music().LowPass().enabled);

    driver.GetScene().SetTimeScale(1);
    sfx->PushControlRequest("B", "bgm_a", 1, 1, 0);
    sfx->EffectSteroPan(true, 0.2f, AudioChannel::BGM);
    // The Voice channel pans the effects player but leaves the looper in the centre.
    sfx->EffectSteroPan(true, 0.2f, AudioChannel::Voice);
    Run(0.3);
    EXPECT_FLOAT_EQ(Music().Pan(), -1.f);
    EXPECT_FLOAT_EQ(sfx->SfxPlayer().Pan(), -1.f);
    EXPECT_FLOAT_EQ(sfx->SfxLooper().Pan(), 0.f);
    // Together with the 0.3 s before, this outlasts the 1 s cross-fade, which must have completed
    // while the pan was running.
    Run(0.8);
    EXPECT_TRUE(Playing("bgm_main"));
    EXPECT_FLOAT_EQ(sfx->BgmTransitFactor(), 1.f);
}

}  // namespace
