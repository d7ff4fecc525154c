#pragma once
// Boxes of nodes in the scene's coordinates, for the layout tests: whether a control lies on the
// canvas and clear of the others.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/math.h"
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

// Whether `inner` lies within `outer`, give or take `slack` units on each side.
inline bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 0) {
    return inner.xMin >= outer.xMin - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMin >= outer.yMin - slack && inner.yMax() <= outer.yMax() + slack;
}

// A control's box under the name a failure shows.
struct NamedBox {
    std::string name;
    engine::Rect box;
};

inline std::string Describe(const engine::Rect& r) {
    return "(" + std::to_string(r.xMin) + ", " + std::to_string(r.yMin) + ") " +
           std::to_string(r.width) + "x" + std::to_string(r.height);
}

// Each box lies within `area` and overlaps none of the others, each by more than `slack` units; a
// failure names the box, and the other one of an overlap.
inline void ExpectInsideAndApart(const std::vector<NamedBox>& boxes, const engine::Rect& area,
                                 float slack = 0) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(boxes[i].name);
        EXPECT_TRUE(Inside(boxes[i].box, area, slack))
            << Describe(boxes[i].box) << " outside " << Describe(area);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(Overlap(boxes[i].box, boxes[j].box, slack))
                << "overlaps " << boxes[j].name;
        }
    }
}

// The two window shapes the layout tests run at, a phone and a 3:4 window, and their names.
inline auto LayoutSizes() {
    return testing::Values(base::Vec2{700, 1500}, base::Vec2{1200, 1600});
}
inline std::string LayoutSizeName(const testing::TestParamInfo<base::Vec2>& size) {
    return size.index == 0 ? "Phone" : "ThreeByFour";
}

}  // namespace testsupport
