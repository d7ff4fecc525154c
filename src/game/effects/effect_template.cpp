#include "game/effects/effect_template.h"

#include <QJSValue>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>

#include "engine/scene/node.h"
#include "game/effects/simple_sprite_anim.h"
#include "game/effects/vfx_controller.h"

namespace Tolvo {

engine::ParticleSystem ParticleSystemOf(const engine::Node& node) {
    return engine::ParticleSystem(node.Item());
}

engine::Sprite SpriteOf(const engine::Node& node) {
    return engine::Sprite(node.Item());
}

VFXController& PrepareEffectTemplate(engine::Node& root) {
    const QQuickItem* item = root.Item();
    QVariant frames = item ? item->property("frames") : QVariant();
    // A list declared as `var` arrives as a script value.
    if (frames.metaType() == QMetaType::fromType<QJSValue>()) {
        frames = frames.value<QJSValue>().toVariant();
    }
    if (frames.isValid() && SpriteOf(root).IsValid() && !root.GetComponent<SimpleSpriteAnim>()) {
        auto& anim = root.AddComponent<SimpleSpriteAnim>();
        std::vector<std::string> sources;
        for (const QString& source : frames.toStringList()) {
            sources.push_back(source.toStdString());
        }
        anim.SetFrames(std::move(sources));
        if (const QVariant fps = item->property("fps"); fps.isValid()) {
            anim.SetFps(fps.toFloat());
        }
        anim.SetLoop(item->property("loop").toBool());
    }
    return root.GetOrAddComponent<VFXController>();
}

}  // namespace Tolvo
