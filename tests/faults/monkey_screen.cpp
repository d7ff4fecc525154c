/*
 * Walks the scene tree to tell the monkey what it can press and what blocks it, and drives the
 * minor-protection gate by taps. Both walks go depth first from the given root and skip an
 * inactive node with its whole subtree. The gate code looks its nodes up by name again at each
 * step, because a tap can replace one page with the next.
 */
#include "faults/monkey_screen.h"

#include <array>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/testing/driver.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "support/gate_nodes.h"
#include "support/qt_pump.h"

namespace monkey {
namespace {

// The overlay's masks, its loading and conflict views, the guide's modal tip, and the veils of the
// inviter, interaction, skin, leaderboard and review views.
constexpr std::array<std::string_view, 8> kMasks = {
    "blockMaskRoot", "blockLoading", "transitionMask", "loadingView",
    "screenRoot",    "blockMask",    "loadingMask",    "conflictQueryView"};

constexpr const char* kAdultName = "李逍遥";
constexpr const char* kAdultId = "110101199003070011";

void CollectControls(engine::Node& node, std::vector<engine::Node*>& out) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    const auto* button = node.GetComponent<engine::Button>();
    const auto* area = node.GetComponent<engine::PointerTarget>();
    // A button decides alone: one that is not interactable keeps its node out even if a pointer
    // area beside it listens for clicks.
    if ((button != nullptr && button->Interactable()) ||
        (button == nullptr && area != nullptr && (!area->onClick.Empty() || area->WantsDrag()))) {
        out.push_back(&node);
    }
    // Children are visited even below a listed control, so nested controls get their own entries,
    // after their parent.
    for (const auto& child : node.Children()) {
        CollectControls(*child, out);
    }
}

void CollectMasks(const engine::Node& node, std::vector<std::string>& out) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    for (const std::string_view name : kMasks) {
        if (node.Name() == name) {
            out.push_back(node.Name());
            // A matched mask stands for its whole branch; masks nested in it are not reported.
            return;
        }
    }
    for (const auto& child : node.Children()) {
        CollectMasks(*child, out);
    }
}

bool TapGate(engine::testing::Driver& driver, const char* name) {
    engine::Node* node = testsupport::GateNode(driver, name);
    if (!node) {
        return false;
    }
    // The tap point comes from the node's place in the scene, so the layout must be current first.
    driver.GetScene().Layout();
    const bool reached = driver.TapAt(node->LocalToScene({0, 0}));
    driver.Step();
    return reached;
}

}  // namespace

std::vector<engine::Node*> Controls(engine::Node& root) {
    std::vector<engine::Node*> out;
    CollectControls(root, out);
    return out;
}

std::vector<std::string> ShownMasks(const engine::Node& root) {
    std::vector<std::string> out;
    CollectMasks(root, out);
    return out;
}

bool GateShown(engine::testing::Driver& driver) {
    return testsupport::GateNode(driver, "AntiDescript") != nullptr ||
           testsupport::GateNode(driver, "Anti") != nullptr ||
           testsupport::GateNode(driver, "Darken") != nullptr;
}

bool PassMinorGate(engine::testing::Driver& driver) {
    // The tap comes before the typing to give the field the input; a missed tap types nothing.
    const auto fill = [&](const char* field, const char* text) {
        return TapGate(driver, field) && driver.Type(text);
    };
    // A document opened from the notice lies over it; a notice already agreed to left the form.
    if (testsupport::GateNode(driver, "UserProtocol") != nullptr && !TapGate(driver, "backBtn")) {
        return false;
    }
    if (testsupport::GateNode(driver, "AntiDescript") != nullptr && !TapGate(driver, "agree")) {
        return false;
    }
    if (!fill("Realname", kAdultName) || !fill("IdNumber", kAdultId) || !TapGate(driver, "Dot") ||
        !TapGate(driver, "Commit")) {
        return false;
    }
    // The check answers over the network, then the result tip fades.
    return testsupport::PumpUntil([&] {
        // Stepping inside the wait moves game time on for the fade while real time passes for the
        // reply.
        driver.Step(1.0 / 30);
        return !GateShown(driver);
    });
}

}  // namespace monkey
