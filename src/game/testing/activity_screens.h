#pragma once
// The daily check-in and the mail in their states for the shots.

namespace Tolvo {

void RegisterActivityScreens();

}  // namespace Tolvo
