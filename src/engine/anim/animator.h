#pragma once
// Keyframed animation of a node and its children, and the state machine that plays it: states
// each play a clip, triggers move between states. Clips and controllers are data (JSON under
// assets/anim), so designers shape motion without code.

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <vector>

#include "base/animation_curve.h"
#include "engine/scene/component.h"

namespace engine {

class Node;

enum class AnimatedProperty {
    PositionX,
    PositionY,
    ScaleX,
    ScaleY,
    Scale,
    Rotation,
    Opacity,
    Active
};
BOOST_DESCRIBE_ENUM(AnimatedProperty, PositionX, PositionY, ScaleX, ScaleY, Scale, Rotation,
                    Opacity, Active)

// One property of one node (a path below the animated node; empty for the node itself).
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Opacity;
    base::AnimationCurve curve;
};
BOOST_DESCRIBE_STRUCT(AnimationTrack, (), (path, property, curve))

struct AnimationClip {
    std::string name;
    float duration = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (name, duration, loop, tracks))

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string trigger;
    std::string to;
};
BOOST_DESCRIBE_STRUCT(AnimatorTransition, (), (from, trigger, to))

struct AnimatorController {
    std::string defaultState;
    std::vector<AnimationClip> states;  // a state is named after its clip
    std::vector<AnimatorTransition> transitions;
};
BOOST_DESCRIBE_STRUCT(AnimatorController, (), (defaultState, states, transitions))

// Reads a controller from assets/anim/<name>.json; errors name file and field.
std::optional<AnimatorController> LoadAnimatorController(const std::string& name);

class Animator : public Component {
public:
    void SetController(AnimatorController controller);
    // Fires a trigger; without a matching transition from the current state nothing happens.
    void SetTrigger(const std::string& trigger);
    // Jumps to a state and plays it from its start.
    void Play(const std::string& state);
    const std::string& CurrentState() const { return mState; }
    // Time in the current clip over its duration; above 1 once a clip that does not loop ended.
    float NormalizedTime() const;
    void SetUnscaledTime(bool unscaled) { mUnscaled = unscaled; }
    // Samples the current clip at its current time.
    void Apply();

protected:
    void OnEnable() override;
    void OnFrame(double dt) override;

private:
    const AnimationClip* Clip() const;

    AnimatorController mController;
    std::string mState;
    float mTime = 0;
    bool mUnscaled = false;
};

}  // namespace engine
