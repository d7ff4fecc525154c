#pragma once
// The skin collection in its states (worn, locked, for sale, placeholder) for the shots.

namespace Tolvo {

void RegisterSkinScreens();

}  // namespace Tolvo
