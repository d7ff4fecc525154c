#pragma once
// The running game logged in to the stand-in back end, which other players' scores are put on
// and which serves avatars from "/avatar/NAME". The clock moves only when told.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "base/base64.h"
#include "engine/http/http_client.h"
#include "engine/testing/driver.h"
#include "game/combat/level/level_manager.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/online/leaderboard/ranking_manager.h"
#include "game/online/leaderboard/ranking_table.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/guide/guide_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "standins/game_backend/game_backend_standin.h"
#include "support/qt_pump.h"
#include "support/temp_dir.h"

namespace leaderboardtest {

// The desktop adapter, logging in to the back end as the phone adapter does.
class BackendLoginAdapter : public Tolvo::PlatformEditorAdapter {
public:
    void Login(Tolvo::BoolCallback callback) override {
        Tolvo::NetworkManager::Instance()->Co_Login(
            "/login/gp", R"({"legacy_guest_id":"leaderboard-guest"})", std::move(callback));
    }
    bool IsUserAuthorized() override { return authorized; }
    void RaiseUserAuthorizeView(Tolvo::BoolCallback callback) override {
        authorized = grant;
        callback(grant);
    }

    bool authorized = true;  // what the host reports
    bool grant = true;       // the player's answer when asked
};

class LeaderboardGame : public ::testing::Test {
protected:
    void SetUp() override {
        backend.Server().Route("GET", "/avatar/(.*)", [](const standins::StandinRequest&) {
            // A one-pixel PNG.
            standins::StandinReply reply;
            reply.body =
                base::Base64Decode(
                    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/"
                    "iZk9HQAAAABJRU5ErkJggg==")
                    .value_or("");
            reply.contentType = "image/png";
            return reply;
        });
        backend.Start();
        driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = folder.Path()});
        backend.MapInto(driver->GetScene().Http().Hosts());
        Tolvo::PlatformBuild build = Tolvo::EditorPlatformBuild();
        build.id = Host();
        build.makeAdapter = [this] {
            auto made = std::make_unique<BackendLoginAdapter>();
            adapter = made.get();
            return made;
        };
        Tolvo::PlatformSDK::SetBuild(std::move(build));
        auto& game = Tolvo::BuildGameScene(driver->GetScene(), {.skipCloud = true});
        ASSERT_TRUE(Until([&] { return game.CurrentGameState() == Tolvo::GameState::Playing; }));
        ASSERT_TRUE(Tolvo::NetworkManager::Instance()->IsConnected());
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        driver->Run(0.5);
    }
    // The host the build names; the adapter stays the desktop one.
    virtual Tolvo::PlatformID Host() const { return Tolvo::EditorPlatformBuild().id; }
    void TearDown() override {
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }

    // Steps frames, giving the network time to answer, until the condition holds.
    bool Until(const std::function<bool()>& done) {
        return testsupport::PumpUntil(
            [&] {
                driver->Step(1.0 / 30);
                return done();
            },
            std::chrono::seconds(20));
    }
    // Lets every request in flight come back.
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            testsupport::PumpUntil([] { return false; }, std::chrono::milliseconds(5));
            driver->Step(1.0 / 30);
        }
    }
    std::size_t Pulls() { return backend.Server().CountRequests("/ranking/pull_board"); }
    static Tolvo::RankingManager& Ranking() { return *Tolvo::RankingManager::Instance(); }
    static Tolvo::UIGame& Ui() { return *Tolvo::UIManager::Instance()->GameUI(); }
    static std::string DefaultName() {
        return Tolvo::RankingManager::Table()->GetDefaultPlayerName();
    }
    static std::string MyId() { return Tolvo::NetworkManager::Instance()->PlayerID(); }
    // Ten other players on the levels board, 100 down to 91, and one on the clear-time board.
    void SeedBoards() {
        for (int i = 0; i < 10; ++i) {
            backend.Service().AddRankedPlayer("90000" + std::to_string(10 + i),
                                              i == 2 ? "" : "player" + std::to_string(i + 1), 0,
                                              100 - i);
        }
        backend.Service().AddRankedPlayer("90000099", "swift", 2, 45'000'000'000.0);
    }
    void SetLevel(int level) {
        Tolvo::LevelManager::Instance()->SetLevel(level);
        Ui().HandleLevelHooks(false);
    }

    standins::GameBackendStandin backend;
    testsupport::TempDir folder;
    std::unique_ptr<engine::testing::Driver> driver;
    BackendLoginAdapter* adapter = nullptr;
};

}  // namespace leaderboardtest
