// The roads through start-up: a failed platform, a failed login, the preload road and the start
// without login, each driven through Game's one entry point.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/online/cloud/cloud_sync_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/panels.h"
#include "support/log_capture.h"

namespace {

using Tolvo::GameState;
using Tolvo::PlatformLaunchContext;
using Tolvo::PlatformLaunchMode;

// The desktop adapter with a start-up answer and a login answer of the test's choosing.
struct Host {
    // Zero with Full is the answer of a platform that starts well, so a test changes only the
    // field it is about. It has to do so before the driver runs, because the adapter reads these
    // fields when it is called.
    int code = 0;
    PlatformLaunchMode mode = PlatformLaunchMode::Full;
    bool loginSucceeds = true;
    int logins = 0;
};

// Replaces only initialization and login; the rest comes from the desktop adapter. It keeps a
// reference to the fixture's Host, which must therefore outlive it.
class ScriptedAdapter : public Tolvo::PlatformEditorAdapter {
public:
    explicit ScriptedAdapter(Host& host) : mHost(host) {}
    void Initialize(Tolvo::BuildProfileRef, Tolvo::LaunchCallback callback) override {
        // Answers inside the call, with the message that the failed-platform test looks for in the
        // log.
        callback(PlatformLaunchContext(mHost.code, mHost.mode, "scripted"));
    }
    void Login(Tolvo::BoolCallback callback) override {
        // Counted before the answer is given, so a failed login counts as well.
        ++mHost.logins;
        callback(mHost.loginSucceeds);  // at once: before the foundations have run
    }

private:
    Host& mHost;
};

// The game pointer owns nothing: the component lives in the driver's scene. Members are destroyed
// in reverse order, so host is still there while the driver and its scene go down.
struct StartPaths : testing::Test {
    Host host;
    engine::testing::Driver driver;
    Tolvo::Game* game = nullptr;

    void UseScriptedPlatform() {
        Tolvo::PlatformBuild build;
        build.id = Tolvo::PlatformID::Editor;
        // The factory captures the fixture, so each adapter it makes reads the same host and adds
        // to the same login count.
        build.makeAdapter = [this] { return std::make_unique<ScriptedAdapter>(host); };
        Tolvo::PlatformSDK::SetBuild(std::move(build));
    }
    // Installs the scripted platform before the scene is built. The two seconds are enough for the
    // half-second wait of a start that skips the cloud, so a good start has reached Playing on
    // return.
    void Start(Tolvo::GameSceneOptions options = {.skipCloud = true}) {
        UseScriptedPlatform();
        game = &Tolvo::BuildGameScene(driver.GetScene(), options);
        driver.Run(2.0);
    }
    // Runs before the fixture's members are destroyed, while the host that the factory and adapter
    // refer to still exists.
    void TearDown() override { Tolvo::PlatformSDK::Shutdown(); }
};

TEST_F(StartPaths, AFailedPlatformStopsBehindTheLoadingView) {
    host.code = 7;
    testsupport::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "Platform init fails: scripted"));
    EXPECT_EQ(game->CurrentGameState(), GameState::Prepare);
    EXPECT_FALSE(game->FoundationsReady());
    EXPECT_NE(driver.Find("loadingView"), nullptr);
    // No login was tried, so the start stopped at the platform's answer and not later.
    EXPECT_EQ(host.logins, 0);
}

TEST_F(StartPaths, AFailedLoginShowsTheBlockingErrorAndEntersNothing) {
    host.loginSucceeds = false;
    testsupport::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "[Game] Platform Login Failed"));
    EXPECT_EQ(game->CurrentGameState(), GameState::Prepare);
    EXPECT_TRUE(game->FoundationsReady());  // the save and tables stand; no manager started
    EXPECT_NE(driver.Find("juhua"), nullptr);
}

// The line of the first log entry that holds the fragment; the number of lines when none does.
std::size_t LineOf(const testsupport::LogCapture& log, const std::string& fragment) {
    const auto lines = log.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.find(fragment) != std::string::npos) {
            return i;
        }
    }
    // Returning the size lets a caller test for a hit with a plain less-than against the number of
    // lines.
    return lines.size();
}

TEST_F(StartPaths, ALoginAnsweredAtOnceIsActedOnAfterTheFoundations) {
    testsupport::LogCapture log;
    Start();
    const std::size_t foundationsDone = LineOf(log, "NetworkingStart-LocalInit parallel init done");
    const std::size_t loginActedOn = LineOf(log, "[Game] Platform login success");
    // Both lines must be present before their order means anything. With ten lines, the
    // foundations at 4 and no login line, LineOf gives 10 for the login, and 4 < 10 would pass.
    ASSERT_LT(foundationsDone, log.Lines().size());
    ASSERT_LT(loginActedOn, log.Lines().size());
    EXPECT_LT(foundationsDone, loginActedOn);
    EXPECT_EQ(game->CurrentGameState(), GameState::Playing);
    auto* save = Tolvo::SaveManager::Instance();
    ASSERT_NE(save->Data(), nullptr);
    EXPECT_EQ(save->Data()->total_login_days, 1);  // entry ran on a loaded save
}

TEST_F(StartPaths, ACloudStartWithoutASaveStoreStopsBehindTheBlockingError) {
    // A scene of the overlay and Game alone: nothing holds the save.
    UseScriptedPlatform();
    Tolvo::RegisterGamePanels();
    auto& scene = driver.GetScene();
    scene.CreateNode("UIManager").AddComponent<Tolvo::UIManager>();
    game = &scene.CreateNode("Game").AddComponent<Tolvo::Game>();
    // This scene is put together by hand, so the option is set on the component itself, before the
    // first frame runs.
    game->SKIP_CLOUD = false;
    testsupport::LogCapture log;
    driver.Run(2.0);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "[Game] SaveManager instance missing"));
    // The login went through, so what keeps the state at Prepare is the absent save.
    EXPECT_TRUE(log.Contains("[Game] Platform login success"));
    EXPECT_EQ(game->CurrentGameState(), GameState::Prepare);
    EXPECT_NE(driver.Find("juhua"), nullptr);
}

TEST_F(StartPaths, ByDefaultTheCloudIsAskedBeforeEntryAndAFailedAskEntersOnTheLocalSave) {
    testsupport::LogCapture log;
    // Plain options in place of the fixture's default, which skips the cloud.
    Start(Tolvo::GameSceneOptions{});
    EXPECT_TRUE(log.Contains("[CloudSync] Bootstrap start. confirmOverride: false"));
    EXPECT_TRUE(Tolvo::CloudSyncManager::Instance()->HasInitialized());
    EXPECT_EQ(game->CurrentGameState(), GameState::Playing);
}

TEST_F(StartPaths, SkippingTheCloudWaitsHalfASecondAtFullProgressAndNeverStartsIt) {
    // Start() is not used here, as its two seconds would run past the wait that this test has to
    // look into.
    UseScriptedPlatform();
    game = &Tolvo::BuildGameScene(driver.GetScene(), {.skipCloud = true});
    // 0.3 s lies inside the half-second wait; the further second below brings the total to 1.3 s,
    // well past it.
    driver.Run(0.3);
    EXPECT_EQ(game->CurrentGameState(), GameState::Prepare);
    EXPECT_NE(driver.Find("loadingView"), nullptr);
    driver.Run(1.0);
    EXPECT_EQ(game->CurrentGameState(), GameState::Playing);
    EXPECT_FALSE(Tolvo::CloudSyncManager::Instance()->HasInitialized());
}

TEST_F(StartPaths, ThePreloadRoadEntersThroughTheSilentLogin) {
    host.mode = PlatformLaunchMode::PreLoad;
    testsupport::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("[Game] Platform silient Login returns success"));
    EXPECT_EQ(game->CurrentGameState(), GameState::Playing);
    EXPECT_EQ(host.logins, 1);
}

TEST_F(StartPaths, OfflineEntersWithoutALogin) {
    // This argument replaces the default one as a whole, so skipCloud is not set here and keeps
    // the value GameSceneOptions gives it.
    Start({.offline = true});
    EXPECT_EQ(game->CurrentGameState(), GameState::Playing);
    EXPECT_EQ(host.logins, 0);
    EXPECT_EQ(driver.Find("loadingView"), nullptr);
}

}  // namespace
