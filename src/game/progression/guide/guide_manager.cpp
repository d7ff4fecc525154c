/*
 * Leads the player through a sorted list of steps, one at a time, and keeps the progress in the
 * save. Setup builds the overlay and loads the steps, and must precede Init, which sorts them,
 * restores the progress and subscribes to game events. A matching event runs CompleteStep, then
 * AdvanceToNextStep, which saves, then EnterStep, which shows the next step or passes it at once;
 * a screen tip delays that entry until it is closed. mCurrentConfig and mDynamicTargetOverride
 * point into mSortedSteps, so RebuildRuntimeSteps clears them.
 */
#include "game/progression/guide/guide_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/table_loader.h"
#include "base/text_format.h"
#include "engine/render/sprite.h"
#include "engine/resources/assets.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/label.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/platform/analytics/analytics_param_bag.h"
#include "game/progression/quest/quest_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/localization/text_localization_adapter.h"
#include "game/ui/subui/sub_ui.h"

namespace Tolvo {

namespace {

constexpr const char* kTableFile = "tables/GuideTable.json";
constexpr const char* kOverlayTemplate = "guide/GuideView";
constexpr float kIconStartScale = 1.5f;
constexpr float kIconGrowTime = 0.6f;
constexpr float kIconBobHeight = 20;
constexpr float kIconBobTime = 1.2f;

// The node reference starts empty; Find fills it at the first successful lookup.
GuideObject Named(const std::string& name) {
    return GuideObject{name, {}};
}

// Null when the manager, its data or the guide section is absent. Callers then work on the members
// alone and persist nothing.
GuideSave* Record() {
    auto* save = SaveManager::Instance();
    GameSave* data = save ? save->Data() : nullptr;
    return data && data->guide ? &*data->guide : nullptr;
}

}  // namespace

std::string GuideStep::GetDesc() const {
    return desc.empty() ? std::string() : Localization::Get(desc);
}

std::string GuideStep::GetScreenText() const {
    return screenText.empty() ? std::string() : Localization::Get(screenText);
}

// ---------------------------------------------------------------- set-up

void GuideManager::Setup(engine::Node& mainScreen, engine::Node* overlayParent) {
    // The overlay is built once; a second call keeps it and only reloads the table. If the
    // template is missing, the view pointers stay null, which is why their uses are guarded.
    if (!root) {
        engine::Node& host = overlayParent ? *overlayParent : mainScreen;
        root = GetScene().Instantiate(kOverlayTemplate, &host);
        if (!root) {
            base::LogError("[Guide] no template named {}", kOverlayTemplate);
        } else {
            root->SetName("guide");
            // The tip's mask covers the whole host, however wide the window.
            FitToHost(*root, host);
            LocalizationSystem::TextLocalizationAdapter::AttachAll(*root);
            viewRoot = root->FindRecursive("viewRoot");
            screenRoot = root->FindRecursive("screenRoot");
            if (auto* node = root->FindRecursive("hand")) {
                hand = &node->GetOrAddComponent<GuideHand>();
                hand->model = node->FindRecursive("handModel");
            }
            if (auto* node = root->FindRecursive("instruction")) {
                instruction = &node->GetOrAddComponent<GuideInstruction>();
                instruction->root = node;
                if (auto* text = node->FindRecursive("instructionText")) {
                    instruction->desc = &text->GetOrAddComponent<engine::Label>();
                }
            }
            if (auto* text = root->FindRecursive("screenTips")) {
                screenTips = &text->GetOrAddComponent<engine::Label>();
            }
            screenIcon = root->FindRecursive("screenIcon");
            if (auto* close = root->FindRecursive("btnScreenClose")) {
                btnScreenClose = &close->GetOrAddComponent<UIButton>();
            }
        }
    }
    // A missing or malformed table returns before SetSteps, so the steps already held are kept.
    const auto text = engine::ReadAsset(kTableFile);
    if (!text) {
        base::LogError("[Guide] {} is missing", kTableFile);
        return;
    }
    auto table = base::LoadRecord<GuideTable>(kTableFile, *text);
    if (!table) {
        base::LogError("[Guide] {}", table.error().ToString());
        return;
    }
    SetSteps(table->steps, mainScreen);
}

engine::Node* GuideManager::Find(const GuideObject& object) const {
    if (!object.IsSet()) {
        return nullptr;
    }
    // A node on its way out (a page's placeholder, once the page is built) is looked up again.
    if (auto node = object.node.lock(); node && !node->IsDestroyed()) {
        return node.get();
    }
    // "page/button" names a button inside a page, for ids that several screens use.
    auto scope = mScope.lock();
    // Each turn searches below the node found so far. For "page/button" the first turn finds
    // "page" and leaves "button", the second searches inside the page and leaves nothing. A part
    // that is not found ends the loop with null, and null is not remembered, so a page built later
    // can still be found.
    engine::Node* found = scope.get();
    std::string_view rest = object.name;
    while (found && !rest.empty()) {
        const auto slash = rest.find('/');
        found = found->FindRecursive(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    if (found) {
        object.node = found->Ref();
    }
    return found;
}

// Fills only the raw list. The sorted copy the guide runs on changes when RebuildRuntimeSteps is
// next called. The scope is kept as a weak reference, and names are resolved below it on demand,
// not here.
void GuideManager::SetSteps(const std::vector<GuideStepRow>& rows, engine::Node& scope) {
    mScope = scope.Ref();
    steps.clear();
    for (const GuideStepRow& row : rows) {
        GuideStep step;
        step.id = row.id;
        step.desc = row.desc;
        step.target = Named(row.target);
        // Bounded by both lengths: a row with fewer angles leaves the rest at their defaults, and
        // surplus ones are ignored.
        for (std::size_t i = 0; i < step.handRotation.size() && i < row.handRotation.size(); ++i) {
            step.handRotation[i] = row.handRotation[i];
        }
        step.requiredUI = Named(row.requiredUI);
        step.trigger.evt = static_cast<GameEvent>(row.trigger.evt);
        step.trigger.intData = row.trigger.intData;
        step.trigger.boolData = row.trigger.boolData;
        step.trigger.objData = Named(row.trigger.objData);
        step.screenTips = row.screenTips;
        step.screenText = row.screenText;
        step.screenIcon = row.screenIcon;
        for (const GuideUnlockRow& unlock : row.unlocks) {
            step.unlocks.push_back({Named(unlock.go), unlock.cmd});
        }
        steps.push_back(std::move(step));
    }
}

// ---------------------------------------------------------------- lifecycle

void GuideManager::Init() {
    // The order matters: Load checks the saved id against the sorted index, and RefreshGuideState
    // needs the progress Load has settled.
    RebuildRuntimeSteps();
    Load();
    RefreshGuideState();
    // This hides what entering the step has just shown; OnLateFrame brings it back while the guide
    // is working and its target is visible.
    ResetRoot();
    if (mIsComplete || mSortedSteps.empty()) {
        SetWorking(false);
        return;
    }
    // Init may run again, and the flag keeps the handlers from being registered twice. A finished
    // guide has already returned above and never subscribes here.
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnEnemyDead, this, &GuideManager::OnEnemyDead);
        EventManager::StartListening(GameEvent::OnQuestChange, this, &GuideManager::OnQuestChange);
        EventManager::StartListening(GameEvent::OnUIChange, this, &GuideManager::OnUIChange);
        EventManager::StartListening(GameEvent::OnLevelChange, this, &GuideManager::OnLevelChange);
        EventManager::StartListening(GameEvent::OnSkillListChange, this,
                                     &GuideManager::OnSkillListChange);
        EventManager::StartListening(GameEvent::OnInventoryChange, this,
                                     &GuideManager::OnInventoryChange);
        EventManager::StartListening(GameEvent::OnShopRefreshed, this,
                                     &GuideManager::OnShopRefreshed);
        // The signal can outlive this component, so the callback holds a weak reference.
        auto weak = WeakAs<GuideManager>();
        mLanguageChanged = LocalizationSystem::LocalizationManager::LanguageChanged.Connect(
            [weak](Language /*lang*/) {
                if (auto self = weak.lock()) {
                    self->RewriteTexts();
                }
            });
        mListening = true;
    }
}

// Mirrors the subscriptions made in Init: an event added there has to be removed here as well.
// Without a prior registration it does nothing, so OnDestroy can call it at any point.
void GuideManager::UnInit() {
    if (!mListening) {
        return;
    }
    EventManager::StopListening(GameEvent::OnEnemyDead, this, &GuideManager::OnEnemyDead);
    EventManager::StopListening(GameEvent::OnQuestChange, this, &GuideManager::OnQuestChange);
    EventManager::StopListening(GameEvent::OnUIChange, this, &GuideManager::OnUIChange);
    EventManager::StopListening(GameEvent::OnLevelChange, this, &GuideManager::OnLevelChange);
    EventManager::StopListening(GameEvent::OnSkillListChange, this,
                                &GuideManager::OnSkillListChange);
    EventManager::StopListening(GameEvent::OnInventoryChange, this,
                                &GuideManager::OnInventoryChange);
    EventManager::StopListening(GameEvent::OnShopRefreshed, this, &GuideManager::OnShopRefreshed);
    mLanguageChanged.Disconnect();
    mListening = false;
}

void GuideManager::OnDestroy() {
    UnInit();
    mIconScale.Kill();
    mIconBob.Kill();
}

// Sets the start flag at most once per save record, and only while an unfinished guide has steps
// to run.
void GuideManager::CheckAndReportBrandNewGuideFlow() {
    if (mIsComplete || mSortedSteps.empty()) {
        return;
    }
    GuideSave* record = Record();
    if (record && !record->report_start) {
        record->report_start = true;
        SaveManager::Instance()->MarkDirty();
    }
}

void GuideManager::RebuildRuntimeSteps() {
    // Both pointers refer to elements of mSortedSteps and would dangle once it is cleared.
    mCurrentConfig = nullptr;
    mDynamicTargetOverride = nullptr;
    mSortedSteps.clear();
    mStepIndexById.clear();
    std::vector<GuideStep> sorted = steps;
    // Designers may list the steps in any order; equal ids keep their listed order, so the later
    // duplicate is the one dropped.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GuideStep& a, const GuideStep& b) { return a.id < b.id; });
    for (GuideStep& step : sorted) {
        if (mStepIndexById.contains(step.id)) {
            base::LogError("[Guide] duplicated step id detected: {}", step.id);
            continue;
        }
        // The index is the position in the filtered list, not in the table: ids 10, 20, 20, 30
        // give 10 at 0, 20 at 1 and 30 at 2, the second 20 being skipped.
        mStepIndexById[step.id] = static_cast<int>(mSortedSteps.size());
        mSortedSteps.push_back(std::move(step));
    }
}

int GuideManager::IndexOf(int id) const {
    auto it = mStepIndexById.find(id);
    return it == mStepIndexById.end() ? -1 : it->second;
}

const GuideStep* GuideManager::StepById(int id) const {
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &mSortedSteps[static_cast<std::size_t>(index)];
}

// Settles the saved progress against the steps that exist now, so that afterwards CurrentStepID is
// either a known id or INVALID_STEP_ID with the guide complete. Without a record the guide starts
// at its first step, or counts as complete when there are no steps.
void GuideManager::Load() {
    GuideSave* record = Record();
    if (!record) {
        mIsComplete = mSortedSteps.empty();
        CurrentStepID = mIsComplete ? INVALID_STEP_ID : mSortedSteps.front().id;
        return;
    }
    bool changed = false;
    // Records of version 0 or below hold a running step number instead of a stable id. Number 3
    // becomes 3 * STEP_ID_INTERVAL, a negative number counts as 0, and a number beyond the last
    // legacy step means the guide was finished. The version is raised afterwards so that the
    // conversion is not applied twice.
    if (record->version <= 0) {
        const int n = std::max(record->current_step_id, 0);
        if (n > LEGACY_GUIDE_STEPS_TOTAL_COUNT - 1) {
            record->is_complete = true;
            record->current_step_id = INVALID_STEP_ID;
        } else {
            record->is_complete = false;
            record->current_step_id = n * STEP_ID_INTERVAL;
        }
        record->version = CURRENT_GUIDE_SAVE_VERSION;
        changed = true;
    }
    mIsComplete = record->is_complete;
    CurrentStepID = record->current_step_id;
    if (mSortedSteps.empty()) {
        changed = changed || !mIsComplete || CurrentStepID != INVALID_STEP_ID;
        mIsComplete = true;
        CurrentStepID = INVALID_STEP_ID;
    } else if (mIsComplete) {
        changed = changed || CurrentStepID != INVALID_STEP_ID;
        CurrentStepID = INVALID_STEP_ID;
    } else if (IndexOf(CurrentStepID) < 0) {
        base::LogWarning("[Guide] current step id {} missing from config, adjusted progress.",
                         CurrentStepID);
        // The list is sorted, so the first match is the nearest later step. With ids 10, 20 and
        // 40, a saved 30 moves on to 40, while a saved 50 finds nothing and completes the guide.
        auto next = std::find_if(mSortedSteps.begin(), mSortedSteps.end(),
                                 [&](const GuideStep& s) { return s.id >= CurrentStepID; });
        if (next == mSortedSteps.end()) {
            mIsComplete = true;
            CurrentStepID = INVALID_STEP_ID;
        } else {
            CurrentStepID = next->id;
        }
        changed = true;
    }
    record->is_complete = mIsComplete;
    record->current_step_id = CurrentStepID;
    // The record now agrees with the members in each case, but the save is marked dirty only if
    // something was corrected.
    if (changed) {
        SaveManager::Instance()->MarkDirty();
    }
}

void GuideManager::Save(bool immediate) {
    GuideSave* record = Record();
    if (!record) {
        return;
    }
    record->version = CURRENT_GUIDE_SAVE_VERSION;
    record->is_complete = mIsComplete;
    // A completed guide is stored without a step id, whatever CurrentStepID holds, which is the
    // form Load expects.
    record->current_step_id = mIsComplete ? INVALID_STEP_ID : CurrentStepID;
    if (immediate) {
        SaveManager::Instance()->ForceSave();
    } else {
        SaveManager::Instance()->MarkDirty();
    }
}

// Switches the nodes a step unlocks on or off; the command stored with an unlock is not read here.
// A node that cannot be found at the moment is skipped.
void GuideManager::ApplyUnlocks(const GuideStep& step, bool on) {
    for (const GuideUnlock& unlock : step.unlocks) {
        if (engine::Node* go = Find(unlock.go)) {
            go->SetActive(on);
        }
    }
}

void GuideManager::RefreshGuideState() {
    if (mSortedSteps.empty()) {
        mCurrentConfig = nullptr;
        SetWorking(false);
        ResetRoot();
        return;
    }
    const int count = static_cast<int>(mSortedSteps.size());
    // Unlocks belong to steps already passed. With three steps and the second one current, index
    // 1, the first step's nodes go on and those of the other two go off. The loop runs in step
    // order, so a node listed by two steps ends as the later one sets it.
    const int current = mIsComplete ? count : IndexOf(CurrentStepID);
    for (int i = 0; i < count; ++i) {
        const bool on = mIsComplete || (current >= 0 && i < current);
        ApplyUnlocks(mSortedSteps[static_cast<std::size_t>(i)], on);
    }
    // Only during a refresh may a step be passed because its screen is already open or closed; in
    // normal play it waits for the change itself. The flag stays up through the whole call, so it
    // also covers the steps EnterStep goes on to in turn.
    mEnteringOnRefresh = true;
    EnterStep(CurrentStepID, false, 0);
    mEnteringOnRefresh = false;
}

// Applies to steps that wait for a named screen; one that accepts any screen has no single node to
// test and is never met in advance.
bool GuideManager::IsScreenStateAlreadyMet(const GuideStep& step) const {
    const GuideTrigger& trigger = step.trigger;
    if (trigger.evt != GameEvent::OnUIChange || !trigger.objData.IsSet()) {
        return false;
    }
    const engine::Node* node = Find(trigger.objData);
    return node && node->ActiveSelf() == trigger.boolData;
}

void GuideManager::ResetRoot() {
    HideCommonViews();
    HideScreenTip();
    if (root) {
        root->SetActive(true);
    }
}

// Steps are compared by position, not by id. An unknown id counts as completed only when the whole
// guide is.
bool GuideManager::HasCompletedStep(int stepId) const {
    if (mIsComplete) {
        return true;
    }
    const int index = IndexOf(stepId);
    if (index < 0) {
        return false;
    }
    const int current = IndexOf(CurrentStepID);
    return current >= 0 && index < current;
}

// ---------------------------------------------------------------- steps

bool GuideManager::CanAutoResolve(const GuideStep& step) const {
    const bool special = step.id == kAutoResolveStep;
    // Any other step that waits for a quest the player has already completed or claimed (the
    // quest line does not wait for the guide) would wait for ever: it is passed in the same way.
    if (step.trigger.intData <= 0 || (!special && step.trigger.evt != GameEvent::OnQuestChange)) {
        return false;
    }
    const auto* quests = QuestManager::Instance();
    if (!quests) {
        return false;
    }
    const int quest = step.trigger.intData;
    // For a step waiting on quest 5: if the current quest is 6, then 5 is behind the player and
    // the step passes. If 5 is current and claimable, a step waiting for completion passes, while
    // one waiting for the claim stays.
    if (quest < quests->CurrentQuestID) {
        return true;
    }
    // A claim still to come is the event a claim step waits for.
    const bool waitsForClaim = !special && !step.trigger.boolData;
    return !waitsForClaim && quest == quests->CurrentQuestID && quests->IsQuestClaimable;
}

// Makes a step current and shows it, or passes it and enters the next by recursion. An unknown id
// or a completed guide shuts the views and stops the per-frame work.
void GuideManager::EnterStep(int stepId, bool reportDataAnalysis, int autoResolveDepth) {
    mDynamicTargetOverride = nullptr;
    const int index = IndexOf(stepId);
    if (mIsComplete || index < 0) {
        mCurrentConfig = nullptr;
        SetWorking(false);
        ResetRoot();
        return;
    }
    SetWorking(true);
    mCurrentConfig = &mSortedSteps[static_cast<std::size_t>(index)];
    // The depth bounds the chain of steps passed in one go. At the limit the step is not passed
    // but shown like any other, and waits for its event.
    if (autoResolveDepth >= MAX_AUTO_RESOLVE_ON_ENTER_DEPTH) {
        base::LogError("[Guide] auto resolve exceeded max depth at step {}", stepId);
    } else if (CanAutoResolve(*mCurrentConfig) ||
               (mEnteringOnRefresh && IsScreenStateAlreadyMet(*mCurrentConfig))) {
        const GuideStep& step = *mCurrentConfig;
        if (reportDataAnalysis) {
            Report(step);
        }
        ApplyUnlocks(step, true);
        // This changes CurrentStepID but not mSortedSteps, so the reference to the step stays
        // valid, and each step passed is saved at once.
        AdvanceToNextStep(true);
        EnterStep(CurrentStepID, reportDataAnalysis, autoResolveDepth + 1);
        return;
    }
    EvaluateDynamicTarget();
    HideScreenTip();
    ShowCommonViews(mCurrentConfig);
}

// One step changes its target with the quest: when its quest is current and claimable the hand
// points at the step's own target, otherwise at that of the fallback step. It is worked out on
// entry and again at each quest change, since claimability can change while the step is showing.
void GuideManager::EvaluateDynamicTarget() {
    const GuideStep* step = mCurrentConfig;
    if (!step || step->id != kDynamicTargetStep || step->trigger.evt != GameEvent::OnQuestChange) {
        return;
    }
    const auto* quests = QuestManager::Instance();
    if (quests && step->trigger.intData == quests->CurrentQuestID && quests->IsQuestClaimable) {
        mDynamicTargetOverride = &step->target;
    } else if (const GuideStep* fallback = StepById(kDynamicFallbackStep)) {
        mDynamicTargetOverride = &fallback->target;
    }
}

engine::Node* GuideManager::EffectiveTarget() const {
    return mCurrentConfig ? Find(ResolvedTarget(*mCurrentConfig)) : nullptr;
}

// Finds the earlier step that taught the player to open the screen this one needs. The search runs
// backwards, so the nearest such step wins, and it compares names rather than nodes, so it works
// even before the screen exists.
const GuideStep* GuideManager::WayIn(const GuideStep& step) const {
    if (!step.requiredUI.IsSet()) {
        return nullptr;
    }
    const int index = IndexOf(step.id);
    for (int i = index - 1; i >= 0; --i) {
        const GuideStep& earlier = mSortedSteps[static_cast<std::size_t>(i)];
        if (earlier.trigger.evt == GameEvent::OnUIChange && earlier.trigger.boolData &&
            earlier.trigger.objData.name == step.requiredUI.name && earlier.target.IsSet()) {
            return &earlier;
        }
    }
    return nullptr;
}

bool GuideManager::RequiredUIShown(const GuideStep& step) const {
    if (!step.requiredUI.IsSet()) {
        return true;
    }
    const engine::Node* required = Find(step.requiredUI);
    // The whole parent chain has to be active: a page switched on inside a closed screen does not
    // count as shown.
    return required && required->ActiveInHierarchy();
}

// The dynamic override comes first, then the way into a closed screen, then the step's own target.
// CanShowCommonViews and EffectiveTarget both ask here, so the visibility test and the hand agree
// on the node.
const GuideObject& GuideManager::ResolvedTarget(const GuideStep& step) const {
    if (mDynamicTargetOverride) {
        return *mDynamicTargetOverride;
    }
    if (!RequiredUIShown(step)) {
        if (const GuideStep* way = WayIn(step)) {
            return way->target;
        }
    }
    return step.target;
}

// Sends the untranslated text key, so the value is the same in each language: step 20 with key
// "guide_bag" reports "20:guide_bag". Steps without a description are not reported.
void GuideManager::Report(const GuideStep& step) const {
    if (step.desc.empty()) {
        return;
    }
    auto bag = Analytics::AnalyticsParamBag::Rent();
    bag->SetString(Analytics::AnalyticsParamKey::Guide_Step_Info,
                   base::Format("{0}:{1}", step.id, step.desc));
    Analytics::Fire(Analytics::AnalyticsEventKey::GuideStep, std::move(bag));
}

void GuideManager::CompleteStep(bool reportDataAnalysis) {
    if (!mCurrentConfig) {
        return;
    }
    const GuideStep& step = *mCurrentConfig;
    if (reportDataAnalysis) {
        Report(step);
    }
    if (!step.screenTips) {
        FinalizeStep(step);
        return;
    }
    // Progress is saved before the tip opens. If the game closes while the tip is up, the next
    // start resumes at the following step, and RefreshGuideState switches on the unlocks of the
    // completed one.
    AdvanceToNextStep(true);
    ShowScreenTip(step);
}

void GuideManager::FinalizeStep(const GuideStep& step) {
    ApplyUnlocks(step, true);
    AdvanceToNextStep(true);
    EnterStep(CurrentStepID, true, 0);
}

void GuideManager::AdvanceToNextStep(bool immediate) {
    if (!mIsComplete) {
        const int index = IndexOf(CurrentStepID);
        const std::size_t next = static_cast<std::size_t>(index) + 1;
        // An unknown id has index -1, and its successor wraps round to 0; testing the index first
        // keeps the guide from starting over, and it is completed instead, just as after the last
        // step.
        if (index >= 0 && next < mSortedSteps.size()) {
            CurrentStepID = mSortedSteps[next].id;
        } else {
            mIsComplete = true;
            CurrentStepID = INVALID_STEP_ID;
        }
    }
    Save(immediate);
}

void GuideManager::ShowScreenTip(const GuideStep& step) {
    HideCommonViews();
    if (screenRoot) {
        screenRoot->SetActive(true);
    }
    if (screenTips) {
        screenTips->SetText(step.GetScreenText());
    }
    if (screenIcon) {
        engine::Sprite::Of(*screenIcon).SetSource(step.screenIcon);
        // An earlier tip may have left the icon growing or bobbing, so both tweens are stopped
        // before position and scale are reset.
        mIconScale.Kill();
        mIconBob.Kill();
        engine::KillTweens(*screenIcon);
        screenIcon->SetLocalPosition({0, 0});
        screenIcon->SetLocalScale(kIconStartScale);
        // The growth may finish after the icon or the manager is gone, so the callback holds both
        // weakly. The endless bob starts only then, so the two movements follow one another.
        engine::NodeRef icon = screenIcon->Ref();
        auto weak = WeakAs<GuideManager>();
        mIconScale = engine::ScaleTo(*screenIcon, 1.f, kIconGrowTime)
                         .SetEase(engine::Ease::OutCubic)
                         .SetUnscaled()
                         .OnComplete([weak, icon] {
                             auto self = weak.lock();
                             auto node = icon.lock();
                             if (!self || !node) {
                                 return;
                             }
                             // Game coordinates point up, so a rise of the icon is a positive y.
                             self->mIconBob =
                                 engine::MoveTo(*node, {0, kIconBobHeight}, kIconBobTime)
                                     .SetEase(engine::Ease::InOutSine)
                                     .SetLoops(-1, engine::LoopType::Yoyo)
                                     .SetUnscaled();
                         });
    }
    if (btnScreenClose) {
        // The completed step stays the configuration until the tip closes; its unlocks come on
        // with the close. The listener is replaced, so each tip closes once.
        btnScreenClose->ClearCallback();
        // The id is captured instead of the reference, because the sorted list may be rebuilt
        // while the tip is open; the step is looked up again on closing.
        const int completed = step.id;
        auto weak = WeakAs<GuideManager>();
        btnScreenClose->AddCallback([weak, completed] {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            self->HideScreenTip();
            if (const GuideStep* done = self->StepById(completed)) {
                self->ApplyUnlocks(*done, true);
            }
            self->EnterStep(self->CurrentStepID, true, 0);
        });
    }
}

void GuideManager::HideScreenTip() {
    if (screenRoot) {
        screenRoot->SetActive(false);
    }
    mIconScale.Kill();
    mIconBob.Kill();
}

// Decides whether hand and strip may be seen right now. A step without a target needs no node and
// can show its text alone; one with a target waits until that node is active with all its parents.
bool GuideManager::CanShowCommonViews(const GuideStep* step) const {
    if (!step || IsScreenTipShowing()) {
        return false;
    }
    // With its screen closed, a step points at the way in when an earlier step opens it.
    if (!RequiredUIShown(*step) && !WayIn(*step)) {
        return false;
    }
    const GuideObject& target = ResolvedTarget(*step);
    if (!target.IsSet()) {
        return true;
    }
    const engine::Node* node = Find(target);
    return node && node->ActiveInHierarchy();
}

void GuideManager::PlaceHand(engine::Node& target, const GuideStep& step) {
    if (!hand) {
        return;
    }
    hand->GetNode().SetWorldPosition(target.WorldPosition());
    // Only the third angle is applied, the turn within the screen plane.
    hand->GetNode().SetLocalRotation(step.handRotation[2]);
}

void GuideManager::ShowCommonViews(const GuideStep* step) {
    const bool show = CanShowCommonViews(step);
    if (viewRoot) {
        viewRoot->SetActive(show);
    }
    // A null step ends here too, as CanShowCommonViews refuses it, so the step can be used freely
    // below.
    if (!show) {
        return;
    }
    if (instruction) {
        const std::string text = step->GetDesc();
        if (text.empty()) {
            instruction->Hide(true);
        } else {
            instruction->Show(text);
        }
    }
    engine::Node* target = EffectiveTarget();
    if (target && hand) {
        // Show restarts the click pulse, so it belongs to the moment the views appear and not to
        // each frame.
        hand->Show();
        PlaceHand(*target, *step);
    } else if (hand) {
        hand->Hide();
    }
}

void GuideManager::HideCommonViews() {
    if (viewRoot) {
        viewRoot->SetActive(false);
    }
    // A hand switched off with its root no longer shows: the main screen's own hand asks.
    if (hand) {
        hand->Hide();
    }
}

// Compares what may be shown with what is shown, once per frame, because screens open, close and
// scroll without telling the guide. Views are switched only when the two differ.
void GuideManager::OnLateFrame(double /*dt*/) {
    if (!mWorking || !mCurrentConfig) {
        return;
    }
    const bool may = CanShowCommonViews(mCurrentConfig);
    const bool shown = viewRoot && viewRoot->ActiveSelf();
    if (may && !shown) {
        ShowCommonViews(mCurrentConfig);
    } else if (may && shown) {
        // Already visible: the hand just follows its target, which may have moved, and its pulse
        // runs on undisturbed.
        if (engine::Node* target = EffectiveTarget()) {
            PlaceHand(*target, *mCurrentConfig);
        }
    } else if (!may && shown) {
        HideCommonViews();
    }
}

void GuideManager::RewriteTexts() {
    if (!mCurrentConfig) {
        return;
    }
    // While a tip shows, the step it belongs to is still the configuration.
    if (IsScreenTipShowing()) {
        if (screenTips) {
            screenTips->SetText(mCurrentConfig->GetScreenText());
        }
        return;
    }
    const std::string text = mCurrentConfig->GetDesc();
    // Written straight to the label, because instruction->Show would kill the fade in progress and
    // start another.
    if (viewRoot && viewRoot->ActiveSelf() && instruction && instruction->desc && !text.empty()) {
        instruction->desc->SetText(text);
    }
}

// ---------------------------------------------------------------- triggers

bool GuideManager::AcceptsTrigger() const {
    // While a step's tip is on screen the progress has already moved past it: a repeat of its
    // trigger must not advance again and skip the next step.
    return mCurrentConfig != nullptr && !IsScreenTipShowing();
}

bool GuideManager::CheckTrigger(GameEvent type) const {
    return mCurrentConfig && mCurrentConfig->trigger.evt == type;
}

// Narrower than CanAutoResolve, which also passes other steps that wait for a quest.
bool GuideManager::ShouldAutoResolveCurrentStepOnEnter() const {
    return mCurrentConfig && mCurrentConfig->id == kAutoResolveStep &&
           CanAutoResolve(*mCurrentConfig);
}

// For triggers without conditions: the first event of the right kind completes the step, whatever
// it carries.
void GuideManager::OnAnyChange(GameEvent evt) {
    if (AcceptsTrigger() && mCurrentConfig->trigger.evt == evt) {
        CompleteStep(true);
    }
}

void GuideManager::OnEnemyDead(EventArg /*arg*/) {
    OnAnyChange(GameEvent::OnEnemyDead);
}

void GuideManager::OnSkillListChange(EventArg /*arg*/) {
    OnAnyChange(GameEvent::OnSkillListChange);
}

void GuideManager::OnInventoryChange(EventArg /*arg*/) {
    OnAnyChange(GameEvent::OnInventoryChange);
}

void GuideManager::OnShopRefreshed(EventArg /*arg*/) {
    OnAnyChange(GameEvent::OnShopRefreshed);
}

void GuideManager::OnLevelChange(EventArg /*arg*/) {
    if (!AcceptsTrigger() || mCurrentConfig->trigger.evt != GameEvent::OnLevelChange) {
        return;
    }
    const auto* levels = LevelManager::Instance();
    // The level is read from the manager rather than from the event, and has to equal the
    // trigger's number: a step set to 5 completes when the event finds the player on level 5.
    if (levels && mCurrentConfig->trigger.intData == levels->CurrentLevel()) {
        CompleteStep(true);
    }
}

void GuideManager::OnQuestChange(EventArg arg) {
    if (!mCurrentConfig) {
        return;
    }
    // The display is updated before any test of the trigger, because a change that does not
    // complete the step can still make its quest claimable and so move the hand.
    EvaluateDynamicTarget();
    ShowCommonViews(mCurrentConfig);
    if (!AcceptsTrigger() || mCurrentConfig->trigger.evt != GameEvent::OnQuestChange) {
        return;
    }
    const auto* change = arg.As<EvtArg_QuestChange>();
    if (!change) {
        return;
    }
    const GuideTrigger& trigger = mCurrentConfig->trigger;
    // A trigger number of 0 or less accepts any quest; a 7 accepts only quest 7. The flag then
    // chooses between the quest's completion and its claim, so one quest can serve two successive
    // steps.
    const bool quest = trigger.intData <= 0 || trigger.intData == change->questID;
    const QuestChangeReason wanted =
        trigger.boolData ? QuestChangeReason::Completed : QuestChangeReason::Claimed;
    if (quest && change->reason == wanted) {
        CompleteStep(true);
    }
}

// A trigger without a named screen accepts any. The node's own active flag is compared, as in
// IsScreenStateAlreadyMet, so the same trigger can wait for a screen to open or to close.
bool GuideManager::MatchesUIChange(const GuideStep& step, EventArg arg) const {
    const auto* change = arg.As<EvtArg_UIChange>();
    if (!change || !change->ui) {
        return false;
    }
    if (step.trigger.objData.IsSet() && Find(step.trigger.objData) != change->ui) {
        return false;
    }
    return change->ui->ActiveSelf() == step.trigger.boolData;
}

void GuideManager::OnUIChange(EventArg arg) {
    if (!AcceptsTrigger()) {
        return;
    }
    const auto* change = arg.As<EvtArg_UIChange>();
    // This one step listens to screen changes whatever event its trigger names; other steps must
    // be set to OnUIChange. The return matters, because CompleteStep has already moved on to
    // another step, which the same change must not complete as well.
    if (change && change->ui && mCurrentConfig->id == kAnyUIStep) {
        if (MatchesUIChange(*mCurrentConfig, arg)) {
            CompleteStep(true);
            return;
        }
    }
    if (mCurrentConfig->trigger.evt == GameEvent::OnUIChange &&
        MatchesUIChange(*mCurrentConfig, arg)) {
        CompleteStep(true);
    }
}

// ---------------------------------------------------------------- console and rebirth

bool GuideManager::DebugSetGuideStepID(int id) {
    RebuildRuntimeSteps();
    if (IndexOf(id) < 0) {
        base::LogWarning("[Guide] debug set failed, stable step id not found: {}", id);
        return false;
    }
    // Cleared before saving, because Save drops the step id of a completed guide.
    mIsComplete = false;
    CurrentStepID = id;
    Save(true);
    SetWorking(true);
    ResetRoot();
    // Applies the jump to the screens: unlocks before the chosen step go on, its own and later
    // ones go off, and the step is entered. It may be passed at once if its condition already
    // holds.
    RefreshGuideState();
    return true;
}

void GuideManager::CompleteAllGuides() {
    mIsComplete = true;
    CurrentStepID = INVALID_STEP_ID;
    Save(true);
    // With the guide complete, the refresh switches on the unlocks of all steps and stops the
    // per-frame work.
    RefreshGuideState();
}

// A rebirth ends the guide instead of restarting it, so what it unlocked stays available in the
// new run. Unlike CompleteAllGuides, it only marks the save dirty and does not force a write.
void GuideManager::OnRebirthReset() {
    mIsComplete = true;
    CurrentStepID = INVALID_STEP_ID;
    Save(false);
    RefreshGuideState();
}

}  // namespace Tolvo
