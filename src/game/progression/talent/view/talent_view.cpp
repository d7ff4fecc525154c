/*
 * Fills a row of card slots from the talent manager and turns taps into choosing, redrawing and
 * confirming a talent. Both ways of opening pass through ShowInternal, which records the mode
 * before Refresh and the button set-up read it. Refresh rebuilds the page from the manager and
 * drops the selection, so a card must be selected after it, not before. Confirming applies the
 * selected entry's id through the manager, closes the page and passes control to the next pop-up.
 */
#include "game/progression/talent/view/talent_view.h"

#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/progression/talent/talent_manager.h"
#include "game/progression/talent/view/talent_entry_view.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/widgets/ui_attention_effects.h"

namespace Tolvo {

namespace {

using LocalizationSystem::Localization;

TalentManager* Talents() {
    return TalentManager::Instance();
}

}  // namespace

void TalentView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(btnRoll, "btnRoll");
    b.Required(btnConfirm, "btnConfirm");
    b.Required(detailRoot, "detailRoot");
    b.Required(effectDesc, "effectDesc");
    b.Required(storyDesc, "storyDesc");
    b.Required(emptyLabel, "emptyLabel");
    engine::Node* slots = nullptr;
    b.Required(slots, "candidates");
    // Emptied first so that binding twice does not list the same slots twice.
    candidates.clear();
    if (slots) {
        // Child order decides which slot shows which entry: child i is paired with pending entry i
        // in Refresh.
        for (const auto& child : slots->Children()) {
            candidates.push_back(&child->GetOrAddComponent<TalentEntryView>());
        }
    }
    if (btnRoll) {
        mRollBreathe = &btnRoll->GetNode().GetOrAddComponent<UIBreathe>();
        mRollBreathe->target = &btnRoll->GetNode();
    }
}

void TalentView::OnStart() {
    UIPopPage::OnStart();
    const auto replace = [this](UIButton* button, void (TalentView::*handler)()) {
        if (!button) {
            return;
        }
        // Clearing before adding leaves one handler on the button, so one tap runs it once.
        button->ClearCallback();
        button->AddCallback(*this, handler);
    };
    replace(btnRoll, &TalentView::OnClickRoll);
    replace(btnConfirm, &TalentView::OnClickConfirm);
}

void TalentView::Init() {
    UIPopPage::Init();
}

void TalentView::Show() {
    ShowInternal(OpenMode::Select);
}

void TalentView::ShowCurrentTalent() {
    ShowInternal(OpenMode::CurrentOnly);
}

void TalentView::ShowInternal(OpenMode mode) {
    mOpenMode = mode;
    auto* talents = Talents();
    // Select mode opens only with a choice waiting. CurrentOnly opens even when no talent is held,
    // and then shows the empty label.
    if (!talents || (mode == OpenMode::Select && !talents->HasPendingSelection())) {
        return;
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_heavy_bell", 1.f);
    }
    // Only the close button dismisses the pop-up.
    if (btnTouch) {
        btnTouch->onClick.DisconnectAll();
        btnTouch->GetNode().SetActive(false);
    }
    if (btnX) {
        btnX->GetNode().SetActive(true);
        // The page can be shown many times; without this each showing would add another close
        // handler.
        btnX->onClick.DisconnectAll();
        // The handler holds a weak reference, so it neither keeps the view alive nor calls into
        // one that is gone.
        auto weak = WeakAs<TalentView>();
        btnX->onClick.Connect([weak] {
            if (auto self = weak.lock()) {
                self->Close();
            }
        });
    }
    UIPopPage::Show();
    // Must come before Refresh, which reads the pending candidates but never draws them.
    if (mode == OpenMode::Select) {
        talents->TryEnsureInitialRoll();
    }
    Refresh();
    // Refresh has just cleared the selection. CurrentOnly needs no call here because
    // RefreshCurrentTalentMode selects its own card.
    if (mode == OpenMode::Select) {
        TrySelectFirstCandidate();
    }
    if (auto* stage = BattleScene::Instance()) {
        // Close removes this request by the same key, so the key must stay tied to this view.
        stage->PushViewRequest(RequesterKey(this), true, false);
    }
}

void TalentView::Close() {
    if (auto* stage = BattleScene::Instance()) {
        stage->RemoveViewRequest(RequesterKey(this));
    }
    UIPopPage::Close();
}

// Safe starting state first: nothing selected, details hidden, empty label shown. Selecting a card
// that has an entry reverses the last two.
void TalentView::Refresh() {
    mSelected = nullptr;
    ConfigureActionButtons();
    detailRoot->SetActive(false);
    emptyLabel->SetActive(true);
    // RefreshCurrentTalentMode takes the front slot without a test and relies on this return.
    if (candidates.empty()) {
        return;
    }
    if (mOpenMode == OpenMode::CurrentOnly) {
        RefreshCurrentTalentMode();
        return;
    }
    const auto* talents = Talents();
    // Without a manager the span is empty, so the loop binds no slot.
    const auto pending = talents ? talents->PendingCandidates() : std::span<const TalentEntry>();
    auto weak = WeakAs<TalentView>();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        TalentEntryView* card = candidates[i];
        card->GetNode().SetActive(true);
        if (card->btnClick) {
            card->btnClick->ClearCallback();
        }
        // With three slots and two pending entries, slots 0 and 1 are bound and slot 2 is hidden.
        // Entries beyond the last slot are not shown.
        if (i < pending.size()) {
            card->Init(&pending[i]);
            if (card->btnClick) {
                card->btnClick->AddCallback([weak, card] {
                    if (auto self = weak.lock()) {
                        self->OnSelectCandidate(card);
                    }
                });
            }
        } else {
            card->SetAsHiding();
        }
    }
}

void TalentView::ConfigureActionButtons() {
    const bool select = mOpenMode == OpenMode::Select;
    btnRoll->GetNode().SetActive(select);
    btnConfirm->GetNode().SetActive(select);
    if (!select) {
        // The effect is stopped as well, since its button is hidden in this mode.
        if (mRollBreathe) {
            mRollBreathe->SetEnabled(false);
        }
        return;
    }
    const auto* talents = Talents();
    const int used = talents ? talents->RollCountUsed() : 0;
    // Clamped so the label cannot show a negative number: if the maximum were 3 and 5 were used,
    // it would show 0.
    const int left = std::max(0, TalentManager::MAX_ROLL_COUNT - used);
    btnRoll->SetText(Localization::Get("talent_random", left, TalentManager::MAX_ROLL_COUNT));
    if (mRollBreathe) {
        mRollBreathe->SetEnabled(left > 0);
    }
    // Dimmed once the redraw would be refused; a tap still says the chances are spent.
    btnRoll->SetDimmed(!talents || !talents->CanRollPendingCandidates());
}

void TalentView::RefreshCurrentTalentMode() {
    // Hides every slot first; with no held talent they all stay hidden.
    for (TalentEntryView* card : candidates) {
        card->GetNode().SetActive(false);
    }
    const auto* talents = Talents();
    const TalentEntry* current = talents ? talents->CurrentTalent() : nullptr;
    if (!current) {
        return;
    }
    TalentEntryView* card = candidates.front();
    card->GetNode().SetActive(true);
    // Drops the tap handler an earlier Select showing may have left on this slot.
    if (card->btnClick) {
        card->btnClick->ClearCallback();
    }
    card->Init(current);
    OnSelectCandidate(card);
}

// Moves the highlight to one card and shows its texts. A null card, or one without an entry,
// brings back the empty label and blanks both texts.
void TalentView::OnSelectCandidate(TalentEntryView* card) {
    mSelected = card;
    for (TalentEntryView* slot : candidates) {
        slot->SetSelected(slot == card);
    }
    const TalentEntry* entry = card ? card->BindingData() : nullptr;
    detailRoot->SetActive(entry != nullptr);
    emptyLabel->SetActive(entry == nullptr);
    effectDesc->SetPlainText(entry ? entry->GetDesc() : std::string());
    storyDesc->SetPlainText(entry ? entry->GetStory() : std::string());
}

// Takes the first visible slot that has an entry; if there is none, the state left by Refresh
// stands.
void TalentView::TrySelectFirstCandidate() {
    for (TalentEntryView* card : candidates) {
        if (card->GetNode().ActiveSelf() && card->BindingData()) {
            OnSelectCandidate(card);
            return;
        }
    }
}

void TalentView::OnClickRoll() {
    auto* talents = Talents();
    if (mOpenMode != OpenMode::Select || !talents) {
        return;
    }
    // A successful draw changes the candidates, so the cards are bound again and the first one is
    // selected anew.
    if (talents->TryRollPendingCandidates()) {
        Refresh();
        TrySelectFirstCandidate();
        return;
    }
    ShowTip(GameUtils::ColorByTag(Localization::Get("talent_chances_lost"), "yellow"));
}

void TalentView::OnClickConfirm() {
    if (mOpenMode != OpenMode::Select) {
        return;
    }
    auto* talents = Talents();
    // A selected card without an entry counts as no choice: the tip appears and the page stays
    // open.
    const TalentEntry* chosen = mSelected ? mSelected->BindingData() : nullptr;
    if (!chosen || !talents) {
        ShowTip(Localization::Get("talent_not_choose"));
        return;
    }
    // Copied so that the rarity and name read below do not depend on what TrySelectTalent does to
    // the manager's data.
    const TalentEntry entry = *chosen;
    if (talents->TrySelectTalent(entry.id) == SelectTalentRsp::Success) {
        if (auto* sfx = SFXManager::Instance()) {
            sfx->PlayClip("sfx_relic_craft", 1.f);
        }
        const TalentTable* table = talents->Table();
        const TalentRarityMeta* meta = table ? table->GetRarityMeta(entry.rarity) : nullptr;
        const Game* game = Game::Instance();
        // The name is drawn in white when the table, the rarity's row or the game object is
        // missing.
        const base::Color color =
            meta && game ? game->GetColor(meta->colorId) : base::Color{1, 1, 1, 1};
        ShowTip(
            Localization::Get("talent_current_name", GameUtils::Colorize(entry.GetName(), color)));
    } else {
        ShowTip(Localization::Get("talent_fail_choose"));
    }
    // Reached after success and after refusal alike, so a refused choice closes the page too.
    Close();
    if (auto* ui = UIManager::Instance()) {
        if (UIGame* game = ui->GameUI()) {
            game->ShowNextPopup();
        }
    }
}

// Without a UI manager or overlay the tip is dropped silently.
void TalentView::ShowTip(const std::string& text) const {
    auto* ui = UIManager::Instance();
    if (auto* overlay = ui ? ui->Overlay() : nullptr) {
        overlay->ShowPopupTips(text, -1);
    }
}

}  // namespace Tolvo
