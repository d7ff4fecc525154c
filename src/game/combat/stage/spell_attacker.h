#pragma once
// The artifact family's hits: the equipped artifact floats on the stage; each hit recoils the
// caster's palm, makes the artifact glow and fires a coloured bullet on a straight, curved or
// wavy path. Distances are in stage units.

#include <string>
#include <vector>

#include "base/math.h"
#include "game/combat/stage/attack_module.h"
#include "game/combat/stage/stage_pool.h"

namespace engine {
class Binder;
}

namespace Tolvo {

class SpellBullet : public engine::Component {
public:
    engine::Node* bullet = nullptr;  // the body's particles
    engine::Node* trail = nullptr;   // the trail's particles
    base::Vec2 scaleByPerspective{1.2f, 0.2f};

    void Init(const StagePool& pool) { mPool = pool; }
    void FireStraight(base::Vec2 startPos, base::Vec2 endPos, float duration);
    void FireBezier(base::Vec2 startPos, base::Vec2 endPos, float duration, float curvature);
    void FireSine(base::Vec2 startPos, base::Vec2 endPos, float duration, float freq, float amp);
    void Recycle();

protected:
    void OnCreate() override;

private:
    void Prepare(base::Vec2 startPos, base::Vec2 endPos);
    void ScaleDown(float duration);

    StagePoolRef mPool;
};

class SpellAttacker : public IAttackModule {
public:
    enum BulletTractoryType { Straight = 1, Bezier = 2, Sine = 4 };

    std::string fxHitCommon;
    std::string fxHitCritical;
    std::string fxMuzzle;
    std::string sfxShoot;
    std::string sfxHit;
    std::string sfxHitCritical;
    std::vector<base::Color> colorOptions;
    std::vector<engine::Node*> castPoints;
    StagePool bulletPool = std::make_shared<SimpleObjectPool>();
    float hitRandomRadius = 0.32f;
    float hitOffsetV = 0;
    engine::Node* artifactRoot = nullptr;
    engine::Node* artifactModel = nullptr;
    float floatYAmount = 0.15f;
    float floatYDuration = 2;
    float floatXAmount = 0.05f;
    float floatXDuration = 3.1f;
    float glowAmount = 0.6f;
    engine::Node* palm = nullptr;
    float initZ = 0.1f;
    float recoilZ = 0.25f;
    float recoilShotTime = 0.04f;
    float recoilBackTime = 0.08f;
    float bulletDuration = 0.3f;
    int trajectory = 0;
    float sine_freq = 15;
    float sine_amp = 0.5f;
    float bezier_curvature = 0.3f;

    // Binds the artifact, the palm, the cast points (castPoints's children), the bullet template
    // (bulletTemplate) and its layer, and reads the designer's values from this node.
    void BindParts(engine::Binder& binder);

    void OnActive() override;
    void OnDeactive() override;
    void RefreshState() override;
    void PlayAttack(IdleEnemyScene& target, const EvtArg_EnemyDamaged& hitInfo) override;

    std::string WeaponModel() const;
    // The palm's rest scale stands for its rest depth: the stage is flat.
    static float PalmScaleAt(float depth, float restDepth) { return 1 - (depth - restDepth); }

protected:
    void OnStart() override;

private:
    void StartFloat();
    void ResetPalm();
    void SetGlow(float value);
};

}  // namespace Tolvo
