#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
class Label;
}

namespace Tolvo {

// The instruction strip under the hand.
class GuideInstruction : public engine::Component {
public:
    engine::Node* root = nullptr;
    engine::Label* desc = nullptr;

    void Show(const std::string& content);
    void Hide(bool immediate);
};

}  // namespace Tolvo
