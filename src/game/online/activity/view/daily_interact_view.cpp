/*
 * Shows the club tasks and keeps their progress in step with the host's counts. Show draws the
 * cached values first, then raises blockMask and asks the activity manager for new ones; the
 * refresh button repeats the request and also reports errors. Each cell wires its own claim and go
 * buttons in Init, and OnDailyInteract triggers a redraw while the pop-up is visible. On Alipay
 * the club button is additionally backed by a native button, which has to be created and destroyed
 * along with the pop-up.
 */
#include "game/online/activity/view/daily_interact_view.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/scheduler.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/view/stage_cover.h"
#include "game/core/event_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

using LocalizationSystem::Localization;
using InteractState = ActivityManager::InteractRewardState;

namespace {

constexpr float kDuckTransition = 0.5f;
constexpr float kOpenClubButtonDelay = 0.5f;

void SetShown(engine::Node* node, bool on) {
    if (node) {
        node->SetActive(on);
    }
}

void SetShown(UIButton* button, bool on) {
    if (button) {
        button->GetNode().SetActive(on);
    }
}

void ShowTip(const char* key) {
    if (auto* ui = UIManager::Instance(); ui && ui->Overlay()) {
        ui->Overlay()->ShowPopupTips(Localization::Get(key), -1);
    }
}

}  // namespace

// ---- one task ----

void DailyInteractEntryView::Bind(engine::Binder& b) {
    ActivityRewardEntryView::Bind(b);
    b.Required(desc, "desc");
    b.Required(btnClaim, "btnClaim");
    b.Optional(btnGo, "btnGo");
    b.Optional(legacyClaimMask, "legacyClaimMask");
    bindingType = static_cast<UserClubInteractType>(static_cast<int>(
        TemplateValues::Number(GetNode(), "bindingType", static_cast<double>(bindingType))));
}

void DailyInteractEntryView::Init(const DailyInteractEntry* config) {
    if (!config) {
        return;
    }
    bindingType = config->id;
    auto* activities = ActivityManager::Instance();
    const InteractState state =
        activities ? activities->GetInteractRewardStateAt(bindingType) : InteractState::NotReached;
    const int raw = activities ? activities->GetInteractRawDataValue(bindingType) : 0;
    const int target = config->target;
    // Keeps the progress within 0 and the target: with a target of 3, a count of 5 shows 3/3 and a
    // count of -1 shows 0/3. A claimed task shows 3/3 even if the host now reports less. The inner
    // max matters because std::clamp is undefined when its upper bound lies below the lower one.
    const int shown =
        state == InteractState::Claimed ? target : std::clamp(raw, 0, std::max(target, 0));
    const std::string task = Localization::Get(config->desc, fmt::format("{}", target));
    desc->SetPlainText(fmt::format("{} ({}/{})", task, shown, target));
    BindRewardDisplay(config->display);
    const bool claimed = state == InteractState::Claimed;
    const bool claimable = state == InteractState::Claimable;
    SetShown(btnClaim, claimable);
    btnClaim->SetInteractable(claimable);
    SetShown(btnGo, state == InteractState::NotReached);
    SetShown(claimedMask, claimed);
    // Rebound on every draw: a claim redraws the list from inside this very click.
    btnClaim->onClick.DisconnectAll();
    // Captures the task type by value and not the cell, so the handler does not depend on fields
    // that a redraw during the claim rewrites.
    mClaim = btnClaim->onClick.Connect([type = bindingType] {
        auto* manager = ActivityManager::Instance();
        if (manager && manager->TryClaimInteractReward(type)) {
            if (auto* sfx = SFXManager::Instance()) {
                sfx->PlayClip("sfx_coin_collect", 1.f, false);
            }
        }
    });
    if (btnGo) {
        btnGo->onClick.DisconnectAll();
        mGo = btnGo->onClick.Connect([] { PlatformSDK::OpenClub(); });
    }
}

// ---- the pop-up ----

void DailyInteractView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    entries.clear();
    for (int i = 1; i <= kMaxEntries; ++i) {
        DailyInteractEntryView* cell = nullptr;
        b.Optional(cell, fmt::format("task{}", i));
        if (cell) {
            entries.push_back(cell);
        }
    }
    b.Optional(btnEnterClub, "btnEnterClub");
    b.Optional(btnRefresh, "btnRefresh");
    b.Optional(btnTips, "btnTips");
    b.Optional(btnCloseTips, "btnCloseTips");
    b.Optional(tipsPanel, "tipsPanel");
    b.Required(blockMask, "blockMask");
}

void DailyInteractView::OnStart() {
    UIPopPage::OnStart();
    // A repeated OnStart must not connect the buttons again, or one click would run its handler
    // twice.
    if (mStarted) {
        return;
    }
    mStarted = true;
    const auto bind = [this](UIButton* button, void (DailyInteractView::*handler)()) {
        if (button) {
            Listen(button->onClick, handler);
        }
    };
    bind(btnEnterClub, &DailyInteractView::OnClickEnterClub);
    bind(btnRefresh, &DailyInteractView::OnBtnRefreshClick);
    bind(btnTips, &DailyInteractView::ShowTips);
    bind(btnCloseTips, &DailyInteractView::HideTips);
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnDailyInteract, this,
                                     &DailyInteractView::OnInteractEvent);
        mListening = true;
    }
}

void DailyInteractView::OnDestroy() {
    // Stops listening only if OnStart got as far as starting, so a view destroyed before that has
    // nothing to undo.
    if (mListening) {
        EventManager::StopListening(GameEvent::OnDailyInteract, this,
                                    &DailyInteractView::OnInteractEvent);
        mListening = false;
    }
    UIPopPage::OnDestroy();
}

void DailyInteractView::Init() {
    UIPopPage::Init();
    GetNode().SetActive(false);
}

// Editor counts as Douyin here, so the Post task is hidden there as well.
bool DailyInteractView::IsDouyinLikePlatform() {
    const PlatformID id = PlatformSDK::ID();
    return id == PlatformID::Douyin || id == PlatformID::Editor;
}

void DailyInteractView::Show() {
    CoverStage(RequesterKey(this), kDuckTransition);
    Refresh();
    // The mask goes up before the request: if the callback ran at once, raising it afterwards
    // would leave it covering the pop-up.
    SetShown(blockMask, true);
    if (auto* activities = ActivityManager::Instance()) {
        auto weak = WeakAs<DailyInteractView>();
        // The result code is ignored on opening, so a failed fetch leaves the cached progress
        // without a tip. The callback lifts the mask but does not redraw; new counts reach the
        // cells with the next Refresh, such as the one from OnInteractEvent.
        activities->RefreshDailyInteractData([weak](int) {
            if (auto self = weak.lock()) {
                SetShown(self->blockMask, false);
            }
        });
    }
    HideTips();
    UIPopPage::Show();
    HandlePlatformOpenClub(kOpenClubButtonDelay);
}

void DailyInteractView::Close() {
    // The native button is made through the SDK, apart from the node it is attached to, so it is
    // removed explicitly instead of relying on the page being hidden.
    if (PlatformSDK::ID() == PlatformID::Alipay && btnEnterClub) {
        PlatformSDK::DestroyNativeButton(&btnEnterClub->GetNode());
    }
    UncoverStage(RequesterKey(this));
    UIPopPage::Close();
}

void DailyInteractView::Refresh() {
    const auto* activities = ActivityManager::Instance();
    const ActivityTable* table = activities ? activities->Table() : nullptr;
    // Without any task rows the cells stay as they are.
    if (!table || table->dailyInteractRewards.empty()) {
        return;
    }
    for (DailyInteractEntryView* cell : entries) {
        // Tested before the row lookup, so the Post cell stays hidden on these hosts even when the
        // table has a row for it.
        if (IsDouyinLikePlatform() && cell->bindingType == UserClubInteractType::Post) {
            cell->GetNode().SetActive(false);
            continue;
        }
        const DailyInteractEntry* row = nullptr;
        for (const auto& candidate : table->dailyInteractRewards) {
            // Matches by task type, not by position, so the rows may come in another order than
            // the cells. Init later writes the row's id back to bindingType, which is the same
            // value, so the next Refresh finds the same row.
            if (candidate.id == cell->bindingType) {
                row = &candidate;
                break;
            }
        }
        cell->GetNode().SetActive(row != nullptr);
        if (row) {
            cell->Init(row);
        }
    }
}

void DailyInteractView::OnBtnRefreshClick() {
    SetShown(blockMask, true);
    auto* activities = ActivityManager::Instance();
    if (!activities) {
        return;
    }
    auto weak = WeakAs<DailyInteractView>();
    activities->RefreshDailyInteractData([weak](int code) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        SetShown(self->blockMask, false);
        // Unlike the fetch in Show, this one was asked for by the player, so a failure is
        // reported.
        HandleInteractDataRspTips(code);
        self->HandlePlatformOpenClub(0);
    });
}

void DailyInteractView::OnClickEnterClub() {
    // Closing first means that on Alipay the native button is already destroyed when the club
    // opens.
    Close();
    PlatformSDK::OpenClub();
}

void DailyInteractView::OnInteractClaimed() {
    Refresh();
}

void DailyInteractView::OnInteractEvent(EventArg /*args*/) {
    if (GetNode().ActiveInHierarchy()) {
        OnInteractClaimed();
    }
}

void DailyInteractView::ShowTips() {
    SetShown(tipsPanel, true);
}

void DailyInteractView::HideTips() {
    SetShown(tipsPanel, false);
}

// Does nothing on hosts other than Alipay. The old native button is destroyed before a new one is
// made, so calling this again replaces it. Show passes 0.5 and creation waits in DelayedOpenClub;
// the refresh button passes 0 and gets the new button immediately.
void DailyInteractView::HandlePlatformOpenClub(float delay) {
    if (PlatformSDK::ID() != PlatformID::Alipay || !btnEnterClub) {
        return;
    }
    PlatformSDK::DestroyNativeButton(&btnEnterClub->GetNode());
    if (delay <= 0) {
        PlatformSDK::CreateNativeButton(&btnEnterClub->GetNode(), {});
        return;
    }
    StartRoutine(DelayedOpenClub(delay));
}

base::Routine DailyInteractView::DelayedOpenClub(float delay) {
    co_await base::WaitRealSeconds{delay};
    // The pop-up may have been closed during the wait; creating the button then would leave it on
    // screen without its page.
    if (GetNode().ActiveInHierarchy() && btnEnterClub) {
        PlatformSDK::CreateNativeButton(&btnEnterClub->GetNode(), {});
    }
}

// The three negative codes each have their own message. Any other value, including one that
// reports success, stays silent.
void DailyInteractView::HandleInteractDataRspTips(int code) {
    switch (code) {
        case -3:
            ShowTip("common_network_error");
            break;
        case -2:
            ShowTip("activity_fail_data_permission");
            break;
        case -1:
            ShowTip("activity_fail_get_data");
            break;
        default:
            break;
    }
}

}  // namespace Tolvo
