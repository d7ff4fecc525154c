#pragma once
// The small parts of the gesture parry game's head-up display: a heart of the hit points, a short
// label that pops in and out, and a score pop that rises and fades.

#include <functional>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace Tolvo {

// One heart of the hit points.
class GestureHpItem : public engine::Component {
public:
    engine::Node* animRT = nullptr;
    engine::Sprite icon;

    void Setup();
    void Refill();
    void OnHit();

protected:
    void OnDisable() override;

private:
    void StopAnim();
};

// A short label that pops in and out.
class GestureInfoPop : public engine::Component {
public:
    engine::Animator* anim = nullptr;
    engine::Label* info = nullptr;
    float autoHideTime = -1;  // seconds; no automatic hiding when not above 0

    bool IsShowing() const { return mShowing; }
    void Setup();
    void Show(const std::string& content);
    void Hide(bool immediate);

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    engine::TweenHandle mHideTimer;
    bool mShowing = false;
};

// A score pop that rises and fades.
class GestureScoreItem : public engine::Component {
public:
    struct BonusFactorConfig {
        float threshold = 0;
        base::Color color;
        float size = 32;
    };

    engine::Node* root = nullptr;
    engine::Label* txt = nullptr;
    engine::Node* group = nullptr;  // optional fade group
    std::vector<BonusFactorConfig> bonusFactorConfigs;

    void Setup();
    void Show(int baseVal, float factor, std::function<void()> onComplete);
    std::string GetBonusFactorString(float factor) const;
    void Stop();
};

}  // namespace Tolvo
