#pragma once
// The pool of list items that screens fill and empty as their data changes. A new copy comes
// out active, its texts that name a key shown in the player's language; a released item returns
// under the root keeping its local placement, and releasing an item that is already waiting does
// nothing.

#include "game/core/node_pool.h"
#include "game/ui/localization/text_localization_adapter.h"

namespace Tolvo {

class UIItemPool : public NodePool {
public:
    UIItemPool()
        : NodePool(Rules{.missingTemplate = "[UIItemPool] the item pool has no template",
                         .activateNewCopy = true,
                         .keepWorldPositionOnRelease = false,
                         .ignoreRepeatedRelease = true,
                         .prepareCopy = &LocalizationSystem::TextLocalizationAdapter::AttachAll}) {}
};

}  // namespace Tolvo
