#pragma once
// The overlay that Game's start-up, rebirth and advertisement steps show their loading, toasts and
// dialogs on; null before the panel manager or its overlay exists.

namespace Tolvo {

class UIOverlay;

UIOverlay* CurrentOverlay();

}  // namespace Tolvo
