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
#include "game/minigame/gesture/gesture_database.h"
#include "game/minigame/gesture/gesture_parry_bullet.h"
#include "game/minigame/gesture/gesture_writer_board.h"
#include "game/ui/framework/ui_toggle.h"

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
    // The player stands at the origin item's centre; bullets are laid out on it.
    engine::Node* field = driver.GetScene().InstantiateSource(
        "import QtQuick\nRectangle { width: 700; height: 1500; color: \"#e6d8bb\"\n"
        "  Item { id: origin; x: 295; y: 845; width: 110; height: 110 } }",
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

}  // namespace

void RegisterMiniGameScreens() {
    engine::testing::RegisterScreen("gesture_bullets", Bullets);
    engine::testing::RegisterScreen("gesture_writer_record", [](engine::testing::Driver& driver) {
        return WriterBoard(driver, true);
    });
    engine::testing::RegisterScreen(
        "gesture_writer_recognize",
        [](engine::testing::Driver& driver) { return WriterBoard(driver, false); });
}

}  // namespace Tolvo
