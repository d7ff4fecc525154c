#pragma once
// Conversions between the game's value types and Qt's, in one place. Game coordinates have y up;
// Qt's have y down, so the flip of a normalised or item-local point happens here.

#include <QColor>
#include <QPointF>

#include "base/math.h"

namespace engine::render {

inline QColor ToQColor(base::Color c) {
    return QColor::fromRgbF(base::Clamp01(c.r), base::Clamp01(c.g), base::Clamp01(c.b),
                            base::Clamp01(c.a));
}

inline base::Color ToColor(const QColor& c) {
    return {static_cast<float>(c.redF()), static_cast<float>(c.greenF()),
            static_cast<float>(c.blueF()), static_cast<float>(c.alphaF())};
}

// A point with y up from the bottom edge of a box of the given height, to Qt's y down.
inline QPointF FlipY(base::Vec2 p, qreal height) {
    return {p.x, height - p.y};
}
inline base::Vec2 FlipY(QPointF p, qreal height) {
    return {static_cast<float>(p.x()), static_cast<float>(height - p.y())};
}

}  // namespace engine::render
