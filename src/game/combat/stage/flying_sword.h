#pragma once
// The one sword object both sword modules launch: it hovers in a formation slot with a burn-in
// and a gentle float, and flies off with a motion blur, back to its pool when its move ends.

#include <string>

#include "engine/scene/component.h"
#include "game/combat/stage/stage_pool.h"

namespace Tolvo {

class FlyingSword : public engine::Component {
public:
    enum class SwordState { None = 0, Idle = 1, Firing = 2 };

    engine::Node* sr = nullptr;  // the sprite; this object's own when not set
    SwordState State = SwordState::None;
    float burnInitFadeFactor = 0.5f;
    float burnReloadInitScale = 3.5f;
    float burnReloadTime = 0.6f;
    float motionBlurAmount = 1.5f;
    std::string sfx_swing = "sfx_sword_swing";

    void Init(const StagePool& pool, const std::string& sprite, engine::Node* root);
    void Idle();
    // Along the sword's facing (formation swords).
    void Fire(float speed, float distance);
    // Along a hit's angle, turned to it first (the caster's and the extra sword).
    void Fire(float speed, float distance, float angle);
    void Recycle();

protected:
    void OnCreate() override;

private:
    void BurnIn(float duration);
    void StartFloating();
    void StartMotionBlur();
    void ResetMotionBlur();
    void ResetBurnIn();
    void FadeIn(float duration, float startAlpha);
    void Launch(float speed, float distance);

    StagePoolRef mPool;
};

}  // namespace Tolvo
