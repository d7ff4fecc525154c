#pragma once
// The cultivation screen and its parts for pictures.

namespace Tolvo {

void RegisterCultivationScreens();

}  // namespace Tolvo
