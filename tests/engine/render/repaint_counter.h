#pragma once
// An item that counts the frames that repaint its rectangle: the renderer draws a node again only
// where the frame changed, so a counter laid over a corner tells whether that corner was redrawn.

#include <QQuickItem>
#include <QRectF>
#include <QSGRenderNode>

namespace testsupport {

class RepaintCounter : public QQuickItem {
public:
    explicit RepaintCounter(QQuickItem* parent) : QQuickItem(parent) {
        setFlag(ItemHasContents, true);
    }
    int repaints = 0;

protected:
    class Node : public QSGRenderNode {
    public:
        Node(RepaintCounter* owner, QRectF rect) : mOwner(owner), mRect(rect) {}
        void render(const RenderState*) override { ++mOwner->repaints; }
        RenderingFlags flags() const override { return BoundedRectRendering; }
        QRectF rect() const override { return mRect; }

    private:
        RepaintCounter* mOwner;
        QRectF mRect;
    };
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        return old ? old : new Node(this, boundingRect());
    }
};

}  // namespace testsupport
