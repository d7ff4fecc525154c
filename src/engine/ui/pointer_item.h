#pragma once
// The item behind PointerTarget: takes mouse and touch presses through the window's delivery.

#include <QQuickItem>
#include <memory>

#include "base/math.h"

namespace engine {

class PointerTarget;

class PointerArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(float dragThreshold MEMBER mDragThreshold)
    // A blocking area swallows presses even when nothing listens, as panels and masks do.
    Q_PROPERTY(bool blocking MEMBER mBlocking)

public:
    explicit PointerArea(QQuickItem* parent = nullptr);
    void SetTarget(std::weak_ptr<PointerTarget> target) { mTarget = std::move(target); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    base::Vec2 ScenePoint(QMouseEvent* event) const;
    void Send(int kind, base::Vec2 position);

    std::weak_ptr<PointerTarget> mTarget;
    float mDragThreshold = 12;
    bool mBlocking = true;
    bool mPressed = false;
    bool mDragging = false;
    bool mInside = false;
    base::Vec2 mPressPosition;
    base::Vec2 mLastPosition;
};

}  // namespace engine
