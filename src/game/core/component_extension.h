#pragma once
// Component look-ups beyond those of engine::Node (GetOrAddComponent, GetComponentInParent,
// GetComponentInChildren, FindRecursive and DestroyChildren live there). There is no rendering
// layer to set: a camera shows the subtree of its world node, so a node changes what draws it by
// changing its parent.

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace Tolvo::ComponentExtension {

enum class ComponentSearch { None = 0, SearchChildren = 1, SearchParent = 2 };

// The component on the node; when missing, the first found among its parents or its children,
// or nothing.
template <class T>
T* GetComponentSearch(const engine::Node& owner, ComponentSearch searchMethod) {
    if (T* own = owner.GetComponent<T>()) {
        return own;
    }
    switch (searchMethod) {
        case ComponentSearch::SearchParent:
            return owner.GetComponentInParent<T>();
        case ComponentSearch::SearchChildren:
            return owner.GetComponentInChildren<T>();
        case ComponentSearch::None:
            break;
    }
    return nullptr;
}

// Calls the action for each direct child, first to last or last to first. Going forwards the
// count is read again after each call, so children the action adds are visited too.
void ForeachChildTransform(const engine::Node& parent,
                           const std::function<void(engine::Node&)>& action, bool ascending);

// Depth first in child order, each child compared before its own descendants: a match deep under
// the first child wins over a later direct child.
engine::Node* FindChildRecursive(const engine::Node& parent, std::string_view childName);

}  // namespace Tolvo::ComponentExtension
