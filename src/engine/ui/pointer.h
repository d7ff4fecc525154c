#pragma once
// Pointer input for a node whose item is a PointerArea. Events carry scene coordinates (the design
// canvas, y up). The window's own hit-testing decides who gets a press: a covered, hidden or
// disabled area is not hit.

#include "base/math.h"
#include "base/signal.h"
#include "engine/scene/component.h"

namespace engine {

struct PointerEvent {
    base::Vec2 position;       // where the pointer is now
    base::Vec2 pressPosition;  // where it went down
    base::Vec2 delta;          // movement since the previous event
    int pointerId = 0;
};

class PointerTarget : public Component {
public:
    base::Signal<const PointerEvent&> onDown;
    base::Signal<const PointerEvent&> onUp;
    base::Signal<const PointerEvent&> onClick;
    base::Signal<const PointerEvent&> onEnter;
    base::Signal<const PointerEvent&> onExit;
    base::Signal<const PointerEvent&> onBeginDrag;
    base::Signal<const PointerEvent&> onDrag;
    base::Signal<const PointerEvent&> onEndDrag;

    bool Pressed() const { return mPressed; }
    // Drags are reported only when somebody listens for them, so a button inside a scroll list
    // still clicks after a small slip of the finger.
    bool WantsDrag() const { return !onBeginDrag.Empty() || !onDrag.Empty() || !onEndDrag.Empty(); }

    // Called by the item; public for the engine's input code only.
    void Deliver(int kind, const PointerEvent& event);

    enum Kind { kDown, kUp, kClick, kEnter, kExit, kBeginDrag, kDrag, kEndDrag };

protected:
    void OnCreate() override;

private:
    bool mPressed = false;
};

}  // namespace engine
