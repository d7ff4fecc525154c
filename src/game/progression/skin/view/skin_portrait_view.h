#pragma once
// One portrait instance: the figure picture and an optional second layer over it, tinted
// together, in the full colours of an owned skin or the silhouette colour of a locked one.

#include <string>

#include "base/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/progression/skin/skin_table.h"

namespace Tolvo {

class SkinPortraitView : public engine::View {
public:
    std::string modelImage;  // the figure's picture; no caller reads it in the game
    engine::Sprite texture;  // the figure
    engine::Sprite spine;    // optional: the layer drawn over the figure
    base::Color commonColor{1, 1, 1, 1};
    base::Color lockedColor{0, 0, 0, 1};
    SkinID ID = SkinID::None;  // stamped by the skin manager

    std::string GetMainTexture() const { return modelImage; }
    // Stops the layers' colour tweens, then sets the colour at once or tweens to it.
    void SetColor(base::Color targetColor, bool immediate, float duration);
    void ResetColor(bool immediate, float duration) { SetColor(commonColor, immediate, duration); }

protected:
    void Bind(engine::Binder& b) override;
    void OnDestroy() override;

private:
    void StopColorTweens();
};

}  // namespace Tolvo
