/*
 * Registers the engine's item classes with the QML type system under one module name and version,
 * so that scenes can create them by their QML names.
 */
#include "engine/render/register.h"

#include <QtQml/qqml.h>

#include "engine/render/iris_mask_item.h"
#include "engine/render/layer_stack_item.h"
#include "engine/render/particle_system_item.h"
#include "engine/render/polyline_item.h"
#include "engine/render/scratch_mask_item.h"
#include "engine/render/sprite_item.h"
#include "engine/render/text_picture_item.h"

namespace engine {

void RegisterRenderTypes() {
    // The initialiser of a function-local static runs once, even with several threads calling, so
    // repeated calls register nothing again.
    static const bool registered = [] {
        constexpr const char* kUri = "Moxian.Engine";
        qmlRegisterType<render::SpriteItem>(kUri, 1, 0, "Sprite");
        qmlRegisterType<render::IrisMaskItem>(kUri, 1, 0, "IrisMask");
        qmlRegisterType<render::LayerStackItem>(kUri, 1, 0, "LayerStack");
        qmlRegisterType<render::ParticleSystemItem>(kUri, 1, 0, "ParticleSystem");
        qmlRegisterType<render::PolylineItem>(kUri, 1, 0, "Polyline");
        qmlRegisterType<render::ScratchMaskItem>(kUri, 1, 0, "ScratchMask");
        qmlRegisterType<render::TextPictureItem>(kUri, 1, 0, "TextPicture");
        return true;
    }();
    // Counts as a use of the variable, which otherwise exists just for its initialiser.
    static_cast<void>(registered);
}

}  // namespace engine
