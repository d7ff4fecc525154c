/*
 * Looks parts up by id within one control and turns a missing part into an empty sprite.
 */
#include "game/ui/framework/control_parts.h"

namespace Tolvo::ControlParts {

engine::Node* Find(engine::Node& control, std::string_view id) {
    return control.FindRecursive(id);
}

engine::Sprite SpriteOf(engine::Node* part) {
    return part ? engine::Sprite::Of(*part) : engine::Sprite();
}

}  // namespace Tolvo::ControlParts
