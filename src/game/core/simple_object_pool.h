#pragma once
// The pool of scene objects that effects and stages reuse. A released copy returns under the
// root where it stands in the world. Each copy is released once, by its owner.

#include "game/core/node_pool.h"

namespace Tolvo {

class SimpleObjectPool : public NodePool {
public:
    SimpleObjectPool()
        : NodePool(Rules{.missingTemplate = "[SimpleObjectPool] the pool has no template",
                         .activateNewCopy = false,
                         .keepWorldPositionOnRelease = true,
                         .ignoreRepeatedRelease = false}) {}
};

}  // namespace Tolvo
