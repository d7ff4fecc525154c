/*
 * Adds reverb to the whole mix before folding it, so echoes past the loop's end wrap onto its
 * start.
 */
#include "score.h"

namespace synth {

void FinishLoop(std::vector<float>& mix, std::size_t loopFrames, float wet, float decay,
                float damping) {
    const std::vector<float> reverb = Reverb(mix, decay, damping);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        mix[i] += wet * reverb[i];
    }
    FoldIntoLoop(mix, 2, loopFrames);
}

}  // namespace synth
