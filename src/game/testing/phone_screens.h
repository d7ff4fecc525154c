#pragma once
// The phone build's own screens for pictures: the account box over the start-up loading view.

namespace Tolvo {

void RegisterPhoneScreens();

}  // namespace Tolvo
