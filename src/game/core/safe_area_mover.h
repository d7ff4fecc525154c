#pragma once
// Moves a scene's chosen children under another parent (the area clear of notches and rounded
// corners), keeping their local placement. The scene decides when it runs.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Tolvo {

class SafeAreaMover : public engine::Component {
public:
    engine::NodeRef targetParent;
    std::vector<engine::NodeRef> childrenToMove;

    void DoReparentKeepLocal();
};

}  // namespace Tolvo
