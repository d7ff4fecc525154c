/*
 * Turns the window's mouse events on an item into pointer events in scene coordinates and emits
 * them through the target's signals. A press sends enter and down; moves may add exit, enter and
 * drag events; a release sends up, then end-drag or click, then exit if the pointer was still
 * inside. Send is the one gate to the target and checks its state each time, since a listener may
 * switch it off halfway. The area holds its target weakly, so either may go first.
 */
#include "engine/ui/pointer.h"

#include <QMouseEvent>
#include <QQuickWindow>

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_item.h"

namespace engine {

void PointerTarget::OnCreate() {
    auto* area = qobject_cast<PointerArea*>(GetNode().Item());
    if (!area) {
        base::LogError("[UI] node '{}' takes pointer input but its item is no PointerArea",
                       GetNode().Name());
        return;
    }
    area->SetTarget(WeakAs<PointerTarget>());
}

void PointerTarget::Deliver(int kind, const PointerEvent& event) {
    switch (kind) {
        case kDown:
            // The flag changes before the signal goes out, so listeners that ask Pressed() see the
            // new state.
            mPressed = true;
            onDown.Emit(event);
            break;
        case kUp:
            mPressed = false;
            onUp.Emit(event);
            break;
        case kClick:
            onClick.Emit(event);
            break;
        case kEnter:
            onEnter.Emit(event);
            break;
        case kExit:
            onExit.Emit(event);
            break;
        case kBeginDrag:
            onBeginDrag.Emit(event);
            break;
        case kDrag:
            onDrag.Emit(event);
            break;
        case kEndDrag:
            onEndDrag.Emit(event);
            break;
        default:
            break;
    }
}

PointerArea::PointerArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

base::Vec2 PointerArea::ScenePoint(QMouseEvent* event) const {
    auto target = mTarget.lock();
    // With no target left to name its scene, the current scene does the conversion; with no scene
    // at all the window point is returned unchanged.
    Scene* scene = target ? &target->GetScene() : Scene::Current();
    const QPointF p = event->scenePosition();
    if (!scene) {
        return {static_cast<float>(p.x()), static_cast<float>(p.y())};
    }
    return scene->WindowToScene({static_cast<float>(p.x()), static_cast<float>(p.y())});
}

void PointerArea::Send(int kind, base::Vec2 position) {
    auto target = mTarget.lock();
    if (!target || !target->IsActiveAndEnabled()) {
        return;
    }
    // The delta runs from the last delivered event, not the last mouse move. A press at x 100, a
    // move to 105 that sends nothing and one to 113 give a begin-drag delta of 13.
    const PointerEvent event{position, mPressPosition, position - mLastPosition, 0};
    mLastPosition = position;
    target->Deliver(kind, event);
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
    auto target = mTarget.lock();
    if (!target || !target->IsActiveAndEnabled()) {
        if (mBlocking) {
            event->accept();  // swallowed: nothing below hears it
        } else {
            event->ignore();  // falls through to what lies below
        }
        return;
    }
    event->accept();
    // A press elsewhere ends text editing, as players expect on a phone.
    forceActiveFocus(Qt::MouseFocusReason);
    mPressed = true;
    mDragging = false;
    mInside = true;
    // Both points must be set before the first Send, or the enter event would carry the previous
    // press and a delta measured from it.
    mPressPosition = mLastPosition = ScenePoint(event);
    Send(PointerTarget::kEnter, mPressPosition);
    Send(PointerTarget::kDown, mPressPosition);
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
    if (!mPressed) {
        return;
    }
    const base::Vec2 position = ScenePoint(event);
    const bool inside = contains(event->position());
    // Crossings are told on change only, and just while pressed; the press itself counts as the
    // first enter.
    if (inside != mInside) {
        mInside = inside;
        Send(inside ? PointerTarget::kEnter : PointerTarget::kExit, position);
    }
    auto target = mTarget.lock();
    if (!mDragging && target && target->WantsDrag() &&
        (position - mPressPosition).Length() >= mDragThreshold) {
        mDragging = true;
        // Keeps a parent such as a scrolling list from taking the pointer once the drag has begun.
        // Until then it may, which ends in mouseUngrabEvent.
        setKeepMouseGrab(true);
        Send(PointerTarget::kBeginDrag, position);
    }
    // The move that starts a drag also sends a drag event at the same position, so that first one
    // has a delta of zero.
    if (mDragging) {
        Send(PointerTarget::kDrag, position);
    }
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
    if (!mPressed) {
        return;
    }
    const base::Vec2 position = ScenePoint(event);
    const bool inside = contains(event->position());
    // Cleared before anything is sent, so an ungrab that comes with or after the release finds no
    // press and does not send the closing events again.
    mPressed = false;
    setKeepMouseGrab(false);
    Send(PointerTarget::kUp, position);
    if (mDragging) {
        mDragging = false;
        // A drag ends without a click, even when the pointer is back over the area.
        Send(PointerTarget::kEndDrag, position);
    } else if (inside) {
        Send(PointerTarget::kClick, position);
    }
    if (mInside) {
        mInside = false;
        Send(PointerTarget::kExit, position);
    }
}

void PointerArea::mouseUngrabEvent() {
    // Another item (a scrolling list) took the pointer: the press ends without a click.
    if (!mPressed) {
        return;
    }
    mPressed = false;
    // An ungrab brings no position, so the last delivered one is used.
    Send(PointerTarget::kUp, mLastPosition);
    if (mDragging) {
        mDragging = false;
        Send(PointerTarget::kEndDrag, mLastPosition);
    }
    if (mInside) {
        mInside = false;
        Send(PointerTarget::kExit, mLastPosition);
    }
}

}  // namespace engine
