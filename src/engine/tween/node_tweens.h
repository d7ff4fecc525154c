#pragma once
// Tweens of a node's transform, opacity and size. Each is bound to the node: it stops by itself
// when the node goes, and KillTweens(node) stops them all.

#include <vector>

#include "base/math.h"
#include "engine/tween/tween_runner.h"

namespace engine {

class Node;

TweenHandle MoveTo(Node& node, base::Vec2 localPosition, double duration);
TweenHandle MoveWorldTo(Node& node, base::Vec2 worldPosition, double duration);
TweenHandle ScaleTo(Node& node, base::Vec2 scale, double duration);
TweenHandle ScaleTo(Node& node, float scale, double duration);
TweenHandle RotateTo(Node& node, float degrees, double duration);
TweenHandle FadeTo(Node& node, float opacity, double duration);
TweenHandle SizeTo(Node& node, base::Vec2 size, double duration);
TweenHandle PunchScale(Node& node, base::Vec2 punch, double duration, PunchOptions options = {});
TweenHandle PunchPosition(Node& node, base::Vec2 punch, double duration, PunchOptions options = {});
TweenHandle ShakePosition(Node& node, double duration, float strength, ShakeOptions options = {});
// Along world points (the node starts at the first).
TweenHandle PathMove(Node& node, const std::vector<base::Vec2>& worldPoints, double duration,
                     PathOptions options = {});
// Stops every tween bound to the node; with `complete` they first jump to their end.
int KillTweens(Node& node, bool complete = false);
bool IsTweening(Node& node);

}  // namespace engine
