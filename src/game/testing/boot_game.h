#pragma once
// The whole game on the desktop build, a moment after entering, for the pictures that start from a
// fresh first run. The player is past the new-player guide, so its hand and tips stay off the
// pictures.

namespace engine::testing {
class Driver;
}

namespace Tolvo {

class UIGame;

struct BootOptions {
    // Run after the guide is done, for the screens that settle once it closes.
    double settleSeconds = 0;
    // The battle level to bring the run to first; 0 keeps the first level.
    int level = 0;
};

// The main screen once the game plays (and has reached the level asked); null otherwise.
UIGame* BootGame(engine::testing::Driver& driver, BootOptions options = {});

}  // namespace Tolvo
