#pragma once
// The settings, the handbook and the save-conflict dialog over the running game, for the shots.

namespace Tolvo {

void RegisterSettingScreens();

}  // namespace Tolvo
