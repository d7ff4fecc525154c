/*
 * Shows the current quest on a pop-up page and acts on it through one button. Show reads the quest
 * from QuestManager, fills either the reward lines or the unlocked feature, and wires the button
 * to claim or to go to the target. The stage cover taken in Show is given back in Close, which the
 * button's paths also use.
 */
#include "game/progression/quest/view/quest_detail_view.h"

#include "engine/ui/label.h"
#include "game/combat/view/stage_cover.h"
#include "game/progression/quest/quest_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/resource_entry_view.h"

namespace Tolvo {

namespace {
constexpr float kDuckTransition = 0.5f;
}  // namespace

void QuestDetailView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(questDesc, "questDesc");
    b.Required(completeLabel, "completeLabel");
    b.Required(rewardResourceRoot, "rewardResourceRoot");
    b.Required(rewardsRoot, "rewardsRoot");
    engine::Template row;
    b.Required(row, "rewardTemplate");
    rewardPool.SetTemplate(row);
    rewardPool.SetRoot(rewardsRoot);
    b.Required(btnConfirm, "btnConfirm");
    b.Required(functionUnlockRoot, "functionUnlockRoot");
    engine::Node* icon = nullptr;
    b.Required(icon, "functionIcon");
    functionIcon = icon ? engine::Sprite::Of(*icon) : engine::Sprite();
    b.Required(functionDesc, "functionDesc");
}

void QuestDetailView::Show() {
    auto* quests = QuestManager::Instance();
    const QuestConfig* quest = quests ? quests->CurrentQuest() : nullptr;
    // With no quest left to show, the page closes instead of opening empty.
    if (!quest || quests->IsAllQuestsCompleted()) {
        Close();
        return;
    }
    // Active first, so the reward lines made below are bound as they are made.
    GetNode().SetActive(true);
    questDesc->SetText(quests->QuestExplainDesc());
    completeLabel->SetActive(quests->IsQuestClaimable);
    // Lines from an earlier Show go back to the pool first, or they would stay beside the new
    // ones.
    rewardPool.ReleaseAll();
    // An unlock hides the reward list, though a claim still grants any rewards in the row.
    if (quest->functionUnlock.enable) {
        rewardResourceRoot->SetActive(false);
        functionUnlockRoot->SetActive(true);
        functionIcon.SetSource(quest->functionUnlock.icon);
        functionDesc->SetText(quest->functionUnlock.GetDesc());
    } else {
        rewardResourceRoot->SetActive(true);
        functionUnlockRoot->SetActive(false);
        for (const auto& entry : quest->rewards) {
            engine::Node* node = rewardPool.Get();
            if (!node) {
                break;
            }
            node->GetOrAddComponent<ResourceEntryView>().SetUp(
                entry, ResourceEntryView::HandleCountType::Number);
        }
    }
    // Show can run many times on the same page; without this, older callbacks would remain on the
    // button.
    btnConfirm->ClearCallback();
    auto weak = WeakAs<QuestDetailView>();
    const bool claimable = quests->IsQuestClaimable;
    btnConfirm->SetText(Localization::Get(claimable ? "common_complete" : "common_goto"));
    // The choice is fixed when the page is shown, so label and action agree even if the quest is
    // met while it is open. The weak reference keeps the callback from holding the page alive.
    mConfirm = btnConfirm->AddCallback([weak, claimable] {
        if (auto self = weak.lock()) {
            if (claimable) {
                self->ClaimQuest();
            } else {
                self->GotoTarget();
            }
        }
    });
    CoverStage(RequesterKey(this), kDuckTransition);
    UIPopPage::Show();
}

void QuestDetailView::Close() {
    UncoverStage(RequesterKey(this));
    UIPopPage::Close();
}

// Only a successful claim closes the page; after a refusal it stays open for another try.
void QuestDetailView::ClaimQuest() {
    auto* quests = QuestManager::Instance();
    const QuestClaimRsp rsp = quests ? quests->ClaimQuest() : QuestClaimRsp::Failed;
    switch (rsp) {
        case QuestClaimRsp::Success:
            Close();
            break;
        case QuestClaimRsp::Failed:
            if (auto* ui = UIManager::Instance(); ui && ui->Overlay()) {
                ui->Overlay()->ShowPopupTips(Localization::Get("common_reward_get_fail"), -1);
            }
            break;
        case QuestClaimRsp::RewardNotGranted:
            // The grant check has shown its own tip.
            break;
    }
}

void QuestDetailView::GotoTarget() {
    Close();
    if (auto* quests = QuestManager::Instance()) {
        quests->GotoTarget();
    }
}

}  // namespace Tolvo
