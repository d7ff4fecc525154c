#include "game/ui/widgets/ui_pattern_move.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace Tolvo {

namespace {

float WrapOne(float value) {
    return std::clamp(value - std::floor(value), 0.f, 1.f);
}

}  // namespace

base::Vec2 UIPatternMove::Wrap(base::Vec2 offset) {
    return {WrapOne(offset.x), WrapOne(offset.y)};
}

void UIPatternMove::OnStart() {
    if (QQuickItem* item = GetNode().Item()) {
        mCurrentOffset = {item->property("offsetX").toFloat(), item->property("offsetY").toFloat()};
    }
}

void UIPatternMove::OnFrame(double dt) {
    mCurrentOffset = Wrap(mCurrentOffset + speed * static_cast<float>(dt));
    if (QQuickItem* item = GetNode().Item()) {
        item->setProperty("offsetX", static_cast<double>(mCurrentOffset.x));
        item->setProperty("offsetY", static_cast<double>(mCurrentOffset.y));
    }
}

}  // namespace Tolvo
