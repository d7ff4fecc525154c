#pragma once
// The gesture parry game's result panel: the play's figures at game over, and the way on or the
// paid second try.

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Animator;
class Label;
class Node;
}  // namespace engine

namespace Tolvo {

class GestureParryRuntime;
class UIButton;

// The panel shown at game over.
class GestureParryResult : public engine::Component {
public:
    engine::Node* bg = nullptr;
    engine::Node* root = nullptr;
    engine::Animator* anim = nullptr;
    engine::Label* playTime = nullptr;
    engine::Label* parrys = nullptr;
    engine::Label* perfectParrys = nullptr;
    engine::Label* highestCombos = nullptr;
    engine::Label* finalScore = nullptr;
    UIButton* btnContinue = nullptr;
    UIButton* btnChallenge = nullptr;

    void Init();
    void Show();
    void Hide();
    void OnClickContinue();
    void OnClickChallenge();
    static void TipsUnavailable();
    bool HasPendingReport() const { return mReportDelayTween.IsActive(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    GestureParryRuntime* Runtime();
    void SetChallengeInteractable(bool on);

    GestureParryRuntime* mRuntime = nullptr;
    engine::TweenHandle mReportDelayTween;
    base::ScopedConnection mContinue;
    base::ScopedConnection mChallenge;
};

}  // namespace Tolvo
