/*
 * Turns a damage event into a hit effect, a sound, an optional stroke and, when enabled, a pooled
 * phantom fist. PlayAttack picks one hit point and one angle and shares them among these;
 * FistPhontom::Fire uses the angle to choose the side the fist comes from, and Recycle returns the
 * node when the flight ends. A phantom needs Init before Fire, since Init supplies its pool and
 * sprite. The sign in mHandSide changes after a completed PlayAttack, which makes the blows
 * alternate.
 */
#include "game/combat/stage/fist_attacker.h"

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/view.h"
#include "game/combat/stage/battle_scene.h"
#include "game/combat/stage/enemy_scene.h"
#include "game/combat/stage/stage_units.h"
#include "game/combat/stage/stage_values.h"
#include "game/combat/stage/sword_modules.h"
#include "game/core/game.h"
#include "game/core/scene_random.h"
#include "game/effects/vfx_controller.h"

namespace Tolvo {

namespace {

constexpr int kPrewarm = 5;
// In stage units, like spawnOffsetX, which it stands in for when a phantom has no config.
constexpr float kEdgeOffsetWithoutConfig = 2;
constexpr float kMotionBlurAxis = 90;

void ReadParams(const engine::Node& node, FistPhontomParams& p) {
    StageValues::Read(node, "blurAmount", p.blurAmount);
    StageValues::Read(node, "spawnFixedY", p.spawnFixedY);
    StageValues::Read(node, "spawnOffsetX", p.spawnOffsetX);
    StageValues::Read(node, "fadeDelay", p.fadeDelay);
    StageValues::Read(node, "fadeDuration", p.fadeDuration);
    StageValues::Read(node, "startScale", p.startScale);
    StageValues::Read(node, "endScale", p.endScale);
    StageValues::Read(node, "scaleDuration", p.scaleDuration);
}

// A point of the game camera's world in scene coordinates, where nodes are placed. Without the
// game's camera the world's origin is the canvas centre.
base::Vec2 CameraWorldToScene(const engine::Scene& scene, base::Vec2 world) {
    const auto* game = Game::Instance();
    if (game && game->GameCamera) {
        return game->GameCamera->WorldToScene(world);
    }
    return world + scene.DesignSize() / 2;
}

// The visible world's left and right edges, in the camera's world.
std::pair<float, float> WorldEdges(const engine::Scene& scene) {
    const auto* game = Game::Instance();
    if (!game || !game->GameCamera) {
        // Has to agree with the fallback in CameraWorldToScene. For a design width of 1000 the
        // left edge is -500, which that function maps to -500 + 500 = 0, the canvas border.
        return {-scene.DesignSize().x / 2, scene.DesignSize().x / 2};
    }
    const auto& bounds = game->ScreenWorldBounds();
    return {bounds.center.x - bounds.extents.x, bounds.center.x + bounds.extents.x};
}

}  // namespace

// ---- FistPhontom

void FistPhontom::OnCreate() {
    engine::Binder binder(GetNode());
    if (!transWrapper) {
        binder.Optional(transWrapper, "phantomWrapper");
    }
    if (!sr) {
        binder.Optional(sr, "phantomSprite");
    }
    // Without a separate sprite part the phantom's own node is drawn, so sr is set after OnCreate.
    if (!sr) {
        sr = &GetNode();
    }
    if (transWrapper) {
        // The template's tilt is recorded before any Fire, because Fire writes this angle or its
        // negative back to the wrapper.
        mBaseWrapperRotZ = transWrapper->LocalRotation();
    }
    bool useParams = false;
    StageValues::Read(GetNode(), "useParams", useParams);
    // A config set beforehand wins over the node's values. With neither, config stays empty and
    // Fire leaves out the blur, the fade and the scaling. The two eases are not read from the node
    // and keep their struct defaults.
    if (useParams && !config) {
        FistPhontomParams params;
        ReadParams(GetNode(), params);
        config = params;
    }
}

void FistPhontom::Init(const StagePool& pool, const std::string& sprite) {
    // mPool is a weak reference, so a phantom does not keep its pool alive. An empty sprite name
    // leaves the current picture.
    mPool = pool;
    if (sr && !sprite.empty()) {
        engine::Sprite::Of(*sr).SetSource(sprite);
    }
}

void FistPhontom::Fire(base::Vec2 pivot, float angle, base::Vec2 offset, float flyDistance,
                       float flyDuration) {
    engine::Node& node = GetNode();
    // A pooled phantom may carry tweens from an earlier flight on any of these three nodes; left
    // running, they would fight the new ones.
    engine::KillTweens(node);
    if (sr) {
        engine::KillTweens(*sr);
    }
    if (transWrapper) {
        engine::KillTweens(*transWrapper);
    }
    // Just the sign of s matters: above zero the fist enters from the left, otherwise from the
    // right.
    const float s = base::Vec2{0, 1}.Rotated(angle).x;
    const auto [left, right] = WorldEdges(GetScene());
    const float edgeOffset =
        (config ? config->spawnOffsetX : kEdgeOffsetWithoutConfig) * kStageUnit;
    const float x = s > 0 ? left - edgeOffset : right + edgeOffset;
    // The start height is a fixed world height, not the target's, so the path slants towards the
    // hit point.
    const float y = (config ? config->spawnFixedY : 0) * kStageUnit;
    const base::Vec2 spawn = CameraWorldToScene(GetScene(), {x, y});
    node.SetWorldPosition(spawn);
    const base::Vec2 aimRaw{pivot.x - spawn.x, pivot.y + offset.y * kStageUnit - spawn.y};
    // When the start and the aim point coincide there is no direction to normalise. The zero
    // vector avoids a division by zero and makes the fist stay where it is.
    const base::Vec2 aim = aimRaw.Length() > 0.00001f ? aimRaw / aimRaw.Length() : base::Vec2{};
    // atan2 measures from the x axis, while the sprite points along y at rest, hence the 90
    // degrees: an aim of (0, 1) gives 90 - 90 = 0, and (1, 0) gives 0 - 90 = -90.
    node.SetLocalRotation(static_cast<float>(std::atan2(aim.y, aim.x) * 180.0 / base::kPi) - 90);
    mFlipX = s > 0;
    if (sr) {
        engine::Sprite::Of(*sr).SetFlip(mFlipX, false);
    }
    if (transWrapper) {
        // A mirrored sprite needs a mirrored tilt: a rest angle of 15 becomes -15.
        transWrapper->SetLocalRotation(mFlipX ? -mBaseWrapperRotZ : mBaseWrapperRotZ);
    }
    // The tween may finish after the phantom is gone, so it holds a weak handle and does nothing
    // if that has expired.
    auto weak = WeakAs<FistPhontom>();
    // The travel is flyDistance along the aim, not the distance to the hit point.
    engine::MoveWorldTo(node, spawn + aim * (flyDistance * kStageUnit), flyDuration)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([weak] {
            if (auto self = weak.lock()) {
                self->Recycle();
            }
        });
    if (!sr) {
        return;
    }
    sr->SetOpacity(1);
    if (!config) {
        return;
    }
    engine::Sprite sprite = engine::Sprite::Of(*sr);
    // A blurAmount of 0.8 becomes a smear of 0.8 / 4 = 0.2 stage units.
    sprite.SetMotionBlur(config->blurAmount * kStageUnit / 4, kMotionBlurAxis);
    engine::Node* fading = sr;
    auto& tweens = GetScene().Tweens();
    // The fade changes the sprite but is targeted at the phantom's node, so the KillTweens on that
    // node in Recycle stops it as well. If the flight ends first, the fade is cut short: with a
    // 0.1 s delay, a linear 0.5 s fade and a 0.2 s flight, opacity gets down to about 0.8.
    tweens.CreateSequence()
        .AppendInterval(config->fadeDelay)
        .Append(
            tweens
                .To(engine::Property([fading] { return fading->Opacity(); },
                                     [fading](float a) { fading->SetOpacity(a); }, fading->Ref()),
                    0.f, config->fadeDuration)
                .SetEase(config->fadeEase))
        .SetTarget(node.Ref());
    if (transWrapper) {
        // Set before the tween is created, because the tween reads its starting value from the
        // node.
        transWrapper->SetLocalScale(config->startScale);
        engine::Node* wrapper = transWrapper;
        tweens
            .To(engine::Property([wrapper] { return wrapper->LocalScale(); },
                                 [wrapper](base::Vec2 v) { wrapper->SetLocalScale(v); },
                                 wrapper->Ref()),
                config->endScale, config->scaleDuration)
            .SetEase(config->scaleEase)
            .SetTarget(node.Ref());
    }
}

void FistPhontom::Recycle() {
    // Tweens stop before the look is reset and the node released; otherwise the fade could go on
    // changing a phantom that is already back in the pool.
    engine::KillTweens(GetNode());
    if (sr) {
        // Fire sets a blur only when there is a config, so it is cleared here and not left for the
        // next flight.
        engine::Sprite::Of(*sr).SetMotionBlur(0, kMotionBlurAxis);
        sr->SetOpacity(1);
    }
    if (auto pool = mPool.lock()) {
        pool->Release(&GetNode());
    } else {
        // With the pool gone nobody else would take the node back, so it removes itself.
        GetNode().Destroy();
    }
}

// ---- FistAttacker

void FistAttacker::BindParts(engine::Binder& binder) {
    engine::Node* layer = nullptr;
    binder.Required(layer, "phantomLayer");
    engine::Template original;
    binder.Required(original, "phantomTemplate");
    // The pool needs its template and root before it can create phantoms; OnStart and PlayAttack
    // check HasTemplate for this reason.
    fistPhantomPool->SetTemplate(std::move(original));
    fistPhantomPool->SetRoot(layer);
    const engine::Node& self = GetNode();
    StageValues::Read(self, "fx_hit_common", fx_hit_common);
    StageValues::Read(self, "fx_hit_critical", fx_hit_critical);
    StageValues::Read(self, "fx_hit_stroke", fx_hit_stroke);
    StageValues::Read(self, "sfx_punch", sfx_punch);
    StageValues::Read(self, "sfx_punch_critical", sfx_punch_critical);
    StageValues::Read(self, "strikeAngleRange", strikeAngleRange);
    StageValues::Read(self, "createOffset", createOffset);
    StageValues::Read(self, "hitRandomRadius", hitRandomRadius);
    StageValues::Read(self, "hitOffsetV", hitOffsetV);
    StageValues::Read(self, "enablePhantom", enablePhantom);
    StageValues::Read(self, "flyDuration", flyDuration);
    StageValues::Read(self, "flyDistance", flyDistance);
}

void FistAttacker::OnStart() {
    if (fistPhantomPool->HasTemplate()) {
        fistPhantomPool->Prewarm(kPrewarm);
    }
}

std::string FistAttacker::WeaponModel() const {
    return BattleScene::CurrentWeapon().sprite;
}

void FistAttacker::OnActive() {
    ReleaseAllStopped(*fistPhantomPool);
    GetNode().SetActive(true);
}

void FistAttacker::OnDeactive() {
    ReleaseAllStopped(*fistPhantomPool);
    GetNode().SetActive(false);
}

void FistAttacker::PlayAttack(IdleEnemyScene& target, const EvtArg_EnemyDamaged& hitInfo) {
    // Without a pivot there is nowhere to aim, so the whole blow is dropped: no sound is played
    // and the hand does not change.
    if (!target.fx_pivot) {
        return;
    }
    // The point is drawn once, so the effect, the stroke and the phantom meet at the same spot.
    const base::Vec2 hitPoint = StageHitPoint(*target.fx_pivot, hitRandomRadius, hitOffsetV);
    PlayStageEffect(hitInfo.isCrit ? fx_hit_critical : fx_hit_common, hitPoint);
    if (auto* scene = BattleScene::Instance()) {
        scene->PlaySfxClip(hitInfo.isCrit ? sfx_punch_critical : sfx_punch, 1, !hitInfo.isCrit);
    }
    // With the default range, a draw of 30 gives 30 for one hand, and a draw of 45 on the next
    // blow gives -45 for the other.
    const float a =
        SceneRandom().Range(strikeAngleRange.x, strikeAngleRange.y) * static_cast<float>(mHandSide);
    if (!fx_hit_stroke.empty()) {
        if (VFXController* stroke = PlayStageEffect(fx_hit_stroke, hitPoint)) {
            stroke->GetNode().SetLocalRotation(a);
        }
    }
    // Asked for at each blow, so a newly equipped weapon shows on the next phantom. An empty name
    // means no phantom.
    const std::string weapon = WeaponModel();
    if (enablePhantom && !weapon.empty() && fistPhantomPool->HasTemplate()) {
        if (FistPhontom* phantom = TakeFrom<FistPhontom>(*fistPhantomPool)) {
            phantom->Init(fistPhantomPool, weapon);
            phantom->Fire(hitPoint, a, createOffset, flyDistance, flyDuration);
        }
    }
    mHandSide = -mHandSide;
}

}  // namespace Tolvo
