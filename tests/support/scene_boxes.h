#pragma once
// Boxes of nodes in the scene's coordinates, for the layout tests: whether a control lies on the
// canvas and clear of the others.

#include <algorithm>
#include <array>

#include "engine/scene/node.h"

namespace testsupport {

// The scene box around all four corners, so a turned node counts at its full reach.
inline engine::Rect SceneBox(const engine::Node& node) {
    const engine::Rect r = node.LocalRect();
    const std::array corners{
        node.LocalToScene({r.xMin, r.yMin}), node.LocalToScene({r.xMax(), r.yMin}),
        node.LocalToScene({r.xMin, r.yMax()}), node.LocalToScene({r.xMax(), r.yMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether two boxes share more than `slack` units along both axes.
inline bool Overlap(const engine::Rect& a, const engine::Rect& b, float slack = 0) {
    return a.xMin + slack < b.xMax() && b.xMin + slack < a.xMax() && a.yMin + slack < b.yMax() &&
           b.yMin + slack < a.yMax();
}

}  // namespace testsupport
