#include "game/testing/minigame_screens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/scene/node.h"
#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "engine/ui/controls.h"
#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/minigame/gesture/gesture_database.h"
#include "game/minigame/gesture/gesture_parry_bullet.h"
#include "game/minigame/gesture/gesture_parry_runtime.h"
#include "game/minigame/gesture/gesture_writer_board.h"
#include "game/minigame/gesture/view/gesture_parry_view.h"
#include "game/minigame/mini_game_manager.h"
#include "game/minigame/view/mini_game_collection_view.h"
#include "game/save/save_manager.h"
#include "game/testing/boot_game.h"
#include "game/ui/framework/ui_toggle.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

// The writer board on the shipped templates, with a circle drawn in the given mode.
bool WriterBoard(engine::testing::Driver& driver, bool recording) {
    auto* board = GestureWriterBoard::Create(driver.GetScene());
    auto database = GestureDatabase::LoadAsset();
    if (board == nullptr || !database) {
        return false;
    }
    board->SetDatabase(std::make_shared<GestureDatabase>(std::move(*database)),
                       [](const GestureDatabase&) { return std::string(); });
    if (!recording) {
        board->modeToggle->TurnOff();
        board->SetMode(false);
    }
    if (recording) {
        board->inpGestureName->SetText("circle");
    }
    std::vector<base::Vec2> path;
    for (int i = 0; i <= 40; ++i) {
        const float a = std::numbers::pi_v<float> * (0.5f + 2.1f * static_cast<float>(i) / 40);
        const base::Vec2 local{300 + 190 * std::cos(a), 300 + 190 * std::sin(a)};
        path.push_back(board->lineRenderer->LocalToScene(local - board->lineRenderer->Size() / 2));
    }
    driver.DragPath(path);
    if (recording) {
        board->Record();
        board->Save();
    }
    driver.Step();
    return true;
}

// Bullets of every shipped glyph closing in on the middle of the field, one of them deflected.
bool Bullets(engine::testing::Driver& driver) {
    // The player stands at the origin item's centre; bullets are laid out on it. The paper
    // covers the whole window, so a wider one keeps the bullets in the middle.
    engine::Node* field = driver.GetScene().InstantiateSource(
        "import QtQuick\nRectangle { id: paper; width: parent ? parent.width : 700\n"
        "  height: parent ? parent.height : 1500; color: \"#e6d8bb\"\n"
        "  Item { id: origin; x: (paper.width - width) / 2; y: paper.height - 655\n"
        "    width: 110; height: 110 } }",
        "field");
    auto database = GestureDatabase::LoadAsset();
    engine::Node* origin = field != nullptr ? field->FindRecursive("origin") : nullptr;
    if (origin == nullptr || !database) {
        return false;
    }
    std::vector<std::string> names;
    for (const auto& entry : database->gestures) {
        if (std::find(names.begin(), names.end(), entry.name) == names.end()) {
            names.push_back(entry.name);
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        engine::Node* node = driver.GetScene().Instantiate("minigame/GestureParryBullet", origin);
        if (node == nullptr) {
            return false;
        }
        auto& bullet = node->AddComponent<GestureParryBullet>();
        const float a = std::numbers::pi_v<float> * (0.1f + 0.16f * static_cast<float>(i));
        const base::Vec2 from{2.8f * std::cos(a), 2.8f * std::sin(a) + 1.5f};
        bullet.Init({names[i], "qrc:/art/minigame/glyph_" + names[i] + ".svg"}, 0.5f, 2, from,
                    {0, 0}, {});
        if (i == 2) {
            bullet.OnParry();
        }
    }
    driver.Run(0.1);
    return true;
}

// The mini games open at the second level.
constexpr BootOptions kAtMiniGames{.level = 2};

GestureParryRuntime* Parry() {
    auto* manager = MiniGameManager::Instance();
    return manager
               ? dynamic_cast<GestureParryRuntime*>(manager->GetRuntime(MiniGameID::GestureParry))
               : nullptr;
}

// The duel in full swing: bullets of several runes closing in, one deflected, a rune half drawn,
// a combo running and a score rising.
bool Duel(engine::testing::Driver& driver) {
    if (!BootGame(driver, kAtMiniGames) ||
        !MiniGameManager::Instance()->StartMiniGame(MiniGameID::GestureParry)) {
        return false;
    }
    GestureParryRuntime* runtime = Parry();
    driver.Run(0.4);
    runtime->View()->board->introductionRoot->SetActive(false);
    runtime->StartGame();
    TableManager::Instance()->table_minigames.configGP->colliderRadius = 0;
    // A quiet field while the picture is set up: the bullets come from the scene's own spawner.
    driver.Run(9.0);
    if (runtime->ActiveBullets().empty()) {
        return false;
    }
    EvtArg_GP_Combo combo{6, true};
    EventManager::TriggerEvent(GameEvent::GP_OnCombo, &combo);
    EventManager::TriggerEvent(GameEvent::GP_OnPerfectParry);
    EvtArg_MiniGame_ScoreChange score{MiniGameID::GestureParry, 2350, 200, 2.25f};
    EventManager::TriggerEvent(GameEvent::MiniGame_OnScoreChange, &score);
    runtime->ActiveBullets().front()->OnParry();
    GesturePlayBoard& board = *runtime->View()->board;
    engine::Node& line = *board.lineRenderer;
    board.Press(line.LocalToScene({-180, 120}));
    for (int i = 1; i <= 8; ++i) {
        const float x = -180 + 45.f * static_cast<float>(i);
        board.Drag(line.LocalToScene({x, i % 2 == 0 ? 120.f : 20.f}));
    }
    driver.Run(0.12, 1.0 / 60);
    return true;
}

bool Intro(engine::testing::Driver& driver) {
    if (!BootGame(driver, kAtMiniGames) ||
        !MiniGameManager::Instance()->StartMiniGame(MiniGameID::GestureParry)) {
        return false;
    }
    driver.Run(0.5);
    return true;
}

// The revive query after the fifth hit.
bool Revive(engine::testing::Driver& driver) {
    if (!BootGame(driver, kAtMiniGames) ||
        !MiniGameManager::Instance()->StartMiniGame(MiniGameID::GestureParry)) {
        return false;
    }
    GestureParryRuntime* runtime = Parry();
    runtime->View()->board->introductionRoot->SetActive(false);
    runtime->StartGame();
    for (int i = 0; i < 60 * 90 && runtime->CurrentState() != GestureParryRuntime::State::Revive;
         ++i) {
        driver.Step();
    }
    runtime->Score = 3150;
    driver.Run(1.6);
    return runtime->CurrentState() == GestureParryRuntime::State::Revive;
}

// The result scroll of a play that ran its time.
bool Result(engine::testing::Driver& driver) {
    if (!BootGame(driver, kAtMiniGames) ||
        !MiniGameManager::Instance()->StartMiniGame(MiniGameID::GestureParry)) {
        return false;
    }
    GestureParryRuntime* runtime = Parry();
    auto& config = *TableManager::Instance()->table_minigames.configGP;
    runtime->View()->board->introductionRoot->SetActive(false);
    // A quiet field: nothing reaches the hero while the play runs its whole time.
    config.colliderRadius = 0;
    runtime->StartGame();
    driver.Run(static_cast<double>(config.gameTime) - 1.0);
    // What the play's parries scored by then; the board's score follows it.
    runtime->Score = 8460;
    runtime->TotalParries = 52;
    runtime->TotalPerfects = 17;
    config.combo->MaxCombo = 14;
    EvtArg_MiniGame_ScoreChange score{MiniGameID::GestureParry, runtime->Score, 200, 1.5f};
    EventManager::TriggerEvent(GameEvent::MiniGame_OnScoreChange, &score);
    driver.Run(2.8);
    return true;
}

// The collection on a day whose challenge is met and the free reward taken.
bool Collection(engine::testing::Driver& driver, bool claimed) {
    UIGame* ui = BootGame(driver, kAtMiniGames);
    if (!ui || !ui->minigameCollectionsPop) {
        return false;
    }
    if (claimed) {
        auto& record = *SaveManager::Instance()->Data()->mini_game->gesture_parry;
        record.today_high_score = 9120;
        record.last_high_record_time = MiniGameManager::GetCurrentRewardTime();
        MiniGameManager::Instance()->TryClaimDailyReward(MiniGameID::GestureParry);
    }
    ui->minigameCollectionsPop->Show();
    driver.Run(0.5);
    return true;
}

}  // namespace

void RegisterMiniGameScreens() {
    engine::testing::RegisterScreen("gesture_parry_intro", Intro);
    engine::testing::RegisterScreen("gesture_parry_duel", Duel);
    engine::testing::RegisterScreen("gesture_parry_revive", Revive);
    engine::testing::RegisterScreen("gesture_parry_result", Result);
    engine::testing::RegisterScreen("minigame_collection", [](engine::testing::Driver& driver) {
        return Collection(driver, false);
    });
    engine::testing::RegisterScreen(
        "minigame_collection_claimed",
        [](engine::testing::Driver& driver) { return Collection(driver, true); });
    engine::testing::RegisterScreen("gesture_bullets", Bullets);
    engine::testing::RegisterScreen("gesture_writer_record", [](engine::testing::Driver& driver) {
        return WriterBoard(driver, true);
    });
    engine::testing::RegisterScreen(
        "gesture_writer_recognize",
        [](engine::testing::Driver& driver) { return WriterBoard(driver, false); });
}

}  // namespace Tolvo
