// The check-in, the mail and the invitations by touch in a game logged in to the stand-in back
// end: the days are the server's, the gifts are the ones the server hands out on a return to the
// game, and the invite count is the one it reports.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "base/clock.h"
#include "engine/http/http_client.h"
#include "engine/testing/driver.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/online/activity/view/activity_reward_entry_view.h"
#include "game/online/activity/view/daily_checkin_view.h"
#include "game/online/activity/view/email_view.h"
#include "game/online/activity/view/user_inviter_view.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/guide/guide_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "standins/game_backend/game_backend_standin.h"
#include "support/qt_pump.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::CurrencyID;

// Replaces the editor's login with a real request to the back end and keeps the rest of the editor
// adapter.
class BackendLoginAdapter : public Tolvo::PlatformEditorAdapter {
public:
    void Login(Tolvo::BoolCallback callback) override {
        // The callback is handed on, so the game's start waits for the server's answer to the
        // login.
        Tolvo::NetworkManager::Instance()->Co_Login(
            "/login/gp", R"({"legacy_guest_id":"activity-guest"})", std::move(callback));
    }
};

class ConnectedActivities : public ::testing::Test {
protected:
    void SetUp() override {
        backend.Start();
        driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = folder.Path()});
        // The device's clock runs a day behind the back end's: the days must be the server's.
        serverClock = std::make_unique<base::ManualClock>(
            driver->Clock().UtcNow() + base::kTicksPerDay, driver->Clock().LocalOffset(0));
        // The service gets a bare pointer to a clock the fixture owns. That clock is never
        // advanced; the tests move the device's clock instead, and the server time the game works
        // out moves with it.
        backend.Service().SetClock(serverClock.get());
        backend.MapInto(driver->GetScene().Http().Hosts());
        Tolvo::PlatformBuild build = Tolvo::EditorPlatformBuild();
        build.makeAdapter = [] { return std::make_unique<BackendLoginAdapter>(); };
        Tolvo::PlatformSDK::SetBuild(std::move(build));
        auto& game = Tolvo::BuildGameScene(driver->GetScene(), {.skipCloud = true});
        // The login answer arrives over HTTP, so frames are stepped until the game plays.
        ASSERT_TRUE(Until([&] { return game.CurrentGameState() == Tolvo::GameState::Playing; }));
        // Reaching play alone would not show that the login worked, and the tests below need the
        // connection.
        ASSERT_TRUE(Tolvo::NetworkManager::Instance()->IsConnected());
        // Leaves no guide in progress while the tests tap through the screens.
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        driver->Run(1.0);
    }
    void TearDown() override {
        // The game goes first, while the back end it talks to still runs. The clock is unset last,
        // because serverClock is destroyed before backend, which is declared ahead of it.
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
        backend.Stop();
        backend.Service().SetClock(nullptr);
    }

    bool Until(const std::function<bool()>& done) {
        // Waits up to 20 seconds of real time, since replies come from a server outside the game's
        // clock. Each try steps one thirtieth of a second of game time and then asks done.
        return testsupport::PumpUntil(
            [&] {
                driver->Step(1.0 / 30);
                return done();
            },
            std::chrono::seconds(20));
    }
    // Leaves the game and comes back, as the host reports it.
    void ReturnToTheGame() {
        Tolvo::PlatformSDK::NotifyAppSwitchEnd(false, "journey");
        driver->Run(0.5);
        // Does not wait for what the return sets off: a caller that needs the server's reply
        // follows with Until.
        Tolvo::PlatformSDK::NotifyAppSwitchEnd(true, "journey");
    }
    base::Ticks DeviceLocalNow() const {
        const base::Ticks utc = driver->Clock().UtcNow();
        // The offset is asked for at that moment, since it can change over the year.
        return utc + driver->Clock().LocalOffset(utc);
    }
    // Whether the red dot of that badge shows.
    bool Lit(const char* badge) const {
        const engine::Node* node = driver->Find(badge);
        // The dot is a child named "root". A missing badge or dot reads as unlit, so a false
        // result is worth trusting only where the same name was lit before.
        const engine::Node* dot = node ? node->FindRecursive("root") : nullptr;
        // Counts the parents too: a dot inside a hidden button is not shown.
        return dot && dot->ActiveInHierarchy();
    }
    static Tolvo::UIGame& Ui() { return *Tolvo::UIManager::Instance()->GameUI(); }
    static double Balance(CurrencyID id) {
        return Tolvo::WalletManager::Instance()->GetBalance(id).ToDouble();
    }

    standins::GameBackendStandin backend;
    testsupport::TempDir folder;
    std::unique_ptr<base::ManualClock> serverClock;
    std::unique_ptr<engine::testing::Driver> driver;
};

TEST_F(ConnectedActivities, TheCheckInCountsTheServersDays) {
    using Tolvo::ActivityManager;
    auto& network = *Tolvo::NetworkManager::Instance();
    // If both clocks stood on the same date, the test could not tell which of them the check-in
    // follows.
    ASSERT_FALSE(ActivityManager::IsSameDay(network.ServerTime(), DeviceLocalNow()));
    Tolvo::DailyCheckinView& pop = *Ui().dailyCheckinPop;
    ASSERT_TRUE(driver->Tap("btnDailyCheckin"));
    driver->Step(0.3);
    ASSERT_TRUE(pop.GetNode().ActiveSelf());
    ASSERT_TRUE(driver->Tap("btnCheckin"));
    driver->Step();
    // Refers to the record in the save itself, so the checks after the second claim read the
    // updated values.
    const auto& record = *Tolvo::SaveManager::Instance()->Data()->activity->daily_checkin;
    EXPECT_EQ(record.claim_count, 1);
    EXPECT_TRUE(ActivityManager::IsSameDay(record.last_checkin_time, network.ServerTime()));
    // The other half of the proof: the stored time lies on the server's date and not on the
    // device's.
    EXPECT_FALSE(ActivityManager::IsSameDay(record.last_checkin_time, DeviceLocalNow()));
    ASSERT_TRUE(driver->Tap("btnX"));

    // Later the same server day: taken.
    driver->Clock().Advance(base::kTicksPerHour);
    // The popup is opened again after the hour, so the taken state is worked out afresh rather
    // than left over from the claim.
    ASSERT_TRUE(driver->Tap("btnDailyCheckin"));
    driver->Step(0.3);
    EXPECT_FALSE(pop.btnCheckin->GetNode().ActiveSelf());
    EXPECT_TRUE(pop.claimedLabel->ActiveSelf());
    ASSERT_TRUE(driver->Tap("btnX"));

    // The next server day opens day 2.
    driver->Clock().Advance(base::kTicksPerDay);
    // The device's clock was moved, and the server time follows it from the value learned at
    // login.
    ASSERT_TRUE(driver->Tap("btnDailyCheckin"));
    driver->Step(0.3);
    ASSERT_TRUE(pop.rewardEnties[1]->availableFrame->ActiveSelf());
    const double tokens = Balance(CurrencyID::ShopRefreshToken);
    ASSERT_TRUE(driver->Tap("btnCheckin"));
    driver->Step();
    // The loaded table pays 3 refresh tokens on day 2 of the first round.
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshToken), tokens + 3);
    EXPECT_EQ(record.claim_count, 2);
    EXPECT_TRUE(pop.rewardEnties[1]->claimedMask->ActiveSelf());
}

TEST_F(ConnectedActivities, GiftsTheServerHandsOutAreClaimedFromTheMailOnce) {
    const std::string openid = Tolvo::NetworkManager::Instance()->OpenID();
    // Gifts are kept by open id, while the invite count further down is kept by player id.
    backend.Service().AddGift(openid, "gift_vip_token", 2);
    backend.Service().AddGift(openid, "gift_vip_token", 3);
    backend.Service().AddGift(openid, "gift_ng_token", 1);
    ReturnToTheGame();
    auto* game = Tolvo::Game::Instance();
    // Three gifts under two ids: the VIP gifts of 2 and 3 are pending as one entry.
    ASSERT_TRUE(Until([&] { return game->GetPendingPlatformGifts().size() == 2; }));

    // The mail opens from level 2; its red dot says that something waits.
    Tolvo::LevelManager::Instance()->SetLevel(2);
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnLevelChange, nullptr);
    // Gives the badge time to notice the waiting gifts before the dot is read.
    driver->Run(1.2);
    EXPECT_TRUE(Lit("emailAlert"));
    ASSERT_TRUE(driver->Tap("btnEmail"));
    driver->Step(0.3);
    Tolvo::EmailView& mail = *Ui().emailPanel;
    ASSERT_EQ(mail.Rows().size(), 2u);
    // Rows are sorted by id, which puts the ng gift at 0 and the VIP gift at 1.
    EXPECT_EQ(mail.Rows()[1]->BindingGift()->gift_id, "gift_vip_token");
    EXPECT_EQ(mail.Rows()[1]->BindingGift()->num, 5);

    const double vip = Balance(CurrencyID::ShopVipToken);
    const double ng = Balance(CurrencyID::NgToken);
    for (int i = 0; i < 2; ++i) {
        // Both rows are to be claimed, so it does not matter which one the tap finds first.
        ASSERT_TRUE(driver->Tap("btnClaim"));
        driver->Step();
    }
    // Five gifts of 20 tokens each.
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), vip + 5 * 20);
    EXPECT_EQ(Balance(CurrencyID::NgToken), ng + 1);
    EXPECT_TRUE(mail.Rows().empty());
    EXPECT_TRUE(mail.emptyLabel->ActiveSelf());
    ASSERT_TRUE(driver->Tap("btnX"));
    driver->Run(1.2);
    EXPECT_FALSE(Lit("emailAlert"));

    // Each gift is handed out once: the next return brings nothing new.
    const std::size_t checks = backend.Server().CountRequests("/gift/check");
    ReturnToTheGame();
    ASSERT_TRUE(Until([&] { return backend.Server().CountRequests("/gift/check") > checks; }));
    // The request has been counted but its answer may still be on the way, so the game runs on
    // before the list is judged.
    driver->Run(0.5);
    EXPECT_TRUE(game->GetPendingPlatformGifts().empty());
    EXPECT_TRUE(mail.Rows().empty());
}

TEST_F(ConnectedActivities, AnInviterStageIsClaimedWithTheCountTheServerReports) {
    // Set before the popup opens, because opening it asks the server for the count.
    backend.Service().SetInviteCount(Tolvo::NetworkManager::Instance()->PlayerID(), 4);
    Tolvo::UserInviterView& pop = *Ui().inviterPop;
    ASSERT_TRUE(driver->Tap("btnInviter"));
    // The mask covers the popup while the request is in flight, so its end marks the arrival of
    // the count.
    ASSERT_TRUE(Until([&] { return !pop.blockMask->ActiveSelf(); }));
    EXPECT_EQ(pop.CurrentStageIndex(), 0);
    // The first stage of the loaded table needs 1 invited user and pays 20 tokens; the second
    // needs 3.
    EXPECT_EQ(pop.progressCount->Text(), "4/1");
    ASSERT_TRUE(pop.btnGet->GetNode().ActiveSelf());
    const double vip = Balance(CurrencyID::ShopVipToken);
    ASSERT_TRUE(driver->Tap("btnGet"));
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), vip + 20);
    EXPECT_EQ(pop.CurrentStageIndex(), 1);
    // The claim moves the popup on to stage 2, with the count of 4 unchanged.
    EXPECT_EQ(pop.progressCount->Text(), "4/3");
    EXPECT_TRUE(pop.btnGet->GetNode().ActiveSelf()) << "the second stage is reached too";

    // A count the server raises later arrives with the refresh button.
    backend.Service().SetInviteCount(Tolvo::NetworkManager::Instance()->PlayerID(), 12);
    ASSERT_TRUE(driver->Tap("btnRefresh"));
    // Waits for the new count itself. The stage stays the second, since it was reached but not
    // claimed.
    ASSERT_TRUE(Until([&] { return pop.progressCount->Text() == "12/3"; }));
    EXPECT_FALSE(pop.blockMask->ActiveSelf());
}

}  // namespace
