#pragma once
// The battle stage for the shots: a weapon of each family in hand, the bosses of the campaign a
// few taps into their challenge, and a slain minion's loot in the air.

namespace Tolvo {

void RegisterStageScreens();

}  // namespace Tolvo
