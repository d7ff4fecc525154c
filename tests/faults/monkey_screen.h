#pragma once
// What the seeded monkey sees of the phone build's screen: the controls it may tap, the masks and
// veils that swallow touches while something loads or plays, and the minor-protection gate a new
// player passes first.

#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace engine::testing {
class Driver;
}

namespace monkey {

// Every shown control a finger can press: buttons that take taps and areas that listen for clicks
// or drags, covered or not.
std::vector<engine::Node*> Controls(engine::Node& root);

// The names of the masks and loading veils that show now; each is up only while its cause lasts.
std::vector<std::string> ShownMasks(const engine::Node& root);

// Whether the gate still lies over the game.
bool GateShown(engine::testing::Driver& driver);

// Passes the gate as an adult player does, from wherever it stands (an open document, the notice
// or the form); false when a step found nothing to tap or the gate stayed up.
bool PassMinorGate(engine::testing::Driver& driver);

}  // namespace monkey
