#pragma once
// The floating number of a hit: it starts at a random spot near the enemy, flies off in a
// slightly randomised direction, scales and fades along its profile's curves, and calls its
// owner back once done so the owner can return it to its pool. Profiles let normal hits and crits
// look different; they live in tables/DamagePopProfiles.json. Distances are UI units.

#include <boost/describe.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/animation_curve.h"
#include "base/math.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tolvo {

struct DamagePopProfile {
    enum SuffixType { None = 0, Text = 1, Icon = 2 };

    float duration = 1;
    base::Color textColor = base::Color::White();
    float spawnRadius = 30;
    int suffixType = None;  // SuffixType bits
    std::string suffixText;
    std::string suffixIcon;  // resource path
    base::Vec3 positionOffset;
    base::Vec2 baseDirection{0, 1};
    float angleRandomRange = 30;
    float flyDistance = 100;
    base::AnimationCurve flyCurve = base::AnimationCurve::Linear(0, 0, 1, 1);
    float baseScale = 1;
    base::AnimationCurve scaleCurve = base::AnimationCurve::Linear(0, 1, 1, 1);
    base::AnimationCurve alphaCurve = base::AnimationCurve::Linear(0, 1, 1, 0);
};
BOOST_DESCRIBE_STRUCT(DamagePopProfile, (),
                      (duration, textColor, spawnRadius, suffixType, suffixText, suffixIcon,
                       positionOffset, baseDirection, angleRandomRange, flyDistance, flyCurve,
                       baseScale, scaleCurve, alphaCurve))

// The enemy view's two profiles.
struct DamagePopProfiles {
    DamagePopProfile normal;
    DamagePopProfile critical;
};
BOOST_DESCRIBE_STRUCT(DamagePopProfiles, (), (normal, critical))

// The profiles of the table file; defaults, with the error logged, when it cannot be read.
DamagePopProfiles LoadDamagePopProfiles(std::string_view file = "tables/DamagePopProfiles.json");

// On the root of the pooled template scenes/stage/DamagePopup.qml.
class DamagePopup : public engine::Component {
public:
    engine::Node* contentRoot = nullptr;
    engine::Node* cg = nullptr;  // the whole pop-up's opacity
    engine::Label* mainTxt = nullptr;
    engine::Label* suffixTxt = nullptr;
    engine::Node* suffixIcon = nullptr;

    void Play(const std::string& damageValue, const DamagePopProfile& profile,
              std::function<void()> OnFinish);
    void UpdateVisuals(float normalizedTime);

    base::Vec2 ActualFlyDirection() const { return actualFlyDirection; }
    float TimeElapsed() const { return timeElapsed; }

protected:
    void OnCreate() override;
    void OnFrame(double dt) override;

private:
    void BindParts();

    std::optional<DamagePopProfile> mProfile;
    float timeElapsed = 0;
    base::Vec2 actualFlyDirection;
    std::function<void()> OnFinishCallback;
};

}  // namespace Tolvo
