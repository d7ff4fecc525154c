/*
 * Runs the attention effects as endless tweens, or for the swing as a sequence that restarts
 * itself. The looping effects are driven by their base class: StartLoop clears earlier motion,
 * sets the starting state and launches the tween, and StopLoop kills it and sets the resting
 * state. The spinner stands apart and turns its node frame by frame.
 */
#include "game/ui/widgets/ui_attention_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"

namespace Tolvo {

bool UIBlink::StartLoop() {
    if (!img) {
        return false;
    }
    engine::KillTweens(*img);
    mOriginAlpha = img->Opacity();
    // Limits are clamped and then sorted, so swapped values still work: the fade starts at the
    // brighter one, and the defaults run from 1 to 0.3 and back.
    const float low = std::clamp(minAlpha, 0.f, 1.f);
    const float high = std::clamp(maxAlpha, 0.f, 1.f);
    img->SetOpacity(std::max(low, high));
    engine::FadeTo(*img, std::min(low, high), speed)
        .SetEase(ease)
        .SetLoops(-1, engine::LoopType::Yoyo);
    return true;
}

void UIBlink::StopLoop() {
    if (!img) {
        return;
    }
    engine::KillTweens(*img);
    img->SetOpacity(mOriginAlpha);
}

bool UIBreathe::StartLoop() {
    if (!target) {
        return false;
    }
    engine::KillTweens(*target);
    engine::ScaleTo(*target, amplify, speed).SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
    return true;
}

void UIBreathe::StopLoop() {
    if (!target) {
        return;
    }
    engine::KillTweens(*target);
    // The scale returns to 1, not to a remembered value, so the target is expected to rest at 1.
    target->SetLocalScale(1.f);
}

bool UIRemind::StartLoop() {
    mSequence.Kill();
    // Read once per loop and not in Swing, so all rounds share one angle to go back to.
    mOriginRot = (target ? *target : GetNode()).LocalRotation();
    Swing();
    return true;
}

// One swing and its pause; the next round starts when this one ends.
void UIRemind::Swing() {
    engine::Node& node = target ? *target : GetNode();
    engine::Node* swung = &node;
    auto rotation = engine::TweenProperty<float>{
        [swung] { return swung->LocalRotation(); },
        [swung](const float& degrees) { swung->SetLocalRotation(degrees); }, node.Ref()};
    auto& tweens = GetScene().Tweens();
    const engine::PunchOptions swing{static_cast<float>(swingVibrato), 1.f};
    mSequence = tweens.CreateSequence()
                    .Append(tweens.Punch(std::move(rotation), swingAngle, swingDuration, swing))
                    .AppendInterval(interval)
                    .SetTarget(node.Ref());
    // The loop flag is cleared before StopLoop is called, so a completion arriving then starts no
    // new round. With the defaults a round lasts 2.5: 0.5 of swing and 2 of pause.
    mSequence.OnComplete([weak = WeakAs<UIRemind>()] {
        if (const auto self = weak.lock(); self && self->Looping()) {
            self->Swing();
        }
    });
}

void UIRemind::StopLoop() {
    mSequence.Kill();
    mSequence = {};
    (target ? *target : GetNode()).SetLocalRotation(mOriginRot);
}

engine::Sprite UIOutlinePhantom::Target() const {
    return target.IsValid() ? target : engine::Sprite::Of(GetNode());
}

bool UIOutlinePhantom::StartLoop() {
    engine::Sprite outline = Target();
    if (!outline.IsValid()) {
        return false;
    }
    auto& tweens = GetNode().GetScene().Tweens();
    tweens.Kill(outline.TweenKey());
    // The y distance is captured once and written back with each step, so the sweep moves the
    // outline along x alone.
    const float y = outline.OutlineDistance().y;
    outline.SetOutlineDistance({-xDist, y});
    tweens
        .To(engine::Property([outline] { return outline.OutlineDistance().x; },
                             [outline, y](float x) mutable {
                                 outline.SetOutlineDistance({x, y});
                             },
                             outline.TweenKey()),
            xDist, duration)
        .SetEase(ease)
        .SetLoops(-1, engine::LoopType::Yoyo);
    return true;
}

void UIOutlinePhantom::StopLoop() {
    engine::Sprite outline = Target();
    if (!outline.IsValid()) {
        return;
    }
    GetNode().GetScene().Tweens().Kill(outline.TweenKey());
    outline.SetOutlineDistance({xDist, outline.OutlineDistance().y});
}

void AutoRotate::OnFrame(double dt) {
    if (!mPaused) {
        // Kept within one turn, so a pause eases back the short way and precision holds.
        const float turned = GetNode().LocalRotation() + speed * static_cast<float>(dt);
        // The result stays between -180 and 180: at 90 degrees per second, 170 plus a step of 0.25
        // s gives 192.5, stored as -167.5.
        GetNode().SetLocalRotation(std::remainder(turned, 360.f));
    }
}

void AutoRotate::TogglePause(bool pause) {
    mPaused = pause;
    // Killed on resume as well, or an unfinished ease back to 0 would fight OnFrame over the
    // rotation.
    engine::KillTweens(GetNode());
    if (pause) {
        engine::RotateTo(GetNode(), 0.f, 0.5).SetEase(engine::Ease::OutBack);
    }
}

}  // namespace Tolvo
