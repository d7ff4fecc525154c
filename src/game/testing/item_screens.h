#pragma once
// The bag of a player some way in and the pop-ups it opens, for the shots.

namespace Tolvo {

void RegisterItemScreens();

}  // namespace Tolvo
