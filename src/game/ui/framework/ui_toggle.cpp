/*
 * Finds the switch's parts on creation, hooks the tap on start and unhooks it on destruction.
 * Taps, TurnOn and TurnOff all end in Show, which moves the knob, sets its text and stores the
 * state. The parts are held weakly and locked at each use, so a missing one skips only the step
 * that needs it.
 */
#include "game/ui/framework/ui_toggle.h"

#include "game/ui/framework/control_parts.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

engine::NodeRef PartRef(engine::Node& control, std::string_view id) {
    engine::Node* part = ControlParts::Find(control, id);
    return part ? part->Ref() : engine::NodeRef();
}

}  // namespace

void UIToggle::OnCreate() {
    engine::Node& node = GetNode();
    trigger = ControlParts::ComponentOf<UIButton>(ControlParts::Find(node, "trigger"));
    fill = PartRef(node, "fill");
    handle = PartRef(node, "handle");
    anchorOn = PartRef(node, "anchorOn");
    anchorOff = PartRef(node, "anchorOff");
    title = ControlParts::ComponentOf<engine::Label>(ControlParts::Find(node, "title"));
    handleText = ControlParts::ComponentOf<engine::Label>(ControlParts::Find(node, "handleText"));
}

void UIToggle::OnStart() {
    const auto button = trigger.lock();
    if (!button) {
        return;
    }
    const auto weak = WeakAs<UIToggle>();
    button->AddCallback([weak] {
        const auto self = weak.lock();
        // While Deaf() holds, a tap neither flips the state nor reaches the owner.
        if (!self || self->Deaf()) {
            return;
        }
        if (self->mOn) {
            self->TurnOff();
        } else {
            self->TurnOn();
        }
        // The owner may replace or clear the callback from inside it.
        if (const auto notify = self->OnValueChanged) {
            notify(self->mOn);
        }
    });
}

void UIToggle::OnDestroy() {
    if (const auto button = trigger.lock()) {
        button->ClearCallback();
    }
}

void UIToggle::TurnOn() {
    Show(true);
}

void UIToggle::TurnOff() {
    Show(false);
}

void UIToggle::Show(bool on) {
    const auto knob = handle.lock();
    // Positions are copied in world space, so the knob and its anchors need not share a parent.
    const auto place = (on ? anchorOn : anchorOff).lock();
    if (knob && place) {
        knob->SetWorldPosition(place->WorldPosition());
    }
    if (const auto text = handleText.lock()) {
        text->SetText(Localization::Get(on ? "common_toggle_on" : "common_toggle_off"));
    }
    // Stored whether or not the parts were found, so On() stays correct without them.
    mOn = on;
    if (const auto shown = fill.lock()) {
        shown->SetActive(on);
    }
}

}  // namespace Tolvo
