/*
 * Shows a hand that pulses until hidden, either openly or for a given time. A single timer handle
 * is shared by both ways of showing: Show clears it first, so an earlier timed call cannot hide a
 * hand shown later.
 */
#include "game/progression/guide/guide_hand.h"

#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"

namespace Tolvo {

namespace {

constexpr float kClickScale = 0.85f;
constexpr float kClickTime = 0.35f;

}  // namespace

void GuideHand::PlayClick() {
    engine::Node& node = model ? *model : GetNode();
    engine::KillTweens(node);
    node.SetLocalScale(1.f);
    // The scale swings between 1 and 0.85, 0.35 seconds each way, in unscaled time, so it goes on
    // while the game is paused.
    engine::ScaleTo(node, kClickScale, kClickTime)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUnscaled();
}

void GuideHand::Show() {
    ClearTimer();
    GetNode().SetActive(true);
    PlayClick();
    IsShowing = true;
}

void GuideHand::Show(float time) {
    Show();
    // The delayed call holds only a weak reference and does nothing if the component is gone.
    auto weak = WeakAs<GuideHand>();
    mTimer = GetScene()
                 .Tweens()
                 .DelayedCall(time,
                              [weak] {
                                  if (auto self = weak.lock()) {
                                      self->Hide();
                                  }
                              })
                 .SetUnscaled();
}

void GuideHand::Hide() {
    IsShowing = false;
    ClearTimer();
    GetNode().SetActive(false);
}

void GuideHand::ClearTimer() {
    mTimer.Kill();
}

void GuideHand::OnDestroy() {
    ClearTimer();
}

}  // namespace Tolvo
