#pragma once
// The battle tab, the boss pop-ups, the speed buff and the attribute summary for the shots.

namespace Tolvo {

void RegisterBattleScreens();

}  // namespace Tolvo
