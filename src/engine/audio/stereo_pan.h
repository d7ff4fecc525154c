#pragma once
// Stereo balance over interleaved left/right float samples.

#include <span>

namespace engine {

// pan -1 keeps only the left channel, 0 leaves both, +1 keeps only the right; in between the far
// side fades linearly and the near side keeps its level, so the centre costs nothing.
void ApplyStereoPan(std::span<float> interleavedStereo, float pan);

}  // namespace engine
