/*
 * Relays the signals of the node's PointerTarget to the button's virtual hooks, and mirrors its
 * state and style into the node's item. OnCreate makes the connections, each locking a weak
 * reference so that the button stays alive while a hook runs. The base click hook is where
 * mInteractable is checked, so a subclass that overrides it decides itself whether a click gets
 * through.
 */
#include "engine/ui/button.h"

#include <QQuickItem>

#include "engine/scene/node.h"

namespace engine {

void Button::OnCreate() {
    auto& pointer = GetNode().GetOrAddComponent<PointerTarget>();
    // The button may go away inside its own click; listeners hold it weakly.
    auto weak = WeakAs<Button>();
    mClick = pointer.onClick.Connect([weak](const PointerEvent& e) {
        if (auto self = weak.lock()) {
            self->OnPointerClick(e);
        }
    });
    mDown = pointer.onDown.Connect([weak](const PointerEvent& e) {
        if (auto self = weak.lock()) {
            self->OnPointerDown(e);
        }
    });
    mUp = pointer.onUp.Connect([weak](const PointerEvent& e) {
        if (auto self = weak.lock()) {
            self->OnPointerUp(e);
        }
    });
    mExit = pointer.onExit.Connect([weak](const PointerEvent& e) {
        if (auto self = weak.lock()) {
            self->OnPointerExit(e);
        }
    });
}

void Button::SetInteractable(bool interactable) {
    mInteractable = interactable;
    // Kit buttons dim themselves through this property.
    if (auto* item = GetNode().Item(); item && item->property("interactable").isValid()) {
        // Setting a property the item does not declare would make Qt add a dynamic one, hence the
        // isValid test.
        item->setProperty("interactable", interactable);
    }
}

void Button::SetDimmed(bool dimmed) {
    mDimmed = dimmed;
    if (auto* item = GetNode().Item(); item && item->property("dimmed").isValid()) {
        item->setProperty("dimmed", dimmed);
    }
}

std::string Button::Style() const {
    auto* item = GetNode().Item();
    // A property the item lacks reads as an invalid QVariant, which converts to an empty string.
    return item ? item->property("style").toString().toStdString() : std::string();
}

void Button::SetStyle(const std::string& style) {
    if (auto* item = GetNode().Item(); item && item->property("style").isValid()) {
        item->setProperty("style", QString::fromStdString(style));
    }
}

}  // namespace engine
