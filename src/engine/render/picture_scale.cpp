/*
 * Keeps the canvas scale as a dynamic property on the window, from which both the setter and the
 * pixel ratio for looks read it back through one clamp.
 */
#include "engine/render/picture_scale.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "engine/render/composed_item.h"
#include "engine/render/picture_cache.h"

namespace engine::render {
namespace {

constexpr const char* kCanvasScale = "engineCanvasScale";

void InvalidateDrawnItems(QQuickItem& item) {
    if (auto* drawn = qobject_cast<ComposedItem*>(&item)) {
        drawn->Invalidate();
    }
    for (QQuickItem* child : item.childItems()) {
        InvalidateDrawnItems(*child);
    }
}

double CanvasScale(const QQuickWindow& window) {
    bool known = false;
    const double scale = window.property(kCanvasScale).toDouble(&known);
    // An unset, zero or negative scale counts as 1.
    return known && scale > 0 ? std::min(scale, 1.0) : 1.0;
}

}  // namespace

void SetCanvasScale(QQuickWindow& window, double scale) {
    const double before = CanvasScale(window);
    window.setProperty(kCanvasScale, scale);
    // Compares clamped values, so going from 1.2 to 1.5 rebuilds nothing, while 1.2 to 0.5 shrinks
    // the idle budget to a quarter and invalidates the whole item tree.
    if (CanvasScale(window) != before) {
        ScaleIdlePictureBudget(CanvasScale(window));
        InvalidateDrawnItems(*window.contentItem());
    }
}

double PictureScale(const QQuickWindow& window) {
    return window.effectiveDevicePixelRatio() * CanvasScale(window);
}

}  // namespace engine::render
