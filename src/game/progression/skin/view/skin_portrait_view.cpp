/*
 * Tints a portrait's two sprite layers as one, at once or through the scene's tween runner. Bind
 * resolves the layers and the colour pair, and SetColor works on whichever layers are valid.
 */
#include "game/progression/skin/view/skin_portrait_view.h"

#include <array>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "game/combat/stage/stage_values.h"

namespace Tolvo {

void SkinPortraitView::Bind(engine::Binder& b) {
    engine::Node* figure = nullptr;
    b.Required(figure, "texture");
    texture = figure ? engine::Sprite::Of(*figure) : engine::Sprite();
    engine::Node* layer = nullptr;
    b.Optional(layer, "spine");
    spine = layer ? engine::Sprite::Of(*layer) : engine::Sprite();
    modelImage = texture.Source();
    // The template may set its own pair: the full colours and the silhouette.
    std::vector<base::Color> colors;
    StageValues::Read(GetNode(), "portraitColors", colors);
    // With fewer than two colours listed, both defaults stay, so the pair is never half replaced.
    if (colors.size() >= 2) {
        commonColor = colors[0];
        lockedColor = colors[1];
    }
}

void SkinPortraitView::StopColorTweens() {
    auto& tweens = GetScene().Tweens();
    for (const engine::Sprite& layer : {texture, spine}) {
        if (layer.IsValid()) {
            tweens.Kill(layer.TweenKey());
        }
    }
}

void SkinPortraitView::SetColor(base::Color targetColor, bool immediate, float duration) {
    // A fade still running would otherwise overwrite the new colour on its next step.
    StopColorTweens();
    auto& tweens = GetScene().Tweens();
    for (engine::Sprite layer : std::array{texture, spine}) {
        if (!layer.IsValid()) {
            continue;
        }
        if (immediate) {
            layer.SetColor(targetColor);
            continue;
        }
        // Each lambda keeps its own copy of the sprite, because the loop variable is gone when the
        // tween runs. The key is the one StopColorTweens kills by.
        tweens.To(engine::Property([layer] { return layer.Color(); },
                                   [layer](base::Color color) mutable { layer.SetColor(color); },
                                   layer.TweenKey()),
                  targetColor, duration);
    }
}

void SkinPortraitView::OnDestroy() {
    StopColorTweens();
    engine::View::OnDestroy();
}

}  // namespace Tolvo
