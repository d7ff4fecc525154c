// The day's mini-game, when its badge says today's challenge is open, played by hand to the end:
// the rune of the bullet that arrives first is drawn when it comes close, until the incense
// burns out. The free share of its reward is claimed.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "campaign/player/errands.h"
#include "campaign/player/habits.h"
#include "campaign/player/player.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/minigame/gesture/gesture_parry_bullet.h"
#include "game/minigame/gesture/gesture_parry_runtime.h"
#include "game/minigame/gesture/view/gesture_parry_view.h"
#include "game/minigame/mini_game_manager.h"
#include "game/minigame/view/mini_game_collection_view.h"
#include "game/ui/main/ui_game.h"

namespace campaign {

using namespace Tolvo;

namespace {

// The duel steps at 60 frames a second, finer than the default frame of Wait, and in line with
// Drag, which counts a sixtieth of a second for each point after the first.
constexpr double kDuelFrame = 1.0 / 60;
// This bounds the passes of the duel loop, 9000 in all. That is 150 s when each pass waits one
// frame, and more with runes drawn, as a pass with 14 points takes 13/60 s for the stroke and 1/60
// s for the wait.
constexpr int kLongestDuelFrames = 60 * 150;
// A rune is drawn through this many points of its first stroke, one a frame.
constexpr std::size_t kRunePoints = 14;
// How near the centre (in the board's units) a bullet is let come before its rune is drawn.
constexpr float kDrawWithin = 0.9f;

float Reach(const GestureParryBullet& bullet) {
    const base::Vec2 p = bullet.Position();
    return std::sqrt(p.x * p.x + p.y * p.y);
}

// Picks by distance alone, whatever the bullets' speeds, and passes over those not in flight. Null
// when none is flying.
const GestureParryBullet* Nearest(GestureParryRuntime& runtime) {
    const GestureParryBullet* next = nullptr;
    for (const GestureParryBullet* bullet : runtime.ActiveBullets()) {
        if (bullet->State == GestureParryBullet::BulletState::Flying &&
            (!next || Reach(*bullet) < Reach(*next))) {
            next = bullet;
        }
    }
    return next;
}

void DrawRune(Player& player, GestureParryVeiw& view, const std::string& name) {
    const auto& gestures = view.gestures->gestures;
    const auto entry = std::find_if(gestures.begin(), gestures.end(),
                                    [&](const GestureEntry& e) { return e.name == name; });
    if (entry == gestures.end() || entry->points.empty()) {
        // With no such rune to draw a frame must still pass, or the duel loop would spin without
        // the game moving.
        player.hands.Wait(kDuelFrame, kDuelFrame);
        return;
    }
    engine::Node& line = *view.board->lineRenderer;
    // Centres a 600 by 600 square in the line's node. Together with the half size taken off below,
    // the node's size cancels out: the point (300, 300) lands on local (0, 0) for a node of any
    // size.
    const base::Vec2 offset = (line.Size() - base::Vec2{600, 600}) / 2;
    const std::size_t n = entry->points.size();
    const std::size_t count = std::min<std::size_t>(kRunePoints, n);
    std::vector<base::Vec2> path;
    for (std::size_t i = 0; i < count; ++i) {
        // Spreads the picks evenly and keeps both ends of the stroke: with 40 points and 14 picks
        // the indices are 0, 3, 6 and so on up to 39. A single point takes index 0, which avoids
        // dividing by zero.
        const base::Vec2 p = entry->points[count > 1 ? i * (n - 1) / (count - 1) : 0];
        path.push_back(line.LocalToScene(p + offset - line.Size() / 2));
    }
    player.hands.Drag(path);
    player.hands.Wait(kDuelFrame, kDuelFrame);
}

// The duel, from its start button to the result's way back.
bool Duel(Player& player) {
    // The cast gives null when the runtime is of another type, and the duel is then not tried.
    auto* runtime = dynamic_cast<GestureParryRuntime*>(
        MiniGameManager::Instance()->GetRuntime(MiniGameID::GestureParry));
    if (!runtime || !runtime->View() || !runtime->View()->board) {
        return false;
    }
    Hands& hands = player.hands;
    GesturePlayBoard& board = *runtime->View()->board;
    hands.Press(*board.btnStart, 0.1);
    using State = GestureParryRuntime::State;
    for (int frame = 0; frame < kLongestDuelFrames && runtime->CurrentState() != State::GameOver;
         ++frame) {
        if (Shown(board.revivePopRoot)) {
            hands.Press(*board.btnReviveContinue, 0.1);
        }
        const GestureParryBullet* next = Nearest(*runtime);
        // The bullet flies on while the rune is drawn, so its way during the stroke is taken off
        // first. At time scale 1 the stroke lasts 14/60 s; a bullet of speed 3 covers 0.7 in that
        // time, so drawing begins once it is nearer than 1.6.
        const double stroke =
            static_cast<double>(kRunePoints) / 60 * hands.Driver().GetScene().TimeScale();
        if (runtime->CurrentState() == State::Playing && next &&
            Reach(*next) - next->Speed() * stroke < kDrawWithin) {
            DrawRune(player, *runtime->View(), next->BindingData.name);
        } else {
            hands.Wait(kDuelFrame, kDuelFrame);
        }
    }
    hands.Wait(1.5);
    if (board.resultPanel && Shown(board.resultPanel->btnContinue)) {
        hands.Press(*board.resultPanel->btnContinue, 0.5);
    }
    // Allows up to 5 s for the game to close. The result says whether it closed, not whether the
    // duel was won.
    for (int i = 0; i < 10 && MiniGameManager::Instance()->IsMiniGameRunning(); ++i) {
        hands.Wait(0.5);
    }
    return !MiniGameManager::Instance()->IsMiniGameRunning();
}

}  // namespace

bool PlayMiniGame(Player& player) {
    Hands& hands = player.hands;
    if (!hands.Lit("minigameAlert") || !hands.Visible("btnMinigames") ||
        !hands.Press("btnMinigames", 0.4)) {
        return false;
    }
    MiniGameCollectionView* pop = player.ui->minigameCollectionsPop;
    if (!Shown(pop) || pop->mMinigameViews.empty()) {
        return false;
    }
    MiniGameEntryView* card = pop->mMinigameViews.front();
    bool played = false;
    // One call either claims or plays, not both. A claim button whose icon is showing is left
    // alone, and the call then returns false.
    if (Shown(card->btnCliam)) {
        const engine::Node* adMark = card->btnCliam->GetNode().FindRecursive("icon");
        if (!adMark || !adMark->ActiveInHierarchy()) {
            played = hands.Press(*card->btnCliam, 0.3);
        }
    } else if (Shown(card->alertDot) && Shown(card->btnEnter) &&
               hands.Press(*card->btnEnter, 0.6)) {
        played = Duel(player);
    }
    ClearTheScreen(player);
    return played;
}

}  // namespace campaign
