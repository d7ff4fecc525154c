#pragma once
// The relic board, its effect list, the rebirth pop-up, the run record and the rebirth cut
// scene for the shots.

namespace Tolvo {

void RegisterRelicScreens();

}  // namespace Tolvo
