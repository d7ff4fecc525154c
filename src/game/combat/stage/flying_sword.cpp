/*
 * Drives a pooled sword from waiting through flight and back to its pool. Init links it to the
 * pool and sets the sprite; Idle burns it in and lets it bob; either Fire ends that and launches
 * it along its up direction; Recycle resets the look when the flight is over. State records the
 * current phase. The bobbing and the blur loop without end, so Idle, both Fire overloads and
 * Recycle kill the node's tweens before doing anything else to it.
 */
#include "game/combat/stage/flying_sword.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "game/combat/stage/battle_scene.h"
#include "game/combat/stage/stage_units.h"
#include "game/combat/stage/stage_values.h"
#include "game/core/scene_random.h"

namespace Tolvo {

namespace {

// The blur's sway, a value in [-0.5, 0.5], turns the smear this many degrees either side of the
// blade.
constexpr float kBlurSwayDegrees = 12;
constexpr float kBladeAxis = 90;

}  // namespace

void FlyingSword::OnCreate() {
    if (!sr) {
        sr = &GetNode();
    }
    const engine::Node& self = GetNode();
    StageValues::Read(self, "burnInitFadeFactor", burnInitFadeFactor);
    StageValues::Read(self, "burnReloadInitScale", burnReloadInitScale);
    StageValues::Read(self, "burnReloadTime", burnReloadTime);
    StageValues::Read(self, "motionBlurAmount", motionBlurAmount);
    StageValues::Read(self, "sfx_swing", sfx_swing);
}

void FlyingSword::Init(const StagePool& pool, const std::string& sprite, engine::Node* root) {
    mPool = pool;
    // The same fallback as in OnCreate, so Init does not depend on that having run.
    if (!sr) {
        sr = &GetNode();
    }
    // A reused node still has the pose of its last flight, so it is cleared under the new parent.
    // Without a root, parent and pose stay as they are.
    if (root) {
        GetNode().SetParent(*root);
        GetNode().SetLocalPosition({});
        GetNode().SetLocalRotation(0);
        GetNode().SetLocalScale(1);
    }
    if (sr && !sprite.empty()) {
        engine::Sprite::Of(*sr).SetSource(sprite);
    }
}

void FlyingSword::Idle() {
    State = SwordState::Idle;
    engine::KillTweens(GetNode());
    BurnIn(burnReloadTime);
    StartFloating();
}

void FlyingSword::BurnIn(float duration) {
    if (!sr) {
        return;
    }
    engine::Sprite sprite = engine::Sprite::Of(*sr);
    sprite.SetFadeAmount(0.5f);
    sr->SetLocalScale(burnReloadInitScale);
    engine::ScaleTo(*sr, 1.f, duration).SetEase(engine::Ease::OutQuad);
    // The range ends at -0.1 and is clamped, so a value such as -0.05 is written as 0. The sprite
    // therefore reaches a fade amount of exactly 0 shortly before the duration ends.
    GetScene()
        .Tweens()
        .Value<float>(burnInitFadeFactor, -0.1f, duration,
                      [sprite](const float& v) mutable { sprite.SetFadeAmount(std::max(v, 0.f)); })
        .SetEase(engine::Ease::InCirc)
        .SetTarget(GetNode().Ref());
}

void FlyingSword::StartFloating() {
    // Random height and tempo keep several waiting swords from bobbing in step.
    base::Random& random = SceneRandom();
    const float amount = random.Range(0.1f, 0.2f) * kStageUnit;
    const float duration = random.Range(1.f, 1.5f);
    engine::Node* node = &GetNode();
    GetScene()
        .Tweens()
        .To(engine::Property([node] { return node->LocalPosition().y; },
                             [node](float y) {
                                 // x is read afresh at each step, so the bob changes just the
                                 // height.
                                 node->SetLocalPosition({node->LocalPosition().x, y});
                             },
                             node->Ref()),
            amount, duration)
        .SetRelative()
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
}

void FlyingSword::StartMotionBlur() {
    if (!sr) {
        return;
    }
    engine::Sprite sprite = engine::Sprite::Of(*sr);
    // The blur is measured along the sprite, in stage units like the flight.
    const float distance = motionBlurAmount * kStageUnit / 4;
    sprite.SetMotionBlur(distance, kBladeAxis);
    // At v = -0.5 the axis is 90 - 6 = 84 degrees and at 0.5 it is 96, with 0.05 seconds per
    // sweep. The loop runs until the node's tweens are killed.
    GetScene()
        .Tweens()
        .Value<float>(-0.5f, 0.5f, 0.05,
                      [sprite, distance](const float& v) mutable {
                          sprite.SetMotionBlur(distance, kBladeAxis + v * kBlurSwayDegrees);
                      })
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear)
        .SetTarget(GetNode().Ref());
}

void FlyingSword::ResetMotionBlur() {
    if (sr) {
        engine::Sprite::Of(*sr).SetMotionBlur(0, kBladeAxis);
    }
}

// Needed whenever a burn-in may have been cut off halfway, since killing its tween leaves the
// sprite partly faded and off its full scale.
void FlyingSword::ResetBurnIn() {
    if (sr) {
        engine::Sprite::Of(*sr).SetFadeAmount(0);
        sr->SetLocalScale(1);
    }
}

void FlyingSword::FadeIn(float duration, float startAlpha) {
    if (!sr) {
        return;
    }
    // Already opaque at the start, so no tween is needed.
    if (startAlpha >= 1) {
        sr->SetOpacity(1);
        return;
    }
    sr->SetOpacity(startAlpha);
    engine::FadeTo(*sr, 1.f, duration);
}

void FlyingSword::Launch(float speed, float distance) {
    StartMotionBlur();
    engine::Node& node = GetNode();
    // The end point is fixed here from the current position and up direction, so any rotation must
    // be set before Launch, as the Fire with an angle does.
    const base::Vec2 end = node.WorldPosition() + node.Up() * (distance * kStageUnit);
    auto weak = WeakAs<FlyingSword>();
    // Speed and distance share a unit: 10 at a speed of 20 takes 0.5 seconds. Speed must be above
    // zero. With OutQuad it is an average: the sword starts faster and slows towards the end.
    engine::MoveWorldTo(node, end, distance / speed)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([weak] {
            if (auto self = weak.lock()) {
                self->Recycle();
            }
        });
    if (auto* scene = BattleScene::Instance()) {
        scene->PlaySfxClip(sfx_swing, 1, false);
    }
}

// Keeps the sword's present rotation. A burn-in that is still running is finished at once, so the
// sword flies fully formed.
void FlyingSword::Fire(float speed, float distance) {
    State = SwordState::Firing;
    engine::KillTweens(GetNode());
    ResetBurnIn();
    Launch(speed, distance);
}

// Sets its own direction, with the sign of the angle reversed, and fades in from half opacity
// during the first 0.1 seconds of flight.
void FlyingSword::Fire(float speed, float distance, float angle) {
    State = SwordState::Firing;
    engine::KillTweens(GetNode());
    FadeIn(0.1f, 0.5f);
    GetNode().SetLocalRotation(-angle);
    Launch(speed, distance);
}

void FlyingSword::Recycle() {
    State = SwordState::None;
    // Must come before the resets, because a blur loop still running would write its smear again
    // after ResetMotionBlur.
    engine::KillTweens(GetNode());
    ResetMotionBlur();
    ResetBurnIn();
    if (sr) {
        sr->SetOpacity(1);
    }
    if (auto pool = mPool.lock()) {
        pool->Release(&GetNode());
    } else {
        GetNode().Destroy();
    }
}

}  // namespace Tolvo
