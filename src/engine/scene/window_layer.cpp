/*
 * Lifts a node's item out of the scene's item tree into a layer placed directly under the window's
 * content item. Hold makes that layer on demand, then recomputes its scale and size at each call,
 * so it must be called again after the window or canvas changes. Release or the destructor deletes
 * the layer.
 */
#include "engine/scene/window_layer.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

base::Vec2 WindowSize(Scene& scene) {
    const QQuickWindow& window = scene.Window();
    return {static_cast<float>(window.width()), static_cast<float>(window.height())};
}

void ResizeWindow(Scene& scene, int width, int height) {
    scene.Window().resize(width, height);
}

struct WindowLayer::Layer {
    QPointer<QQuickItem> item;
};

WindowLayer::WindowLayer() : mLayer(std::make_unique<Layer>()) {}

WindowLayer::~WindowLayer() {
    Release();
}

void WindowLayer::Release() {
    // Deleting the item also clears the QPointer, so a second Release does nothing and a later
    // Hold makes a new layer.
    delete mLayer->item.data();
}

std::optional<base::Vec2> WindowLayer::Hold(Node& node, Scaling scaling) {
    QQuickItem* item = node.Item();
    Scene& scene = node.GetScene();
    const QQuickItem* canvas = scene.CanvasItem();
    const QQuickWindow& window = scene.Window();
    QQuickItem* content = window.contentItem();
    // The canvas scale is a divisor below, so zero or less ends here too.
    if (!item || !canvas || !content || canvas->scale() <= 0) {
        return std::nullopt;
    }
    QPointer<QQuickItem>& layer = mLayer->item;
    if (!layer) {
        layer = new QQuickItem(content);
        layer->setObjectName("windowLayer");
        // Scaling from the top left keeps the layer's corner on the window's corner.
        layer->setTransformOrigin(QQuickItem::TopLeft);
        layer->setZ(item->z());
    }
    const base::Vec2 design = scene.Options().designSize;
    const bool turned = scaling == Scaling::UprightOrTurned && window.width() > window.height() &&
                        design.x > 0 && design.y > 0;
    // A 1600x900 window with a 720x1280 design gives min(1600/1280, 900/720) = 1.25, hence a layer
    // of 1280x720 units.
    const qreal scale =
        turned ? std::min(window.width() / qreal(design.y), window.height() / qreal(design.x))
               : canvas->scale();
    const QSizeF size(window.width() / scale, window.height() / scale);
    if (layer->scale() != scale) {
        layer->setScale(scale);
    }
    if (layer->size() != size) {
        layer->setSize(size);
    }
    if (item->parentItem() != layer) {
        item->setParentItem(layer);
    }
    return base::Vec2{static_cast<float>(size.width()), static_cast<float>(size.height())};
}

}  // namespace engine
