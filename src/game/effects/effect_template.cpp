/*
 * Turns the root node of a template into a playable effect, reading the animation settings from
 * the properties the node declares. Calling it again on the same node adds nothing twice.
 */
#include "game/effects/effect_template.h"

#include "engine/scene/node.h"
#include "engine/ui/item_properties.h"
#include "game/effects/simple_sprite_anim.h"
#include "game/effects/vfx_controller.h"

namespace Tolvo {

engine::ParticleSystem ParticleSystemOf(const engine::Node& node) {
    return engine::ParticleSystem::Of(node);
}

engine::Sprite SpriteOf(const engine::Node& node) {
    return engine::Sprite::Of(node);
}

VFXController& PrepareEffectTemplate(engine::Node& root) {
    auto frames = engine::TextListProperty(root, "frames");
    // An animation already on the node keeps its own values; the declared ones are not applied
    // over it.
    if (frames && SpriteOf(root).IsValid() && !root.GetComponent<SimpleSpriteAnim>()) {
        auto& anim = root.AddComponent<SimpleSpriteAnim>();
        anim.SetFrames(std::move(*frames));
        // Without a declared fps the component's default of 12 stays.
        if (const auto fps = engine::NumberProperty(root, "fps")) {
            anim.SetFps(static_cast<float>(*fps));
        }
        anim.SetLoop(engine::FlagProperty(root, "loop").value_or(false));
    }
    return root.GetOrAddComponent<VFXController>();
}

}  // namespace Tolvo
