/*
 * Moves the listed children that still exist under the target, or does nothing when the target is
 * gone.
 */
#include "game/core/safe_area_mover.h"

#include "base/log.h"

namespace Tolvo {

void SafeAreaMover::DoReparentKeepLocal() {
    const auto target = targetParent.lock();
    if (!target) {
        return;
    }
    for (const auto& ref : childrenToMove) {
        if (const auto child = ref.lock()) {
            // False keeps the local placement, so the world position may change.
            child->SetParent(*target, false);
        }
    }
    base::LogInfo("SafeArea move complete");
}

}  // namespace Tolvo
