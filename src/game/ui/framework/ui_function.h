#pragma once
// The toolbox screens animate their elements with: fade, grow, punch, breathe and count-up
// tweens, conversions between world and UI positions, and rectangle order and overlap. Every
// tween function first stops the tweens already running on its target, so repeated calls never
// stack animations.

#include <functional>

#include "base/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class CanvasGroup;
class Label;
class Node;
}  // namespace engine

namespace Tolvo {

class UIItemPool;

namespace UIFunction {

// Opacity from 0 to 1.
void FadeIn(engine::CanvasGroup* group, float duration, engine::Easing ease);
// Scale from initialScale to 1 (pop-up pages use 0.25 s from 0.75, out-circular).
void GrowIn(engine::Node* rect, float duration, float initialScale, engine::Easing ease);
// A kick of the scale by 0.1 that swings back over 0.5 s.
void PunchIn(engine::Node* rect);
void PunchText(engine::Label* text, float amount, float duration);
// An endless breath between scale 1 and scaleMultiplier, each way taking `duration`; kill the
// returned tween to stop it. Empty for a missing node.
engine::TweenHandle DoBreathLoop(engine::Node* node, float scaleMultiplier, float duration);
// Counts the text from `from` to `to`: whole numbers on the way (halves to even), `to` at the
// end, then the callback.
engine::TweenHandle DoTextAnimation(engine::Label* text, float from, float to, float duration,
                                    std::function<void()> callback);
// Stops the tweens of every handed-out item and of the fading groups inside it, then returns all
// items to the pool.
void FlushAndKillTweens(UIItemPool* pool);

// Places a UI node over a point of the world seen by the main camera.
void ConvertWposToUIPos(engine::Node* ui, base::Vec2 wpos);
// The world point under a UI node; zero without the node or a main camera.
base::Vec2 ConvertUIPosToWpos(engine::Node* ui);

// Each rectangle spans from its position in its parent (taken as its lower-left corner) by its
// size; true when the spans overlap strictly on both axes, so touching edges do not overlap.
bool IsRectOverlap(const engine::Node& rect1, const engine::Node& rect2);
// Orders the children from the highest to the lowest; children level with each other keep their
// order.
void SortSiblingByAnchorPosY(engine::Node* parent);
// The rectangle of a Row, Column or Grid: its own node.
inline engine::Node* GetRT(engine::Node* layoutGroup) {
    return layoutGroup;
}

// The pivot of a node in its parent's coordinates (y up), the place layouts and code gave it.
base::Vec2 AnchoredPosition(const engine::Node& node);

}  // namespace UIFunction
}  // namespace Tolvo
