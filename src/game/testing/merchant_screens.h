#pragma once
// The merchant street for the shots: a street of a player some way in, a traded seller's empty
// stall with the call, and the sell-equipped question.

namespace Tolvo {

void RegisterMerchantScreens();

}  // namespace Tolvo
