/*
 * Blends the pictures of an item's drawn children into one. Compose takes the frame of each
 * visible child, moves it by the child's position, unites the rectangles into a frame on whole
 * pixels and paints the layers there in child order. Adding or removing a child invalidates the
 * stack.
 */
#include "engine/render/layer_stack_item.h"

#include <QPainter>
#include <cmath>
#include <vector>

namespace engine::render {
namespace {

struct Layer {
    QImage image;
    QRectF rect;  // in the stack's units
    qreal opacity = 1;
};

// The whole-pixel rectangle, in units, that holds `rect`.
QRectF OnPixels(const QRectF& rect, qreal dpr) {
    // Edges round outwards, so no layer is cut: at dpr 2, a left edge of 1.3 becomes floor(2.6) /
    // 2 = 1.0 and a right edge of 4.1 becomes ceil(8.2) / 2 = 4.5.
    const qreal left = std::floor(rect.left() * dpr) / dpr;
    const qreal top = std::floor(rect.top() * dpr) / dpr;
    const qreal right = std::ceil(rect.right() * dpr) / dpr;
    const qreal bottom = std::ceil(rect.bottom() * dpr) / dpr;
    return {left, top, right - left, bottom - top};
}

}  // namespace

LayerStackItem::LayerStackItem(QQuickItem* parent) : ComposedItem(parent) {}

void LayerStackItem::itemChange(ItemChange change, const ItemChangeData& value) {
    ComposedItem::itemChange(change, value);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange) {
        Invalidate();
    }
}

ComposedItem::Frame LayerStackItem::Compose(qreal dpr) {
    std::vector<Layer> layers;
    QRectF bounds;
    for (QQuickItem* child : childItems()) {
        auto* drawn = qobject_cast<ComposedItem*>(child);
        if (!drawn || !drawn->isVisible() || drawn->opacity() <= 0) {
            continue;
        }
        Frame frame = drawn->ComposeLayer(dpr);
        if (frame.image.isNull() || frame.rect.isEmpty()) {
            continue;
        }
        const QRectF rect = frame.rect.translated(child->position());
        bounds |= rect;
        layers.push_back({std::move(frame.image), rect, drawn->opacity()});
    }
    if (layers.empty()) {
        return {};
    }
    const QRectF frame = OnPixels(bounds, dpr);
    // The product is whole up to floating-point error, so it is rounded; truncating could lose a
    // pixel.
    QImage image(static_cast<int>(std::lround(frame.width() * dpr)),
                 static_cast<int>(std::lround(frame.height() * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(dpr, dpr);
        // Set after the scale, so the shift is in item units and the frame's corner lands on pixel
        // (0, 0).
        painter.translate(-frame.topLeft());
        for (const Layer& layer : layers) {
            painter.setOpacity(layer.opacity);
            painter.drawImage(layer.rect, layer.image);
        }
    }
    ++mBuilds;
    return {image, frame};
}

}  // namespace engine::render
