#pragma once
// A labelled slider: an icon, a title, the slider and a text for its value. It only finds its
// parts in the kit's ValueSlider template ("icon", "title", "slider", "value"); the screen that
// holds it drives them.

#include <memory>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace Tolvo {

class UIValueSlider : public engine::Component {
public:
    engine::Sprite icon;
    std::weak_ptr<engine::Slider> slider;
    std::weak_ptr<engine::Label> title;
    std::weak_ptr<engine::Label> value;

protected:
    void OnCreate() override;
};

}  // namespace Tolvo
