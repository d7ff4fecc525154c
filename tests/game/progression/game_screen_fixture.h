#pragma once
// The whole game started on the desktop adapter and played to its first seconds, for the screens
// of a run's progression; a test may make the advertisements fail and tap any node by pointer.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/online/activity/view/daily_checkin_view.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/main/ui_game.h"
#include "support/temp_dir.h"

namespace progressiontest {

// The desktop adapter, whose advertisements are closed early while `cancel` is set.
class AdAdapter : public Tolvo::PlatformEditorAdapter {
public:
    static inline bool cancel = false;
    static inline int requests = 0;
    void PlayRewardAd(Tolvo::RewardSenario senario, Tolvo::PlatformAction onReturn,
                      Tolvo::PlatformAction onCancel) override {
        ++requests;
        if (cancel) {
            if (onCancel) {
                onCancel();
            }
            return;
        }
        PlatformEditorAdapter::PlayRewardAd(senario, std::move(onReturn), std::move(onCancel));
    }
};

class GameScreenTest : public testing::Test {
protected:
    void SetUp() override {
        AdAdapter::cancel = false;
        AdAdapter::requests = 0;
        Start();
    }
    void TearDown() override {
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }

    // A new scene on the same folder, `later` seconds after the current clock.
    void Start(double later = 0) {
        engine::testing::DriverOptions options{.dataDir = folder.Path(), .windowSize = windowSize};
        if (driver) {
            options.start =
                driver->Clock().UtcNow() + static_cast<base::Ticks>(later * base::kTicksPerSecond);
            driver.reset();
            Tolvo::PlatformSDK::Shutdown();
        }
        driver = std::make_unique<engine::testing::Driver>(options);
        Tolvo::PlatformBuild build = Tolvo::EditorPlatformBuild();
        build.makeAdapter = [this] { return MakeAdapter(); };
        Tolvo::PlatformSDK::SetBuild(std::move(build));
        game = &Tolvo::BuildGameScene(driver->GetScene(), {.skipCloud = true});
        for (int i = 0; i < 600 && game->CurrentGameState() != Tolvo::GameState::Playing; ++i) {
            driver->Step();
        }
        ASSERT_EQ(game->CurrentGameState(), Tolvo::GameState::Playing);
        driver->Run(1.0);
        ui = Tolvo::UIManager::Instance()->GameUI();
        ASSERT_NE(ui, nullptr);
        // A player who closes today's check-in, as the first launch pop-up, to see the next.
        if (ui->dailyCheckinPop && ui->dailyCheckinPop->GetNode().ActiveSelf()) {
            ui->dailyCheckinPop->OnClickClose();
            driver->Run(0.4);
        }
        OnStarted();
    }

    // The adapter each start carries; a fixture with more to count brings its own.
    virtual std::unique_ptr<Tolvo::IPlatformSDK> MakeAdapter() {
        return std::make_unique<AdAdapter>();
    }
    // The fixture's own set-up after each start, once the launch pop-ups are handled.
    virtual void OnStarted() {}

    // A real press and release on the centre of the node; true when the press reached it.
    bool Tap(engine::Node& node) {
        driver->GetScene().Layout();
        return driver->TapAt(node.LocalToScene({0, 0}));
    }
    bool Tap(engine::Component& control) { return Tap(control.GetNode()); }
    std::string LatestToast() {
        driver->Run(0.3);
        return driver->Read("msg");
    }

    testsupport::TempDir folder;
    base::Vec2 windowSize{0, 0};  // the design size when zero; set before SetUp
    std::unique_ptr<engine::testing::Driver> driver;
    Tolvo::Game* game = nullptr;
    Tolvo::UIGame* ui = nullptr;
};

}  // namespace progressiontest
