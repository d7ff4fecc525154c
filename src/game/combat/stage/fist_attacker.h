#pragma once
// The fist family's hits (and the hits of any weapon that is neither a sword nor an artifact):
// an alternating left and right blow at the enemy and, when enabled, a phantom fist of the weapon
// that shoots in from beyond the edge of the visible world. Distances are in stage units.

#include <optional>
#include <string>

#include "base/math.h"
#include "engine/tween/ease.h"
#include "game/combat/stage/attack_module.h"
#include "game/combat/stage/stage_pool.h"

namespace engine {
class Binder;
}

namespace Tolvo {

// The phantom fist's tuning.
struct FistPhontomParams {
    float blurAmount = 0.8f;
    float spawnFixedY = 0;
    float spawnOffsetX = 2;
    float fadeDelay = 0.1f;
    float fadeDuration = 0.5f;
    engine::Ease fadeEase = engine::Ease::Linear;
    base::Vec2 startScale{1, 1};
    base::Vec2 endScale{1, 1};
    float scaleDuration = 0.2f;
    engine::Ease scaleEase = engine::Ease::OutCubic;
};

class FistPhontom : public engine::Component {
public:
    engine::Node* sr = nullptr;            // this object's own sprite when not set
    engine::Node* transWrapper = nullptr;  // optional: the part that scales and tilts
    std::optional<FistPhontomParams> config;

    void Init(const StagePool& pool, const std::string& sprite);
    void Fire(base::Vec2 pivot, float angle, base::Vec2 offset, float flyDistance,
              float flyDuration);
    void Recycle();

    // Whether the last blow was turned to the right (the sprite is then flipped).
    bool FlippedX() const { return mFlipX; }

protected:
    void OnCreate() override;

private:
    StagePoolRef mPool;
    float mBaseWrapperRotZ = 0;
    bool mFlipX = false;
};

class FistAttacker : public IAttackModule {
public:
    std::string fx_hit_common;
    std::string fx_hit_critical;
    std::string fx_hit_stroke;  // empty: none
    std::string sfx_punch;
    std::string sfx_punch_critical;
    base::Vec2 strikeAngleRange{10, 60};
    base::Vec2 createOffset{0, 0};
    float hitRandomRadius = 0.25f;
    float hitOffsetV = 0;
    bool enablePhantom = false;
    StagePool fistPhantomPool = std::make_shared<SimpleObjectPool>();
    float flyDuration = 0.2f;
    float flyDistance = 2;
    int mHandSide = 1;

    // Binds the phantom template (phantomTemplate) and the phantom layer, and reads the
    // designer's values from this node. A phantom reads its tuning from its own template.
    void BindParts(engine::Binder& binder);

    void OnActive() override;
    void OnDeactive() override;
    void RefreshState() override {}
    void PlayAttack(IdleEnemyScene& target, const EvtArg_EnemyDamaged& hitInfo) override;

    std::string WeaponModel() const;

protected:
    void OnStart() override;
};

}  // namespace Tolvo
