#pragma once
// Engine-internal: how a node holds its item. Includes Qt Quick; keep it out of public headers.

#include <QMatrix4x4>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include "engine/scene/node.h"

namespace engine {

// Applies a node's offset, rotation and scale about the centre of its item, flipping y once.
class NodeTransform final : public QQuickTransform {
public:
    explicit NodeTransform(QQuickItem* item) : QQuickTransform(item), mItem(item) {}

    void Set(base::Vec2 position, base::Vec2 scale, float rotation) {
        mPosition = position;
        mScale = scale;
        mRotation = rotation;
        update();
    }
    void Refresh() { update(); }

    void applyTo(QMatrix4x4* matrix) const override {
        const float cx = mItem ? static_cast<float>(mItem->width()) / 2 : 0;
        const float cy = mItem ? static_cast<float>(mItem->height()) / 2 : 0;
        matrix->translate(cx + mPosition.x, cy - mPosition.y);
        if (mRotation != 0) {
            matrix->rotate(-mRotation, 0, 0, 1);
        }
        matrix->scale(mScale.x, mScale.y);
        matrix->translate(-cx, -cy);
    }

private:
    QPointer<QQuickItem> mItem;
    base::Vec2 mPosition{};
    base::Vec2 mScale{1, 1};
    float mRotation = 0;
};

struct Node::ItemLink {
    QPointer<QQuickItem> item;
    QPointer<NodeTransform> transform;
    QPointer<QQmlComponent> madeBy;  // the template that built this node, for copies
    bool owned = false;              // the node deletes the item when it goes
};

}  // namespace engine
