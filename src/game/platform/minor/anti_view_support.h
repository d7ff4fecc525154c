#pragma once
// Lookups the gate's views share: they find their parts by node name and hold them weakly.
// Included by the views' sources only.

#include <string_view>

#include "base/signal.h"
#include "engine/scene/node.h"
#include "game/ui/framework/ui_button.h"

namespace engine {
class Component;
class PreferenceStore;
}  // namespace engine

namespace Tolvo::Anti {

engine::Node* Lock(const engine::NodeRef& ref);

void SetActive(const engine::NodeRef& ref, bool active);

// The node at the path of names below `node`; each name may lie at any depth below the last, as
// layout wrappers such as panel bodies have no names.
engine::Node* Seek(engine::Node& node, std::string_view path);

engine::NodeRef Child(engine::Node& node, std::string_view path);

template <class T>
T* Part(engine::Node& node, std::string_view path) {
    engine::Node* found = Seek(node, path);
    return found ? &found->GetOrAddComponent<T>() : nullptr;
}

engine::PreferenceStore& Prefs(const engine::Component& component);

// Runs `handler` on `self` while it lives; a part the template lacks is wired to nothing.
template <class T>
base::Connection Bind(UIButton* button, T& self, void (T::*handler)()) {
    return button ? button->AddCallback(self, handler) : base::Connection{};
}

}  // namespace Tolvo::Anti
