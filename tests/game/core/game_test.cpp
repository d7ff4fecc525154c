// Game once it plays: the frame loop, the advertisement pause, the time away, the return reminder
// and the screen metrics, on the whole game scene entered through its one entry point.

#include "game/core/game.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <QQuickWindow>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game_scene.h"
#include "game/minigame/mini_game_manager.h"
#include "game/online/cloud/cloud_sync_types.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/alerts/alert_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "support/game_start.h"
#include "support/log_capture.h"

namespace {

using Tolvo::AdPlayStage;
using Tolvo::EventArg;
using Tolvo::EventManager;
using Tolvo::GameEvent;
using Tolvo::GameState;
using Tolvo::PushNotificationID;

// The desktop adapter, also keeping the reminders it is handed.
class ReminderRecorder : public Tolvo::PlatformEditorAdapter {
public:
    // Reminders in the order they were handed over. The tests clear this list before an action, so
    // a size of one afterwards means that action scheduled exactly one.
    std::vector<Tolvo::PushNotificationArgs> scheduled;
    std::vector<PushNotificationID> cancelled;
    void SchedulePushNotification(const Tolvo::PushNotificationArgs& args,
                                  Tolvo::BoolCallback callback) override {
        // The copy is kept before the call is passed on, so the desktop adapter still does its own
        // handling and receives the callback, which is moved and must not be used here afterwards.
        scheduled.push_back(args);
        PlatformEditorAdapter::SchedulePushNotification(args, std::move(callback));
    }
    // Recorded but not passed to the base class, unlike scheduling: a cancel has no effect here
    // beyond this list.
    void CancelPushNotification(PushNotificationID id) override { cancelled.push_back(id); }
};

// Brings a whole game to the playing state before each test. The driver holds the scene that game
// points into, and it outlives TearDown because fixture members are destroyed after it.
struct Playing : testing::Test {
    engine::testing::Driver driver;
    Tolvo::Game* game = nullptr;
    // Not owned: the factory hands the adapter over to PlatformSDK, so this pointer must not be
    // used after Shutdown.
    ReminderRecorder* platform = nullptr;

    void SetUp() override {
        Tolvo::PlatformBuild build = Tolvo::EditorPlatformBuild();
        // The factory has to be in place before the scene is built, because the game takes its
        // adapter from this build. The dynamic_cast below confirms that the recorder is the one in
        // use.
        build.makeAdapter = [] { return std::make_unique<ReminderRecorder>(); };
        Tolvo::PlatformSDK::SetBuild(std::move(build));
        game = &Tolvo::BuildGameScene(driver.GetScene(), {.skipCloud = true});
        // Steps frame by frame until the game plays, but at most 600 times, so a start that never
        // finishes fails the assertion below instead of hanging the run.
        for (int i = 0; i < 600 && game->CurrentGameState() != GameState::Playing; ++i) {
            driver.Step();
        }
        ASSERT_EQ(game->CurrentGameState(), GameState::Playing);
        driver.Run(1.0);  // the post-start routine ends
        platform = dynamic_cast<ReminderRecorder*>(Tolvo::PlatformSDK::Current());
        ASSERT_NE(platform, nullptr);
    }
    void TearDown() override { Tolvo::PlatformSDK::Shutdown(); }

    // The event arguments are passed by address and live in the calling test. Leaving arg out
    // raises the event without a payload, which the handlers must also accept.
    static void Raise(GameEvent event, EventArg arg = {}) {
        EventManager::TriggerEvent(event, arg);
    }
    // Dereferences the overlay panel, so a test that has destroyed it must call neither this nor
    // NextToast.
    Tolvo::UIOverlay& Overlay() { return *Tolvo::UIManager::Instance()->Overlay(); }
    bool MaskShows() const { return driver.Find("blockMaskRoot") != nullptr; }
    // The toast that starts next, or empty when none was queued; the stack is left to clear.
    std::string NextToast() {
        // The queue is read before the step, because the step is what starts the waiting toast.
        // Without a queued toast the label is not read at all and the result is empty.
        const bool queued = Overlay().QueuedTips() > 0;
        driver.Step();
        std::string shown = queued ? driver.Read("msg") : std::string();
        driver.Run(2.0);
        return shown;
    }
    // The game clock's local time now.
    base::Ticks LocalNow() {
        // The time is read once and used for both the sum and the offset lookup, so that the
        // offset belongs to the same instant.
        const base::Ticks utc = driver.Clock().UtcNow();
        return utc + driver.Clock().LocalOffset(utc);
    }
};

TEST_F(Playing, ManagersAreTickedOnlyWhilePlayingAndUnpaused) {
    // A badge count stands for every ticked manager: it is read only at the tree's timed refresh.
    auto* alerts = Tolvo::AlertManager::Instance();
    ASSERT_NE(alerts, nullptr);
    int reads = 0;
    // The probe reports a count of zero and merely counts how often it is asked. A read therefore
    // proves that the alert tree was refreshed.
    alerts->Register("Root.Battle.Probe", [&reads] {
        ++reads;
        return 0;
    });
    struct Case {
        GameState state;
        bool paused;
        bool ticked;
    };
    // The first case is the control: playing and unpaused must read the probe. The other two each
    // change one condition, the pause or the state, and must leave it unread.
    for (const Case c :
         {Case{GameState::Playing, false, true}, Case{GameState::Playing, true, false},
          Case{GameState::Prepare, false, false}}) {
        game->ChangeGameState(c.state);
        if (c.paused) {
            game->RequestPause("probe");
        }
        // Reset after the state and the pause are set and before the mark is made, so that reads
        // from the previous case's closing run are not counted.
        reads = 0;
        alerts->SetDirty("Root.Battle.Probe");
        driver.Run(2.0);
        EXPECT_EQ(reads > 0, c.ticked) << static_cast<int>(c.state) << " paused " << c.paused;
        // Runs for every case, also those that never asked for this pause, so the next case starts
        // from playing and unpaused.
        game->ClearPause("probe");
        game->ChangeGameState(GameState::Playing);
        driver.Run(1.1);  // the mark left by a still loop is taken up
    }
}

TEST_F(Playing, AnAdvertisementPausesBehindTheMaskAndItsReturnIsToasted) {
    auto* battle = Tolvo::BattleManager::Instance();
    ASSERT_NE(battle, nullptr);
    // An advertisement that is not configured only says so.
    Tolvo::EvtArg_AdBegin missing{Tolvo::RewardSenario::DailyGetCoin, false};
    // The false in the payload marks the advertisement as not configured, so neither the pause nor
    // the mask may start. Reading its toast also empties the queue, which the zero check inside
    // the loop below relies on.
    Raise(GameEvent::OnAdBegin, &missing);
    EXPECT_FALSE(game->IsAdPlaying());
    EXPECT_FALSE(game->IsGamePaused());
    EXPECT_FALSE(MaskShows());
    EXPECT_EQ(NextToast(), Tolvo::Localization::Get("ad_not_config"));

    struct Case {
        bool beginPayload;
        std::optional<AdPlayStage> stage;  // none: a return without payload
        const char* toast;                 // null: no toast
    };
    // Cancel and error are told to the player, while complete, an unexpected stage and a missing
    // payload end the pause silently. The Show case also begins without a payload, which still
    // counts as an advertisement that plays.
    for (const Case c :
         {Case{true, AdPlayStage::Cancel, "ad_cancel"}, Case{true, AdPlayStage::Error, "ad_error"},
          Case{true, AdPlayStage::Complete, nullptr}, Case{false, AdPlayStage::Show, nullptr},
          Case{true, std::nullopt, nullptr}}) {
        const std::string label = c.stage ? std::to_string(static_cast<int>(*c.stage)) : "none";
        Tolvo::EvtArg_AdBegin begin{Tolvo::RewardSenario::DailyGetCoin, true};
        Raise(GameEvent::OnAdBegin, c.beginPayload ? EventArg(&begin) : EventArg());
        // No frame is stepped between the event and these checks: the flag, both pauses and the
        // mask have to change while the event is being raised.
        EXPECT_TRUE(game->IsAdPlaying()) << label;
        EXPECT_TRUE(game->IsGamePaused()) << label;
        EXPECT_TRUE(battle->IsPausing()) << label;
        EXPECT_TRUE(MaskShows()) << label;
        EXPECT_EQ(Overlay().QueuedTips(), 0u) << label;

        // The fallback stage merely fills the structure. When the case has no stage, the next line
        // raises the event without a payload and this value is never sent.
        Tolvo::EvtArg_AdReturn result{c.stage.value_or(AdPlayStage::None)};
        Raise(GameEvent::OnAdReturn, c.stage ? EventArg(&result) : EventArg());
        EXPECT_FALSE(game->IsAdPlaying()) << label;
        EXPECT_FALSE(game->IsGamePaused()) << label;
        EXPECT_FALSE(battle->IsPausing()) << label;
        EXPECT_FALSE(MaskShows()) << label;
        // For Cancel this expects the text of ad_cancel; for Complete the toast is null and the
        // expected text is empty. The call also runs two seconds, so the next case begins with a
        // clear overlay.
        EXPECT_EQ(NextToast(), c.toast ? Tolvo::Localization::Get(c.toast) : "") << label;
    }
}

TEST_F(Playing, AFinishedAdvertisementIsReportedAlsoWithoutAnOverlay) {
    // With the panel gone, the begin and the return must be handled without a place for toasts.
    // The assertion makes sure the overlay is really absent before the events are raised.
    Tolvo::UIManager::Instance()->DestroyPanel(Tolvo::PanelID::UIOverlay);
    ASSERT_EQ(Tolvo::UIManager::Instance()->Overlay(), nullptr);
    testsupport::LogCapture log;
    Tolvo::EvtArg_AdBegin begin{Tolvo::RewardSenario::DailyGetCoin, true};
    Raise(GameEvent::OnAdBegin, &begin);
    Tolvo::EvtArg_AdReturn complete{AdPlayStage::Complete};
    Raise(GameEvent::OnAdReturn, &complete);
    EXPECT_FALSE(game->IsGamePaused());
    driver.Run(1.0);  // the back end's answers are logged
    int reports = 0;
    for (const auto& line : log.Lines()) {
        // Either wording counts, as a report may be ignored or answered. The two searches are
        // joined by an or, so a line holding both texts would still add one.
        const bool report = line.text.find("ReportAdWatch ignored") != std::string::npos ||
                            line.text.find("Ad report (") != std::string::npos;
        reports += report ? 1 : 0;
    }
    EXPECT_EQ(reports, 2) << "the begin and the complete both reach the back end";
}

TEST_F(Playing, ABackgroundSyncErrorIsToastedExceptWhenTheBackEndIsSwitched) {
    using Tolvo::CloudSyncResult;
    using Tolvo::CloudSyncSenario;
    testsupport::LogCapture log;
    // No result at all is not an error and must stay silent.
    game->HandleCloudSyncResult(std::nullopt);
    EXPECT_EQ(NextToast(), "");
    struct Case {
        CloudSyncSenario senario;
        bool toasted;
    };
    for (const Case c :
         {Case{CloudSyncSenario::AutoSync, true}, Case{CloudSyncSenario::ScheduledSync, true},
          Case{CloudSyncSenario::SwitchBackend, false}}) {
        // The three errors differ in nothing but their scenario, so a difference in the toast can
        // come from the scenario alone.
        CloudSyncResult error = CloudSyncResult::Error();
        error.senario = c.senario;
        game->HandleCloudSyncResult(error);
        EXPECT_EQ(NextToast(), c.toasted ? Tolvo::Localization::Get("common_network_error") : "")
            << static_cast<int>(c.senario);
    }
    // The suppressed case must still leave a trace: the switch of the back end shows no toast but
    // logs this warning.
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning,
                             "[CloudSync] Suppress blocking error tip for background sync. "
                             "senario:SwitchBackend, detail:Error"));
}

TEST_F(Playing, TimeAwayIsAddedOnReturnUnderTheCapUnlessAnAdvertisementPlays) {
    const double cap = game->MaxOfflineTimeSeconds();
    ASSERT_GT(cap, 1000);
    // The start may already have left some offline time, so the totals are built on this value
    // instead of zero.
    const double before = game->OfflineTimeSeconds;
    struct Case {
        bool adPlaying;
        double awaySeconds;
        double total;  // the pending offline time afterwards
    };
    // The cases build on each other. The first adds 100 seconds; the second is away for 300 during
    // an advertisement and adds nothing, so the total stays at before + 100; the third adds twice
    // the cap and ends exactly at the cap.
    for (const Case c : {Case{false, 100, before + 100}, Case{true, 300, before + 100},
                         Case{false, 2 * cap, cap}}) {
        platform->cancelled.clear();
        // A new capture for each case: the second case expects the same total as the first but no
        // log line, and a line left from the first would make it fail.
        testsupport::LogCapture log;
        Tolvo::EvtArg_AdBegin begin{Tolvo::RewardSenario::DailyGetCoin, true};
        if (c.adPlaying) {
            Raise(GameEvent::OnAdBegin, &begin);
        }
        // False reports that the application was left and true that it is shown again. The clock
        // is moved between the two events, and that gap is the time away.
        Tolvo::EvtArg_AppSwitchEnd hidden(false);
        Raise(GameEvent::OnAppSwitchEnd, &hidden);
        driver.Clock().AdvanceSeconds(c.awaySeconds);
        Tolvo::EvtArg_AppSwitchEnd shown(true);
        Raise(GameEvent::OnAppSwitchEnd, &shown);
        if (c.adPlaying) {
            // The advertisement ends after the application is shown again, so it still counts as
            // playing while the return is handled. Raised earlier, the 300 seconds would be taken
            // as real time away.
            Tolvo::EvtArg_AdReturn complete{AdPlayStage::Complete};
            Raise(GameEvent::OnAdReturn, &complete);
        }
        EXPECT_DOUBLE_EQ(game->OfflineTimeSeconds, c.total) << c.awaySeconds;
        const std::string line =
            fmt::format("[Game] Accumulated backgrounded offline, total {}s", c.total);
        EXPECT_EQ(log.Contains(line), !c.adPlaying) << line;
        // The reminder is withdrawn on a real return only.
        EXPECT_EQ(platform->cancelled.size(), c.adPlaying ? 0u : 1u);
        if (!c.adPlaying) {
            EXPECT_EQ(platform->cancelled.front(), PushNotificationID::ReturnReminder);
        }
        driver.Step();
    }
}

TEST_F(Playing, TheReturnReminderFiresAtEightInTheEveningThreeCalendarDaysOn) {
    // Scheduled once at start.
    ASSERT_EQ(platform->scheduled.size(), 1u);
    EXPECT_EQ(platform->scheduled[0].Id, PushNotificationID::ReturnReminder);
    // The driver's clock starts at 08:00 local time; move it to 23:59 and then to midnight.
    const base::Ticks midnight = LocalNow() - LocalNow() % base::kTicksPerDay;
    struct Case {
        base::Ticks sinceMidnight;
        base::Ticks fire;
    };
    const base::Ticks evening = 20 * base::kTicksPerHour;
    // Calendar days count, not spans of 24 hours. From 23:59 the reminder is 68 hours and one
    // minute off, on day three at 20:00; one minute later a new day has begun and it moves to day
    // four, 92 hours off.
    for (const Case c : {Case{23 * base::kTicksPerHour + 59 * base::kTicksPerMinute,
                              midnight + 3 * base::kTicksPerDay + evening},
                         Case{base::kTicksPerDay, midnight + 4 * base::kTicksPerDay + evening}}) {
        // Advance takes a distance, so the current time is subtracted from the target. The cases
        // are in rising order, which keeps the clock moving forward.
        driver.Clock().Advance(midnight + c.sinceMidnight - LocalNow());
        platform->scheduled.clear();
        game->ScheduleRecallPush();
        ASSERT_EQ(platform->scheduled.size(), 1u);
        EXPECT_EQ(platform->scheduled[0].Id, PushNotificationID::ReturnReminder);
        // The expected tick is derived from LocalNow, so FireTime is compared as local time and
        // not as UTC.
        EXPECT_EQ(platform->scheduled[0].FireTime, c.fire)
            << (platform->scheduled[0].FireTime - c.fire) / base::kTicksPerMinute << " min off";
    }
}

TEST_F(Playing, TheUIWidthFollowsTheWindowWithinTheCanvasRange) {
    ASSERT_NE(game->UICamera, nullptr);
    ASSERT_NE(game->GameCamera, nullptr);
    EXPECT_NE(game->UICamera, game->GameCamera);
    EXPECT_EQ(engine::Camera::Main(), game->GameCamera);  // effects and the stage use the world's
    EXPECT_FLOAT_EQ(game->DeviceUIWidth(), 700.f);        // computed at entry
    struct Case {
        int width;
        float uiWidth;
    };
    // Narrower than designed, the canvas letterboxes at 700; wider than 896, at 896.
    for (const Case c : {Case{896, 896.f}, Case{800, 800.f}, Case{1200, 896.f}, Case{600, 700.f},
                         Case{700, 700.f}}) {
        // The height stays at 1500 throughout, so only the width can change the results. The
        // widths cover both limits, a value between them and one beyond each side.
        driver.GetScene().Window().resize(c.width, 1500);
        // This call does the recalculation, so it has to come before the checks below, which read
        // the stored width, the camera and the bounds without a frame in between.
        EXPECT_FLOAT_EQ(game->CalculateSafeAreaUIWidth(), c.uiWidth) << c.width;
        EXPECT_FLOAT_EQ(game->DeviceUIWidth(), c.uiWidth) << c.width;
        // The camera takes the shape of the canvas, not of the window: at a width of 1200 the
        // aspect is 896 / 1500, about 0.597, where the window itself has 0.8.
        EXPECT_FLOAT_EQ(game->UICamera->Aspect() * 1500.f, c.uiWidth) << c.width;
        // Extents are half sizes, and one world unit is one canvas unit: 896 gives 448 across, and
        // the height of 1500 gives 750.
        EXPECT_FLOAT_EQ(game->ScreenWorldBounds().extents.x, c.uiWidth / 2) << c.width;
        EXPECT_FLOAT_EQ(game->ScreenWorldBounds().extents.y, 750.f) << c.width;
    }
}

// Opened from a tournament invitation on a host that allows no start-up pop-ups: the gesture game
// opens instead of the music, and the return reminder is set all the same.
class InvitedHost : public ReminderRecorder {
public:
    // Set in the constructor, so the invitation is already known when the factory hands the host
    // over and the start-up first asks for it.
    InvitedHost() { SetFromTournamentInvitation(true); }
    bool ShouldAllowStartupPopups() override { return false; }
};

TEST(PlayingInvited, TheGestureGameOpensWithoutTheMusicAndTheReminderIsStillSet) {
    engine::testing::Driver driver;
    Tolvo::PlatformBuild build = Tolvo::EditorPlatformBuild();
    build.makeAdapter = [] { return std::make_unique<InvitedHost>(); };
    Tolvo::PlatformSDK::SetBuild(std::move(build));
    auto& game = testsupport::PlayGame(driver);
    ASSERT_EQ(game.CurrentGameState(), GameState::Playing);
    driver.Run(1.0);
    EXPECT_EQ(Tolvo::MiniGameManager::Instance()->CurrentMiniGameID(),
              Tolvo::MiniGameID::GestureParry);
    const auto& requests = Tolvo::SFXManager::Instance()->Requests();
    // Looks for the music by its requester key, so sounds requested by others do not matter.
    EXPECT_TRUE(std::none_of(requests.begin(), requests.end(), [](const auto& request) {
        return request.requester == Tolvo::RequesterKey(Tolvo::Game::BGM_CONTROL_KEY);
    }));
    // The host belongs to PlatformSDK, so its reminders are read before the Shutdown at the end.
    const auto* host = dynamic_cast<InvitedHost*>(Tolvo::PlatformSDK::Current());
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(std::any_of(host->scheduled.begin(), host->scheduled.end(), [](const auto& args) {
        return args.Id == PushNotificationID::ReturnReminder;
    }));
    Tolvo::PlatformSDK::Shutdown();
}

}  // namespace
