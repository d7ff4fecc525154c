#pragma once
// What the gesture parry game's screen parts share: a number a template sets on a node, and the
// runtime they show.

#include <string_view>

#include "engine/ui/item_properties.h"

namespace Tolvo {

class GestureParryRuntime;

// A number the template sets on the node, when it sets one.
template <class T>
void ReadTemplateNumber(const engine::Node& node, std::string_view name, T& field) {
    if (const auto value = engine::NumberProperty(node, name)) {
        field = static_cast<T>(*value);
    }
}

// The running gesture parry game, or null when the mini-game manager holds none.
GestureParryRuntime* FindGestureRuntime();

}  // namespace Tolvo
