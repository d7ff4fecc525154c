#pragma once

#include <initializer_list>
#include <span>

#include "base/math.h"
#include "engine/scene/node.h"

namespace Tolvo {

// How far a reward pop drawn over `pop` (scene coordinates, y up) that then rises by `rise` must
// move so that its whole flight stays on the canvas and clear of the rectangles kept free (the
// side button rows with their labels). A kept rectangle pushes the pop towards the middle of the
// canvas; one too wide to pass is left as it is rather than pushing the pop off the canvas.
base::Vec2 RewardPopShift(engine::Rect pop, float rise, base::Vec2 canvas,
                          std::span<const engine::Rect> keepOut);

// Moves a pop already placed at its wanted point by `RewardPopShift`, keeping it clear of the
// layout rectangles of the given nodes; missing or hidden ones keep nothing free.
void KeepRewardPopInView(engine::Node& pop, float rise,
                         std::initializer_list<const engine::Node*> keepClearOf);

// A node's layout rectangle in scene coordinates.
engine::Rect SceneRectOf(const engine::Node& node);

}  // namespace Tolvo
