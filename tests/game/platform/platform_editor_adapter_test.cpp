/*
 * Checks the editor's platform adapter from two sides: some tests build one on the stack and call
 * it directly, others call StartRecording first and then use the adapter it returns or the static
 * PlatformSDK calls. Callbacks write into locals that are compared right after the call, with no
 * frame stepped between, so the tests also pin that the editor answers before the call returns.
 * The simulated server login is the exception and needs the driver to run time forward. Effects
 * outside the adapter are read back from scene components, captured log lines or engine state.
 */
#include "game/platform/platform_editor_adapter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/restart.h"
#include "engine/device/clipboard.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/online/network_manager.h"
#include "game/platform/data_event_property_pack.h"
#include "platform_fixture.h"
#include "support/log_capture.h"

namespace {

using platform_test::PlatformTest;
using Tolvo::PlatformSDK;

TEST_F(PlatformTest, TheEditorAnswersStartUpAndPreloadAtOnce) {
    Tolvo::PlatformEditorAdapter adapter;
    std::vector<Tolvo::PlatformLaunchMode> modes;
    // Both start-up calls share this callback, so modes keeps the launch modes in call order, and
    // a missing, late or repeated answer fails the final comparison.
    const auto record = [&](const Tolvo::PlatformLaunchContext& c) {
        EXPECT_EQ(c.code, 0);
        EXPECT_EQ(c.msg, "");
        modes.push_back(c.mode);
    };
    {
        testsupport::LogCapture log;
        adapter.Initialize(nullptr, record);
        // A missing profile logs an empty channel id and start-up goes on.
        const auto lines = log.Lines();
        // ends_with demands that nothing follows the colon and space, which is what shows the id
        // is empty; a plain Contains would also accept a line that goes on with an id.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
            return line.text.ends_with("platform editor initialzed: ");
        }));
        EXPECT_FALSE(log.Contains("(no profile)"));
    }
    EXPECT_FALSE(adapter.Tracker()) << "no profile, no tracker";
    adapter.OnPreloadComplete(record);
    EXPECT_EQ(modes,
              (std::vector{Tolvo::PlatformLaunchMode::None, Tolvo::PlatformLaunchMode::PostLoad}));
}

TEST_F(PlatformTest, TheEditorsLoginsSetItsOpenIdAndTheSimulatedOneWaitsHalfASecond) {
    // The adapter is handed neither component, yet Login's effects are read from both: the GM
    // toggle on the game and the open id on the network manager.
    auto& game = driver.GetScene().CreateNode("game").AddComponent<Tolvo::Game>();
    auto& network = driver.GetScene().CreateNode("network").AddComponent<Tolvo::NetworkManager>();
    Tolvo::PlatformEditorAdapter adapter;
    bool loggedIn = false;
    adapter.Login([&](bool ok) { loggedIn = ok; });
    EXPECT_TRUE(loggedIn) << "answered at once";
    EXPECT_TRUE(game.GM_TOGGLE());
    EXPECT_EQ(network.OpenID(), "dummy_editor_openid");

    // Cleared so that the id seen at the end can only come from the simulated login and not from
    // the Login above.
    network.SetOpenID("");
    // SimulateServerLogin is static and returns a routine, so some component has to run it; an
    // empty one is enough.
    struct Host : engine::Component {};
    auto& host = driver.GetScene().CreateNode("host").AddComponent<Host>();
    bool answered = false;
    host.StartRoutine(
        Tolvo::PlatformEditorAdapter::SimulateServerLogin([&](bool ok) { answered = ok; }));
    // 0.45 s stays short of the half second and the further 0.1 s brings the total to 0.55 s,
    // which leaves one 0.05 s step of margin on either side.
    driver.Run(0.45, 0.05);
    EXPECT_FALSE(answered);
    EXPECT_EQ(network.OpenID(), "");
    driver.Run(0.1, 0.05);
    EXPECT_TRUE(answered);
    EXPECT_EQ(network.OpenID(), "dummy_editor_openid");
}

TEST_F(PlatformTest, TheEditorAnswersWithItsFixedValues) {
    Tolvo::PlatformEditorAdapter adapter;
    std::vector<bool> answers;
    const auto record = [&](bool ok) { answers.push_back(ok); };
    adapter.Login(record);
    adapter.RaiseUserAuthorizeView(record);
    adapter.NavigateToScene(Tolvo::EntrySource::Desktop, record);
    adapter.Tournament_Abort(record);
    adapter.Tournament_ReportScore(10, record);
    adapter.Tournament_UpdateScore(10, record);
    adapter.Tournament_CreateChallenge(10, record);
    adapter.SchedulePushNotification({Tolvo::PushNotificationID::ReturnReminder, 1}, record);
    // The two true answers are Login and RaiseUserAuthorizeView; the six calls from
    // NavigateToScene on are refused. Comparing the whole vector also proves that each call
    // answered exactly once.
    EXPECT_EQ(answers, (std::vector{true, true, false, false, false, false, false, false}));

    EXPECT_TRUE(adapter.ShouldAllowStartupPopups());
    EXPECT_TRUE(adapter.IsUserAuthorized());
    EXPECT_FALSE(adapter.CreateNativeButton(nullptr, "club"));
    EXPECT_FALSE(adapter.GetRewardAdID(Tolvo::RewardSenario::ShopRefresh));
    EXPECT_FALSE(adapter.IsFunctionLoaded(Tolvo::PlatformFunctionID::RewardVideoAd));
    EXPECT_FALSE(adapter.IsEnterGameFromSource(Tolvo::EntrySource::Desktop));
    EXPECT_FALSE(adapter.IsFromTournamentInvitation());
    adapter.SetFromTournamentInvitation(true);
    EXPECT_TRUE(adapter.IsFromTournamentInvitation());

    // Starts empty so that a callback that never runs fails the comparison below; the expectation
    // inside the lambda would simply be skipped.
    std::optional<int> clubCode;
    adapter.RequestGameClubData([&](const Tolvo::UserClubDataRsp& rsp) {
        clubCode = rsp.code;
        EXPECT_FALSE(rsp.dataList);
    });
    EXPECT_EQ(clubCode, -5);

    std::string nickname;
    adapter.GetUserProfile([&](bool ok, const std::string& name, const std::string& avatar) {
        EXPECT_TRUE(ok);
        EXPECT_TRUE(avatar.starts_with("data:image/png;base64,"));
        nickname = name;
    });
    EXPECT_EQ(nickname, Tolvo::PlatformEditorAdapter::kPlaceholderNickname);

    const auto device = adapter.GetDeviceInfo();
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->device_summary.starts_with("Editor/"));
}

TEST_F(PlatformTest, ARewardedAdInTheEditorIsGrantedWithoutAdEvents) {
    auto& adapter = StartRecording();
    int adEvents = 0;
    struct Counter {
        int* count;
        void Hear(Tolvo::EventArg) { ++*count; }
    } counter{&adEvents};
    using Tolvo::EventManager;
    EventManager::StartListening(Tolvo::GameEvent::OnAdBegin, &counter, &Counter::Hear);
    EventManager::StartListening(Tolvo::GameEvent::OnAdReturn, &counter, &Counter::Hear);
    testsupport::LogCapture log;
    bool rewarded = false, cancelled = false;
    adapter.PlayRewardAd(
        Tolvo::RewardSenario::TreasureDouble, [&] { rewarded = true; }, [&] { cancelled = true; });
    // The listeners hold a pointer to the local counter, so they must be removed before it goes
    // out of scope.
    EventManager::StopListening(Tolvo::GameEvent::OnAdBegin, &counter, &Counter::Hear);
    EventManager::StopListening(Tolvo::GameEvent::OnAdReturn, &counter, &Counter::Hear);

    EXPECT_TRUE(rewarded);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(adEvents, 0);
    EXPECT_TRUE(log.Contains("[AD] platform sdk skipped in editor: Reward ad: TreasureDouble"));
    // The runtime profile's tracker printed the event.
    EXPECT_TRUE(log.Contains("<color=#F59E0B>ad_rv</color>"));
    EXPECT_TRUE(log.Contains("\"Ad_Senario\": \"TreasureDouble\""));
}

TEST_F(PlatformTest, AProfileOfAnotherHostLeavesTheEditorWithoutATracker) {
    // Capture begins before StartRecording because the lines checked here are logged during
    // start-up.
    testsupport::LogCapture log;
    auto& adapter = StartRecording("PlatformProfile/AndroidBuildProfile");
    EXPECT_FALSE(adapter.Tracker());
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "mProfile is null"));
    EXPECT_TRUE(log.Contains("platform editor initialzed: android"));
}

TEST_F(PlatformTest, ADataEventIsLoggedWithEveryProperty) {
    Tolvo::DataEventPropertyPack pack;
    pack.AddDouble("ratio", 0.25)
        .AddBool("won", false)
        .AddString("stage", "boss")
        .AddInt("level", 12)
        .AddLong("ticks", 1LL << 40)
        .AddFloat("speed", 1.5f)
        .AddString("mode", "idle");
    // Properties come out grouped by type, not in the order added: strings, int, float, bool,
    // long, double. Within a type the order added holds, so stage precedes mode. The long is 2 to
    // the 40th, too large for 32 bits, so a narrowed value would show.
    EXPECT_EQ(Tolvo::DescribeDataEvent(Tolvo::DataEventID::LevelResult, &pack),
              "LevelResult, properties: stage: \"boss\", mode: \"idle\", level: 12, speed: 1.5, "
              "won: False, ticks: 1099511627776, ratio: 0.25");
    Tolvo::DataEventPropertyPack empty;
    EXPECT_EQ(Tolvo::DescribeDataEvent(Tolvo::DataEventID::Share, &empty), "Share");
    EXPECT_EQ(Tolvo::DescribeDataEvent(Tolvo::DataEventID::Share, nullptr), "Share");
}

TEST_F(PlatformTest, ExitQuitsTheSceneAndRestartAsksForANewRun) {
    StartRecording();
    PlatformSDK::Restart();
    // Checked before Exit, since the quit flag must still be unset here to show that a restart
    // does not itself quit the scene.
    EXPECT_TRUE(engine::RestartRequested());
    EXPECT_FALSE(driver.GetScene().QuitRequested());
    // The request is not tied to this test's scene, so it is withdrawn here to keep it from
    // reaching later tests.
    engine::CancelRestart();
    PlatformSDK::Exit();
    EXPECT_TRUE(driver.GetScene().QuitRequested());
}

TEST_F(PlatformTest, TheEditorCopiesToTheSystemClipboard) {
    StartRecording();
    PlatformSDK::CopyClipboard("道号 12345");
    EXPECT_EQ(engine::ClipboardText(), "道号 12345");
}

}  // namespace
