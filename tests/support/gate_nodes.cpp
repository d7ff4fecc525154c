/*
 * Finds nodes by name among those that are shown, in a subtree or in the gate's canvas.
 */
#include "support/gate_nodes.h"

namespace testsupport {

engine::Node* ShownIn(const engine::Node& node, std::string_view name) {
    for (const auto& child : node.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        if (child->Name() == name) {
            return child.get();
        }
        if (engine::Node* found = ShownIn(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

engine::Node* GateNode(engine::testing::Driver& driver, std::string_view name) {
    engine::Node* canvas = driver.GetScene().Root().FindRecursive("CanvasAnti");
    // ShownIn reads only the own flag of each node below the canvas, so a hidden canvas or
    // ancestor has to be ruled out here.
    return canvas && canvas->ActiveInHierarchy() ? ShownIn(*canvas, name) : nullptr;
}

}  // namespace testsupport
