/*
 * Runs one appraisal round, from drawing a treasure to selling it. Show activates the panel and
 * Initialize draws the result, prices it and resets the card; pointer events then move the scraper
 * while progress reports drive the bar and the running value. Once the card reports itself
 * revealed, OnScratchComplete locks it and plays a tween sequence that uncovers the result step by
 * step and finally enables the sale. BindingResult holds the unsold treasure and is emptied by a
 * sale, while mIsScratching and mIsDone decide whether scraping input counts.
 */
#include "game/economy/treasure/view/treasure_scratch_view.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/text_format.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/treasure/scratch/scratch_card_mask.h"
#include "game/economy/treasure/view/treasure_reveal_view.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_function.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

using LocalizationSystem::Localization;

namespace {

constexpr float kValuePunch = 0.75f;
constexpr double kValuePunchTime = 0.2;
constexpr engine::PunchOptions kPunch{.vibrato = 10, .elasticity = 1};
constexpr double kBoardOpen = 0.25;
constexpr float kLabelPunch = 0.4f;
constexpr double kLabelPunchTime = 0.3;
constexpr double kStepPause = 0.2;
constexpr double kTextFade = 0.2;
constexpr float kValueRootPunch = 0.2f;
constexpr double kValueRootPunchTime = 0.4;
// The new-find label starts at three times its size and shrinks to 1 over kNewFoundTime.
constexpr float kNewFoundScale = 3;
constexpr double kNewFoundTime = 0.3;
constexpr double kDoubleGrowTime = 0.5;

void PlaySfx(std::string_view name) {
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip(name, 1.f, false);
    }
}

void StopLoop() {
    if (auto* sfx = SFXManager::Instance()) {
        sfx->StopLoopingClip();
    }
}

void ShowNode(engine::Node* node, bool on) {
    if (node) {
        node->SetActive(on);
    }
}

// Null when there is no table manager, so callers test it and leave out names, colours and bonus
// text.
const TreasureTable* Table() {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_treasure : nullptr;
}

}  // namespace

// Widgets bound as Optional are null-checked wherever they are used, while the Required ones are
// used directly. Moving one from Required to Optional therefore means adding checks in the result
// steps.
void TreasureScratchView::Bind(engine::Binder& b) {
    b.Optional(costAmount, "costAmount");
    b.Optional(valueAmount, "valueAmount");
    b.Optional(progressText, "progressText");
    engine::Node* bar = nullptr;
    b.Optional(bar, "workProgress");
    // A missing bar becomes an empty sprite, which is why later uses ask IsValid instead of
    // testing a pointer.
    workProgress = bar ? engine::Sprite::Of(*bar) : engine::Sprite();
    b.Optional(revealItem, "revealItem");
    b.Optional(faceController, "faceController");
    b.Optional(scraper, "scraper");
    b.Optional(scraperOriginalPivot, "scraperOriginalPivot");
    b.Optional(scratchHint, "scratchHint");
    b.Required(resultRoot, "resultRoot");
    b.Required(mTypeLabelNode, "typeLabel");
    typeLabel = mTypeLabelNode ? engine::Sprite::Of(*mTypeLabelNode) : engine::Sprite();
    b.Required(typeName, "typeName");
    b.Required(resultBoard, "resultBoard");
    b.Required(treasureDesc, "treasureDesc");
    b.Required(gradeDesc, "gradeDesc");
    b.Required(finalValueRoot, "finalValueRoot");
    b.Required(finalValueAmount, "finalValueAmount");
    b.Required(newFoundLabel, "newFoundLabel");
    b.Optional(newBonus, "newBonus");
    b.Required(glow, "glow");
    b.Required(btnSell, "btnSell");
    b.Optional(btnDoubleSell, "btnDoubleSell");
    b.Optional(mGameRoot, "gameRoot");
}

void TreasureScratchView::OnBound() {
    Listen(btnSell->onClick, &TreasureScratchView::OnSell);
    if (btnDoubleSell) {
        Listen(btnDoubleSell->onClick, &TreasureScratchView::OnDoubleSell);
    }
    if (faceController) {
        Listen(faceController->RevealProgressChanged,
               &TreasureScratchView::OnRevealProgressChanged);
        Listen(faceController->OnPointerDownEvent, &TreasureScratchView::OnScratchPointerDown);
        Listen(faceController->OnDragEvent, &TreasureScratchView::OnScratchDrag);
        Listen(faceController->OnPointerUpEvent, &TreasureScratchView::OnScratchPointerUp);
    }
}

// Stops the result sequence, whose tweens and fade callbacks hold plain node pointers, before the
// view goes.
void TreasureScratchView::OnDestroy() {
    mResultWorkflow.Kill();
}

double TreasureScratchView::StartCost() const {
    const auto* treasures = TreasureManager::Instance();
    return treasures ? treasures->GetStartCost() : 0;
}

void TreasureScratchView::Show() {
    // The picture and the card bind once live, so the panel is switched on before it is
    // prepared; a failed draw hides it again.
    GetNode().SetActive(true);
    if (!Initialize()) {
        Hide();
    }
}

// Only switches the node off. The result and the sequence stay as they are until the next
// Initialize replaces the one and ResetResultWidgets kills the other.
void TreasureScratchView::Hide() {
    GetNode().SetActive(false);
}

bool TreasureScratchView::Initialize() {
    auto* treasures = TreasureManager::Instance();
    BindingResult = treasures ? treasures->DrawTreasureReveal() : std::nullopt;
    // Bound is tested before ResetResultWidgets runs, because that method dereferences required
    // widgets without checks. A failed draw also clears BindingResult, so the sell handlers have
    // nothing to act on.
    if (!BindingResult || !BindingResult->treasure || !Bound()) {
        BindingResult.reset();
        Hide();
        return false;
    }
    const TreasureConfig& treasure = *BindingResult->treasure;
    if (revealItem) {
        revealItem->Init(treasure.icon, BindingResult->grade);
    }
    // Read before pricing because GetFinalValue takes it as an argument. The price is fixed here
    // for the whole round, and both the running value and the net result derive from mFinalValue.
    mWasLocked = !treasures->IsUnlocked(treasure.id);
    mFinalValue = treasures->GetFinalValue(treasure.id, BindingResult->grade, mWasLocked);
    if (valueAmount) {
        valueAmount->SetText("0");
    }
    if (costAmount) {
        costAmount->SetText(base::FormatFixed(StartCost(), 0));
    }
    ResetResultWidgets();
    ShowNode(scratchHint, true);
    if (scraper) {
        scraper->SetActive(true);
        if (scraperOriginalPivot) {
            scraper->SetWorldPosition(scraperOriginalPivot->WorldPosition());
        }
    }
    StopLoop();
    if (workProgress.IsValid()) {
        workProgress.SetFillAmount(0);
    }
    if (progressText) {
        progressText->SetText("0%");
    }
    ToggleGameInteraction(true);
    if (faceController) {
        // OnScratchComplete switches the card off, so it has to be active again before Restore
        // prepares it for a new round.
        faceController->GetNode().SetActive(true);
        faceController->Restore();
    }
    // Set last: after a finished round the old flags still hold until here, so a progress report
    // raised during the reset would be ignored.
    mIsScratching = true;
    mIsDone = false;
    mLastUpdateTime = 0;
    return true;
}

void TreasureScratchView::ToggleGameInteraction(bool active) {
    if (faceController) {
        faceController->GetNode().SetInteractable(active);
    }
}

// Used both before a round and just before the result plays. It changes visibility and input but
// no texts, so OnScratchComplete can fill the labels first and call this afterwards.
void TreasureScratchView::ResetResultWidgets() {
    resultRoot->SetInteractable(false);
    resultRoot->GetNode().SetActive(false);
    for (engine::Node* node :
         {glow, mTypeLabelNode, resultBoard, &treasureDesc->GetNode(), &gradeDesc->GetNode(),
          finalValueRoot, newFoundLabel, &btnSell->GetNode(),
          btnDoubleSell ? &btnDoubleSell->GetNode() : nullptr}) {
        ShowNode(node, false);
    }
    // A sequence still running from the previous result would switch these widgets back on.
    mResultWorkflow.Kill();
    mResultWorkflow = {};
}

void TreasureScratchView::OnScratchPointerDown(const engine::PointerEvent& event) {
    if (!mIsScratching || mIsDone) {
        return;
    }
    UpdateScraperPosition(event.position);
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayLoopingClip("sfx_polish", 1.f);
    }
}

void TreasureScratchView::OnScratchDrag(const engine::PointerEvent& event) {
    if (mIsScratching && !mIsDone) {
        UpdateScraperPosition(event.position);
    }
}

// Has no state check, so the polishing loop also stops when the finger lifts after the card is
// done.
void TreasureScratchView::OnScratchPointerUp(const engine::PointerEvent& /*event*/) {
    StopLoop();
}

// The pointer's screen position is used directly as a world position, with no conversion.
void TreasureScratchView::UpdateScraperPosition(base::Vec2 screenPosition) {
    if (scraper && scraper->Parent()) {
        scraper->SetWorldPosition(screenPosition);
    }
}

void TreasureScratchView::OnRevealProgressChanged(float progress, bool isRevealed) {
    if (!mIsScratching || mIsDone || !faceController) {
        return;
    }
    const float threshold = faceController->RevealedAt();
    // The bar is scaled to the reveal threshold, not to the whole card: with a threshold of 0.6,
    // progress 0.3 fills it to 50%. A threshold of zero or less counts as full and avoids the
    // division.
    const float bar = threshold > 0 ? std::clamp(progress / threshold, 0.f, 1.f) : 1.f;
    if (workProgress.IsValid()) {
        workProgress.SetFillAmount(bar);
    }
    if (progressText) {
        progressText->SetText(base::Format("{0}%", base::FormatFixed(bar * 100, 0)));
    }
    const double now = GetScene().Time();
    // Limits only the value text, whose punch would otherwise restart on every report; the bar and
    // the percentage follow each one. The value uses raw progress, so 0.3 of a 200 treasure shows
    // 60.
    if (now - mLastUpdateTime >= valueUpdateCD) {
        mLastUpdateTime = now;
        UpdateValueDisplay(progress);
    }
    if (isRevealed) {
        OnScratchComplete();
    }
}

void TreasureScratchView::UpdateValueDisplay(float progress) {
    if (!valueAmount) {
        return;
    }
    engine::Node& text = valueAmount->GetNode();
    // Killing a punch midway leaves the text at an odd scale, so the scale is reset before the
    // next punch; otherwise quick updates would add up.
    engine::KillTweens(text);
    text.SetLocalScale(1.f);
    engine::PunchScale(text, {kValuePunch, kValuePunch}, kValuePunchTime, kPunch);
    valueAmount->SetText(base::FormatFixed(mFinalValue * static_cast<double>(progress), 0));
}

void TreasureScratchView::OnScratchComplete() {
    const auto* treasures = TreasureManager::Instance();
    if (!BindingResult || !BindingResult->treasure || !treasures) {
        return;
    }
    const TreasureConfig& treasure = *BindingResult->treasure;
    const float grade = BindingResult->grade;
    base::LogInfo("[ScratchGame] complete! grade:{}, treasure:{}, finalValue:{}", grade,
                  treasure.name, mFinalValue);
    // The flags change before anything else is touched, so further progress or drag events return
    // early and the result is not started twice.
    mIsScratching = false;
    mIsDone = true;
    ShowNode(scraper, false);
    // The hint only explains the scraping; the open piece and its board take its place.
    ShowNode(scratchHint, false);
    ToggleGameInteraction(false);
    // Switching the card off here, inside its own drag, is safe: it frees nothing it still uses.
    if (faceController) {
        faceController->GetNode().SetActive(false);
    }
    StopLoop();
    if (workProgress.IsValid()) {
        workProgress.SetFillAmount(1);
    }
    if (progressText) {
        progressText->SetText("100%");
    }
    // Called directly to get past the cooldown, so the full value shows even if the last update
    // was a moment ago. The punch it starts is then killed and the scale reset, leaving the number
    // at rest.
    UpdateValueDisplay(1);
    if (valueAmount) {
        engine::KillTweens(valueAmount->GetNode());
        valueAmount->GetNode().SetLocalScale(1.f);
    }
    if (revealItem) {
        revealItem->OnReveal();
    }
    // Profit over the appraisal cost: a value of 120 at cost 100 shows 20 in green, 80 shows -20
    // in red. Breaking even counts as red and, further down, brings no double-sale button.
    const double net = mFinalValue - StartCost();
    finalValueAmount->SetText(
        GameUtils::ColorByTag(base::FormatFixed(net, 0), net > 0 ? "green" : "red"));
    PlaySfx(treasure.tag == TreasureTag::HighValue ? "sfx_guqin" : "sfx_craft_fail");
    const TreasureTable* table = Table();
    if (table) {
        typeName->SetText(table->GetMatName(treasure.category));
        typeLabel.SetColor(table->GetQualityColor(treasure.quality));
    }
    treasureDesc->SetText(treasure.GetDesc());
    gradeDesc->SetText(Localization::Get("treasure_name_quality",
                                         table ? table->GetGradeName(grade) : std::string(),
                                         base::FormatFixed(grade * 100, 0)));
    // Hides every result widget and blocks input on the root, so that once the root is active the
    // sequence can bring the parts in one by one.
    ResetResultWidgets();
    resultRoot->GetNode().SetActive(true);

    const bool firstFind = !treasures->IsUnlocked(treasure.id);
    const float bonus = table ? table->newFoundBonus : 0;
    auto weak = WeakAs<TreasureScratchView>();
    // Wraps a step that captures nothing into a callback holding the view weakly, so a step that
    // fires after the view is gone does nothing.
    const auto call = [weak](void (*step)(TreasureScratchView&)) {
        return [weak, step] {
            if (auto self = weak.lock()) {
                step(*self);
            }
        };
    };
    engine::Node* typeNode = mTypeLabelNode;
    auto& tweens = GetScene().Tweens();
    auto sequence = tweens.CreateSequence();
    sequence.AppendCallback([weak, typeNode] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->resultBoard->SetActive(true);
        // Flattened to zero height, so the tween that follows opens the board vertically.
        self->resultBoard->SetLocalScale({1, 0});
        if (typeNode) {
            typeNode->SetActive(true);
            typeNode->SetLocalScale(1.f);
        }
        self->glow->SetActive(true);
    });
    sequence.Append(
        engine::ScaleTo(*resultBoard, {1, 1}, kBoardOpen).SetEase(engine::Ease::OutBack));
    if (typeNode) {
        sequence.Join(
            engine::PunchScale(*typeNode, {kLabelPunch, kLabelPunch}, kLabelPunchTime, kPunch));
    }
    // Adds a pause, then a callback that activates the label at opacity 0, then the fade to 1.
    // Without the zero the text would appear at once. Each label takes 0.4 seconds, and the
    // description comes before the grade.
    const auto fadeStep = [&](engine::Label* text) {
        sequence.AppendInterval(kStepPause);
        engine::Node* node = &text->GetNode();
        sequence.AppendCallback([node] {
            node->SetActive(true);
            node->SetOpacity(0);
            PlaySfx("sfx_sword_swing");
        });
        sequence.Append(engine::FadeTo(*node, 1, kTextFade));
    };
    fadeStep(treasureDesc);
    fadeStep(gradeDesc);
    sequence.AppendInterval(kStepPause);
    sequence.AppendCallback(call([](TreasureScratchView& self) {
        self.finalValueRoot->SetActive(true);
        self.finalValueRoot->SetLocalScale(1.f);
        PlaySfx("sfx_sword_swing");
    }));
    sequence.Append(engine::PunchScale(*finalValueRoot, {kValueRootPunch, kValueRootPunch},
                                       kValueRootPunchTime, kPunch));
    // Decided while the sequence is built: a treasure already unlocked gets no label step and goes
    // from its value straight to the buttons.
    if (firstFind) {
        sequence.AppendInterval(kStepPause);
        sequence.AppendCallback([weak, bonus, table] {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            self->newFoundLabel->SetActive(true);
            self->newFoundLabel->SetLocalScale(kNewFoundScale);
            if (self->newBonus && table) {
                // The bonus is a fraction shown as a percentage, so 0.5 reads as 50.
                self->newBonus->SetText(
                    Localization::Get("treasure_price_bonus",
                                      base::FormatFixed(static_cast<double>(bonus) * 100, 0)));
            }
            PlaySfx("sfx_fist_critical");
        });
        sequence.Append(
            engine::ScaleTo(*newFoundLabel, 1.f, kNewFoundTime).SetEase(engine::Ease::OutBack));
    }
    sequence.AppendInterval(kStepPause);
    sequence.AppendCallback([weak, net] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->btnSell->GetNode().SetActive(true);
        if (net > 0 && self->btnDoubleSell) {
            self->btnDoubleSell->GetNode().SetActive(true);
            UIFunction::GrowIn(&self->btnDoubleSell->GetNode(), kDoubleGrowTime, 0,
                               engine::Ease::OutQuad);
        }
    });
    // Both sell handlers require the root to be interactable, so a press before the whole sequence
    // has played is ignored.
    sequence.OnComplete(
        call([](TreasureScratchView& self) { self.resultRoot->SetInteractable(true); }));
    mResultWorkflow = sequence;
}

void TreasureScratchView::PlaySold(bool paid) {
    if (paid) {
        PlaySfx("sfx_coin_collect");
    }
    PlaySfx("sfx_warn");
}

void TreasureScratchView::OnSell() {
    auto* treasures = TreasureManager::Instance();
    if (!BindingResult || !treasures || !resultRoot->Interactable()) {
        return;
    }
    // Forgotten before paying, so no second press or late answer can sell it again.
    const TreasureRevealResult result = *BindingResult;
    BindingResult.reset();
    PlaySold(treasures->CollectTreasureValue(&result, 1));
    Hide();
}

// The result stays in place while the ad runs, so the treasure can still be sold normally if no
// reward arrives. It is taken only in the reward callback, with multiplier 2.
void TreasureScratchView::OnDoubleSell() {
    if (!BindingResult || !resultRoot->Interactable()) {
        return;
    }
    auto weak = WeakAs<TreasureScratchView>();
    PlatformSDK::PlayRewardAd(
        RewardSenario::TreasureDouble,
        [weak] {
            auto self = weak.lock();
            auto* treasures = TreasureManager::Instance();
            // Checked again because the view may have been destroyed or the treasure sold during
            // the ad. A repeated reward call also stops here, since the first one emptied
            // BindingResult.
            if (!self || !self->BindingResult || !treasures) {
                return;
            }
            const TreasureRevealResult result = *self->BindingResult;
            self->BindingResult.reset();
            self->PlaySold(treasures->CollectTreasureValue(&result, 2));
            self->Hide();
        },
        {}, -1);
}

}  // namespace Tolvo
