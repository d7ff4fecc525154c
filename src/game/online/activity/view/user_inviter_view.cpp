/*
 * Shows one invitation stage at a time and lets the player share, refresh, page through the stages
 * and claim. The display is computed from the activity manager's reward table, invite count and
 * claim stage; RefreshDisplay draws a given stage, and ResetToCurrentStage picks the one to claim
 * next. Show draws what is already known and then asks for new data behind the block mask.
 * OnInviterChange events redraw the page while it is active. The stage covered in Show is
 * uncovered in Close under the same key.
 */
#include "game/online/activity/view/user_inviter_view.h"

#include <algorithm>

#include "base/log.h"
#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/view/stage_cover.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/online/activity/activity_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/resource_entry_view.h"

namespace Tolvo {

using LocalizationSystem::Localization;

namespace {

constexpr float kDuckTransition = 0.5f;

// Accepts null because the two stage arrows are optional in the layout.
void SetShown(UIButton* button, bool on) {
    if (button) {
        button->GetNode().SetActive(on);
    }
}

}  // namespace

void UserInviterView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(progressFill, "progressFill");
    b.Required(progressCount, "progressCount");
    b.Required(ruleDesc, "ruleDesc");
    b.Required(reward, "reward");
    b.Optional(btnStagePrev, "btnStagePrev");
    b.Optional(btnStageNext, "btnStageNext");
    b.Required(stageName, "stageName");
    b.Required(blockMask, "blockMask");
    b.Required(btnRefresh, "btnRefresh");
    b.Required(btnShare, "btnShare");
    b.Required(btnGet, "btnGet");
    b.Required(getNote, "getNote");
    b.Required(preTips, "preTips");
}

void UserInviterView::OnStart() {
    UIPopPage::OnStart();
    // Skips buttons the layout does not have, so the optional arrows can go through the same path
    // as the required ones.
    const auto bind = [this](UIButton* button, void (UserInviterView::*handler)()) {
        if (button) {
            Listen(button->onClick, handler);
        }
    };
    bind(btnShare, &UserInviterView::OnBtnShareClick);
    bind(btnRefresh, &UserInviterView::OnBtnRefreshClick);
    bind(btnGet, &UserInviterView::OnBtnGetClick);
    bind(btnStagePrev, &UserInviterView::OnBtnStagePrevClick);
    bind(btnStageNext, &UserInviterView::OnBtnStageNextClick);
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnInviterChange, this,
                                     &UserInviterView::OnInviterChanged);
        mListening = true;
    }
}

void UserInviterView::OnDestroy() {
    if (mListening) {
        EventManager::StopListening(GameEvent::OnInviterChange, this,
                                    &UserInviterView::OnInviterChanged);
        mListening = false;
    }
    UIPopPage::OnDestroy();
}

void UserInviterView::Init() {
    UIPopPage::Init();
    GetNode().SetActive(false);
}

// Returns 0 when the manager or its table is missing. RefreshDisplay relies on this: a count above
// 0 means that both can be dereferenced.
int UserInviterView::StageCount() const {
    const auto* activities = ActivityManager::Instance();
    const ActivityTable* table = activities ? activities->Table() : nullptr;
    return table ? static_cast<int>(table->inviterRewards.size()) : 0;
}

void UserInviterView::ShowTip(const char* key) {
    if (auto* manager = UIManager::Instance(); manager && manager->Overlay()) {
        manager->Overlay()->ShowPopupTips(Localization::Get(key), -1);
    }
}

void UserInviterView::Show() {
    UIPopPage::Show();
    CoverStage(RequesterKey(this), kDuckTransition);
    ResetToCurrentStage();
    // The mask has to go up after ResetToCurrentStage, because RefreshDisplay takes it down.
    blockMask->SetActive(true);
    if (auto* activities = ActivityManager::Instance()) {
        // The reply may arrive after the page is gone, so the callback holds a weak reference and
        // does nothing if it can no longer be locked.
        auto weak = WeakAs<UserInviterView>();
        activities->RefreshInviterData([weak](bool) {
            if (auto self = weak.lock()) {
                self->blockMask->SetActive(false);
            }
        });
    }
}

void UserInviterView::ResetToCurrentStage() {
    const int count = StageCount();
    if (count == 0) {
        UpdateStageArrowVisibility(0, 0);
        stageName->SetText("");
        return;
    }
    const auto* activities = ActivityManager::Instance();
    const int stage = activities ? activities->GetInviterClaimStage() : 0;
    // Once every stage is claimed the claim stage can lie past the table. With 5 stages and claim
    // stage 5 the clamp gives index 4, so the last stage stays on view.
    RefreshDisplay(std::clamp(stage, 0, count - 1));
}

// Both arrows stay visible at the first and last stage, where a click shows a tip instead of
// turning the page; they are hidden when there are no stages.
void UserInviterView::UpdateStageArrowVisibility(int /*index*/, int totalCount) {
    SetShown(btnStagePrev, totalCount > 0);
    SetShown(btnStageNext, totalCount > 0);
}

void UserInviterView::RefreshDisplay(int index) {
    blockMask->SetActive(false);
    const int count = StageCount();
    if (count == 0) {
        UpdateStageArrowVisibility(0, 0);
        return;
    }
    // Clamping before the index is stored keeps mCurrentStageIndex valid for the table access
    // below and for the arrow handlers.
    index = std::clamp(index, 0, count - 1);
    mCurrentStageIndex = index;
    UpdateStageArrowVisibility(index, count);
    stageName->SetText(Localization::Get("activity_count_stage", index + 1));

    const auto* activities = ActivityManager::Instance();
    const InviteStageReward& stage =
        activities->Table()->inviterRewards[static_cast<std::size_t>(index)];
    const int invites = activities->GetInviteCount();
    const int claimStage = activities->GetInviterClaimStage();
    const double require = stage.requireAmount;
    // The requirement is held as a double so that the division keeps its fraction: 3 invites of 5
    // fill 0.6, and 7 of 5 are cut to 1. A requirement of 0 counts as full and avoids dividing by
    // zero.
    mFill = require > 0 ? std::clamp(invites / require, 0.0, 1.0) : 1.0;
    progressFill->SetLocalScale(base::Vec2{static_cast<float>(mFill), 1.f});
    progressCount->SetText(base::Format("{0}/{1}", invites, stage.requireAmount));
    if (stage.reward) {
        // The cell shows what a claim pays: a coin reward counted in hours of battle production
        // is worth those hours at the current production.
        const Game* game = Game::Instance();
        // SetUp comes first, as the granted amount then replaces the count text in the cell.
        reward->SetUp(*stage.reward, ResourceEntryView::HandleCountType::Number);
        if (game && reward->itemCount) {
            reward->itemCount->SetText(
                GameUtils::FormatNumberChinese(game->GrantedAmount(*stage.reward)));
        }
    } else {
        reward->Hide();
    }

    // One of the four elements below is shown for a stage. With claim stage 2, index 1 shows the
    // claimed note. From index 2 on, a stage whose requirement is not met shows the share button;
    // if it is met, index 2 shows the claim button and index 3 the preview note, since the earlier
    // stage must be claimed first.
    const bool claimed = index < claimStage;
    const bool met = invites >= stage.requireAmount;
    getNote->SetActive(claimed);
    preTips->SetActive(!claimed && index > claimStage && met);
    SetShown(btnShare, !claimed && !met);
    SetShown(btnGet, !claimed && index == claimStage && met);
    ruleDesc->SetText(claimed ? Localization::Get("activity_stage_claimed")
                              : Localization::Get("activity_invite_count", stage.requireAmount));
}

void UserInviterView::OnBtnStagePrevClick() {
    if (StageCount() == 0) {
        return;
    }
    if (mCurrentStageIndex > 0) {
        RefreshDisplay(mCurrentStageIndex - 1);
    } else {
        ShowTip("activity_stage_first");
    }
}

void UserInviterView::OnBtnStageNextClick() {
    const int count = StageCount();
    if (count == 0) {
        return;
    }
    // With 5 stages, index 4 gives 5 < 5, so the last stage shows the tip and stays where it is.
    if (mCurrentStageIndex + 1 < count) {
        RefreshDisplay(mCurrentStageIndex + 1);
    } else {
        ShowTip("activity_stage_coming_soon");
    }
}

void UserInviterView::OnBtnShareClick() {
    PlatformSDK::Share(ShareSource::Inviter,
                       [] { base::LogInfo("[UserInviterView] Shared invite successfully"); });
}

void UserInviterView::OnBtnRefreshClick() {
    blockMask->SetActive(true);
    auto* activities = ActivityManager::Instance();
    if (!activities) {
        return;
    }
    auto weak = WeakAs<UserInviterView>();
    // Unlike the refresh started by Show, this one was asked for by the player, so a failure is
    // reported with a tip.
    activities->RefreshInviterData([weak](bool ok) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->blockMask->SetActive(false);
        if (!ok) {
            self->ShowTip("common_network_error");
        }
    });
}

void UserInviterView::OnBtnGetClick() {
    auto* activities = ActivityManager::Instance();
    // The claim takes no index: the manager decides which stage is claimed. It matches the page
    // because the button is shown only when the displayed index equals the claim stage.
    if (activities && activities->TryClaimInviterReward()) {
        if (auto* sfx = SFXManager::Instance()) {
            sfx->PlayClip("sfx_relic_craft", 1.f, false);
        }
        // Redraws from the manager's claim stage, so the page can move on to the next stage after
        // a claim.
        ResetToCurrentStage();
    }
}

void UserInviterView::OnInviterChanged(EventArg) {
    // A hidden page ignores the event, because Show starts from the current stage anyway.
    if (GetNode().ActiveInHierarchy()) {
        ResetToCurrentStage();
    }
}

void UserInviterView::Close() {
    UncoverStage(RequesterKey(this));
    UIPopPage::Close();
}

}  // namespace Tolvo
