#pragma once
// The skill tab for the shots: a player with a few skills of several styles, a sword in hand.

namespace Tolvo {

void RegisterSkillScreens();

}  // namespace Tolvo
