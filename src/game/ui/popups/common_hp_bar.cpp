/*
 * Draws a health share on two fills. SetFace moves the face and the text at once, while the skin
 * either jumps along (Init) or is tweened after it (UpdateHp). mSkinFill keeps the skin's last
 * drawn fill, so each new tween starts from what is on screen, and one handle holds the running
 * tween so that it can be stopped.
 */
#include "game/ui/popups/common_hp_bar.h"

#include "base/text_format.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/label.h"

namespace Tolvo {

void CommonHpBar::Bind(engine::Binder& b) {
    const auto sprite = [&b](engine::Sprite& field, std::string_view id, bool required) {
        engine::Node* node = nullptr;
        if (required) {
            b.Required(node, id);
        } else {
            b.Optional(node, id);
        }
        field = node ? engine::Sprite::Of(*node) : engine::Sprite();
    };
    sprite(ground, "ground", false);
    sprite(face, "face", true);
    sprite(skin, "skin", false);
    b.Optional(valueTxt, "valueTxt");
}

float CommonHpBar::Ratio(double current, double max) {
    // Keeps the division below away from zero. The result is then clamped: 150 of 100 gives 1, and
    // -5 of 100 gives 0.
    if (max <= 0) {
        return 0;
    }
    const auto ratio = static_cast<float>(current / max);
    if (ratio < 0) {
        return 0;
    }
    return ratio > 1 ? 1.f : ratio;
}

float CommonHpBar::SetFace(double current, double max) {
    const float ratio = Ratio(current, max);
    face.SetFillAmount(ratio);
    if (valueTxt) {
        // Uses the clamped share, so 1 of 3 reads 33.3% and an overfull bar reads 100.0%.
        valueTxt->SetText(base::FormatFixed(static_cast<double>(ratio) * 100, 1) + "%");
    }
    return ratio;
}

void CommonHpBar::Init(double current, double max) {
    const float ratio = SetFace(current, max);
    if (!skin.IsValid()) {
        return;
    }
    // A tween still running from UpdateHp would overwrite the fill set here.
    mAnimTweener.Kill();
    mSkinFill = ratio;
    skin.SetFillAmount(ratio);
}

void CommonHpBar::UpdateHp(double current, double max) {
    const float ratio = SetFace(current, max);
    if (!skin.IsValid()) {
        return;
    }
    mAnimTweener.Kill();
    auto weak = WeakAs<CommonHpBar>();
    // Starts at the drawn fill, not at the last target. If the skin is at 0.8 on its way to 0.6
    // when the share drops to 0.3, it goes from 0.8 to 0.3 without a jump, and the delay starts
    // again.
    mAnimTweener = GetScene()
                       .Tweens()
                       .Value<float>(mSkinFill, ratio, followTime,
                                     [weak](const float& fill) {
                                         if (auto self = weak.lock()) {
                                             self->mSkinFill = fill;
                                             self->skin.SetFillAmount(fill);
                                         }
                                     })
                       .SetEase(engine::Ease::OutQuad)
                       .OnComplete([weak] {
                           if (auto self = weak.lock()) {
                               // Drops the handle of the finished tween, so a later Kill has
                               // nothing to act on.
                               self->mAnimTweener = {};
                           }
                       });
    if (delayTime > 0) {
        mAnimTweener.SetDelay(delayTime);
    }
}

void CommonHpBar::OnDestroy() {
    mAnimTweener.Kill();
    engine::View::OnDestroy();
}

}  // namespace Tolvo
