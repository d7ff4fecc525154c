#pragma once
// The main screen late in a first run, with every entry the game can show at once: the last boss
// beaten, the rebirth open, the leaderboards and the tavern's skins open, the guide done.

namespace engine::testing {
class Driver;
}

namespace Tolvo {

// Starts the whole game on the desktop build in the driver's scene and brings it there; false
// when the game did not reach that state.
bool StartLateGame(engine::testing::Driver& driver);

}  // namespace Tolvo
