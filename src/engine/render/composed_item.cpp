/*
 * Turns the look that a subclass composes into a texture on a scene graph node, and redoes as
 * little of that as it can. Invalidate marks the look dirty and passes the mark up through the
 * stacks that contain the item; updatePaintNode later composes and uploads. An item inside a stack
 * has no node, since the stack draws it.
 */
#include "engine/render/composed_item.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <utility>

#include "engine/render/picture_cache.h"
#include "engine/render/picture_scale.h"
#include "engine/render/visible_part.h"

namespace engine::render {

// The handle's deleter does nothing because the item is not owned by it; the pointer exists so
// that weak copies expire with the item.
ComposedItem::ComposedItem(QQuickItem* parent)
    : QQuickItem(parent), mHandle(this, [](ComposedItem*) {}) {
    setFlag(ItemHasContents, true);
    // The base constructor cannot reach this class's itemChange, so the first parent is looked up
    // here.
    FindStack(parent);
}

ComposedItem::~ComposedItem() {
    // Children outlive this part of their stack for a moment; they must not reach back into it.
    for (QQuickItem* child : childItems()) {
        if (auto* drawn = qobject_cast<ComposedItem*>(child); drawn && drawn->mStack == this) {
            drawn->mStack = nullptr;
        }
    }
}

void ComposedItem::FindStack(QQuickItem* parent) {
    auto* drawn = qobject_cast<ComposedItem*>(parent);
    mStack = drawn && drawn->DrawsChildren() ? drawn : nullptr;
}

ComposedItem* ComposedItem::Stack() const {
    return mStack;
}

void ComposedItem::Invalidate() {
    mDirty = true;
    update();
    if (ComposedItem* stack = Stack()) {
        stack->Invalidate();
    }
}

QSGNode* ComposedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    if (Stack()) {
        delete old;
        // The texture went with the node, so the key is cleared to force an upload if the item
        // later stands alone.
        mUploadedKey = 0;
        return nullptr;
    }
    if (!isVisible()) {
        if (KeepsWhileHidden()) {
            // Nothing shows a hidden look: it is built when the item shows again.
            return mDirty ? old : UpdateNode(old);
        }
        mFrame = {};
        mDirty = true;
        mUploadedKey = 0;
        delete old;
        TrimPictureCache();
        return nullptr;
    }
    if (mDirty) {
        mFrame = Compose(PictureScale(*window()));
        mFrame.image = WithoutAlphaWhenOpaque(std::move(mFrame.image));
        mShownPart = VisiblePart(mFrame.image);
        mDirty = false;
    }
    return UpdateNode(old);
}

bool ComposedItem::KeepsWhileHidden() const {
    // At four bytes a pixel, 64 by 64 is exactly 16384 bytes and is let go, while 63 by 64 is
    // 16128 and stays.
    return mFrame.image.sizeInBytes() < kLargestLookKeptHidden;
}

QSGNode* ComposedItem::UpdateNode(QSGNode* old) {
    if (mFrame.image.isNull() || mFrame.rect.isEmpty()) {
        delete old;
        mUploadedKey = 0;
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (node == nullptr) {
        node = window()->createImageNode();
        // The node deletes its texture when it gets a new one or is destroyed.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        mUploadedKey = 0;
    }
    // The cache key changes with the picture, so an item whose rectangle alone changed keeps its
    // texture.
    if (mUploadedKey != mFrame.image.cacheKey()) {
        node->setTexture(window()->createTextureFromImage(mFrame.image));
        node->setSourceRect(QRectF(mShownPart));
        mUploadedKey = mFrame.image.cacheKey();
    }
    node->setRect(PlaceOfPart(mFrame.rect, mFrame.image.size(), mShownPart));
    return node;
}

void ComposedItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        Invalidate();
    } else if (ComposedItem* stack = Stack(); stack && newGeometry != oldGeometry) {
        // A move leaves this look valid but shifts it within the stack's picture.
        stack->Invalidate();
    }
}

void ComposedItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged) {
        // The stack must be found first, so that Invalidate reaches the new parent.
        FindStack(value.item);
        Invalidate();
    } else if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) {
        Invalidate();
    } else if (ComposedItem* stack = Stack();
               stack && (change == ItemVisibleHasChanged || change == ItemOpacityHasChanged)) {
        stack->Invalidate();
    } else if (change == ItemVisibleHasChanged &&
               (value.boolValue ? mDirty : !KeepsWhileHidden())) {
        update();
    }
}

}  // namespace engine::render
