/*
 * Drives the static PlatformSDK facade and checks what reaches the adapter, the caller, the event
 * manager and the save. Without an adapter the facade answers from its own fallbacks; after
 * StartRecording, calls pass through it to a RecordingAdapter whose lists show their content and
 * order. Tests that depend on the sound or save manager first add that component to the driver's
 * scene. The bookkeeping tests at RewardAdBookkeeping also need a save tree and are skipped
 * without one.
 */
#include "game/platform/platform_sdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/audio/sfx_manager.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/platform/data_event_property_pack.h"
#include "game/save/save_manager.h"
#include "platform_fixture.h"
#include "support/log_capture.h"

namespace {

using platform_test::PlatformTest;
using platform_test::SentEvent;
using Tolvo::PlatformSDK;
using Key = Tolvo::Analytics::AnalyticsEventKey;

TEST_F(PlatformTest, WithoutAnAdapterEveryOperationTakesItsFallback) {
    PlatformSDK::SKIP_REWARD_AD = true;  // not consulted without an adapter
    int called = 0;
    // Takes any arguments, so one counter fits callbacks of different signatures.
    const auto count = [&called](auto&&...) { ++called; };
    // With no adapter these requests are dropped without a word to the caller: neither success nor
    // cancel callbacks run. Code that waits for one of them must not rely on an answer here.
    const std::vector<std::function<void()>> silent = {
        [&] { PlatformSDK::Login(count); },
        [&] { PlatformSDK::OnPreloadComplete(count); },
        [&] { PlatformSDK::RaiseUserAuthorizeView(count); },
        [&] { PlatformSDK::GetUserProfile(count); },
        [&] { PlatformSDK::PlayRewardAd(Tolvo::RewardSenario::ShopRefresh, count, count); },
        [&] { PlatformSDK::Share(Tolvo::ShareSource::DailyShare, count); },
        [&] { PlatformSDK::NavigateToScene(Tolvo::EntrySource::Desktop, count); },
        [&] { PlatformSDK::Tournament_Abort(count); },
        [&] { PlatformSDK::Tournament_ReportScore(1, count); },
        [&] { PlatformSDK::Tournament_UpdateScore(1, count); },
        [&] { PlatformSDK::Tournament_CreateChallenge(1, count); },
        [&] { PlatformSDK::RequestGameClubData(count); },
        [&] { PlatformSDK::Exit(); },
        [&] { PlatformSDK::Restart(); },
    };
    for (const auto& call : silent) {
        call();
    }
    EXPECT_EQ(called, 0);
    // Exit was among the calls above and must not have asked the scene to quit.
    EXPECT_FALSE(driver.GetScene().QuitRequested());

    // The optional tells "called with false" from "not called". Unlike the requests above,
    // scheduling a notification does answer its caller.
    std::optional<bool> scheduled;
    PlatformSDK::SchedulePushNotification({}, [&](bool ok) { scheduled = ok; });
    EXPECT_EQ(scheduled, false);
    // Start-up popups stay allowed, while the queries below answer no or nothing.
    EXPECT_TRUE(PlatformSDK::ShouldAllowStartupPopups());
    EXPECT_FALSE(PlatformSDK::DestroyNativeButton(nullptr));
    EXPECT_FALSE(PlatformSDK::IsUserAuthorized());
    EXPECT_FALSE(PlatformSDK::IsEnterGameFromSource(Tolvo::EntrySource::Normal));
    EXPECT_FALSE(PlatformSDK::IsModuleLoaded(Tolvo::PlatformFunctionID::RewardVideoAd));
    EXPECT_FALSE(PlatformSDK::GetDeviceInfo());
    EXPECT_FALSE(PlatformSDK::GetRewardAdID(Tolvo::RewardSenario::ShopRefresh));
    EXPECT_FALSE(PlatformSDK::GetFallbackFont());
}

TEST_F(PlatformTest, ABuildWithoutAnAdapterFailsItsStartUp) {
    testsupport::LogCapture log;
    std::optional<Tolvo::PlatformLaunchContext> launch;
    // A failed start still calls back, so the caller learns of it through the launch context's
    // code and message.
    PlatformSDK::Init([&](const Tolvo::PlatformLaunchContext& context) { launch = context; });
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->code, -1);
    EXPECT_EQ(launch->mode, Tolvo::PlatformLaunchMode::None);
    EXPECT_EQ(launch->msg, "missing_platform_implementation");
    const auto lines = log.Lines();
    // The level and the whole text must match on the same line, not just a part of the text.
    EXPECT_TRUE(std::ranges::any_of(lines, [](const testsupport::LogCapture::Line& line) {
        return line.level == base::LogLevel::Error &&
               line.text == "Fail to locate platform SDK implementation";
    }));
    EXPECT_EQ(PlatformSDK::ID(), Tolvo::PlatformID::None);
}

TEST_F(PlatformTest, StartUpTakesTheChannelFromTheRuntimeProfile) {
    StartRecording();
    // Reset put the channel to "default", so this value shows that the profile was read.
    EXPECT_EQ(Tolvo::NetworkDefine::CHANNEL_ID, "desktop");
    EXPECT_EQ(PlatformSDK::ID(), Tolvo::PlatformID::Editor);
}

TEST_F(PlatformTest, AMissingProfileKeepsTheDefaultChannelAndStillStarts) {
    testsupport::LogCapture log;
    Tolvo::PlatformBuild build = Tolvo::EditorPlatformBuild();
    // Uses the plain editor adapter, with only the profile name changed to one that does not
    // exist.
    build.profileResource = "PlatformProfile/NoSuchProfile";
    PlatformSDK::SetBuild(std::move(build));
    std::optional<Tolvo::PlatformLaunchContext> launch;
    PlatformSDK::Init([&](const Tolvo::PlatformLaunchContext& context) { launch = context; });

    EXPECT_EQ(Tolvo::NetworkDefine::CHANNEL_ID, "default");
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "RuntimeProfile not found"));
    ASSERT_TRUE(launch);
    // A missing profile is logged but is no launch failure: the code is 0, not the -1 of a build
    // without an adapter.
    EXPECT_EQ(launch->code, 0);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "mProfile is null"));
    // Analytics then only log that they started.
    log.Clear();
    PlatformSDK::AnalyticsUserUpdate(nullptr);
    EXPECT_TRUE(log.Contains("[Editor][Analytics] start user update"));
    EXPECT_FALSE(log.Contains("[EditorDebugTracker]"));
}

TEST_F(PlatformTest, TheDeveloperSwitchGrantsAtOnceAndCountsNothing) {
    auto& adapter = StartRecording();
    // Set after StartRecording, because Init clears the switch.
    PlatformSDK::SKIP_REWARD_AD = true;
    bool rewarded = false;
    PlatformSDK::PlayRewardAd(Tolvo::RewardSenario::DailyGetCoin, [&] { rewarded = true; });
    EXPECT_TRUE(rewarded);
    // The reward was granted without the adapter: it saw neither the ad request nor an analytics
    // event.
    EXPECT_TRUE(adapter.events.empty());
    EXPECT_TRUE(adapter.calls.empty());
    // Start-up switches it off again.
    PlatformSDK::Init({});
    EXPECT_FALSE(PlatformSDK::SKIP_REWARD_AD);
}

TEST_F(PlatformTest, ARequestIsReportedBeforeTheAdapterShowsIt) {
    auto& adapter = StartRecording();
    bool rewarded = false;
    PlatformSDK::PlayRewardAd(
        Tolvo::RewardSenario::ShopRefresh, [&] { rewarded = true; }, {}, 7);
    EXPECT_TRUE(rewarded);
    // Without a save tree nothing is counted and the first-request event waits.
    const std::vector<SentEvent> expected = {{Key::Ad_RV, "Requested", "商店刷新"},
                                             {Key::Ad_RV, "Complete", "ShopRefresh"}};
    // Comparing whole lists also rules out extra events and a changed order. The same scenario is
    // spelled in two ways: the request carries a Chinese label, the completion the enumerator's
    // name.
    EXPECT_EQ(adapter.events, expected);
    EXPECT_EQ(adapter.calls, std::vector<std::string>{"PlayRewardAd ShopRefresh"});
}

// Needs the save store's tree; skipped while the store cannot make one.
class RewardAdBookkeeping : public PlatformTest {
protected:
    // The base SetUp comes first, so the facade is reset before the save manager exists.
    // GTEST_SKIP in SetUp also keeps the test body from running, which is what lets Record()
    // dereference the tree unchecked.
    void SetUp() override {
        PlatformTest::SetUp();
        saves = &driver.GetScene().CreateNode("saves").AddComponent<Tolvo::SaveManager>();
        saves->Init();
        if (!saves->Data()) {
            GTEST_SKIP() << "the save store makes no tree yet";
        }
    }
    Tolvo::PlatformSave& Record() { return *saves->Data()->platform; }

    // Not owned: the component belongs to its node in the driver's scene.
    Tolvo::SaveManager* saves = nullptr;
};

TEST_F(RewardAdBookkeeping, TheFirstRequestOfASaveIsReportedOnce) {
    auto& adapter = StartRecording();
    PlatformSDK::PlayRewardAd(Tolvo::RewardSenario::OfflineReward, {});
    PlatformSDK::PlayRewardAd(Tolvo::RewardSenario::OfflineReward, {});
    std::vector<Key> keys;
    for (const auto& event : adapter.events) {
        // Completed ads add events of their own, so only the requests are kept.
        if (event.action == "Requested") {
            keys.push_back(event.key);
            EXPECT_EQ(event.senario, "离线奖励");
        }
    }
    // The first request gives Ad_RV and then Ad_RV_First, the second only Ad_RV. The counter below
    // still rises for both.
    EXPECT_EQ(keys, (std::vector<Key>{Key::Ad_RV, Key::Ad_RV_First, Key::Ad_RV}));
    EXPECT_TRUE(Record().has_trigger_rv_ad);
    EXPECT_EQ(Record().total_watch_rv_ad, 2);
    EXPECT_FALSE(saves->IsDirty());  // written at once
}

TEST_F(RewardAdBookkeeping, TheHundredthRequestUnlocksItsAchievement) {
    auto& adapter = StartRecording();
    // Marks the first request as already made, so that step plays no part here.
    Record().has_trigger_rv_ad = true;
    // From 98 the three requests bring the counter to 99, 100 and 101. A single achievement entry
    // at the end shows that it comes neither early nor a second time.
    Record().total_watch_rv_ad = 98;
    PlatformSDK::PlayRewardAd(Tolvo::RewardSenario::ShopRefresh, {});
    EXPECT_EQ(Record().total_watch_rv_ad, 99);
    EXPECT_TRUE(adapter.achievements.empty());
    PlatformSDK::PlayRewardAd(Tolvo::RewardSenario::ShopRefresh, {});
    PlatformSDK::PlayRewardAd(Tolvo::RewardSenario::ShopRefresh, {});
    EXPECT_EQ(Record().total_watch_rv_ad, 101);
    EXPECT_EQ(adapter.achievements, std::vector{Tolvo::AchievementID::RVAD_Count_100});
    EXPECT_TRUE(saves->IsAchievementUnlocked(Tolvo::AchievementID::RVAD_Count_100));
}

TEST_F(RewardAdBookkeeping, TheDeveloperSwitchLeavesTheCounterAlone) {
    StartRecording();
    PlatformSDK::SKIP_REWARD_AD = true;
    PlatformSDK::PlayRewardAd(Tolvo::RewardSenario::ShopRefresh, {});
    EXPECT_FALSE(Record().has_trigger_rv_ad);
    EXPECT_EQ(Record().total_watch_rv_ad, 0);
}

// Collects the focus values that get past the facade's filter, in the order they arrive.
struct FocusRecorder {
    std::vector<bool> heard;
    void Hear(Tolvo::EventArg arg) {
        if (auto* payload = arg.As<Tolvo::EvtArg_AppSwitchEnd>()) {
            heard.push_back(payload->focus);
        }
    }
};

TEST_F(PlatformTest, ARepeatedFocusStateWithinASecondIsDropped) {
    StartRecording();
    FocusRecorder recorder;
    Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnAppSwitchEnd, &recorder,
                                        &FocusRecorder::Hear);
    // (real time, focus) as the scene root reports them.
    const std::vector<std::pair<double, bool>> notices = {{0.0, false}, {0.5, false}, {0.6, true},
                                                          {1.7, true},  {2.2, true},  {2.71, true}};
    // The notice times are relative to this moment, not to the scene's own zero.
    double now = driver.GetScene().RealTime();
    testsupport::LogCapture log;
    // Traced: 0.0 is heard as the first; 0.5 repeats false after half a second and is dropped; 0.6
    // changes the state and is heard despite the short gap; 1.7 repeats true after 1.1 s and is
    // heard; 2.2 is dropped; 2.71 comes 1.01 s after 1.7 and is heard.
    for (const auto& [at, focus] : notices) {
        // Steps by what is left until the notice's time rather than by the gap between two
        // notices, so rounding does not add up.
        driver.Step(at - (driver.GetScene().RealTime() - now));
        PlatformSDK::NotifyAppSwitchEnd(focus, "test");
    }
    // Every notice is logged, dropped or not.
    std::vector<std::string> said;
    for (const auto& line : log.Lines()) {
        // The spelling is that of the logged text and has to match it.
        if (line.text.starts_with("Trgger switch end.")) {
            said.push_back(line.text);
        }
    }
    EXPECT_EQ(said.size(), notices.size());
    EXPECT_EQ(said.front(), "Trgger switch end. focus:False, msg:test");
    // The event manager was given the recorder's address, so it must let go before the recorder
    // leaves scope.
    Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnAppSwitchEnd, &recorder,
                                       &FocusRecorder::Hear);
    // A dropped notice does not move the window: 2.71 s is measured from 1.7 s.
    EXPECT_EQ(recorder.heard, (std::vector<bool>{false, true, true, true}));
}

TEST_F(PlatformTest, AShareIsReportedBeforeTheCallerHearsOfIt) {
    auto& adapter = StartRecording();
    // The callback writes into the adapter's own list, which puts the report and the callback in
    // one sequence.
    PlatformSDK::Share(Tolvo::ShareSource::DailyShare, [&] { adapter.calls.push_back("shared"); });
    EXPECT_EQ(adapter.calls,
              (std::vector<std::string>{
                  "ReportEvent Share, properties: share_senario: \"DailyShare\"", "shared"}));
}

TEST_F(PlatformTest, VibrationFollowsThePlayersSetting) {
    auto& adapter = StartRecording();
    PlatformSDK::Vibrate("light", true);  // no sound manager: passed on
    auto& sound = driver.GetScene().CreateNode("sound").AddComponent<Tolvo::SFXManager>();
    sound.SetVibrateOn(false);
    PlatformSDK::Vibrate("light", true);
    sound.SetVibrateOn(true);
    PlatformSDK::Vibrate("light", true);
    // Three requests leave two entries: the one made while the setting is off never reaches the
    // adapter.
    EXPECT_EQ(adapter.calls, (std::vector<std::string>{"Vibrate", "Vibrate"}));
}

}  // namespace
