#pragma once
// The gesture parry game's screen. The play field (the duellist at the spawn origin, the bullets,
// the ink-wash backdrop) is drawn where the battle stage is; the screen part over it holds the
// drawing board and the head-up display: hearts, score, countdown, the introduction, the revive
// query, the three short labels and the result panel. It holds no rules: it turns touches into
// strokes for the runtime and shows what the runtime announces on the bus.

#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "base/signal.h"
#include "engine/render/polyline.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_handle.h"
#include "game/core/event_arg.h"
#include "game/core/simple_object_pool.h"
#include "game/minigame/gesture/gesture_database.h"
#include "game/minigame/gesture/view/gesture_parry_result.h"
#include "game/minigame/gesture/view/gesture_parry_widgets.h"
#include "game/minigame/mini_game_types.h"
#include "game/ui/framework/ui_item_pool.h"

namespace engine {
class Animator;
class Label;
class PointerTarget;
}  // namespace engine

namespace Tolvo {

class GestureParryRuntime;
class UIButton;

// The drawing board and head-up display.
class GesturePlayBoard : public engine::Component {
public:
    engine::Label* countDownTime = nullptr;
    engine::Node* lineRenderer = nullptr;
    engine::PointerTarget* drawSurface = nullptr;
    float minPointDistance = 10;
    engine::Node* introductionRoot = nullptr;
    engine::Node* introPanel = nullptr;
    UIButton* btnStart = nullptr;
    UIButton* btnQuit = nullptr;
    UIButton* btnQuitGame = nullptr;
    GestureInfoPop* combo = nullptr;
    GestureInfoPop* prefectParry = nullptr;
    GestureInfoPop* multiParry = nullptr;
    UIItemPool hpHeartPool;
    std::vector<GestureHpItem*> mHps;
    int maxHpDisplay = 5;
    engine::Label* scoreText = nullptr;
    UIItemPool scorePopPool;
    engine::Node* revivePopRoot = nullptr;
    engine::Node* reviveMsgBox = nullptr;
    engine::Label* reviveQueryMsg = nullptr;
    UIButton* btnReviveConfirm = nullptr;
    UIButton* btnReviveContinue = nullptr;
    GestureParryResult* resultPanel = nullptr;
    std::vector<base::Vec2> currentStroke;

    // Connects the bus and the controls; called once when the screen is made.
    void Setup();
    GestureParryRuntime* Runtime();

    // A stroke, in scene coordinates.
    void Press(base::Vec2 scenePoint);
    void Drag(base::Vec2 scenePoint);
    void Release();

protected:
    void OnFrame(double dt) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void AddPoint(base::Vec2 scenePoint);
    void ClearStroke();
    void HideRevive();
    void OnMiniGameStart(EventArg arg);
    void OnMiniGameFinish(EventArg arg);
    void OnScoreChange(EventArg arg);
    void OnCombo(EventArg arg);
    void OnPerfectParry(EventArg arg);
    void OnMultiParry(EventArg arg);
    void OnHit(EventArg arg);
    void OnRevive(EventArg arg);
    void OnClickStart();
    void OnClickQuit(bool hideIntro);
    void OnClickReviveConfirm();
    void OnClickReviveContinue();

    GestureParryRuntime* mRuntime = nullptr;
    engine::Polyline mLine;
    std::vector<base::ScopedConnection> mConnections;
    bool mSubscribed = false;
};

class GestureParryVeiw : public MiniGameViewBase {
public:
    engine::Node* uiRoot = nullptr;
    engine::Node* sceneRoot = nullptr;
    std::shared_ptr<GestureDatabase> gestures;
    GesturePlayBoard* board = nullptr;
    SimpleObjectPool bulletPool;
    engine::Node* spawnOrigin = nullptr;
    engine::Sprite sceneBackground;
    engine::Node* safeArea = nullptr;
    engine::Node* duellist = nullptr;  // optional: the figure standing at the spawn origin

    void Init() override;
    void RestoreAssetReferences() override;
    // Moves the play field under the world parent, where the battle stage draws.
    void PlaceSceneRoot(engine::Node* worldParent);

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
    void OnDestroy() override;

private:
    void FitSafeArea();

    engine::NodeRef mPlacedSceneRoot;  // the play field once it is moved out of the screen
};

}  // namespace Tolvo
