// Two data folders on one account of the stand-in back end, played in turn through the whole game:
// the second takes the cloud save, and once both have played, the conflict dialog at start-up
// offers each side; each choice ends with that save on both.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <typeindex>
#include <vector>

#include "base/text_format.h"
#include "engine/http/http_client.h"
#include "engine/testing/driver.h"
#include "game/audio/sfx_manager.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/core/manager_hooks.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/online/cloud/cloud_sync_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "standins/game_backend/game_backend_standin.h"
#include "support/log_capture.h"
#include "support/qt_pump.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::CloudSyncManager;
using Tolvo::GameState;

// The desktop adapter that logs in to the back end as the phone adapter does.
class BackendLoginAdapter : public Tolvo::PlatformEditorAdapter {
public:
    explicit BackendLoginAdapter(std::string guest) : mGuest(std::move(guest)) {}
    void Login(Tolvo::BoolCallback callback) override {
        Tolvo::NetworkManager::Instance()->Co_Login(
            "/login/gp", R"({"legacy_guest_id":")" + mGuest + R"(","google_play_id":"gp-1"})",
            std::move(callback));
    }
    // Counted rather than carried out: the test plays on in the same process.
    void Restart() override { ++restarts; }

    static inline int restarts = 0;

private:
    std::string mGuest;
};

struct Device {
    std::unique_ptr<engine::testing::Driver> driver;
    Tolvo::Game* game = nullptr;

    // Steps frames, giving the network time to answer, until the condition holds.
    bool Until(const std::function<bool()>& done) {
        return testsupport::PumpUntil(
            [&] {
                driver->Step(1.0 / 30);
                return done();
            },
            std::chrono::seconds(20));
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            testsupport::PumpUntil([] { return false; }, std::chrono::milliseconds(1));
            driver->Step(1.0 / 30);
        }
    }
    bool Playing() const { return game->CurrentGameState() == GameState::Playing; }
    bool Asking() const {
        const auto* cloud = CloudSyncManager::Instance();
        return cloud && cloud->ConflictInfo() && cloud->ConflictInfo()->IsPending() &&
               driver->Find("conflictQueryView") != nullptr;
    }
    std::string Coins() const {
        return base::FormatFixed(Tolvo::WalletManager::Instance()->GetBalance(1), 0);
    }
    void Earn(double coins) {
        Tolvo::WalletManager::Instance()->AddCurrency(1, coins, "journey", false);
        Run(0.5);
        Tolvo::SaveManager::Instance()->ForceSave();
    }
    // Loses focus: the save is written and pushed.
    void SwitchAway(standins::GameBackendStandin& backend, int expectRevision) {
        Tolvo::EvtArg_AppSwitchEnd away(false);
        Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnAppSwitchEnd, &away);
        const std::string openid = Tolvo::NetworkManager::Instance()->OpenID();
        ASSERT_TRUE(
            Until([&] { return backend.Service().SaveRevision(openid) == expectRevision; }));
    }
};

struct SaveConflictJourney : testing::Test {
    standins::GameBackendStandin backend;
    testsupport::TempDir folderA;
    testsupport::TempDir folderB;
    std::optional<Device> device;

    SaveConflictJourney() { backend.Start(); }
    ~SaveConflictJourney() override {
        device.reset();
        Tolvo::PlatformSDK::Shutdown();
    }

    Device& Open(const testsupport::TempDir& folder, const std::string& guest) {
        device.reset();
        Tolvo::PlatformSDK::Shutdown();
        engine::testing::DriverOptions options;
        options.dataDir = folder.Path();
        device.emplace();
        device->driver = std::make_unique<engine::testing::Driver>(options);
        backend.MapInto(device->driver->GetScene().Http().Hosts());
        Tolvo::PlatformBuild build;
        build.id = Tolvo::PlatformID::Editor;
        build.makeAdapter = [guest] { return std::make_unique<BackendLoginAdapter>(guest); };
        Tolvo::PlatformSDK::SetBuild(std::move(build));
        Tolvo::GameSceneOptions scene;
        scene.skipCloud = false;
        device->game = &Tolvo::BuildGameScene(device->driver->GetScene(), scene);
        EXPECT_TRUE(device->Until([&] {
            const auto* cloud = CloudSyncManager::Instance();
            return (device->Playing() && cloud && !cloud->IsBootstrapping()) || device->Asking();
        }));
        return *device;
    }
};

TEST_F(SaveConflictJourney, EachChoiceEndsWithThatSaveOnBothDevices) {
    // A new account enters at once on its own save; the cloud is still empty.
    Device& a = Open(folderA, "device-a");
    ASSERT_TRUE(a.Playing());
    a.Earn(100);
    a.SwitchAway(backend, 1);
    const std::string pushedByA = a.Coins();
    a.Earn(30);  // written here only
    const std::string keptOnA = a.Coins();
    ASSERT_NE(keptOnA, pushedByA);

    // The second folder starts empty and takes the cloud save before anything starts.
    Device& b = Open(folderB, "device-b");
    ASSERT_TRUE(b.Playing());
    EXPECT_EQ(b.Coins(), pushedByA);
    b.Earn(50);
    b.SwitchAway(backend, 2);
    const std::string playedOnB = b.Coins();

    // The first folder played on after its push: both sides changed.
    Device& a2 = Open(folderA, "device-a");
    ASSERT_TRUE(a2.Asking());
    ASSERT_FALSE(a2.Playing());
    EXPECT_NE(a2.driver->Find("conflictQueryView"), nullptr);
    // Start-up is not play: no restart warning.
    EXPECT_EQ(a2.driver->Find("restartWarning"), nullptr);
    EXPECT_NE(a2.driver->Read("localInfoText").find(keptOnA), std::string::npos);
    EXPECT_NE(a2.driver->Read("cloudInfoText").find(playedOnB), std::string::npos);
    ASSERT_TRUE(a2.driver->Tap("localBtnConfirm"));
    ASSERT_TRUE(a2.Until([&] { return a2.Playing(); }));
    EXPECT_EQ(a2.driver->Find("conflictQueryView"), nullptr);
    EXPECT_EQ(a2.Coins(), keptOnA);
    // The kept local save goes up 10 s later.
    const std::string openid = Tolvo::NetworkManager::Instance()->OpenID();
    ASSERT_TRUE(a2.Until([&] { return backend.Service().SaveRevision(openid) == 3; }));

    // The second folder still holds its own play: asked again, it takes the cloud side.
    Device& b2 = Open(folderB, "device-b");
    ASSERT_TRUE(b2.Asking());
    EXPECT_NE(b2.driver->Read("localInfoText").find(playedOnB), std::string::npos);
    ASSERT_TRUE(b2.driver->Tap("cloudBtnConfirm"));
    ASSERT_TRUE(b2.Until([&] { return b2.Playing(); }));
    EXPECT_EQ(b2.Coins(), keptOnA);
    EXPECT_EQ(Tolvo::SaveManager::Instance()->CloudMetas().revision, 3);
}

TEST_F(SaveConflictJourney, ACloudSaveThatDoesNotLoadKeepsTheDialogWaitingForTheLocalSide) {
    Device& a = Open(folderA, "device-c");
    ASSERT_TRUE(a.Playing());
    a.Earn(100);
    a.SwitchAway(backend, 1);
    a.Earn(30);
    const std::string kept = a.Coins();
    const std::string openid = Tolvo::NetworkManager::Instance()->OpenID();
    backend.Service().StoreOtherDevicePush(openid, "{damaged");

    Device& again = Open(folderA, "device-c");
    ASSERT_TRUE(again.Asking());
    ASSERT_TRUE(again.driver->Tap("cloudBtnConfirm"));
    again.Run(1);
    // The failed choice is not the end of the start-up: still asking, not playing.
    EXPECT_TRUE(again.Asking());
    EXPECT_FALSE(again.Playing());
    ASSERT_TRUE(again.driver->Tap("localBtnConfirm"));
    ASSERT_TRUE(again.Until([&] { return again.Playing(); }));
    EXPECT_EQ(again.driver->Find("conflictQueryView"), nullptr);
    EXPECT_EQ(again.Coins(), kept);
}

TEST_F(SaveConflictJourney, ANewerCloudSaveFoundInPlayIsOfferedAndTakingItRestartsTheGame) {
    BackendLoginAdapter::restarts = 0;
    Device& a = Open(folderA, "device-e");
    ASSERT_TRUE(a.Playing());
    a.Earn(100);
    a.SwitchAway(backend, 1);
    const std::string openid = Tolvo::NetworkManager::Instance()->OpenID();
    // Another device pushed over it, with a write of its own.
    const std::string other =
        std::regex_replace(backend.Service().SavedText(openid),
                           std::regex(R"re("save_guid":"[^"]*")re"), R"("save_guid":"other")");
    backend.Service().StoreOtherDevicePush(openid, other);

    // A sync in play, told through the game: the dialog, with the restart warning.
    ASSERT_TRUE(a.Until([] { return !CloudSyncManager::Instance()->IsRuntimeSyncing(); }));
    CloudSyncManager::Instance()->Sync(Tolvo::CloudSyncSenario::AutoSync, nullptr);
    ASSERT_TRUE(a.Until([&] { return a.Asking(); }));
    EXPECT_TRUE(a.Playing());
    EXPECT_NE(a.driver->Find("restartWarning"), nullptr);
    ASSERT_TRUE(a.driver->Tap("cloudBtnConfirm"));
    a.Run(0.5);
    EXPECT_EQ(BackendLoginAdapter::restarts, 1);
    EXPECT_EQ(a.driver->Find("conflictQueryView"), nullptr);
    EXPECT_EQ(Tolvo::SaveManager::Instance()->CloudMetas().revision, 2);
}

TEST_F(SaveConflictJourney, AFailedSyncInPlayIsToldUnlessItRanOnAFocusLoss) {
    Device& a = Open(folderA, "device-f");
    ASSERT_TRUE(a.Playing());
    auto* overlay = Tolvo::UIManager::Instance()->Overlay();
    ASSERT_TRUE(a.Until([&] { return overlay->PlayingTips() == 0; }));
    backend.Server().SetFault("", "/save/push", standins::Fault{standins::Fault::Kind::Status});
    testsupport::LogCapture log;
    Tolvo::EvtArg_AppSwitchEnd away(false);
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnAppSwitchEnd, &away);
    ASSERT_TRUE(a.Until([&] { return log.Contains("Suppress blocking error tip"); }));
    a.Run(0.2);
    EXPECT_EQ(overlay->PlayingTips(), 0u);
    CloudSyncManager::Instance()->Sync(Tolvo::CloudSyncSenario::AutoSync, nullptr);
    ASSERT_TRUE(a.Until([&] { return overlay->PlayingTips() > 0; }));
}

// A new account enters at once and pulls afterwards; the hook listener still hears its cloud
// synchronisation start after the foundations and before the first manager.
TEST_F(SaveConflictJourney, ANewAccountStartsTheCloudSyncBeforeTheManagersAndPullsAfterEntry) {
    std::vector<std::type_index> inits;
    Tolvo::SetManagerHookListener([&inits](const Tolvo::ManagerCall& call) {
        if (call.hook == Tolvo::ManagerHook::Init) {
            inits.push_back(call.manager);
        }
    });
    struct StopListening {
        ~StopListening() { Tolvo::SetManagerHookListener({}); }
    } stop;
    testsupport::LogCapture log;
    Device& a = Open(folderA, "device-g");
    ASSERT_TRUE(a.Playing());
    EXPECT_TRUE(log.Contains("[Game] Cloud bootstrap is delayed"));
    EXPECT_TRUE(log.Contains("[CloudSync] Bootstrap start. confirmOverride: true"));
    const auto at = [&inits](std::type_index manager) {
        return std::find(inits.begin(), inits.end(), manager) - inits.begin();
    };
    const auto cloud = at(typeid(CloudSyncManager));
    ASSERT_LT(cloud, std::ssize(inits));
    EXPECT_LT(at(typeid(Tolvo::SFXManager)), cloud);
    EXPECT_LT(cloud, at(typeid(Tolvo::WalletManager)));
}

}  // namespace
