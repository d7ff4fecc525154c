/*
 * Reads and writes the position and z of the item behind a node directly. A node without an item
 * reads as zero and ignores writes, so callers need no check of their own before a call.
 */
#include "engine/ui/item_layout.h"

#include <QQuickItem>

#include "engine/scene/node.h"

namespace engine {

base::Vec2 LayoutPlace(const Node& node) {
    const QQuickItem* item = node.Item();
    return item ? base::Vec2{static_cast<float>(item->x()), static_cast<float>(item->y())}
                : base::Vec2{};
}

void SetLayoutPlace(Node& node, base::Vec2 topLeft) {
    if (QQuickItem* item = node.Item()) {
        item->setPosition({topLeft.x, topLeft.y});
    }
}

float StackingOrder(const Node& node) {
    const QQuickItem* item = node.Item();
    return item ? static_cast<float>(item->z()) : 0.f;
}

void SetStackingOrder(Node& node, float order) {
    if (QQuickItem* item = node.Item()) {
        item->setZ(order);
    }
}

}  // namespace engine
