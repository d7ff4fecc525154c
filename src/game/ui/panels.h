#pragma once
// Tells the panel manager which class each panel template carries.

namespace Tolvo {

void RegisterGamePanels();

}  // namespace Tolvo
