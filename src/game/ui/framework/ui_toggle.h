#pragma once
// The framework's on/off switch, built on a UIButton. It binds to the kit's Toggle template by
// id: "trigger" (the pressable switch), "fill" (shown while on), "handle" (the knob),
// "anchorOn" and "anchorOff" (the knob's two places), "title" and "handleText". A tap flips it
// and tells OnValueChanged; TurnOn and TurnOff show a stored state and tell nobody.

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/ui/framework/ui_button.h"

namespace Tolvo {

class UIToggle : public engine::Component {
public:
    std::weak_ptr<UIButton> trigger;
    engine::NodeRef fill;
    engine::NodeRef handle;
    engine::NodeRef anchorOn;
    engine::NodeRef anchorOff;
    std::weak_ptr<engine::Label> title;
    std::weak_ptr<engine::Label> handleText;
    // Assigned by the owner; called with the new state after a tap.
    std::function<void(bool)> OnValueChanged;

    bool On() const { return mOn; }
    void TurnOn();
    void TurnOff();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Show(bool on);

    bool mOn = false;
};

}  // namespace Tolvo
