#pragma once
// The minor-protection gate's own nodes over a running game, for tests that play through it.

#include <string_view>

#include "engine/scene/node.h"
#include "engine/testing/driver.h"

namespace testsupport {

// The first shown node of that name below `node`, depth first, passing by hidden branches.
engine::Node* ShownIn(const engine::Node& node, std::string_view name);

// The gate's own shown node of that name while the gate shows: the game beneath has nodes of the
// same names.
engine::Node* GateNode(engine::testing::Driver& driver, std::string_view name);

}  // namespace testsupport
