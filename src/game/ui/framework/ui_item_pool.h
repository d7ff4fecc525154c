#pragma once
// The pool of list items that screens fill and empty as their data changes. A new copy comes
// out active; a released item returns under the root keeping its local placement, and releasing
// an item that is already waiting does nothing.

#include "game/core/node_pool.h"

namespace Tolvo {

class UIItemPool : public NodePool {
public:
    UIItemPool()
        : NodePool(Rules{.missingTemplate = "[UIItemPool] the item pool has no template",
                         .activateNewCopy = true,
                         .keepWorldPositionOnRelease = false,
                         .ignoreRepeatedRelease = true}) {}
};

}  // namespace Tolvo
