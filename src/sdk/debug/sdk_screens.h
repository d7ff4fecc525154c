#pragma once
// The SDK's screens for the picture program: the debug panel, open, over the kit page.

namespace Veltra {

void RegisterSdkScreens();

}  // namespace Veltra
