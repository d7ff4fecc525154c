/*
 * Binds an enemy's nodes, places them from a level's config and animates them in layers: breathing
 * writes the scale of model, a hit moves and scales modelT1, and the animator sits on modelT2.
 * Since each layer has its own node, the motions can overlap without overwriting one another.
 * Minion and boss share ApplyModel and Trigger and differ in how they treat the shadow and a
 * respawn. Parts left null are skipped, so an enemy without them still runs.
 */
#include "game/combat/stage/enemy_scene.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/view.h"
#include "game/combat/level/level_table.h"
#include "game/combat/stage/stage_units.h"
#include "game/combat/stage/stage_values.h"

namespace Tolvo {

namespace {

constexpr const char* kAnimatorController = "enemy";
constexpr const char* kRestState = "idle";

// Converts a config position from stage units to scene units; the depth in z is dropped.
base::Vec2 StagePoint(const base::Vec3& v) {
    return {v.x * kStageUnit, v.y * kStageUnit};
}

}  // namespace

void IdleEnemyScene::BindParts(engine::Binder& binder, std::string_view prefix) {
    const std::string p(prefix);
    binder.Required(model, p + "Model");
    binder.Required(modelT1, p + "T1");
    binder.Optional(modelT2, p + "T2");
    binder.Optional(shadowRoot, p + "ShadowRoot");
    binder.Optional(shadow, p + "Shadow");
    binder.Required(fx_pivot, p + "FxPivot");
    // An animator that is already set is kept. If the controller cannot be loaded, anim stays null
    // and Trigger does nothing.
    if (modelT2 && !anim) {
        if (auto controller = engine::LoadAnimatorController(kAnimatorController)) {
            anim = &modelT2->GetOrAddComponent<engine::Animator>();
            anim->SetController(std::move(*controller));
        }
    }
    const engine::Node& self = GetNode();
    StageValues::Read(self, "hitShakeTime", hitShakeTime);
    StageValues::Read(self, "hitShakeAmount", hitShakeAmount);
    // The field has three components but is read as two, starting from the current x and y. OnHit
    // uses just these two, so z is set to 0.
    base::Vec2 punch{hitPunchScale.x, hitPunchScale.y};
    StageValues::Read(self, "hitPunchScale", punch);
    hitPunchScale = {punch.x, punch.y, 0};
    StageValues::Read(self, "enableBreathing", enableBreathing);
    StageValues::Read(self, "breathSpeed", breathSpeed);
    StageValues::Read(self, "breathScaleX", breathScaleX);
    StageValues::Read(self, "breathScaleY", breathScaleY);
}

void IdleEnemyScene::OnEnable() {
    // A shown enemy starts from its rest pose: a boss slain in the last challenge stands again.
    if (anim) {
        anim->Play(kRestState);
    }
}

void IdleEnemyScene::OnFrame(double) {
    if (!enableBreathing || !model) {
        return;
    }
    // The rest scale is taken once, before breathing first writes to it. Reading it again later
    // would take an already swollen scale as the base and let the size drift. A scale set on model
    // from outside afterwards is overwritten on the next breathing frame.
    if (!_hasInitScale) {
        _originalModelScale = model->LocalScale();
        _hasInitScale = true;
    }
    // The phase comes from scene time, so enemies with the same breathSpeed swing in step. With
    // the defaults, a sine of 1 gives 1.01 times the width and 1.035 times the height, and a full
    // breath takes 2 * pi / 4, about 1.6 seconds.
    const double s = std::sin(GetScene().Time() * breathSpeed);
    model->SetLocalScale({_originalModelScale.x * (1 + breathScaleX * static_cast<float>(s)),
                          _originalModelScale.y * (1 + breathScaleY * static_cast<float>(s))});
}

void IdleEnemyScene::Trigger(const char* name) {
    if (anim) {
        anim->SetTrigger(name);
    }
}

void IdleEnemyScene::OnHit() {
    Trigger("hit");
    if (!modelT1) {
        return;
    }
    // A second hit can arrive while the first still shakes. Stopping the old tweens and restoring
    // position and scale makes the new ones start from rest, not from a half-finished offset that
    // would then become the new rest pose.
    engine::KillTweens(*modelT1);
    modelT1->SetLocalPosition({});
    // The shake runs in x and depth; the stage is flat, so only x moves.
    engine::Node* part = modelT1;
    GetScene().Tweens().Shake(
        engine::Property([part] { return part->LocalPosition(); },
                         [part](base::Vec2 v) { part->SetLocalPosition(v); }, part->Ref()),
        hitShakeTime, base::Vec2{hitShakeAmount * kStageUnit, 0},
        {.vibrato = 10, .randomness = 90, .snapping = false, .fadeOut = true});
    modelT1->SetLocalScale(1);
    // Shares hitShakeTime with the shake, so both end together. The default punch of (0.1, -0.1)
    // pushes the scale from 1 towards 1.1 in width and 0.9 in height, a squash.
    engine::PunchScale(*modelT1, {hitPunchScale.x, hitPunchScale.y}, hitShakeTime,
                       {.vibrato = 10, .elasticity = 1});
}

// Positions are converted from stage units, while the shadow's scale and rotation are used as
// given. The enemy's position goes to its own node, the pivot's and shadow's to theirs as local
// positions.
void IdleEnemyScene::ApplyModel(const MinionModelConfig& config) {
    if (model) {
        engine::Sprite::Of(*model).SetSource(config.model);
    }
    GetNode().SetLocalPosition(StagePoint(config.position));
    if (fx_pivot) {
        fx_pivot->SetLocalPosition(StagePoint(config.pivot));
    }
    if (shadowRoot) {
        shadowRoot->SetLocalPosition(StagePoint(config.shadow_position));
        shadowRoot->SetLocalScale({config.shadow_scale.x, config.shadow_scale.y});
        shadowRoot->SetLocalRotation(config.shadow_rotation);
    }
}

void IdleMinionScene::Init(const LevelConfig& config) {
    ApplyModel(config.minionModel);
}

void IdleMinionScene::OnRespawn() {
    Trigger("reborn");
}

void IdleMinionScene::OnDead() {
    Trigger("dead");
}

void IdleBossScene::Init(const LevelConfig& config) {
    const BossModelConfig& boss = config.bossModel;
    // The boss config is repacked field by field so that ApplyModel serves both kinds of enemy. A
    // field added to MinionModelConfig must also be copied here, or bosses get its default.
    ApplyModel(MinionModelConfig{.model = boss.model,
                                 .position = boss.position,
                                 .shadow_position = boss.shadow_position,
                                 .shadow_scale = boss.shadow_scale,
                                 .shadow_rotation = boss.shadow_rotation,
                                 .pivot = boss.pivot});
    // OnDead hides the shadow, so a boss that is set up again after a defeat needs it switched
    // back on.
    if (shadowRoot) {
        shadowRoot->SetActive(true);
    }
}

// Unlike the minion, the boss fires no "reborn" trigger; its rest pose comes from OnEnable.
void IdleBossScene::OnRespawn() {
    if (shadowRoot) {
        shadowRoot->SetActive(true);
    }
}

void IdleBossScene::OnDead() {
    if (shadowRoot) {
        shadowRoot->SetActive(false);
    }
    Trigger("dead");
}

}  // namespace Tolvo
