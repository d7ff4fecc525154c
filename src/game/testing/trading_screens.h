#pragma once
// The store tab with its pop-ups and the treasure screen for the shots.

namespace Tolvo {

void RegisterTradingScreens();

}  // namespace Tolvo
