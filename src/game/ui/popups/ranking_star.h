#pragma once
// One star of a rating row or a prompt: an icon tinted lit or unlit, and an optional button.

#include "base/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/view.h"

namespace Tolvo {

class UIButton;

class RankingStar : public engine::View {
public:
    engine::Sprite icon;
    UIButton* btn = nullptr;  // optional

    void SetSelected(bool selected, base::Color selectedColor, base::Color unselectedColor) {
        icon.SetColor(selected ? selectedColor : unselectedColor);
    }
    void SetColor(base::Color color) { icon.SetColor(color); }

protected:
    void Bind(engine::Binder& b) override;
};

}  // namespace Tolvo
