/*
 * Plays clips by sampling their curves at one running time and writing the values straight into
 * scene nodes. Entering a state resets that time and samples at once; each frame then advances it
 * and samples again. The current state is held as a name and looked up among the controller's
 * clips whenever it is needed, so a name without a clip leaves the nodes untouched.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "base/log.h"
#include "base/table_loader.h"
#include "engine/resources/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

std::optional<AnimatorController> LoadAnimatorController(const std::string& name) {
    const std::string file = "anim/" + name + ".json";
    const auto text = ReadAsset(file);
    if (!text) {
        base::LogError("[Animator] no animation {}", file);
        return std::nullopt;
    }
    auto controller = base::LoadRecord<AnimatorController>(file, *text);
    if (!controller) {
        base::LogError("[Animator] {}", controller.error().ToString());
        return std::nullopt;
    }
    return std::move(*controller);
}

void Animator::SetController(AnimatorController controller) {
    mController = std::move(controller);
    // Needs the new controller in place first, because Play looks the state up in it.
    Play(mController.defaultState);
}

const AnimationClip* Animator::Clip() const {
    for (const auto& clip : mController.states) {
        if (clip.name == mState) {
            return &clip;
        }
    }
    return nullptr;
}

void Animator::Play(const std::string& state) {
    mState = state;
    mTime = 0;
    Apply();
}

void Animator::SetTrigger(const std::string& trigger) {
    for (const auto& transition : mController.transitions) {
        if (transition.trigger == trigger &&
            (transition.from.empty() || transition.from == mState)) {
            // Only the first match in list order fires. Play has changed mState by now, so
            // carrying on could let the same trigger move through a second transition.
            Play(transition.to);
            return;
        }
    }
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = Clip();
    // A missing clip or one without length counts as finished (1). A looping clip is not wrapped
    // here: 3 s into a 2 s loop gives 1.5.
    return clip && clip->duration > 0 ? mTime / clip->duration : 1.f;
}

void Animator::OnEnable() {
    Apply();
}

void Animator::OnFrame(double dt) {
    const AnimationClip* clip = Clip();
    if (!clip) {
        return;
    }
    const double step = mUnscaled ? GetScene().UnscaledDeltaTime() : dt;
    mTime += static_cast<float>(step);
    Apply();
}

void Animator::Apply() {
    const AnimationClip* clip = Clip();
    if (!clip) {
        return;
    }
    float t = mTime;
    // mTime itself keeps growing: at 5 s a 2 s loop samples at 1 s, while a clip that does not
    // loop holds its value at 2 s.
    if (clip->loop && clip->duration > 0) {
        t = std::fmod(mTime, clip->duration);
    } else if (t > clip->duration) {
        t = clip->duration;
    }
    for (const auto& track : clip->tracks) {
        // Tracks whose path finds no node are skipped, and the others still play.
        Node* node = track.path.empty() ? &GetNode() : GetNode().Find(track.path);
        if (!node) {
            continue;
        }
        const float v = track.curve.Evaluate(t);
        switch (track.property) {
            case AnimatedProperty::PositionX:
                // A single-axis track reads the other axis back from the node, so separate X and Y
                // tracks combine.
                node->SetLocalPosition({v, node->LocalPosition().y});
                break;
            case AnimatedProperty::PositionY:
                node->SetLocalPosition({node->LocalPosition().x, v});
                break;
            case AnimatedProperty::ScaleX:
                node->SetLocalScale({v, node->LocalScale().y});
                break;
            case AnimatedProperty::ScaleY:
                node->SetLocalScale({node->LocalScale().x, v});
                break;
            case AnimatedProperty::Scale:
                node->SetLocalScale(v);
                break;
            case AnimatedProperty::Rotation:
                node->SetLocalRotation(v);
                break;
            case AnimatedProperty::Opacity:
                node->SetOpacity(v);
                break;
            case AnimatedProperty::Active:
                node->SetActive(v >= 0.5f);
                break;
        }
    }
}

}  // namespace engine
