// A start-up save conflict on a phone whose player has not passed the minor-protection gate yet:
// the gate lies over the conflict dialog, and once the gate is passed (from wherever the player
// left it) the dialog answers real taps and the game plays on the chosen save.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "apps/moxian/phone_services.h"
#include "engine/http/http_client.h"
#include "engine/testing/driver.h"
#include "faults/monkey_screen.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/online/network_manager.h"
#include "game/save/save_manager.h"
#include "phone/phone_game.h"
#include "standins/game_backend/game_backend_standin.h"
#include "support/gate_nodes.h"
#include "support/qt_pump.h"
#include "support/temp_dir.h"

namespace {

struct ConflictUnderGate : testing::Test {
    standins::GameBackendStandin backend;
    testsupport::TempDir folder;
    std::unique_ptr<engine::testing::Driver> driver;
    std::shared_ptr<moxian::PhoneServices> services;
    Tolvo::Game* game = nullptr;

    ConflictUnderGate() { backend.Start(); }
    ~ConflictUnderGate() override { Close(); }

    void Close() {
        Tolvo::PlatformSDK::Shutdown();
        services.reset();
        driver.reset();
    }
    void Open() {
        Close();
        engine::testing::DriverOptions options;
        options.dataDir = folder.Path();
        driver = std::make_unique<engine::testing::Driver>(options);
        backend.MapInto(driver->GetScene().Http().Hosts());
        services = moxian::MakePhoneServices(driver->GetScene(), driver->DataDir());
        game = &phonetest::BuildPhoneGame(*driver, true);
    }
    bool Until(const std::function<bool()>& done) {
        return testsupport::PumpUntil(
            [&] {
                driver->Step(1.0 / 30);
                return done();
            },
            std::chrono::seconds(30));
    }
    bool Asking() const {
        const auto* cloud = Tolvo::CloudSyncManager::Instance();
        return cloud && cloud->ConflictInfo() && cloud->ConflictInfo()->IsPending() &&
               driver->Find("conflictQueryView") != nullptr;
    }
    void Earn(double coins) {
        Tolvo::WalletManager::Instance()->AddCurrency(1, coins, "journey", false);
        driver->Run(0.5, 1.0 / 30);
        Tolvo::SaveManager::Instance()->ForceSave();
    }
};

TEST_F(ConflictUnderGate, APlayerWhoPassesTheGateChoosesTheLocalSaveByATap) {
    Open();
    ASSERT_TRUE(Until([&] { return phonetest::Playing(*game); }));
    ASSERT_TRUE(monkey::GateShown(*driver));
    Earn(100);
    Tolvo::EvtArg_AppSwitchEnd away(false);
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnAppSwitchEnd, &away);
    const std::string openid = Tolvo::NetworkManager::Instance()->OpenID();
    ASSERT_TRUE(Until([&] { return backend.Service().SaveRevision(openid) == 1; }));
    Earn(30);
    const base::BigDouble kept = Tolvo::WalletManager::Instance()->GetBalance(1);
    const std::string other =
        std::regex_replace(backend.Service().SavedText(openid),
                           std::regex(R"re("save_guid":"[^"]*")re"), R"("save_guid":"other")");
    backend.Service().StoreOtherDevicePush(openid, other);

    Open();
    ASSERT_TRUE(Until([&] { return Asking(); }));
    driver->Run(1.0, 1.0 / 30);
    // The gate lies over the dialog: a press there reaches the gate.
    ASSERT_TRUE(monkey::GateShown(*driver));
    EXPECT_FALSE(driver->Tap("localBtnConfirm"));
    // The player reads the agreement first, then passes the gate from its open document.
    engine::Node* agreement = testsupport::GateNode(*driver, "userAgreement");
    ASSERT_NE(agreement, nullptr);
    driver->GetScene().Layout();
    ASSERT_TRUE(driver->TapAt(agreement->LocalToScene({0, 0})));
    driver->Step();
    ASSERT_NE(testsupport::GateNode(*driver, "UserProtocol"), nullptr);
    ASSERT_TRUE(monkey::PassMinorGate(*driver));
    ASSERT_TRUE(driver->Tap("localBtnConfirm"));
    ASSERT_TRUE(Until([&] { return phonetest::Playing(*game) && !Asking(); }));
    EXPECT_EQ(Tolvo::WalletManager::Instance()->GetBalance(1), kept);
}

}  // namespace
