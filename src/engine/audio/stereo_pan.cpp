#include "engine/audio/stereo_pan.h"

#include <algorithm>

namespace engine {

void ApplyStereoPan(std::span<float> interleavedStereo, float pan) {
    const float p = std::clamp(pan, -1.f, 1.f);
    if (p == 0.f) {
        return;
    }
    const float left = p > 0.f ? 1.f - p : 1.f;
    const float right = p < 0.f ? 1.f + p : 1.f;
    for (std::size_t i = 0; i + 1 < interleavedStereo.size(); i += 2) {
        interleavedStereo[i] *= left;
        interleavedStereo[i + 1] *= right;
    }
}

}  // namespace engine
