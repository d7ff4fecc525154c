#pragma once
// The minor-protection gate's views, the GM panel and the rating prompt, for pictures.

namespace Tolvo {

void RegisterPlatformScreens();

}  // namespace Tolvo
