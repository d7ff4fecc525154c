#pragma once
// The parts of a kit control (its caption, icon, knob...) found by their ids inside the
// control's own subtree, so that two controls on one screen never see each other's parts.

#include <memory>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace Tolvo::ControlParts {

engine::Node* Find(engine::Node& control, std::string_view id);

// The sprite drawn by the part; a handle that does nothing when the part is missing or no sprite.
engine::Sprite SpriteOf(engine::Node* part);

// The component of that type on the part, added when missing; empty without the part.
template <class T>
std::weak_ptr<T> ComponentOf(engine::Node* part) {
    if (!part) {
        return {};
    }
    return part->GetOrAddComponent<T>().template WeakAs<T>();
}

}  // namespace Tolvo::ControlParts
