// What the login decides at start-up: a banned account is told so in a box whose only button
// ends the game, any other failure stops behind the network error, and a feature the back end
// locks stays shut in play.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/http/http_client.h"
#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/merchant/view/merchant_view.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/building/building.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/view/sim_asset_entry_view.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/progression/guide/guide_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "online_world.h"
#include "standins/game_backend/game_backend_standin.h"
#include "support/qt_pump.h"

namespace {

class BackendLoginAdapter : public Tolvo::PlatformEditorAdapter {
public:
    void Login(Tolvo::BoolCallback callback) override {
        Tolvo::NetworkManager::Instance()->Co_Login(
            "/login/gp", R"({"legacy_guest_id":"banned-guest"})", std::move(callback));
    }
};

struct StartUp : testing::Test {
    onlinetest::ScriptedBackend backend;
    // Built late, because a test has to script the login's answer before the scene exists. It can
    // also be replaced to start the game again within one test.
    std::unique_ptr<engine::testing::Driver> driver;

    // Starts the game for a login that is expected to fail. The answer must have been scripted
    // before the call.
    void Boot() {
        driver = std::make_unique<engine::testing::Driver>();
        // The hosts are mapped before the scene is built, so that the login's first request
        // already goes to the local server.
        backend.Server().MapInto(driver->GetScene().Http().Hosts());
        Tolvo::PlatformBuild build = Tolvo::EditorPlatformBuild();
        // The build has to be in place before the scene is built, or the start-up would log in
        // through a different adapter.
        build.makeAdapter = [] { return std::make_unique<BackendLoginAdapter>(); };
        Tolvo::PlatformSDK::SetBuild(std::move(build));
        Tolvo::BuildGameScene(driver->GetScene(), {.skipCloud = true});
        // Waits for a failure reason, so a login that succeeds would use up the whole 20 seconds.
        // The result is not looked at here: the tests assert the reason themselves, which also
        // catches a wait that ran out.
        testsupport::PumpUntil(
            [&] {
                driver->Step(1.0 / 30);
                const auto* network = Tolvo::NetworkManager::Instance();
                return network && network->LastLoginFailReason() !=
                                      Tolvo::NetworkManager::LoginFailReason::None;
            },
            std::chrono::seconds(20));
        // The reason is known before the screen has caught up. This half second lets the box or
        // the error text appear.
        driver->Run(0.5);
    }
    // Steps until the game plays.
    bool Playing() {
        // Returns false if the game has not reached play within 20 seconds. The null check covers
        // the steps before the game object exists.
        return testsupport::PumpUntil(
            [&] {
                driver->Step(1.0 / 30);
                const auto* game = Tolvo::Game::Instance();
                return game && game->CurrentGameState() == Tolvo::GameState::Playing;
            },
            std::chrono::seconds(20));
    }
    ~StartUp() override {
        // The scene goes before the platform facade it was started with. The facade is
        // process-wide, so it is shut down here to let the next test install its own build.
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }
};

TEST_F(StartUp, ABannedAccountIsToldSoAndTheOnlyButtonEndsTheGame) {
    backend.Answer(R"({"error":"ACCOUNT BANNED"})", 403);
    Boot();
    ASSERT_EQ(Tolvo::NetworkManager::Instance()->LastLoginFailReason(),
              Tolvo::NetworkManager::LoginFailReason::Banned);
    ASSERT_NE(driver->Find("msgBoxRoot"), nullptr);
    EXPECT_EQ(driver->Read("msgTitle"), "账号提示");
    EXPECT_EQ(driver->Read("msgBoxTxt"), "您的账号已被封禁，如有疑问请联系客服。");
    EXPECT_EQ(driver->Find("msgBoxBtnNO"), nullptr) << "no way back into the game";
    // False before the tap and true after it, so it is the button that ends the game and not the
    // box appearing.
    EXPECT_FALSE(driver->GetScene().QuitRequested());
    ASSERT_TRUE(driver->Tap("msgBoxBtnOK"));
    EXPECT_TRUE(driver->GetScene().QuitRequested());
}

TEST_F(StartUp, AnyOtherFailedLoginStaysTheNetworkError) {
    // This body carries an error text as well, but not the one for a ban, so the reason has to
    // come out as Network.
    backend.Answer(R"({"error":"maintenance"})", 503);
    Boot();
    ASSERT_EQ(Tolvo::NetworkManager::Instance()->LastLoginFailReason(),
              Tolvo::NetworkManager::LoginFailReason::Network);
    EXPECT_EQ(driver->Find("msgBoxRoot"), nullptr);
    // The loading view stays, holding the network error, and the game is not entered.
    EXPECT_EQ(driver->Read("titleText"), "网络连接失败，请检查网络后重试");
    EXPECT_EQ(Tolvo::Game::Instance()->CurrentGameState(), Tolvo::GameState::Prepare);
    EXPECT_FALSE(driver->GetScene().QuitRequested());
}

// The back end's own ban: its refusal carries the text the client looks for.
TEST(StartUpOnTheStandin, AnAccountTheBackEndBansGetsTheBanBox) {
    // Outlives both starts below, because the account made in the first and the ban set after it
    // are kept in this object.
    standins::GameBackendStandin backend;
    backend.Start();
    // Unlike the fixture's Boot, this wait ends on play or on a failure, since the first start has
    // to succeed and the second has to be refused.
    auto boot = [&] {
        auto driver = std::make_unique<engine::testing::Driver>();
        backend.MapInto(driver->GetScene().Http().Hosts());
        Tolvo::PlatformBuild build = Tolvo::EditorPlatformBuild();
        build.makeAdapter = [] { return std::make_unique<BackendLoginAdapter>(); };
        Tolvo::PlatformSDK::SetBuild(std::move(build));
        Tolvo::BuildGameScene(driver->GetScene(), {.skipCloud = true});
        testsupport::PumpUntil(
            [&] {
                driver->Step(1.0 / 30);
                const auto* game = Tolvo::Game::Instance();
                const auto* network = Tolvo::NetworkManager::Instance();
                return (game && game->CurrentGameState() == Tolvo::GameState::Playing) ||
                       (network && network->LastLoginFailReason() !=
                                       Tolvo::NetworkManager::LoginFailReason::None);
            },
            std::chrono::seconds(20));
        driver->Run(0.5);
        return driver;
    };
    {
        // The first start logs the guest in normally, so that there is an account whose open id
        // can be looked up and banned.
        auto driver = boot();
        ASSERT_EQ(Tolvo::Game::Instance()->CurrentGameState(), Tolvo::GameState::Playing);
        // The managers are reached through process-wide instances, so the first game and its
        // platform must be gone before the second is built.
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }
    const auto openId = backend.Service().OpenIdOfGuest("banned-guest");
    ASSERT_TRUE(openId);
    // Set between the two starts, so the ban is met by a login and not by a game already running.
    backend.Service().Ban(*openId);
    auto driver = boot();
    EXPECT_EQ(Tolvo::NetworkManager::Instance()->LastLoginFailReason(),
              Tolvo::NetworkManager::LoginFailReason::Banned);
    EXPECT_EQ(driver->Read("msgBoxTxt"), "您的账号已被封禁，如有疑问请联系客服。");
    ASSERT_TRUE(driver->Tap("msgBoxBtnOK"));
    EXPECT_TRUE(driver->GetScene().QuitRequested());
    driver.reset();
    Tolvo::PlatformSDK::Shutdown();
}

// The back end can close the merchants: the open exchange then answers "under maintenance".
TEST_F(StartUp, ALockedMerchantFeatureKeepsTheOpenExchangeShut) {
    // The open pass comes first as the control: the same steps must lead into the merchants when
    // nothing is locked, or the locked pass would prove little.
    for (const bool locked : {false, true}) {
        // The first piece opens the outer object and "data", and either ending closes both. The
        // feature id is sent as a text here, a spelling the client accepts alongside the number.
        backend.Answer(std::string(R"({"code":0,"data":{"openid":"o1","player_id":"p1",)") +
                       (locked ? R"("locked_features":["1"]}})" : R"("locked_features":[]}})"));
        // Takes down the game of the previous pass. On the first pass there is no driver yet and
        // the reset does nothing.
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
        // The start is spelled out because Boot() waits for a failed login, while both logins here
        // succeed.
        driver = std::make_unique<engine::testing::Driver>();
        backend.Server().MapInto(driver->GetScene().Http().Hosts());
        Tolvo::PlatformBuild build = Tolvo::EditorPlatformBuild();
        build.makeAdapter = [] { return std::make_unique<BackendLoginAdapter>(); };
        Tolvo::PlatformSDK::SetBuild(std::move(build));
        Tolvo::BuildGameScene(driver->GetScene(), {.skipCloud = true});
        ASSERT_TRUE(Playing());
        auto* buildings = Tolvo::SimulationManager::Instance();
        // Changes the loaded rows in place so that no quest holds a building back. The conditions
        // have to be checked again afterwards for the change to take effect, and only then can the
        // exchange be bought.
        for (auto& row : Tolvo::TableManager::Instance()->table_simulation.buildings) {
            row.unlockQuestID = 0;
        }
        buildings->CheckUnlockConditions();
        const auto exchange = buildings->GetBuildingByType(Tolvo::BuildingType::Exchange);
        ASSERT_TRUE(exchange);
        // The purchase succeeds in both passes: the lock acts on entering the building, not on
        // owning it.
        ASSERT_EQ(buildings->PurchaseBuilding(exchange->ID()), Tolvo::BuildingPurchaseRsp::Success);
        // The locked feature shows up as -2, and 0 means the player may enter.
        EXPECT_EQ(buildings->CanEnterBuilding(Tolvo::BuildingType::Exchange), locked ? -2 : 0);
        // The player taps the working exchange on the buildings page.
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        auto& ui = *Tolvo::UIManager::Instance()->GameUI();
        ASSERT_TRUE(driver->Tap("tabBuildings"));
        driver->Run(0.5);
        Tolvo::SimAssetEntryView* entry = nullptr;
        for (Tolvo::SimAssetEntryView* candidate : ui.simulation->mAssetEntries) {
            // An entry may have no building bound to it, so the pointer is tested before its type
            // is read.
            if (candidate->BindingData &&
                candidate->BindingData->Type() == Tolvo::BuildingType::Exchange) {
                entry = candidate;
            }
        }
        ASSERT_NE(entry, nullptr);
        // The button is active in the locked pass too. The player learns of the lock only from the
        // message after the tap.
        ASSERT_TRUE(entry->btnEnter->GetNode().ActiveInHierarchy());
        // The page was built by the tab's tap: its rows settle on the next layout.
        driver->GetScene().Layout();
        // Taps at the button's place on the screen instead of calling its handler, so the position
        // must be final and nothing may lie on top of it.
        ASSERT_TRUE(driver->TapAt(entry->btnEnter->GetNode().WorldPosition()));
        driver->Run(0.3);
        EXPECT_EQ(ui.merchants->IsShown(), !locked);
        if (locked) {
            EXPECT_EQ(driver->Read("msg"), "此处正在修整，稍后再来");
        }
    }
}

}  // namespace
