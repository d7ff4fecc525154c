/*
 * Drives the cultivation screen: it shows the manager's state, turns taps into requests and plays
 * the breakthrough sequence. Bind collects the nodes and designer values, Init wires buttons and
 * listeners, and Show and Close bracket each visit. A breakthrough runs from OnClickStartUpgrade
 * through the confirm box to StartUpgradeWorkflow, which asks the manager to roll only when the
 * lightning has finished. Results come back through OnDataChanged, which plays the effects and
 * then calls Refresh. The mInUpgradeWorkflow flag, shared by these steps, keeps a second
 * breakthrough from starting and a cancelled one from rolling.
 */
#include "game/progression/cultivation/view/cultivation_main_view.h"

#include <cmath>

#include "base/text_format.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/core/event_manager.h"
#include "game/core/game_utils.h"
#include "game/core/scene_random.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/cultivation/view/cultivation_bubble.h"
#include "game/progression/cultivation/view/cultivation_overview_board.h"
#include "game/progression/cultivation/view/cultivation_step_label.h"
#include "game/progression/cultivation/view/cultivation_upgrade_banner.h"
#include "game/ui/framework/ui_function.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/text_localization_adapter.h"
#include "game/ui/popups/template_values.h"
#include "game/ui/setting/ui_spec_book.h"
#include "game/ui/widgets/ui_loop_scroller.h"

namespace Tolvo {

namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kGrowFrom = 0.75f;
constexpr float kFloatRise = 15;
constexpr float kFloatSeconds = 2;
constexpr double kDefaultCircleSeconds = 5;
constexpr float kTipRise = 80;
constexpr float kTipSeconds = 1;
constexpr float kMusicTransition = 1.5f;
constexpr float kDuckVolume = 1;
constexpr float kDuckTransition = 0.5f;
constexpr int kHandbookCultivationTab = 2;
// Bind looks for the names bubble0 to bubble7; a template may hold fewer, and gaps in the
// numbering do no harm.
constexpr int kMaxBubbles = 8;

void ShowTip(const std::string& text) {
    // With no UI manager or no overlay the tip is dropped silently, so callers need no checks of
    // their own.
    auto* ui = UIManager::Instance();
    if (auto* overlay = ui ? ui->Overlay() : nullptr) {
        overlay->ShowPopupTips(text, -1);
    }
}

void PlaySound(const char* name) {
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip(name, 1, false);
    }
}

engine::Sprite SpriteOf(engine::Node* node) {
    // A null node gives an empty sprite, which is why users of these sprites test IsValid first.
    return node ? engine::Sprite::Of(*node) : engine::Sprite();
}

// The gap that spreads the steps over the band so that an odd number of them shows whole about
// the centred one and the next lie wholly past the band's ends: at rest no step is cut at an
// edge. `least` is the designer's gap, the smallest allowed.
float WholeStepSpacing(float band, float item, float least) {
    // Without a measured band or item there is nothing to spread, so the designer's gap stands.
    if (band <= 0 || item <= 0) {
        return least;
    }
    // Counts how many steps fit at the least gap, then takes the odd number at or below it so that
    // one can sit in the middle. Band 900, item 200 and least 20 give 4, reduced to 3; the gap
    // becomes 900 / 3 - 200 = 100. The centred step and its two neighbours then reach 400 to each
    // side of the middle, inside the half band of 450, and the next ones begin at 500.
    int shown = static_cast<int>(std::floor(band / (item + least)));
    if (shown % 2 == 0) {
        --shown;
    }
    // A band too narrow for one step counts 0, which the decrement turns into -1; the least gap is
    // returned before any division by it.
    return shown < 1 ? least : band / static_cast<float>(shown) - item;
}

}  // namespace

CultivationManager* CultivationMainView::Runtime() {
    // The manager is looked up again on each call until it is found, then kept. Callers still have
    // to handle null.
    if (!mMgr) {
        mMgr = CultivationManager::Instance();
    }
    return mMgr;
}

// Parts bound as Optional may be missing from the template, so later code tests them before use.
// Several Required ones, such as expSpeed, infoPanel and model, are used directly and must be
// there.
void CultivationMainView::Bind(engine::Binder& b) {
    b.Optional(btnBack, "btnBack");
    b.Required(model, "model");
    engine::Node* node = nullptr;
    b.Required(node, "bottomCircle");
    bottomCircle = SpriteOf(node);
    b.Required(node, "progressBar");
    progressBar = SpriteOf(node);
    b.Required(expSpeed, "expSpeed");
    b.Required(expProgress, "expProgress");
    b.Required(btnUpgrade, "btnUpgrade");
    b.Required(upgradeLock, "upgradeLock");
    b.Required(upgradeConfirmBox, "upgradeConfirmBox");
    b.Required(ucNewLevel, "ucNewLevel");
    b.Required(ucNewPower, "ucNewPower");
    b.Required(ucNewExpGain, "ucNewExpGain");
    b.Required(ucProb, "ucProb");
    b.Required(btnUCConfirm, "btnUCConfirm");
    b.Required(btnUCBack, "btnUCBack");
    b.Optional(stepScroller, "stepScroller");
    if (stepScroller) {
        // The scroller copies a scene object: one made from the template, so that its copies
        // are whole labels, kept hidden beside the list.
        engine::Template item;
        b.Required(item, "stepItem");
        engine::Node* loopRoot = nullptr;
        b.Required(loopRoot, "loopRoot");
        if (item.Valid() && loopRoot) {
            stepScroller->itemTemplate = item.Instantiate(*loopRoot);
            if (stepScroller->itemTemplate) {
                stepScroller->itemTemplate->SetActive(false);
            }
        }
        // The scroller's own values serve as fallbacks, so a template only names what it wants to
        // change.
        const engine::Node& list = stepScroller->GetNode();
        stepScroller->itemWidth =
            static_cast<float>(TemplateValues::Number(list, "itemWidth", stepScroller->itemWidth));
        stepScroller->spacing =
            static_cast<float>(TemplateValues::Number(list, "spacing", stepScroller->spacing));
        stepScroller->visibleCount = static_cast<int>(
            TemplateValues::Number(list, "visibleCount", stepScroller->visibleCount));
        // Must come after the width and the designer's gap are read, since it takes that gap as
        // its minimum and then replaces it.
        stepScroller->spacing =
            WholeStepSpacing(list.Size().x, stepScroller->itemWidth, stepScroller->spacing);
        // Room to centre the first and the last step.
        const float pad = (list.Size().x - stepScroller->itemWidth) / 2;
        // Half the space left beside one item lets the end steps reach the middle: a band of 900
        // and an item of 200 need 350 on each side. An item wider than the band would give a
        // negative pad, hence the floor of 0.
        stepScroller->leftPadding = std::max(pad, 0.f);
        stepScroller->rightPadding = std::max(pad, 0.f);
    }
    b.Optional(btnResetScoll, "btnResetScoll");
    b.Required(expTipOrigin, "expTipOrigin");
    b.Optional(expGainPopTips, "expGainPopTips");
    b.Optional(expGainPopCount, "expGainPopCount");
    // Emptied first so that binding again does not list a bubble twice. Only found bubbles are
    // added, so the list holds no null.
    bubbles.clear();
    for (int i = 0; i < kMaxBubbles; ++i) {
        CultivationBubble* bubble = nullptr;
        b.Optional(bubble, "bubble" + std::to_string(i));
        if (bubble) {
            bubbles.push_back(bubble);
        }
    }
    b.Optional(fxBubbleBurstNode, "fxBubbleBurst");
    fxBubbleBurst = fxBubbleBurstNode ? engine::ParticleSystem::Of(*fxBubbleBurstNode)
                                      : engine::ParticleSystem();
    b.Optional(btnFull, "btnFull");
    engine::Node* vignette = nullptr;
    b.Optional(vignette, "vignitte");
    vignitte = SpriteOf(vignette);
    b.Optional(strikeAnim, "strikeAnim");
    b.Optional(upgradeBanner, "upgradeBanner");
    b.Optional(btnOverview, "btnOverview");
    b.Optional(overviewBoard, "overviewBoard");
    b.Optional(btnInfo, "btnInfo");
    b.Optional(btnInfoHide, "btnInfoHide");
    b.Required(infoPanel, "infoPanel");
    b.Optional(btnGameSpecbook, "btnGameSpecbook");

    const engine::Node& root = GetNode();
    // Each field passes its current value as the fallback, so a colour or time missing from the
    // template keeps its default.
    commonEmpty = TemplateValues::Color(root, "commonEmpty", commonEmpty);
    commonFill = TemplateValues::Color(root, "commonFill", commonFill);
    surplused = TemplateValues::Color(root, "surplused", surplused);
    commonVignitte = TemplateValues::Color(root, "commonVignitte", commonVignitte);
    lightningVignitte = TemplateValues::Color(root, "lightningVignitte", lightningVignitte);
    strikeTime = static_cast<float>(TemplateValues::Number(root, "strikeTime", strikeTime));
    if (strikeAnim) {
        if (auto controller = engine::LoadAnimatorController("cultivation_strike")) {
            strikeAnim->SetController(std::move(*controller));
        }
    }
}

void CultivationMainView::Wire(UIButton* button, void (CultivationMainView::*handler)()) {
    if (!button) {
        return;
    }
    // Clearing before adding keeps a single handler per button when Init runs more than once;
    // otherwise one tap would call the handler several times.
    button->ClearCallback();
    button->AddCallback(*this, handler);
}

void CultivationMainView::Init() {
    LocalizationSystem::TextLocalizationAdapter::AttachAll(GetNode());
    // Taken before Show starts the float, so it is the true resting place that PlayModelFloatAnim
    // returns to.
    mModelRest = model->LocalPosition();
    Wire(btnBack, &CultivationMainView::Close);
    Wire(btnUpgrade, &CultivationMainView::OnClickStartUpgrade);
    if (btnUCConfirm) {
        // The box goes first, so a second tap meets nothing.
        btnUCConfirm->ClearCallback();
        // The button holds only a weak reference: the callback neither keeps the view alive nor
        // reaches one that is gone. The other lambdas here follow the same pattern.
        auto weak = WeakAs<CultivationMainView>();
        btnUCConfirm->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->ToggleUpgradeConfirmPop(false);
                self->StartUpgradeWorkflow();
            }
        });
    }
    if (btnUCBack) {
        btnUCBack->ClearCallback();
        auto weak = WeakAs<CultivationMainView>();
        btnUCBack->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->ToggleUpgradeConfirmPop(false);
            }
        });
    }
    Wire(btnOverview, &CultivationMainView::OnClickOverview);
    if (overviewBoard) {
        overviewBoard->Init();
    }
    if (btnInfo) {
        btnInfo->ClearCallback();
        auto weak = WeakAs<CultivationMainView>();
        btnInfo->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->ToggleInfoPanel(true);
            }
        });
    }
    if (btnInfoHide) {
        btnInfoHide->ClearCallback();
        auto weak = WeakAs<CultivationMainView>();
        btnInfoHide->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->ToggleInfoPanel(false);
            }
        });
    }
    Wire(btnGameSpecbook, &CultivationMainView::OnClickOpenSpecbook);
    if (btnResetScoll) {
        btnResetScoll->ClearCallback();
        auto weak = WeakAs<CultivationMainView>();
        btnResetScoll->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->FocusCurrentStep(true);
            }
        });
    }
    Wire(btnFull, &CultivationMainView::OnClickExpFullTips);
    upgradeConfirmBox->SetActive(false);
    if (expGainPopTips) {
        expGainPopTips->SetActive(false);
    }
    if (upgradeBanner) {
        upgradeBanner->Hide();
    }
    if (stepScroller) {
        auto weak = WeakAs<CultivationMainView>();
        // The scroller calls this with a data index and a reused item; OnUpdateStepItem then fills
        // the item for that index.
        stepScroller->Init([weak](int index, engine::Node& item) {
            if (auto self = weak.lock()) {
                self->OnUpdateStepItem(index, item);
            }
        });
    }
    if (stepScroller && !mSettlesOnRelease) {
        // This handler is added without clearing earlier ones, so the flag lets it be attached
        // only once over repeated calls of Init.
        mSettlesOnRelease = true;
        // A released drag settles on the nearest step, so the strip rests with its steps whole.
        Listen(stepScroller->GetNode().GetOrAddComponent<engine::PointerTarget>().onEndDrag,
               [this](const engine::PointerEvent&) {
                   if (stepScroller) {
                       stepScroller->JumpToIndex(stepScroller->CentredIndex(), true,
                                                 kSettleSeconds);
                   }
               });
    }
    // Registered once and kept until OnDestroy, not until Close. A closed screen therefore still
    // receives the event, and OnDataChanged has to filter by visibility.
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnCultivationChange, this,
                                     &CultivationMainView::OnDataChanged);
        mListening = true;
    }
}

void CultivationMainView::OnDestroy() {
    // Undoes the registration made in Init, since the event manager was handed a plain pointer to
    // this view.
    if (mListening) {
        EventManager::StopListening(GameEvent::OnCultivationChange, this,
                                    &CultivationMainView::OnDataChanged);
        mListening = false;
    }
    KillAnimations();
    SubUIBase::OnDestroy();
}

void CultivationMainView::KillAnimations() {
    // The handles are reset after the kill so that no member goes on naming a dead sequence.
    mUpgradeWorkflowSeq.Kill();
    mUpgradeWorkflowSeq = {};
    mCircleAnimSeq.Kill();
    mCircleAnimSeq = {};
    mVignetteTween.Kill();
    if (model) {
        // The float of the model has no handle of its own, so it is stopped through its node.
        engine::KillTweens(*model);
    }
    mPopTipTween.Kill();
}

void CultivationMainView::Show() {
    GetNode().SetActive(true);
    // Each visit starts from a known state: no breakthrough running, popups closed and the
    // vignette back to its common colour, whatever the last visit left behind.
    mInUpgradeWorkflow = false;
    ToggleInfoPanel(false);
    upgradeConfirmBox->SetActive(false);
    if (vignitte.IsValid()) {
        vignitte.SetColor(commonVignitte);
    }
    if (strikeAnim) {
        strikeAnim->GetNode().SetActive(false);
    }
    // A banner whose hide routine died with an earlier close would stay up for good.
    if (upgradeBanner) {
        upgradeBanner->Hide();
    }
    if (expGainPopTips) {
        expGainPopTips->SetActive(false);  // a tip cut short by a close
    }
    PlayModelFloatAnim();
    LoopCircleAnim();
    for (CultivationBubble* bubble : bubbles) {
        // Starts the bubbles again after the StopAll in Close, each at a new random place with a
        // new fade-in.
        bubble->Init();
    }
    if (overviewBoard) {
        overviewBoard->Hide();
    }
    // Refresh comes before the focus because it gives the scroller its number of steps, which the
    // jump needs. The jump is not animated, so the screen opens on the current step.
    Refresh();
    FocusCurrentStep(false);
    if (auto* stage = BattleScene::Instance()) {
        // The view and sound requests are filed under a key made from this view. Close must
        // withdraw both with the same key, or the battle view and the music would stay under this
        // screen's control.
        stage->PushViewRequest(RequesterKey(this), false, false);
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PushControlRequest(RequesterKey(this), kMusic, kMusicTransition, kDuckVolume,
                                kDuckTransition);
    }
}

void CultivationMainView::Close() {
    if (auto* stage = BattleScene::Instance()) {
        stage->RemoveViewRequest(RequesterKey(this));
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->RemoveControlRequest(RequesterKey(this));
    }
    // A lightning cut short rolls nothing: the step and the experience stay as they were.
    mInUpgradeWorkflow = false;
    KillAnimations();
    for (CultivationBubble* bubble : bubbles) {
        bubble->StopAll();
    }
    GetNode().SetActive(false);
}

void CultivationMainView::Refresh() {
    UpdateStepsInfo();
    UpdateProgress();
    auto* manager = Runtime();
    // The lock marks a ladder end or rebirth gate only; missing experience dims the button below
    // but shows no lock.
    upgradeLock->SetActive(manager && manager->IsCurrentStepReachLimit());
    // Dimmed while the request would be refused; a tap still tells the player why.
    btnUpgrade->SetDimmed(!manager || manager->RequestUpgrade() != CVUpgradeStartRsp::Success);
}

void CultivationMainView::UpdateStepsInfo() {
    auto* manager = Runtime();
    const CultivationTable* table = manager ? manager->Table() : nullptr;
    if (!stepScroller) {
        return;
    }
    // Without a table the count is 0, which empties the list instead of leaving steps of an
    // earlier state.
    stepScroller->SetDataCount(table ? static_cast<int>(table->Steps().size()) : 0);
    stepScroller->Refresh();
    // The current step may have moved without the first visible index changing.
    for (engine::Node* item : stepScroller->ActiveItems()) {
        if (auto* label = item->GetComponent<CultivationStepLabel>();
            label && label->BindingData() && table) {
            label->Init(table->GetStep(label->BindingData()->id));
        }
    }
}

void CultivationMainView::OnUpdateStepItem(int dataIndex, engine::Node& item) {
    auto* manager = Runtime();
    const CultivationTable* table = manager ? manager->Table() : nullptr;
    // The index is checked against the present ladder because it is used for direct access further
    // down.
    if (!table || dataIndex < 0 || dataIndex >= static_cast<int>(table->Steps().size())) {
        return;
    }
    // A reused item already carries its label, so the component is added only the first time. A
    // label whose parts were not bound is left unfilled.
    auto& label = item.GetOrAddComponent<CultivationStepLabel>();
    if (label.Bound()) {
        label.Init(&table->Steps()[static_cast<std::size_t>(dataIndex)]);
    }
}

void CultivationMainView::FocusCurrentStep(bool animate) {
    auto* manager = Runtime();
    const CVStep* step = manager ? manager->GetCurrentStepData() : nullptr;
    if (!stepScroller || !step) {
        return;
    }
    const int index = manager->Table()->GetOrderedStepIndex(step->id);
    // A step that is not on the ladder has index -1, and the strip then stays where it is.
    if (index >= 0) {
        stepScroller->JumpToIndex(index, animate, kFocusSeconds);
    }
}

void CultivationMainView::UpdateProgress() {
    auto* manager = Runtime();
    const CVStep* step = manager ? manager->GetCurrentStepData() : nullptr;
    if (!step) {
        return;
    }
    const double held = manager->GetAccumulatedExp();
    const double need = step->expNeed;
    const double cap = manager->GetCurrentExpReserveLimit();
    if (btnFull) {
        // Shown only when the reserve is full and there is no step to climb to. A full reserve
        // with a breakthrough still open does not show it.
        btnFull->GetNode().SetActive(held >= cap && manager->IsCurrentStepReachLimit());
    }
    expSpeed->SetText(Localization::Get(
        "cv_each_learn", GameUtils::ColorByTag(base::FormatFixed(step->expPerGain, 0), "yellow")));
    expProgress->SetText(base::Format("{0:F0} / {1:F0}", held, need));
    if (!progressBar.IsValid()) {
        return;
    }
    // Holding 150 of 200 fills the bar to 0.75 and blends the colour by the same share. Holding
    // 260 of 200 keeps the bar at 1 in the surplus colour while the text reads 260 / 200. A need
    // of 0 with nothing held takes the full branch too.
    if (held < need) {
        const float fill = need > 0 ? static_cast<float>(held / need) : 0.f;
        progressBar.SetFillAmount(fill);
        progressBar.SetColor(
            base::Color::Lerp(commonEmpty, commonFill, std::clamp(fill, 0.f, 1.f)));
    } else {
        progressBar.SetFillAmount(1);
        progressBar.SetColor(surplused);
    }
}

void CultivationMainView::ShowExpGain(double amount) {
    auto* manager = Runtime();
    // At the limit a gain shows nothing here, neither a popped bubble nor a tip.
    if (!manager || manager->IsCurrentStepReachLimit()) {
        return;
    }
    // Only bubbles on display may be popped; hidden ones are already waiting for their respawn. If
    // none is left, the tip below still appears.
    std::vector<CultivationBubble*> active;
    for (CultivationBubble* bubble : bubbles) {
        if (bubble && bubble->IsActive() && bubble->GetNode().ActiveInHierarchy()) {
            active.push_back(bubble);
        }
    }
    if (!active.empty()) {
        // The drawn number indexes the list directly, so the range has to leave out its upper end:
        // three bubbles allow 0, 1 and 2.
        CultivationBubble* bubble = active[static_cast<std::size_t>(
            SceneRandom().Range(0, static_cast<int>(active.size())))];
        bubble->HideAndRespawn();
        if (fxBubbleBurstNode && fxBubbleBurst.IsValid()) {
            fxBubbleBurstNode->SetActive(true);
            // The bubble is hidden by now, but its node has not moved, so the burst appears where
            // it was popped.
            fxBubbleBurstNode->SetWorldPosition(bubble->GetNode().WorldPosition());
            // One particle system serves all the bubbles, so what remains of the previous burst is
            // cleared before it plays again.
            fxBubbleBurst.StopAndClear();
            fxBubbleBurst.Play();
        }
        PlaySound("sfx_bubble");
    }
    if (!expGainPopTips || !expGainPopCount) {
        return;
    }
    // A gain arriving within the second of the last tip reuses the same node. The old tween has to
    // die first, or it would go on moving and fading the tip that is set up here.
    mPopTipTween.Kill();
    expGainPopCount->SetText(base::Format("{0}+{1:F0}", Localization::Get("cv_exp"), amount));
    expGainPopTips->SetWorldPosition(expTipOrigin->WorldPosition());
    expGainPopTips->SetOpacity(1);
    expGainPopTips->SetActive(true);
    // Read after the tip is put on its origin, so each rise starts there and not at the height the
    // last one reached.
    const base::Vec2 from = expGainPopTips->LocalPosition();
    // A weak reference, so the completion callback does nothing if the node has gone in the
    // meantime.
    engine::NodeRef tip = expGainPopTips->Ref();
    mPopTipTween =
        GetScene()
            .Tweens()
            .CreateSequence()
            .Append(engine::MoveTo(*expGainPopTips, from + base::Vec2{0, kTipRise}, kTipSeconds)
                        .SetEase(engine::Ease::OutQuad))
            .Join(engine::FadeTo(*expGainPopTips, 0, kTipSeconds).SetEase(engine::Ease::InQuad))
            .OnComplete([tip] {
                if (auto node = tip.lock()) {
                    node->SetActive(false);
                }
            });
}

void CultivationMainView::ToggleUpgradeConfirmPop(bool show) {
    if (!upgradeConfirmBox) {
        return;
    }
    upgradeConfirmBox->SetActive(show);
    UIFunction::GrowIn(upgradeConfirmBox, kGrowSeconds, kGrowFrom, engine::Ease::OutCirc);
    auto* manager = Runtime();
    const CVStep* step = manager ? manager->GetCurrentStepData() : nullptr;
    const CVStep* next = manager ? manager->GetNextStep(step) : nullptr;
    // Closing needs no texts, and without a current or next step there is nothing to promise.
    if (!show || !step || !next) {
        return;
    }
    const CultivationTable& table = *manager->Table();
    ucNewLevel->SetText(table.GetFullName(next->id) + " " + table.GetStructuredStepName(next->id));
    ucNewPower->SetText(base::FormatFixed(next->power, 0));
    ucNewExpGain->SetText(base::FormatFixed(next->expPerGain, 0));
    // The odds come from the current step, the one being left, while level, power and gain above
    // come from the next. A passProb of 0.5 reads as 50%.
    ucProb->SetText(base::Format("{0} {1}%", Localization::Get("common_success_rate"),
                                 base::FormatFixed(static_cast<double>(step->passProb) * 100, 0)));
}

void CultivationMainView::OnClickStartUpgrade() {
    auto* manager = Runtime();
    // While the lightning plays, further taps are ignored, so the confirm box cannot open over a
    // running breakthrough.
    if (mInUpgradeWorkflow || !manager) {
        return;
    }
    // This request only checks. Success opens the confirm box, and the roll waits for the end of
    // StartUpgradeWorkflow.
    switch (manager->RequestUpgrade()) {
        case CVUpgradeStartRsp::Success:
            ToggleUpgradeConfirmPop(true);
            break;
        case CVUpgradeStartRsp::Failed:
            break;
        case CVUpgradeStartRsp::InsufficientExp:
            ShowTip(Localization::Get("cv_exp_not_enough"));
            break;
        case CVUpgradeStartRsp::ReachGameLimit:
            ShowLockDesc(false);
            break;
        case CVUpgradeStartRsp::ReachVersionLimit:
            ShowLockDesc(true);
            break;
        // Takes in Error and NeedSelection, neither of which has a message of its own.
        default:
            ShowTip(Localization::Get("cv_error"));
            break;
    }
}

void CultivationMainView::ShowLockDesc(bool isVersionLimit) {
    if (isVersionLimit) {
        ShowTip(Localization::Get("cv_version_max"));
        ShowTip(Localization::Get("cv_coming_soon"));
        return;
    }
    auto* manager = Runtime();
    const CVStep* step = manager ? manager->GetCurrentStepData() : nullptr;
    const CVStep* next = manager ? manager->GetNextStep(step) : nullptr;
    const auto* levels = LevelManager::Instance();
    // Without a level manager the rebirth count is taken as 1.
    const int ng = levels ? levels->NGCount() : 1;
    const CVStep* gated = nullptr;
    // The current step's own gate is named before the next one's. With a count of 2, a current
    // gate of 3 is reported even if the next step asks for 5; with a current gate of 2, the next
    // step is named instead.
    if (step && ng < step->unlockNG) {
        gated = step;
    } else if (next && ng < next->unlockNG) {
        gated = next;
    }
    // At the end of the ladder no gate is found and no tip is shown. Past this point the manager
    // is known to be there, since the gated step came from it.
    if (!gated || gated->unlockNG <= 0) {
        return;
    }
    ShowTip(
        Localization::Get("cv_upgrade_need_ng",
                          GameUtils::ColorByTag(manager->Table()->GetFullName(gated->id), "yellow"),
                          GameUtils::ColorByTag(std::to_string(gated->unlockNG), "red")));
}

void CultivationMainView::TweenVignette(base::Color to) {
    if (!vignitte.IsValid()) {
        return;
    }
    // The setter keeps its own copy of the sprite handle and so does not need the view.
    engine::Sprite sprite = vignitte;
    // The new fade starts from the colour on show, so stopping one halfway and turning back causes
    // no jump.
    mVignetteTween.Kill();
    mVignetteTween = GetScene().Tweens().Value<base::Color>(
        sprite.Color(), to, kVignetteSeconds,
        [sprite](const base::Color& color) mutable { sprite.SetColor(color); });
}

void CultivationMainView::StartUpgradeWorkflow() {
    if (mInUpgradeWorkflow) {
        return;
    }
    // Set before the sequence is built and cleared by its completion, by Close or by Show.
    mInUpgradeWorkflow = true;
    mUpgradeWorkflowSeq.Kill();
    PlaySound("sfx_lightning");
    const float strike = StrikeSeconds();
    auto weak = WeakAs<CultivationMainView>();
    auto sequence = GetScene().Tweens().CreateSequence();
    // First the strike starts and the vignette turns to the lightning colour; after the strike
    // time the animation is hidden and the vignette turns back. The roll follows only when all of
    // this is over.
    sequence.AppendCallback([weak] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (self->strikeAnim) {
            self->strikeAnim->GetNode().SetActive(true);
            self->strikeAnim->SetTrigger("strike");
        }
        self->TweenVignette(self->lightningVignitte);
    });
    sequence.AppendInterval(strike);
    sequence.AppendCallback([weak] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (self->strikeAnim) {
            self->strikeAnim->GetNode().SetActive(false);
        }
        self->TweenVignette(self->commonVignitte);
    });
    if (vignitte.IsValid()) {
        // The fade back runs as a tween of its own, so the sequence waits for its length;
        // otherwise the result would appear while the screen is still changing colour. With no
        // vignette there is nothing to wait for.
        sequence.AppendInterval(kVignetteSeconds);
    }
    sequence.OnComplete([weak] {
        auto self = weak.lock();
        // Close clears the flag, so a sequence that belongs to a closed screen cannot roll.
        if (!self || !self->mInUpgradeWorkflow) {
            return;
        }
        // Cleared before the roll, so handlers that run during ConfirmUpgrade already see the
        // workflow as finished.
        self->mInUpgradeWorkflow = false;
        auto* manager = self->Runtime();
        // Only an error is told here. Success and failure of the roll are shown by OnDataChanged
        // from the record of the change.
        if (!manager || manager->ConfirmUpgrade() == CVUpgradeStartRsp::Error) {
            ShowTip(Localization::Get("cv_error"));
        }
    });
    mUpgradeWorkflowSeq = sequence;
}

void CultivationMainView::RefreshBoard() {
    if (overviewBoard) {
        overviewBoard->RefreshMilestones();
        overviewBoard->UpdatePowerDisplay();
    }
}

void CultivationMainView::OnDataChanged(EventArg arg) {
    // A hidden screen skips all effects and updates; Show brings it up to date with its own
    // Refresh.
    if (!GetNode().ActiveInHierarchy()) {
        return;
    }
    const auto* change = arg.As<EvtArg_CultivationChange>();
    if (!change) {
        return;
    }
    // The parts of a record are tested one by one, so a single record may carry both a gain and
    // the outcome of an upgrade.
    if (change->gainExp > 0) {
        ShowExpGain(change->gainExp);
    }
    if (change->isUpgrade) {
        if (change->isUpgradeSuccess) {
            PlaySound("sfx_relic_craft");
            if (upgradeBanner) {
                upgradeBanner->Show(*change);
            }
            // Only a success moves the strip to a new step; a failure leaves the player's scroll
            // position alone.
            FocusCurrentStep(true);
        } else {
            PlaySound("sfx_lightning");
            if (upgradeBanner) {
                upgradeBanner->ShowFail(*change);
            }
        }
        RefreshBoard();
    } else if (change->isMilestoneUnlock) {
        // A milestone changes the overview board but has no sound or banner here. A plain gain of
        // experience does not touch the board at all.
        RefreshBoard();
    }
    // Runs for every record that gets this far, since experience, lock and button state can all
    // have changed.
    Refresh();
}

void CultivationMainView::ToggleInfoPanel(bool show) {
    infoPanel->SetActive(show);
}

void CultivationMainView::OnClickOverview() {
    if (overviewBoard) {
        // Switched on before it is filled, as its content may be out of date since it was last
        // open.
        overviewBoard->GetNode().SetActive(true);
        RefreshBoard();
    }
}

void CultivationMainView::OnClickOpenSpecbook() {
    if (auto* ui = UIManager::Instance()) {
        ui->Show(PanelID::UISpecBook, UISpecBook::ShowArgs(kHandbookCultivationTab));
    }
}

void CultivationMainView::OnClickExpFullTips() {
    ShowTip(GameUtils::ColorByTag(Localization::Get("cv_exp_full"), "yellow"));
}

void CultivationMainView::PlayModelFloatAnim() {
    engine::KillTweens(*model);
    // A float cut short by a close would otherwise start the next one higher up.
    model->SetLocalPosition(mModelRest);
    // The move is relative to the rest position set above: up by 15 in 2 s, then back down in the
    // next 2 s, over and over.
    engine::MoveTo(*model, {0, kFloatRise}, kFloatSeconds)
        .SetRelative()
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void CultivationMainView::LoopCircleAnim() {
    if (!bottomCircle.IsValid()) {
        return;
    }
    auto* manager = Runtime();
    const CultivationTable* table = manager ? manager->Table() : nullptr;
    // One sweep lasts one gain interval, so the circle keeps the pace of the experience gains. A
    // missing table or an interval of 0 or less falls back to 5 s, which keeps the tween from
    // getting no length.
    const double seconds =
        table && table->gainInterval > 0 ? table->gainInterval : kDefaultCircleSeconds;
    engine::Sprite circle = bottomCircle;
    circle.SetFill(engine::FillMethod::Radial360, engine::FillOrigin::Top, true);
    circle.SetFillAmount(0);
    // Showing the screen again replaces the old loop; two of them would write the same fill amount
    // against each other.
    mCircleAnimSeq.Kill();
    auto& tweens = GetScene().Tweens();
    const auto fill = [circle](const float& amount) mutable { circle.SetFillAmount(amount); };
    // One loop spans two intervals: at 5 s the circle fills from 0 to 5 and empties from 5 to 10.
    // The fill direction is flipped while the circle is full and flipped back while it is empty,
    // when the change cannot be seen, and the second flip readies it for the restart.
    mCircleAnimSeq =
        tweens.CreateSequence()
            .Append(tweens.Value<float>(0.f, 1.f, seconds, fill))
            .AppendCallback([circle]() mutable {
                circle.SetFill(engine::FillMethod::Radial360, engine::FillOrigin::Top, false);
            })
            .Append(tweens.Value<float>(1.f, 0.f, seconds, fill))
            .AppendCallback([circle]() mutable {
                circle.SetFill(engine::FillMethod::Radial360, engine::FillOrigin::Top, true);
            })
            .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace Tolvo
