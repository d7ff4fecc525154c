#pragma once
// The SDK's screens for the picture program: the debug panel, open, over the kit page; the
// notice board, redeem, code and feedback panels, the side-bar guide and the small widgets.

namespace Veltra {

void RegisterSdkScreens();

}  // namespace Veltra
