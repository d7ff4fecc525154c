#pragma once
// The SDK shows its own texts (its panels, toasts and debug screens) from its own keys; it only
// needs to know the player's script. This keeps it told, now and on every language change.

namespace Tolvo {

void FollowLanguageInSdkTexts();

}  // namespace Tolvo
