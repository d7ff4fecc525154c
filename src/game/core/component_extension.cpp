/*
 * Walks a node's direct children in either order, and searches its whole subtree for a name.
 */
#include "game/core/component_extension.h"

namespace Tolvo::ComponentExtension {

void ForeachChildTransform(const engine::Node& parent,
                           const std::function<void(engine::Node&)>& action, bool ascending) {
    if (!action) {
        return;
    }
    if (ascending) {
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            action(*parent.Child(i));
        }
        return;
    }
    // Counts from one past the index, because an unsigned index could never drop below zero to end
    // the loop: three children are visited as 2, 1, 0.
    for (std::size_t i = parent.ChildCount(); i > 0; --i) {
        if (engine::Node* child = parent.Child(i - 1)) {
            action(*child);
        }
    }
}

engine::Node* FindChildRecursive(const engine::Node& parent, std::string_view childName) {
    // The parent's own name is never compared.
    for (const auto& child : parent.Children()) {
        if (child->Name() == childName) {
            return child.get();
        }
        if (engine::Node* found = FindChildRecursive(*child, childName)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace Tolvo::ComponentExtension
