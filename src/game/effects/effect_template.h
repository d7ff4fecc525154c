#pragma once
// What an effect template is made of. A template is a QML file under scenes/vfx/ whose root is a
// ParticleSystem (its child systems play along), or a Sprite that declares its animation:
//
//     Sprite { property var frames: ["qrc:/art/vfx/ink_splash_0.svg", ...]
//              property real fps: 12; property bool loop: false }
//
// or anything else, which plays as an effect that does nothing by itself.

#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"

namespace engine {
class Node;
}

namespace Tolvo {

class VFXController;

// The node's own drawn item as an engine handle; an invalid handle when it is something else.
engine::ParticleSystem ParticleSystemOf(const engine::Node& node);
engine::Sprite SpriteOf(const engine::Node& node);

// Readies a freshly built template: its controller, and for a sprite that declares frames its
// frame animation. Returns the controller.
VFXController& PrepareEffectTemplate(engine::Node& root);

}  // namespace Tolvo
