#pragma once
// A push button: clicks on its node's pointer area reach the listeners while it is interactable.
// Subclasses add feedback (sounds, press scale, hold-to-repeat) through the pointer hooks.

#include <string>

#include "base/signal.h"
#include "engine/ui/pointer.h"

namespace engine {

class Button : public Component {
public:
    base::Signal<> onClick;

    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    // The disabled look on a button that still takes taps, for an action that answers a refused
    // tap with its reason.
    bool Dimmed() const { return mDimmed; }
    void SetDimmed(bool dimmed);
    // The kit's look of the button ("jade", "cinnabar", "ink"); empty where its template has none.
    std::string Style() const;
    void SetStyle(const std::string& style);
    // Calls the click listeners as a click would, interactable or not.
    void InvokeClick() { onClick.Emit(); }

protected:
    void OnCreate() override;
    virtual void OnPointerClick(const PointerEvent&) {
        if (mInteractable) {
            onClick.Emit();
        }
    }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

private:
    bool mInteractable = true;
    bool mDimmed = false;
    base::ScopedConnection mClick;
    base::ScopedConnection mDown;
    base::ScopedConnection mUp;
    base::ScopedConnection mExit;
};

}  // namespace engine
