#pragma once
// The enemy on the stage: the level's minion or, during a challenge, its boss. Each takes its
// sprite, placement, shadow and effect pivot from the level's model config, breathes gently every
// frame, shakes when hit and plays its animator's "hit", "dead" and "reborn" triggers.

#include <string_view>

#include "base/math.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Binder;
class Node;
}  // namespace engine

namespace Tolvo {

struct LevelConfig;
struct MinionModelConfig;

class IdleEnemyScene : public engine::Component {
public:
    engine::Node* model = nullptr;       // the sprite
    engine::Node* modelT1 = nullptr;     // shakes and punches on a hit
    engine::Node* modelT2 = nullptr;     // what the animator moves
    engine::Node* shadowRoot = nullptr;  // placed per level
    engine::Node* shadow = nullptr;
    engine::Node* fx_pivot = nullptr;  // where attacks aim and hit effects play
    engine::Animator* anim = nullptr;  // optional

    float hitShakeTime = 0.1f;
    float hitShakeAmount = 0.2f;
    base::Vec3 hitPunchScale{0.1f, -0.1f, 0};
    bool enableBreathing = true;
    float breathSpeed = 4;
    float breathScaleX = 0.01f;
    float breathScaleY = 0.035f;

    // Binds the parts whose template ids start with the prefix ("minion": minionModel,
    // minionT1, minionT2, minionShadowRoot, minionShadow, minionFxPivot) and reads the
    // designer's values from the enemy's own node.
    void BindParts(engine::Binder& binder, std::string_view prefix);

    virtual void Init(const LevelConfig& /*config*/) {}
    virtual void OnRespawn() {}
    virtual void OnHit();
    virtual void OnDead() {}

    // The rest scale breathing swings around; recorded on the first breathing frame.
    base::Vec2 OriginalModelScale() const { return _originalModelScale; }

protected:
    void OnEnable() override;
    void OnFrame(double dt) override;
    // Sprite, placement, pivot and shadow from a model config.
    void ApplyModel(const MinionModelConfig& config);
    void Trigger(const char* name);

private:
    base::Vec2 _originalModelScale{1, 1};
    bool _hasInitScale = false;
};

class IdleMinionScene : public IdleEnemyScene {
public:
    void Init(const LevelConfig& config) override;
    void OnRespawn() override;
    void OnDead() override;
};

class IdleBossScene : public IdleEnemyScene {
public:
    void Init(const LevelConfig& config) override;
    void OnRespawn() override;
    void OnDead() override;
};

}  // namespace Tolvo
