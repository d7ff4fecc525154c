#pragma once
// The cultivation screen: the hero floating over a circle that fills once per gain interval,
// drifting experience bubbles, the ladder of steps centred on the current one, the experience
// bar with the gain rate, the breakthrough with its confirmation and lightning, the result
// banner, the milestone board and a help panel. A sub-screen of the main screen; it changes
// nothing itself except through the cultivation manager.

#include <vector>

#include "base/math.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_handle.h"
#include "game/core/event_arg.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/subui/sub_ui.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace Tolvo {

class CultivationBubble;
class CultivationManager;
class CultivationOverviewBoard;
class CultivationUpgradeBanner;
class UIHorizontalLoopScroller;
struct EvtArg_CultivationChange;

class CultivationMainView : public SubUIBase {
public:
    static constexpr const char* kMusic = "bgm_relics";
    static constexpr float kDefaultStrikeTime = 1.5f;
    static constexpr float kVignetteSeconds = 0.5f;
    static constexpr float kFocusSeconds = 0.5f;

    // Model display.
    UIButton* btnBack = nullptr;
    engine::Node* model = nullptr;
    engine::Sprite bottomCircle;
    // Progress area.
    engine::Sprite progressBar;
    base::Color commonEmpty{0.37f, 0.33f, 0.29f, 1};
    base::Color commonFill{0.24f, 0.55f, 0.45f, 1};
    base::Color surplused{0.70f, 0.54f, 0.24f, 1};
    engine::Label* expSpeed = nullptr;
    engine::Label* expProgress = nullptr;
    UIButton* btnUpgrade = nullptr;
    engine::Node* upgradeLock = nullptr;
    engine::Node* upgradeConfirmBox = nullptr;
    engine::Label* ucNewLevel = nullptr;
    engine::Label* ucNewPower = nullptr;
    engine::Label* ucNewExpGain = nullptr;
    engine::Label* ucProb = nullptr;
    UIButton* btnUCConfirm = nullptr;
    UIButton* btnUCBack = nullptr;
    // Loop steps.
    UIHorizontalLoopScroller* stepScroller = nullptr;
    UIButton* btnResetScoll = nullptr;
    // Gain effect.
    engine::Node* expTipOrigin = nullptr;
    engine::Node* expGainPopTips = nullptr;
    engine::Label* expGainPopCount = nullptr;
    std::vector<CultivationBubble*> bubbles;
    engine::ParticleSystem fxBubbleBurst;
    engine::Node* fxBubbleBurstNode = nullptr;
    UIButton* btnFull = nullptr;
    // Upgrade workflow.
    engine::Sprite vignitte;
    base::Color commonVignitte{0.11f, 0.13f, 0.14f, 0.55f};
    base::Color lightningVignitte{0.55f, 0.72f, 0.95f, 0.85f};
    engine::Animator* strikeAnim = nullptr;
    float strikeTime = 0;
    CultivationUpgradeBanner* upgradeBanner = nullptr;
    // Overview and help.
    UIButton* btnOverview = nullptr;
    CultivationOverviewBoard* overviewBoard = nullptr;
    UIButton* btnInfo = nullptr;
    UIButton* btnInfoHide = nullptr;
    engine::Node* infoPanel = nullptr;
    UIButton* btnGameSpecbook = nullptr;

    void Init() override;
    void Show() override;
    void Close() override;

    void Refresh();
    void UpdateStepsInfo();
    void OnUpdateStepItem(int dataIndex, engine::Node& item);
    void FocusCurrentStep(bool animate);
    void UpdateProgress();
    void ShowExpGain(double amount);
    void ToggleUpgradeConfirmPop(bool show);
    void OnClickStartUpgrade();
    void ShowLockDesc(bool isVersionLimit);
    void StartUpgradeWorkflow();
    void OnDataChanged(EventArg arg);
    void ToggleInfoPanel(bool show);
    void OnClickOverview();
    void OnClickOpenSpecbook();
    void OnClickExpFullTips();
    void PlayModelFloatAnim();
    void LoopCircleAnim();

    bool InUpgradeWorkflow() const { return mInUpgradeWorkflow; }
    float StrikeSeconds() const { return strikeTime > 0 ? strikeTime : kDefaultStrikeTime; }

protected:
    void Bind(engine::Binder& b) override;
    void OnDestroy() override;

private:
    CultivationManager* Runtime();
    void Wire(UIButton* button, void (CultivationMainView::*handler)());
    void KillAnimations();
    void TweenVignette(base::Color to);
    void RefreshBoard();

    CultivationManager* mMgr = nullptr;
    engine::TweenHandle mPopTipTween;
    engine::SequenceHandle mCircleAnimSeq;
    engine::SequenceHandle mUpgradeWorkflowSeq;
    engine::TweenHandle mVignetteTween;
    base::Vec2 mModelRest;
    bool mInUpgradeWorkflow = false;
    bool mListening = false;
    bool mSettlesOnRelease = false;
};

}  // namespace Tolvo
