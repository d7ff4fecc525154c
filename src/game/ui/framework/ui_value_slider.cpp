/*
 * Looks up the four parts once, on creation. The slider and both labels are kept as weak pointers,
 * so the holding screen must lock them before use.
 */
#include "game/ui/framework/ui_value_slider.h"

#include "game/ui/framework/control_parts.h"

namespace Tolvo {

void UIValueSlider::OnCreate() {
    engine::Node& node = GetNode();
    icon = ControlParts::SpriteOf(ControlParts::Find(node, "icon"));
    slider = ControlParts::ComponentOf<engine::Slider>(ControlParts::Find(node, "slider"));
    title = ControlParts::ComponentOf<engine::Label>(ControlParts::Find(node, "title"));
    value = ControlParts::ComponentOf<engine::Label>(ControlParts::Find(node, "value"));
}

}  // namespace Tolvo
