#pragma once
// The new-player guide: one step at a time it points a hand at a control, shows a line of
// instruction and waits for the event that ends the step, may then show a modal tip, switches on
// what the step unlocks and moves on. Its progress is also the gate of the main tabs. The steps
// are designer data (tables/GuideTable.json) whose objects are named nodes of the main screen.
// Main thread only.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_handle.h"
#include "game/core/event_arg.h"
#include "game/core/game_event.h"
#include "game/core/game_modules.h"
#include "game/core/scene_singleton.h"
#include "game/progression/guide/guide_hand.h"
#include "game/progression/guide/guide_instruction.h"
#include "game/progression/guide/guide_table.h"

namespace engine {
class Label;
}

namespace Tolvo {

class UIButton;

// A designer's object: a node of the main screen by name, found when first needed and then held
// weakly, since a screen may be rebuilt or go before the guide.
struct GuideObject {
    std::string name;
    mutable engine::NodeRef node;
    bool IsSet() const { return !name.empty(); }
};

struct GuideTrigger {
    GameEvent evt = GameEvent::None;
    int intData = 0;
    bool boolData = false;
    GuideObject objData;
};

struct GuideUnlock {
    GuideObject go;
    std::string cmd;
};

struct GuideStep {
    int id = 0;
    std::string desc;
    GuideObject target;
    std::array<float, 3> handRotation{0, 0, 0};
    GuideObject requiredUI;
    GuideTrigger trigger;
    bool screenTips = false;
    std::string screenText;
    std::string screenIcon;
    std::vector<GuideUnlock> unlocks;

    std::string GetDesc() const;
    std::string GetScreenText() const;
};

class GuideManager : public SceneSingleton<GuideManager>, public IRebirthModule {
public:
    static constexpr int STEP_AS_GUIDE_FINISH = 11000;
    static constexpr int INVALID_STEP_ID = -1;
    static constexpr int CURRENT_GUIDE_SAVE_VERSION = 1;
    static constexpr int STEP_ID_INTERVAL = 1000;
    static constexpr int LEGACY_GUIDE_STEPS_TOTAL_COUNT = 18;
    static constexpr int MAX_AUTO_RESOLVE_ON_ENTER_DEPTH = 32;
    static constexpr int kAutoResolveStep = 1500;
    static constexpr int kDynamicTargetStep = 5000;
    static constexpr int kDynamicFallbackStep = 0;
    static constexpr int kAnyUIStep = 11500;

    // Scene data: the guide's widgets (each may be missing) and the steps.
    engine::Node* root = nullptr;
    std::vector<GuideStep> steps;
    GuideHand* hand = nullptr;
    GuideInstruction* instruction = nullptr;
    engine::Node* viewRoot = nullptr;
    engine::Node* screenRoot = nullptr;
    engine::Label* screenTips = nullptr;
    engine::Node* screenIcon = nullptr;
    UIButton* btnScreenClose = nullptr;

    // Builds the guide's overlay (under `overlayParent`, else over the main screen) and its steps
    // from the table, with their objects looked up by name under the main screen.
    void Setup(engine::Node& mainScreen, engine::Node* overlayParent = nullptr);
    // Takes the designer rows; their objects are looked up by name under `scope`.
    void SetSteps(const std::vector<GuideStepRow>& rows, engine::Node& scope);
    engine::Node* Find(const GuideObject& object) const;

    void Init();
    void UnInit();
    void CheckAndReportBrandNewGuideFlow();

    bool HasCompletedStep(int stepId) const;
    bool IsSkillUnlocked() const { return HasCompletedStep(2000); }
    bool IsInventoryUnlocked() const { return HasCompletedStep(5000); }
    bool IsBossUnlocked() const { return HasCompletedStep(8000); }
    bool IsShopUnlocked() const { return HasCompletedStep(10000); }
    bool IsSimUnlocked() const { return HasCompletedStep(12000); }

    int CurrentStepID = 0;
    bool IsComplete() const { return mIsComplete; }
    const GuideStep* CurrentConfig() const { return mCurrentConfig; }
    bool IsScreenTipShowing() const { return screenRoot && screenRoot->ActiveSelf(); }
    engine::Node* EffectiveTarget() const;

    bool DebugSetGuideStepID(int id);
    void CompleteAllGuides();

    bool CheckTrigger(GameEvent type) const;
    bool ShouldAutoResolveCurrentStepOnEnter() const;

    void OnRebirthPrepare() override {}
    void OnRebirthReset() override;
    void OnRebirthRenew() override {}

protected:
    void OnLateFrame(double dt) override;
    void OnDestroy() override;

private:
    void RebuildRuntimeSteps();
    void Load();
    void Save(bool immediate);
    void RefreshGuideState();
    void ResetRoot();
    void EnterStep(int stepId, bool reportDataAnalysis, int autoResolveDepth);
    bool CanAutoResolve(const GuideStep& step) const;
    void EvaluateDynamicTarget();
    void CompleteStep(bool reportDataAnalysis);
    void FinalizeStep(const GuideStep& step);
    void AdvanceToNextStep(bool immediate);
    bool CanShowCommonViews(const GuideStep* step) const;
    // The earlier step that opens this step's required screen (its trigger shows that screen),
    // or null: while the screen is closed the hand points at that step's target instead, so a
    // player who left the screen, or restarted on this step, is shown the way back in.
    const GuideStep* WayIn(const GuideStep& step) const;
    bool RequiredUIShown(const GuideStep& step) const;
    const GuideObject& ResolvedTarget(const GuideStep& step) const;
    // A step that waits for a screen to show or hide while it already does: entered on a start
    // (or a refresh) it would wait for an event that cannot come, so it is passed at once.
    bool IsScreenStateAlreadyMet(const GuideStep& step) const;
    void ShowCommonViews(const GuideStep* step);
    void HideCommonViews();
    void ShowScreenTip(const GuideStep& step);
    void HideScreenTip();
    void PlaceHand(engine::Node& target, const GuideStep& step);
    void ApplyUnlocks(const GuideStep& step, bool on);
    void Report(const GuideStep& step) const;
    void SetWorking(bool on) { mWorking = on; }
    int IndexOf(int id) const;
    const GuideStep* StepById(int id) const;
    // A trigger of the current step may end it only while no tip is on screen.
    bool AcceptsTrigger() const;
    bool MatchesUIChange(const GuideStep& step, EventArg arg) const;

    void OnEnemyDead(EventArg arg);
    void OnQuestChange(EventArg arg);
    void OnUIChange(EventArg arg);
    void OnLevelChange(EventArg arg);
    void OnSkillListChange(EventArg arg);
    void OnInventoryChange(EventArg arg);
    void OnShopRefreshed(EventArg arg);
    void OnAnyChange(GameEvent evt);
    // The instruction and the tip are written when shown: a change of language rewrites them.
    void RewriteTexts();

    bool mIsComplete = false;
    const GuideStep* mCurrentConfig = nullptr;
    const GuideObject* mDynamicTargetOverride = nullptr;
    engine::NodeRef mScope;
    std::vector<GuideStep> mSortedSteps;
    bool mEnteringOnRefresh = false;
    std::map<int, int> mStepIndexById;
    bool mListening = false;
    bool mWorking = false;
    engine::TweenHandle mIconScale;
    engine::TweenHandle mIconBob;
    base::ScopedConnection mLanguageChanged;
};

}  // namespace Tolvo
