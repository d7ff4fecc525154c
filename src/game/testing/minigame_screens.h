#pragma once
// Pictures of the mini games' screens for the shots program.

namespace Tolvo {

void RegisterMiniGameScreens();

}  // namespace Tolvo
