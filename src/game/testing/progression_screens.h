#pragma once
// The quest pop-up and the buildings page for the shots.

namespace Tolvo {

void RegisterProgressionScreens();

}  // namespace Tolvo
