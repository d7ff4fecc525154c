#pragma once
// The game's screens for pictures, each built in the state a player sees it.

namespace Tolvo {

void RegisterGameScreens();

}  // namespace Tolvo
