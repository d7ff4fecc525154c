#pragma once
// The whole game of the shared screen fixture, past the new-player guide at level 2, with an
// adapter whose tournament answers are also counted and chosen; helpers draw template strokes on
// the parry screen with the mouse.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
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
#include "game/platform/analytics/analytics_param_bag.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"

namespace minigametest {

// The shared game's adapter, whose tournament answers are also counted and chosen, and which
// keeps the mini games' analytics and the achievements it is told of.
class MiniGameAdapter : public progressiontest::AdAdapter {
public:
    struct MiniGameEvent {
        std::string name;
        std::string action;
        int score = 0;
    };
    static inline bool tournamentAnswer = false;
    static inline bool challengeAnswer = false;
    static inline int scoreReports = 0;
    static inline std::vector<int> challenges;
    static inline std::vector<MiniGameEvent> events;
    static inline std::vector<Tolvo::AchievementID> achievements;

    static void Reset() {
        tournamentAnswer = false;
        challengeAnswer = false;
        scoreReports = 0;
        challenges.clear();
        events.clear();
        achievements.clear();
    }

    void Tournament_ReportScore(int, Tolvo::BoolCallback callback) override {
        ++scoreReports;
        if (callback) {
            callback(tournamentAnswer);
        }
    }
    void Tournament_CreateChallenge(int score, Tolvo::BoolCallback callback) override {
        challenges.push_back(score);
        if (callback) {
            callback(challengeAnswer);
        }
    }
    void AnalyticsEventReport(Tolvo::Analytics::AnalyticsEventKey evt,
                              const Tolvo::Analytics::AnalyticsParamBag* bag) override {
        using Key = Tolvo::Analytics::AnalyticsParamKey;
        if (evt == Tolvo::Analytics::AnalyticsEventKey::Minigame && bag) {
            std::optional<std::string> name;
            std::optional<std::string> action;
            MiniGameEvent event;
            bag->TryGetString(Key::Minigame_Name, name);
            bag->TryGetString(Key::Minigame_Action, action);
            bag->TryGetInt(Key::Minigame_Score, event.score);
            event.name = name.value_or("");
            event.action = action.value_or("");
            events.push_back(event);
        }
        AdAdapter::AnalyticsEventReport(evt, bag);
    }
    void ReportAchievement(Tolvo::AchievementID id) override {
        achievements.push_back(id);
        AdAdapter::ReportAchievement(id);
    }
};

class MiniGameTest : public progressiontest::GameScreenTest {
protected:
    void SetUp() override {
        MiniGameAdapter::Reset();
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

    // Runs until the state is reached or the time is up; true when it was reached.
    bool RunUntil(Tolvo::GestureParryRuntime::State state, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (runtime->CurrentState() == state) {
                return true;
            }
            driver->Step();
        }
        return runtime->CurrentState() == state;
    }
    // Only the one gesture is spawned, as still bullets half a unit above the player: close
    // enough for a perfect deflection, out of reach of a hit.
    void StillBulletsOf(const std::string& name) {
        StillBullets();
        OnlyGestures({name});
    }
    // Bullets stand half a unit above the player, one every half second.
    void StillBullets() {
        Tolvo::GestureParryConfig& config = Config();
        config.bulletSpeed = 0;
        config.bulletAcceleration = 0;
        config.maxBulletAcceleration = 0;
        config.spawnAngleRange = {90, 90};
        config.spawnBoundary = {0, 1};
        config.boundaryOffet = {0, 0};
        config.colliderRadius = 0.3f;
        config.burstPossibility = 0;
        config.maxAmountForSameGesture = 10;
        config.spawnInterval = 0.5f;
        config.minSpawnInterval = 0.5f;
    }
    // The database keeps the templates of these names.
    void OnlyGestures(const std::vector<std::string>& names) {
        std::erase_if(View()->gestures->gestures, [&names](const Tolvo::GestureEntry& entry) {
            return std::find(names.begin(), names.end(), entry.name) == names.end();
        });
        runtime->LoadTrainingSet();
    }
    // The flying bullets, oldest first.
    std::vector<Tolvo::GestureParryBullet*> Flying() {
        std::vector<Tolvo::GestureParryBullet*> flying;
        for (Tolvo::GestureParryBullet* bullet : runtime->ActiveBullets()) {
            if (bullet->State == Tolvo::GestureParryBullet::BulletState::Flying) {
                flying.push_back(bullet);
            }
        }
        return flying;
    }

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

    // From the main screen, a play of `score` points that ends by time after `seconds`, its
    // result shown.
    void PlayTo(int score, float seconds = 0.5f) {
        EnterByTaps();
        Config().gameTime = seconds;
        StartByTap();
        runtime->Score = score;
        driver->Run(seconds + 1.2);
        ASSERT_TRUE(Shown(Board().resultPanel->root));
    }

    // A quick hand plays until the game is over: it draws the rune of the bullet that will arrive
    // first, released when the bullet is just inside the close guard, and takes the revive.
    // `onFrame` looks at the screen after every frame of the play.
    void PlayByHand(const std::function<void()>& onFrame = {}) {
        for (int frame = 0; frame < 60 * 140 &&
                            runtime->CurrentState() != Tolvo::GestureParryRuntime::State::GameOver;
             ++frame) {
            if (Shown(Board().revivePopRoot)) {
                ASSERT_TRUE(Tap(*Board().btnReviveConfirm));
            }
            const Tolvo::GestureParryBullet* next = nullptr;
            for (const Tolvo::GestureParryBullet* bullet : Flying()) {
                if (!next || Distance(bullet) < Distance(next)) {
                    next = bullet;
                }
            }
            const double strokeTime = 14.0 / 60 * driver->GetScene().TimeScale();
            if (runtime->CurrentState() == Tolvo::GestureParryRuntime::State::Playing && next &&
                Distance(next) - next->Speed() * strokeTime < 0.9f) {
                DrawGesture(next->BindingData.name);
            } else {
                driver->Step();
            }
            if (onFrame) {
                onFrame();
            }
        }
        ASSERT_EQ(runtime->CurrentState(), Tolvo::GestureParryRuntime::State::GameOver);
    }
    static float Distance(const Tolvo::GestureParryBullet* bullet) {
        const base::Vec2 p = bullet->Position();
        return std::sqrt(p.x * p.x + p.y * p.y);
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
