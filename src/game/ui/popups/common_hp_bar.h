#pragma once
// An HP bar: the face shows the current share at once, the skin trails behind it after a delay,
// and an optional text shows the share in percent.

#include "engine/render/sprite.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/view.h"

namespace engine {
class Label;
}

namespace Tolvo {

class CommonHpBar : public engine::View {
public:
    engine::Sprite ground;  // the background; the code leaves it alone
    engine::Sprite face;
    engine::Sprite skin;                // optional: the trailing bar
    engine::Label* valueTxt = nullptr;  // optional
    float delayTime = 0;
    float followTime = 0;

    void Init(double current, double max);
    void UpdateHp(double current, double max);
    // The share the bar shows: 0 without a positive max, never above 1.
    static float Ratio(double current, double max);

protected:
    void Bind(engine::Binder& b) override;
    void OnDestroy() override;

private:
    float SetFace(double current, double max);

    engine::TweenHandle mAnimTweener;
    float mSkinFill = 0;
};

}  // namespace Tolvo
