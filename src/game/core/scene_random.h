#pragma once
// The random source the game's small utilities draw from: the current scene's, so that a seeded
// run replays; a process-wide source seeded by the system where no scene exists.

#include "base/random.h"

namespace Tolvo {

base::Random& SceneRandom();

}  // namespace Tolvo
