#pragma once
// A pop-up over the battle: the stage stays in sight but falls silent, and the music ducks to a
// quarter without changing, until the pop-up closes. Requests are held under the pop-up's own key.

#include "game/core/requester_key.h"

namespace Tolvo {

void CoverStage(const RequesterKey& owner, float duckTransition);
void UncoverStage(const RequesterKey& owner);

}  // namespace Tolvo
