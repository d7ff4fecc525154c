/*
 * Plays the sights and sounds of a hit around a floating artifact and flies the pooled bullets it
 * fires. Activation puts the palm, float, glow and leftover bullets back to rest; PlayAttack then
 * adds an impact effect, a palm recoil, a glow pulse and a bullet, with separate tween targets so
 * that restarting one leaves the others running. A bullet needs Init first and then one of the
 * three Fire calls, which share Prepare and ScaleDown and end in Recycle. One hit point, chosen at
 * the start of the attack, serves both the impact effect and the bullet's end.
 */
#include "game/combat/stage/spell_attacker.h"

#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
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
#include "game/core/game_utils.h"
#include "game/core/scene_random.h"
#include "game/effects/vfx_controller.h"

namespace Tolvo {

namespace {

// Bullets made ahead in OnStart, so the first hits needn't create theirs in the middle of a fight.
constexpr int kPrewarm = 5;
// The glow's value becomes a halo of this radius at 1, in the gold of the artifact's light.
constexpr float kGlowRadius = 40;
constexpr base::Color kGlowColor{1.f, 0.85f, 0.45f, 1.f};

}  // namespace

// ---- SpellBullet

void SpellBullet::OnCreate() {
    // Roles follow child order: the first direct child with particles is the body and the second
    // the trail, so reordering the template's children swaps them. Nodes set beforehand are kept,
    // and with a single particle child the trail stays null.
    std::vector<engine::Node*> systems;
    for (const auto& child : GetNode().Children()) {
        if (engine::ParticleSystem::Of(*child).IsValid()) {
            systems.push_back(child.get());
        }
    }
    if (!bullet && !systems.empty()) {
        bullet = systems[0];
    }
    if (!trail && systems.size() > 1) {
        trail = systems[1];
    }
    StageValues::Read(GetNode(), "scaleByPerspective", scaleByPerspective);
}

// Brings a reused bullet to its starting state, so it has to run before any flight tween is
// created: its KillTweens would stop one made earlier.
void SpellBullet::Prepare(base::Vec2 startPos, base::Vec2 endPos) {
    engine::KillTweens(GetNode());
    if (trail) {
        engine::ParticleSystem::Of(*trail).Clear();
    }
    if (bullet) {
        engine::ParticleSystem::Of(*bullet).Play();
    }
    if (trail) {
        engine::ParticleSystem::Of(*trail).Play();
    }
    GetNode().SetWorldPosition(startPos);
    GetNode().SetLocalScale(scaleByPerspective.x);
    const base::Vec2 d = endPos - startPos;
    // The art points up at rotation 0, hence the 90 degrees taken off: a target straight above
    // gives 90 - 90 = 0, one to the right gives 0 - 90 = -90. When start and end practically
    // coincide there is no direction, and the old rotation stays. The angle is set once, so curved
    // flights don't turn the bullet.
    if (d.SquaredLength() >= 1e-10f) {
        GetNode().SetLocalRotation(static_cast<float>(std::atan2(d.y, d.x) * 180.0 / base::kPi) -
                                   90);
    }
}

// Shrinks from the scale Prepare set, 1.2 by default, to 0.2. Duration and easing match the
// flight's, so size follows progress along the path and the bullet seems to recede.
void SpellBullet::ScaleDown(float duration) {
    engine::ScaleTo(GetNode(), scaleByPerspective.y, duration).SetEase(engine::Ease::OutQuad);
}

void SpellBullet::FireStraight(base::Vec2 startPos, base::Vec2 endPos, float duration) {
    Prepare(startPos, endPos);
    auto weak = WeakAs<SpellBullet>();
    engine::MoveWorldTo(GetNode(), endPos, duration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([weak] {
            if (auto self = weak.lock()) {
                self->Recycle();
            }
        });
    ScaleDown(duration);
}

// Flies a quadratic curve whose control point is the midpoint pushed sideways by a random share of
// the distance. From (0,0) to (100,0) with curvature 0.3 and r = 1, p1 is (50,30) and the bullet
// passes (50,15) halfway: the bulge is half the control point's offset. A negative r bends it to
// the other side.
void SpellBullet::FireBezier(base::Vec2 startPos, base::Vec2 endPos, float duration,
                             float curvature) {
    Prepare(startPos, endPos);
    const base::Vec2 p0 = GetNode().WorldPosition();
    const base::Vec2 p2 = endPos;
    const base::Vec2 delta = p2 - p0;
    const float planar = delta.Length();
    // A flight of almost no length has no usable normal; the zero vector avoids the division and
    // leaves the control point at the midpoint.
    const base::Vec2 n = planar > 0.00001f ? base::Vec2{-delta.y, delta.x} / planar : base::Vec2{};
    const float r = SceneRandom().Range(-1.f, 1.f);
    const base::Vec2 p1 = (p0 + p2) / 2 + n * (r * curvature * planar);
    engine::Node* node = &GetNode();
    auto weak = WeakAs<SpellBullet>();
    GetScene()
        .Tweens()
        .Value<float>(0.f, 1.f, duration,
                      [node, p0, p1, p2](const float& t) {
                          const float u = 1 - t;
                          node->SetWorldPosition(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
                      })
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(node->Ref())
        .OnComplete([weak] {
            if (auto self = weak.lock()) {
                self->Recycle();
            }
        });
    ScaleDown(duration);
}

// Adds a sideways wave to a straight flight. The factor sin(pi * t) is zero at both ends, so the
// bullet leaves from the start and arrives at the end whatever freq is. freq is in radians over
// the whole flight: the default 15 makes about 2.4 waves. At t = 0.5 the envelope is 1 and
// sin(7.5) is about 0.94, so an amp of 0.5 gives an offset of about 0.47 stage units.
void SpellBullet::FireSine(base::Vec2 startPos, base::Vec2 endPos, float duration, float freq,
                           float amp) {
    Prepare(startPos, endPos);
    const base::Vec2 p0 = GetNode().WorldPosition();
    const base::Vec2 span = endPos - p0;
    const base::Vec2 d = span.Normalized();
    const base::Vec2 n = base::Vec2{-d.y, d.x}.Normalized();
    const float amplitude = amp * kStageUnit;
    engine::Node* node = &GetNode();
    auto weak = WeakAs<SpellBullet>();
    GetScene()
        .Tweens()
        .Value<float>(0.f, 1.f, duration,
                      [node, p0, span, n, freq, amplitude](const float& t) {
                          const float c = std::clamp(t, 0.f, 1.f);
                          const float offset = static_cast<float>(std::sin(t * base::kPi) *
                                                                  amplitude * std::sin(freq * t));
                          node->SetWorldPosition(p0 + span * c + n * offset);
                      })
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(node->Ref())
        .OnComplete([weak] {
            if (auto self = weak.lock()) {
                self->Recycle();
            }
        });
    ScaleDown(duration);
}

// Tweens are stopped first, or a leftover one could go on moving the node after the pool has it
// back. The pool is held weakly; if it no longer exists, the node is destroyed instead.
void SpellBullet::Recycle() {
    engine::KillTweens(GetNode());
    if (auto pool = mPool.lock()) {
        pool->Release(&GetNode());
    } else {
        GetNode().Destroy();
    }
}

// ---- SpellAttacker

void SpellAttacker::BindParts(engine::Binder& binder) {
    binder.Optional(artifactRoot, "artifactRoot");
    binder.Required(artifactModel, "artifactModel");
    binder.Required(palm, "palm");
    engine::Node* points = nullptr;
    binder.Optional(points, "castPoints");
    // Cleared first so that binding again doesn't keep points from the earlier binding. An empty
    // list is valid: bullets then start at the artifact.
    castPoints.clear();
    if (points) {
        for (const auto& child : points->Children()) {
            castPoints.push_back(child.get());
        }
    }
    engine::Node* layer = nullptr;
    binder.Required(layer, "bulletLayer");
    engine::Template original;
    binder.Required(original, "bulletTemplate");
    bulletPool->SetTemplate(std::move(original));
    bulletPool->SetRoot(layer);
    const engine::Node& self = GetNode();
    StageValues::Read(self, "fxHitCommon", fxHitCommon);
    StageValues::Read(self, "fxHitCritical", fxHitCritical);
    StageValues::Read(self, "fxMuzzle", fxMuzzle);
    StageValues::Read(self, "sfxShoot", sfxShoot);
    StageValues::Read(self, "sfxHit", sfxHit);
    StageValues::Read(self, "sfxHitCritical", sfxHitCritical);
    StageValues::Read(self, "colorOptions", colorOptions);
    StageValues::Read(self, "hitRandomRadius", hitRandomRadius);
    StageValues::Read(self, "hitOffsetV", hitOffsetV);
    StageValues::Read(self, "floatYAmount", floatYAmount);
    StageValues::Read(self, "floatYDuration", floatYDuration);
    StageValues::Read(self, "floatXAmount", floatXAmount);
    StageValues::Read(self, "floatXDuration", floatXDuration);
    StageValues::Read(self, "glowAmount", glowAmount);
    StageValues::Read(self, "initZ", initZ);
    StageValues::Read(self, "recoilZ", recoilZ);
    StageValues::Read(self, "recoilShotTime", recoilShotTime);
    StageValues::Read(self, "recoilBackTime", recoilBackTime);
    StageValues::Read(self, "bulletDuration", bulletDuration);
    StageValues::Read(self, "trajectory", trajectory);
    StageValues::Read(self, "sine_freq", sine_freq);
    StageValues::Read(self, "sine_amp", sine_amp);
    StageValues::Read(self, "bezier_curvature", bezier_curvature);
}

void SpellAttacker::OnStart() {
    if (bulletPool->HasTemplate()) {
        bulletPool->Prewarm(kPrewarm);
    }
}

std::string SpellAttacker::WeaponModel() const {
    return BattleScene::CurrentWeapon().sprite;
}

// The halo's radius grows linearly with the value: the default glowAmount of 0.6 gives 0.6 * 40 =
// 24, and 0 gives a radius of 0.
void SpellAttacker::SetGlow(float value) {
    if (artifactModel) {
        engine::Sprite::Of(*artifactModel).SetGlow(kGlowColor, value * kGlowRadius);
    }
}

// Stops the old loops and returns to the origin first, because the yoyo swings between the
// position it starts from and its goal; restarting in mid-swing would shift the artifact's rest
// point.
void SpellAttacker::StartFloat() {
    if (!artifactModel) {
        return;
    }
    engine::Node* model = artifactModel;
    engine::KillTweens(*model);
    model->SetLocalPosition({});
    auto& tweens = GetScene().Tweens();
    tweens
        .To(engine::Property([model] { return model->LocalPosition().y; },
                             [model](float y) {
                                 model->SetLocalPosition({model->LocalPosition().x, y});
                             },
                             model->Ref()),
            floatYAmount * kStageUnit, floatYDuration)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutQuad);
    // Each loop writes one axis and reads the other back, so the two can run together on one node.
    // With the default durations 2 and 3.1 the full swings take 4 and 6.2 and line up again only
    // after 124, which keeps the drift from looking repetitive.
    tweens
        .To(engine::Property([model] { return model->LocalPosition().x; },
                             [model](float x) {
                                 model->SetLocalPosition({x, model->LocalPosition().y});
                             },
                             model->Ref()),
            floatXAmount * kStageUnit, floatXDuration)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
}

// Equal depths give a scale of exactly 1, so this ends any recoil at the palm's rest size.
void SpellAttacker::ResetPalm() {
    if (palm) {
        engine::KillTweens(*palm);
        palm->SetLocalScale(PalmScaleAt(initZ, initZ));
    }
}

// The node is shown last, once the sprite, palm, float and glow have been reset, so nothing from
// the previous activation appears.
void SpellAttacker::OnActive() {
    ReleaseAllStopped(*bulletPool);
    RefreshState();
    ResetPalm();
    StartFloat();
    SetGlow(0);
    GetNode().SetActive(true);
}

// The float loops have no end of their own and must be killed here. The palm and glow go back to
// rest before the node is hidden.
void SpellAttacker::OnDeactive() {
    if (artifactModel) {
        engine::KillTweens(*artifactModel);
    }
    ResetPalm();
    ReleaseAllStopped(*bulletPool);
    SetGlow(0);
    GetNode().SetActive(false);
}

// Asks for the current weapon at each call, so a weapon change shows on the artifact only after
// this has run again.
void SpellAttacker::RefreshState() {
    const std::string sprite = WeaponModel();
    if (artifactModel) {
        engine::Sprite::Of(*artifactModel).SetSource(sprite);
    }
}

// The impact effect and its sound start within this call; they don't wait for the bullet to
// arrive. Without an effect pivot on the target, the whole hit is skipped.
void SpellAttacker::PlayAttack(IdleEnemyScene& target, const EvtArg_EnemyDamaged& hitInfo) {
    if (!target.fx_pivot) {
        return;
    }
    const base::Vec2 end = StageHitPoint(*target.fx_pivot, hitRandomRadius, hitOffsetV);
    PlayStageEffect(hitInfo.isCrit ? fxHitCritical : fxHitCommon, end);
    auto* scene = BattleScene::Instance();
    if (scene) {
        scene->PlaySfxClip(hitInfo.isCrit ? sfxHitCritical : sfxHit, 1, !hitInfo.isCrit);
    }
    auto& tweens = GetScene().Tweens();
    if (palm) {
        // A hit during the previous recoil replaces it, and the new one starts from whatever scale
        // the palm has reached.
        engine::KillTweens(*palm);
        const float rest = initZ;
        // Recoil is drawn as shrinking: with the default depths, 1 - (0.25 - 0.1) = 0.85 is
        // reached in 0.04, then the scale returns to 1 in 0.08.
        tweens.CreateSequence()
            .Append(engine::ScaleTo(*palm, PalmScaleAt(recoilZ, rest), recoilShotTime)
                        .SetEase(engine::Ease::OutCirc))
            .Append(engine::ScaleTo(*palm, PalmScaleAt(initZ, rest), recoilBackTime)
                        .SetEase(engine::Ease::OutCirc))
            .SetTarget(palm->Ref());
    }
    if (artifactModel) {
        // The glow has a key of its own, so stopping it leaves the artifact's float running.
        engine::Sprite sprite = engine::Sprite::Of(*artifactModel);
        const engine::TweenTarget glowKey(sprite.TweenKey());
        // Ends a pulse still running from the last hit, so that two sequences don't write the glow
        // at the same time.
        tweens.Kill(glowKey);
        auto self = WeakAs<SpellAttacker>();
        const auto write = [self](const float& v) {
            if (auto module = self.lock()) {
                module->SetGlow(v);
            }
        };
        tweens.CreateSequence()
            .Append(tweens.Value<float>(0.f, glowAmount, 0.1, write).SetEase(engine::Ease::Linear))
            .Append(tweens.Value<float>(glowAmount, 0.f, 0.2, write).SetEase(engine::Ease::Linear))
            .SetTarget(glowKey);
    }
    // A stage without a bullet template still gets the impact, recoil and glow, but no muzzle
    // effect or shot sound.
    if (!bulletPool->HasTemplate()) {
        return;
    }
    SpellBullet* bullet = TakeFrom<SpellBullet>(*bulletPool);
    if (!bullet) {
        return;
    }
    base::Random& random = SceneRandom();
    base::Vec2 start = artifactModel ? artifactModel->WorldPosition() : GetNode().WorldPosition();
    if (!castPoints.empty()) {
        start = castPoints[random.Below(castPoints.size())]->WorldPosition();
    }
    // Has to come before the Fire call, since the flight ends in Recycle, which needs to know the
    // pool.
    bullet->Init(bulletPool);
    // trajectory is a set of flags, and one allowed path is drawn with equal chance per hit: 5
    // allows Straight and Sine, 7 all three. The default 0 sets none and falls back to Bezier
    // below.
    std::vector<BulletTractoryType> allowed;
    if (trajectory & Straight) {
        allowed.push_back(Straight);
    }
    if (trajectory & Bezier) {
        allowed.push_back(Bezier);
    }
    if (trajectory & Sine) {
        allowed.push_back(Sine);
    }
    // An empty list is a designer's slip: the bullet keeps its template colour.
    const std::optional<base::Color> color =
        colorOptions.empty() ? std::nullopt
                             : std::optional(colorOptions[random.Below(colorOptions.size())]);
    if (allowed.empty()) {
        allowed.push_back(Bezier);
    }
    switch (allowed[random.Below(allowed.size())]) {
        case Straight:
            bullet->FireStraight(start, end, bulletDuration);
            break;
        case Sine:
            bullet->FireSine(start, end, bulletDuration, sine_freq, sine_amp);
            break;
        case Bezier:
            bullet->FireBezier(start, end, bulletDuration, bezier_curvature);
            break;
    }
    // One colour is drawn per shot and used for both the trail and the muzzle effect, so the two
    // match. Either may be absent: the template can lack a trail, and PlayStageEffect can return
    // null.
    if (color && bullet->trail) {
        auto particles = engine::ParticleSystem::Of(*bullet->trail);
        GameUtils::SetParticleGradientEndColor(particles, *color);
    }
    if (VFXController* muzzle = PlayStageEffect(fxMuzzle, start); muzzle && color) {
        auto particles = engine::ParticleSystem::Of(muzzle->GetNode());
        if (particles.IsValid()) {
            GameUtils::SetParticleGradientEndColor(particles, *color);
        }
    }
    if (scene) {
        scene->PlaySfxClip(sfxShoot, 1, true);
    }
}

}  // namespace Tolvo
