#pragma once
// Pictures of the SDK's own overlays over the running game. They live beside the platform layer
// because only it may reach into the SDK.

namespace Tolvo {

void RegisterSdkScreens();

}  // namespace Tolvo
