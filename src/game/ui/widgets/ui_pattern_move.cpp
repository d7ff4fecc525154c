/*
 * Advances a tile offset by speed times frame time and publishes it as the node's offsetX and
 * offsetY, starting from those same properties, or zero where absent.
 */
#include "game/ui/widgets/ui_pattern_move.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/item_properties.h"

namespace Tolvo {

namespace {

float WrapOne(float value) {
    // Floor keeps backward motion in range: -0.25 becomes 0.75. A tiny negative value can round to
    // exactly 1.
    return std::clamp(value - std::floor(value), 0.f, 1.f);
}

}  // namespace

base::Vec2 UIPatternMove::Wrap(base::Vec2 offset) {
    return {WrapOne(offset.x), WrapOne(offset.y)};
}

void UIPatternMove::OnStart() {
    const engine::Node& node = GetNode();
    mCurrentOffset = {static_cast<float>(engine::NumberProperty(node, "offsetX").value_or(0)),
                      static_cast<float>(engine::NumberProperty(node, "offsetY").value_or(0))};
}

void UIPatternMove::OnFrame(double dt) {
    mCurrentOffset = Wrap(mCurrentOffset + speed * static_cast<float>(dt));
    engine::SetNumberProperty(GetNode(), "offsetX", mCurrentOffset.x);
    engine::SetNumberProperty(GetNode(), "offsetY", mCurrentOffset.y);
}

}  // namespace Tolvo
