#pragma once
// The whole game of the shared screen fixture, past the new-player guide at level 2, with an
// adapter whose tournament answers are also counted and chosen; helpers draw template strokes on
// the parry screen with the mouse.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/core/tables/table_manager.h"
#include "game/minigame/gesture/gesture_parry_runtime.h"
#include "game/minigame/gesture/view/gesture_parry_view.h"
#include "game/minigame/mini_game_manager.h"
#include "game/minigame/view/mini_game_collection_view.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"

namespace minigametest {

// The shared game's adapter, whose tournament answers are also counted and chosen.
class MiniGameAdapter : public progressiontest::AdAdapter {
public:
    static inline bool tournamentAnswer = false;
    static inline int scoreReports = 0;

    void Tournament_ReportScore(int, Tolvo::BoolCallback callback) override {
        ++scoreReports;
        if (callback) {
            callback(tournamentAnswer);
        }
    }
};

class MiniGameTest : public progressiontest::GameScreenTest {
protected:
    void SetUp() override {
        MiniGameAdapter::tournamentAnswer = false;
        MiniGameAdapter::scoreReports = 0;
        GameScreenTest::SetUp();
    }

    std::unique_ptr<Tolvo::IPlatformSDK> MakeAdapter() override {
        return std::make_unique<MiniGameAdapter>();
    }
    // Past the new-player guide, at level 2, where the mini games open.
    void OnStarted() override {
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        Tolvo::LevelManager::Instance()->SetLevel(2);
        ui->HandleLevelHooks(false);
        driver->Run(0.5);
        manager = Tolvo::MiniGameManager::Instance();
        ASSERT_NE(manager, nullptr);
        runtime = dynamic_cast<Tolvo::GestureParryRuntime*>(
            manager->GetRuntime(Tolvo::MiniGameID::GestureParry));
        ASSERT_NE(runtime, nullptr);
    }

    Tolvo::GestureParryConfig& Config() {
        return *Tolvo::TableManager::Instance()->table_minigames.configGP;
    }
    Tolvo::MiniGameSave_GestureParry& Record() {
        return *Tolvo::SaveManager::Instance()->Data()->mini_game->gesture_parry;
    }
    Tolvo::GestureParryVeiw* View() { return runtime->View(); }
    Tolvo::GesturePlayBoard& Board() { return *View()->board; }

    static bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }
    static bool Shown(const engine::Component* c) { return c && c->GetNode().ActiveInHierarchy(); }

    // From the main screen into the parry's introduction, by taps.
    void EnterByTaps() {
        ASSERT_TRUE(Shown(ui->btnMinigames));
        ASSERT_TRUE(Tap(*ui->btnMinigames));
        driver->Run(0.4);
        ASSERT_TRUE(Shown(ui->minigameCollectionsPop));
        ASSERT_FALSE(ui->minigameCollectionsPop->mMinigameViews.empty());
        ASSERT_TRUE(Tap(*ui->minigameCollectionsPop->mMinigameViews.front()->btnEnter));
        driver->Run(0.4);
        ASSERT_TRUE(manager->IsMiniGameRunning());
        ASSERT_TRUE(Shown(Board().introductionRoot));
    }
    void StartByTap() {
        ASSERT_TRUE(Tap(*Board().btnStart));
        driver->Step();
        ASSERT_EQ(runtime->CurrentState(), Tolvo::GestureParryRuntime::State::Playing);
    }

    // Draws the first recorded template of the gesture on the board with the mouse, through
    // `samples` of its points (one frame each, so a quick hand).
    void DrawGesture(const std::string& name, std::size_t samples = 14) {
        const Tolvo::GestureEntry* entry = nullptr;
        for (const auto& candidate : View()->gestures->gestures) {
            if (candidate.name == name) {
                entry = &candidate;
                break;
            }
        }
        ASSERT_NE(entry, nullptr) << name;
        engine::Node& line = *Board().lineRenderer;
        // The templates fill a 600-unit square; it is drawn in the middle of the screen.
        const base::Vec2 offset = (line.Size() - base::Vec2{600, 600}) / 2;
        std::vector<base::Vec2> path;
        const std::size_t n = entry->points.size();
        const std::size_t count = std::min(samples, n);
        for (std::size_t i = 0; i < count; ++i) {
            const base::Vec2 p = entry->points[count > 1 ? i * (n - 1) / (count - 1) : 0];
            path.push_back(line.LocalToScene(p + offset - line.Size() / 2));
        }
        driver->GetScene().Layout();
        driver->DragPath(path);
        driver->Step();
    }

    Tolvo::MiniGameManager* manager = nullptr;
    Tolvo::GestureParryRuntime* runtime = nullptr;
};

// Records what one bus event delivered while it lives.
struct Heard {
    explicit Heard(Tolvo::GameEvent event) : mEvent(event) {
        Tolvo::EventManager::StartListening(event, this, &Heard::On);
    }
    ~Heard() { Tolvo::EventManager::StopListening(mEvent, this, &Heard::On); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
    void On(Tolvo::EventArg arg) {
        ++count;
        if (const auto* score = arg.As<Tolvo::EvtArg_MiniGame_ScoreChange>()) {
            scores.push_back(*score);
        }
        if (const auto* combo = arg.As<Tolvo::EvtArg_GP_Combo>()) {
            combos.push_back(*combo);
        }
        if (const auto value = arg.AsInt()) {
            ints.push_back(*value);
        }
    }
    Tolvo::GameEvent mEvent;
    int count = 0;
    std::vector<Tolvo::EvtArg_MiniGame_ScoreChange> scores;
    std::vector<Tolvo::EvtArg_GP_Combo> combos;
    std::vector<int> ints;
};

}  // namespace minigametest
