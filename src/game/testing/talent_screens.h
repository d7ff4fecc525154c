#pragma once
// The talent choice, the held talent on the attribute summary and the offline earnings, for the
// shots program.

namespace Tolvo {

void RegisterTalentScreens();

}  // namespace Tolvo
