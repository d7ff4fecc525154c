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
#include "game/combat/battle/battle_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game_scene.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/alerts/alert_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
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
    std::vector<Tolvo::PushNotificationArgs> scheduled;
    std::vector<PushNotificationID> cancelled;
    void SchedulePushNotification(const Tolvo::PushNotificationArgs& args,
                                  Tolvo::BoolCallback callback) override {
        scheduled.push_back(args);
        PlatformEditorAdapter::SchedulePushNotification(args, std::move(callback));
    }
    void CancelPushNotification(PushNotificationID id) override { cancelled.push_back(id); }
};

struct Playing : testing::Test {
    engine::testing::Driver driver;
    Tolvo::Game* game = nullptr;
    ReminderRecorder* platform = nullptr;

    void SetUp() override {
        Tolvo::PlatformBuild build = Tolvo::EditorPlatformBuild();
        build.makeAdapter = [] { return std::make_unique<ReminderRecorder>(); };
        Tolvo::PlatformSDK::SetBuild(std::move(build));
        game = &Tolvo::BuildGameScene(driver.GetScene());
        for (int i = 0; i < 600 && game->CurrentGameState() != GameState::Playing; ++i) {
            driver.Step();
        }
        ASSERT_EQ(game->CurrentGameState(), GameState::Playing);
        driver.Run(1.0);  // the post-start routine ends
        platform = dynamic_cast<ReminderRecorder*>(Tolvo::PlatformSDK::Current());
        ASSERT_NE(platform, nullptr);
    }
    void TearDown() override { Tolvo::PlatformSDK::Shutdown(); }

    static void Raise(GameEvent event, EventArg arg = {}) {
        EventManager::TriggerEvent(event, arg);
    }
    Tolvo::UIOverlay& Overlay() { return *Tolvo::UIManager::Instance()->Overlay(); }
    bool MaskShows() const { return driver.Find("blockMaskRoot") != nullptr; }
    // The toast that starts next, or empty when none was queued; the stack is left to clear.
    std::string NextToast() {
        const bool queued = Overlay().QueuedTips() > 0;
        driver.Step();
        std::string shown = queued ? driver.Read("msg") : std::string();
        driver.Run(2.0);
        return shown;
    }
    // The game clock's local time now.
    base::Ticks LocalNow() {
        const base::Ticks utc = driver.Clock().UtcNow();
        return utc + driver.Clock().LocalOffset(utc);
    }
};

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
        driver.GetScene().Window().resize(c.width, 1500);
        EXPECT_FLOAT_EQ(game->CalculateSafeAreaUIWidth(), c.uiWidth) << c.width;
        EXPECT_FLOAT_EQ(game->DeviceUIWidth(), c.uiWidth) << c.width;
        EXPECT_FLOAT_EQ(game->UICamera->Aspect() * 1500.f, c.uiWidth) << c.width;
        EXPECT_FLOAT_EQ(game->ScreenWorldBounds().extents.x, c.uiWidth / 2) << c.width;
        EXPECT_FLOAT_EQ(game->ScreenWorldBounds().extents.y, 750.f) << c.width;
    }
}

}  // namespace
