#pragma once
// The guide's screens for the shots program.

namespace Tolvo {

void RegisterGuideScreens();

}  // namespace Tolvo
