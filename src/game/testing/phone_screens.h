#pragma once
// The phone build's own screens for pictures: the account box over the start-up loading view,
// and the SDK's loading overlay over the main screen.

namespace Tolvo {

void RegisterPhoneScreens();

}  // namespace Tolvo
