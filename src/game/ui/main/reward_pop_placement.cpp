/*
 * KeepRewardPopInView turns the pop and the visible nodes into scene rectangles, lets
 * RewardPopShift work out one displacement and adds it to the pop's position. The shift first
 * brings the whole flight inside the canvas, then grows sideways for each kept rectangle in the
 * way.
 */
#include "game/ui/main/reward_pop_placement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/scene.h"

namespace Tolvo {

namespace {

// Room left between a pop and a kept rectangle or the canvas edge.
constexpr float kPopMargin = 8;

// Rectangles that only touch at an edge do not overlap.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin < b.xMax() && b.xMin < a.xMax() && a.yMin < b.yMax() && b.yMin < a.yMax();
}

// The pop's whole flight: where it starts and the height it rises through.
engine::Rect Flight(engine::Rect pop, float rise) {
    pop.height += std::max(0.f, rise);
    return pop;
}

// With low -10, size 100 and canvas 300 the limits are 18 and 202, so the shift is 18 and the box
// starts at 8. A box too large for both margins is centred.
float ClampShift(float low, float size, float canvas) {
    const float least = kPopMargin - low;
    const float most = canvas - kPopMargin - (low + size);
    return least > most ? (least + most) / 2 : std::clamp(0.f, least, most);
}

}  // namespace

base::Vec2 RewardPopShift(engine::Rect pop, float rise, base::Vec2 canvas,
                          std::span<const engine::Rect> keepOut) {
    const engine::Rect flight = Flight(pop, rise);
    base::Vec2 shift{ClampShift(flight.xMin, flight.width, canvas.x),
                     ClampShift(flight.yMin, flight.height, canvas.y)};
    for (const engine::Rect& kept : keepOut) {
        // Tested with the shift so far, so the order of the rectangles matters.
        engine::Rect moved = flight;
        moved.xMin += shift.x;
        moved.yMin += shift.y;
        if (!Overlaps(moved, kept)) {
            continue;
        }
        const bool keptOnLeft = kept.Center().x < canvas.x / 2;
        const float x = keptOnLeft ? kept.xMax() + kPopMargin - moved.xMin
                                   : kept.xMin - kPopMargin - moved.xMax();
        // This push may use up the edge margin but not cross the canvas edge.
        if (moved.xMin + x >= 0 && moved.xMax() + x <= canvas.x) {
            shift.x += x;
        }
    }
    return shift;
}

engine::Rect SceneRectOf(const engine::Node& node) {
    const engine::Rect local = node.LocalRect();
    // Opposite corners may swap under a mirrored transform, hence the min and abs below.
    const base::Vec2 a = node.LocalToScene({local.xMin, local.yMin});
    const base::Vec2 b = node.LocalToScene({local.xMax(), local.yMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void KeepRewardPopInView(engine::Node& pop, float rise,
                         std::initializer_list<const engine::Node*> keepClearOf) {
    std::vector<engine::Rect> kept;
    for (const engine::Node* node : keepClearOf) {
        if (node && node->ActiveInHierarchy()) {
            kept.push_back(SceneRectOf(*node));
        }
    }
    const base::Vec2 shift =
        RewardPopShift(SceneRectOf(pop), rise, pop.GetScene().DesignSize(), kept);
    pop.SetWorldPosition(pop.WorldPosition() + shift);
}

}  // namespace Tolvo
