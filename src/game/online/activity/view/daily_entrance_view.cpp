/*
 * Runs the entry-point pop-up, in which each page pairs a tab, a picture and a reward cell.
 * Refresh hands table rows to the cells, and ApplyPageState then derives the visible page, the tab
 * offsets and the navigate button from mCurrentPage and the state those cells hold. That order
 * matters, because ApplyPageState reads what Refresh has just written. Claims and navigation go
 * out to the activity manager and the platform SDK; reward events and a return to the app lead
 * back to Refresh.
 */
#include "game/online/activity/view/daily_entrance_view.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/view/stage_cover.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

using LocalizationSystem::Localization;
using EntranceState = ActivityManager::EntranceRewardState;

namespace {

constexpr float kDuckTransition = 0.5f;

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

// The layout holds the enum as a plain number, so the fallback travels as a double and the result
// returns through int: a stored 2.0 becomes the enumerator whose value is 2. A property that is
// not set is meant to leave the fallback in place.
EntrySource SourceValue(const engine::Node& node, const char* property, EntrySource fallback) {
    return static_cast<EntrySource>(
        static_cast<int>(TemplateValues::Number(node, property, static_cast<double>(fallback))));
}

}  // namespace

// ---- the reward cell ----

void DailyEntranceRewardView::Bind(engine::Binder& b) {
    ActivityRewardEntryView::Bind(b);
    b.Required(btnClaim, "btnClaim");
    b.Optional(notCompleteLabel, "notCompleteLabel");
    b.Optional(redAlert, "redAlert");
    bindingSource = SourceValue(GetNode(), "bindingSource", bindingSource);
}

void DailyEntranceRewardView::OnBound() {
    ActivityRewardEntryView::OnBound();
    if (btnClaim) {
        Listen(btnClaim->onClick, [this] { OnClickClaim(); });
    }
}

void DailyEntranceRewardView::Init(const DailyEntranceEntry* data) {
    // The row is copied, so the cell keeps no pointer into the activity table and OnClickClaim can
    // use it later.
    mBindingEntry = data ? std::optional<DailyEntranceEntry>(*data) : std::nullopt;
    // Reset before the lookup, so a cell without data or without a manager reads as NotReached and
    // cannot be claimed, whatever it showed before.
    mRewardState = EntranceState::NotReached;
    BindRewardDisplay(data ? data->display : std::nullopt);
    if (!data) {
        return;
    }
    if (auto* activities = ActivityManager::Instance()) {
        mRewardState = activities->GetEntranceRewardStateAt(data->source);
    }
    SetShown(claimedMask, mRewardState == EntranceState::Claimed);
    const bool claimable = mRewardState == EntranceState::Claimable;
    SetShown(btnClaim, claimable);
    btnClaim->SetInteractable(claimable);
    SetShown(notCompleteLabel, mRewardState == EntranceState::NotReached);
    SetShown(redAlert, mRewardState == EntranceState::NotReached);
}

void DailyEntranceRewardView::OnClickClaim() {
    auto* activities = ActivityManager::Instance();
    // Checks the state cached by the last Init before asking the manager, which has the final
    // word. The cell does not redraw itself after a claim; the pop-up does so when
    // OnDailyEntranceReward arrives.
    if (!mBindingEntry || mRewardState != EntranceState::Claimable || !activities ||
        !activities->TryClaimEntranceReward(mBindingEntry->source)) {
        return;
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_coin_collect", 1.f, false);
    }
}

// ---- the pop-up ----

void DailyEntranceView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    pageEntries.clear();
    for (int i = 1; i <= kMaxPages; ++i) {
        Entry entry;
        b.Optional(entry.pageRoot, fmt::format("page{}", i));
        // Without a page root the whole number is skipped, including its tab, picture and reward.
        // With page1 and page3 in the layout the list has two elements, so a list position is not
        // a page number.
        if (!entry.pageRoot) {
            continue;
        }
        entry.mode = SourceValue(*entry.pageRoot, "mode", EntrySource::Normal);
        b.Optional(entry.tabBtn, fmt::format("tab{}", i));
        b.Optional(entry.introImgNode, fmt::format("intro{}", i));
        entry.introImg =
            entry.introImgNode ? engine::Sprite::Of(*entry.introImgNode) : engine::Sprite();
        b.Optional(entry.rewardView, fmt::format("reward{}", i));
        pageEntries.push_back(entry);
    }
    b.Optional(tabsRoot, "tabsRoot");
    if (tabsRoot) {
        tabDefaultOffset = static_cast<float>(
            TemplateValues::Number(*tabsRoot, "tabDefaultOffset", tabDefaultOffset));
    }
    b.Required(btnAutoNavigate, "btnAutoNavigate");
}

void DailyEntranceView::OnStart() {
    UIPopPage::OnStart();
    // Keeps a second OnStart from adding another set of click handlers, which would make one click
    // act twice.
    if (mStarted) {
        return;
    }
    mStarted = true;
    const BuildProfileRef profile = PlatformSDK::GetCurrentBuildProfile();
    for (Entry& entry : pageEntries) {
        if (entry.tabBtn) {
            // Captures the mode by value rather than the loop's Entry, which lives in a vector
            // that Bind clears and refills.
            Listen(entry.tabBtn->onClick, [this, mode = entry.mode] { ShowPage(mode); });
        }
        if (!profile || !entry.introImgNode) {
            continue;
        }
        for (const auto& intro : profile->entrance_intros) {
            // The first intro with this source and a picture wins. If none matches, the picture
            // from the layout stays.
            if (intro.source == entry.mode && !intro.introImg.empty()) {
                entry.introImg.SetSource(intro.introImg);
                entry.introImgNode->SetActive(true);
                break;
            }
        }
    }
    Listen(btnAutoNavigate->onClick, [this] { OnClickAutoNavigate(); });
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnDailyEntranceReward, this,
                                     &DailyEntranceView::OnEntranceEvent);
        EventManager::StartListening(GameEvent::OnAppSwitchEnd, this,
                                     &DailyEntranceView::OnAppSwitchEnd);
        mListening = true;
    }
}

void DailyEntranceView::OnDestroy() {
    if (mListening) {
        EventManager::StopListening(GameEvent::OnDailyEntranceReward, this,
                                    &DailyEntranceView::OnEntranceEvent);
        EventManager::StopListening(GameEvent::OnAppSwitchEnd, this,
                                    &DailyEntranceView::OnAppSwitchEnd);
        mListening = false;
    }
    UIPopPage::OnDestroy();
}

void DailyEntranceView::Init() {
    UIPopPage::Init();
    GetNode().SetActive(false);
}

bool DailyEntranceView::IsTaptapLikePlatform() {
    const PlatformID id = PlatformSDK::ID();
    return id == PlatformID::Taptap || id == PlatformID::Editor;
}

// Taptap is in this list and in the one above, so it gets the desktop page without the navigate
// button. Editor is in the other list alone, so there the button can still appear.
bool DailyEntranceView::IsPlatformNoAutoNavigate() {
    const PlatformID id = PlatformSDK::ID();
    return id == PlatformID::Wechat || id == PlatformID::Alipay || id == PlatformID::Taptap;
}

void DailyEntranceView::Show() {
    CoverStage(RequesterKey(this), kDuckTransition);
    // Set before Refresh, which ends in ApplyPageState and needs the right page by then. On other
    // hosts the page chosen last stays current across openings, starting with QuickAccess.
    if (IsTaptapLikePlatform()) {
        mCurrentPage = EntrySource::Desktop;
    }
    Refresh();
    UIPopPage::Show();
}

void DailyEntranceView::Close() {
    UncoverStage(RequesterKey(this));
    UIPopPage::Close();
}

void DailyEntranceView::Refresh() {
    if (pageEntries.empty()) {
        return;
    }
    const auto* activities = ActivityManager::Instance();
    const ActivityTable* table = activities ? activities->Table() : nullptr;
    bool anyBound = false;
    for (Entry& entry : pageEntries) {
        if (!entry.rewardView) {
            continue;
        }
        const DailyEntranceEntry* row = nullptr;
        if (table) {
            for (const auto& candidate : table->dailyEntranceRewards) {
                // The row is found by the cell's own bindingSource, while tabs and paging go by
                // entry.mode. These are two separate layout values and must agree for a page to
                // show the reward of its entry point.
                if (candidate.source == entry.rewardView->bindingSource) {
                    row = &candidate;
                    break;
                }
            }
        }
        if (!row) {
            entry.rewardView->GetNode().SetActive(false);
            SetShown(entry.tabBtn, false);
            SetShown(entry.pageRoot, false);
            continue;
        }
        anyBound = true;
        entry.rewardView->GetNode().SetActive(true);
        entry.rewardView->Init(row);
        if (IsTaptapLikePlatform() && entry.mode != EntrySource::Desktop) {
            // These hosts have only the desktop entry: its page stands alone.
            SetShown(entry.tabBtn, false);
        }
    }
    // If no cell found a row, there is no reward to work towards and the navigate button goes too.
    if (anyBound) {
        ApplyPageState();
    } else {
        SetShown(btnAutoNavigate, false);
    }
}

void DailyEntranceView::ShowPage(EntrySource mode) {
    mCurrentPage = mode;
    ApplyPageState();
}

const DailyEntranceView::Entry* DailyEntranceView::Current() const {
    const Entry* current = nullptr;
    for (const Entry& entry : pageEntries) {
        if (entry.mode == mCurrentPage) {
            current = &entry;  // the last page of that mode counts
        }
    }
    return current;
}

// Safe to repeat at will, since it recomputes everything from the current state: ShowPage, Refresh
// and both ends of a navigation call it. The navigate button needs a current page whose cell has a
// row that is still NotReached, on a host that allows navigation.
void DailyEntranceView::ApplyPageState() {
    const Entry* current = Current();
    for (const Entry& entry : pageEntries) {
        const bool isCurrent = &entry == current;
        // Asks for the tab's own flag, not its state in the hierarchy. Show refreshes before the
        // base class shows the page, when the pop-up can still be inactive, and a hierarchy test
        // would then hide each page that has a tab.
        const bool tabOpen = !entry.tabBtn || entry.tabBtn->GetNode().ActiveSelf();
        SetShown(entry.pageRoot, isCurrent && tabOpen);
        // The current tab sits at y 0 and the others at tabDefaultOffset, -10 unless the layout
        // sets another value. SetTabOffset leaves x alone.
        SetTabOffset(entry.tabBtn, isCurrent ? 0.f : tabDefaultOffset);
    }
    const DailyEntranceRewardView* cell = current ? current->rewardView : nullptr;
    bool show = cell && cell->BindingEntry() && cell->RewardState() == EntranceState::NotReached &&
                !IsPlatformNoAutoNavigate();
    if (show) {
        btnAutoNavigate->SetInteractable(!mIsAutoNavigating);
        if (mCurrentPage == EntrySource::Desktop) {
            btnAutoNavigate->SetText(Localization::Get("activity_add_desktop"));
        } else if (mCurrentPage == EntrySource::QuickAccess) {
            btnAutoNavigate->SetText(Localization::Get("activity_jump_sidebar"));
        } else {
            // Modes other than Desktop and QuickAccess have no caption and no host action here, so
            // the button is withdrawn.
            show = false;
        }
    } else {
        btnAutoNavigate->SetInteractable(false);
    }
    SetShown(btnAutoNavigate, show);
}

void DailyEntranceView::SetTabOffset(UIButton* btn, float y) {
    if (!btn) {
        return;
    }
    engine::Node& node = btn->GetNode();
    node.SetLocalPosition({node.LocalPosition().x, y});
}

void DailyEntranceView::OnClickAutoNavigate() {
    const Entry* current = Current();
    const DailyEntranceRewardView* cell = current ? current->rewardView : nullptr;
    if (mIsAutoNavigating || !cell || !cell->BindingEntry()) {
        return;
    }
    // Raised before the request so that ApplyPageState disables the button and a second click
    // returns early. It has to precede NavigateToScene, because a callback that ran at once would
    // otherwise have its reset overwritten.
    mIsAutoNavigating = true;
    ApplyPageState();
    // The host may answer after the pop-up is gone, so the callback holds a weak reference and
    // does nothing once the view has been destroyed.
    auto weak = WeakAs<DailyEntranceView>();
    PlatformSDK::NavigateToScene(cell->BindingEntry()->source, [weak](bool success) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->mIsAutoNavigating = false;
        self->ApplyPageState();
        if (!success) {
            if (auto* ui = UIManager::Instance(); ui && ui->Overlay()) {
                ui->Overlay()->ShowPopupTips(Localization::Get("activity_fail_add_desktop"), -1);
            }
        }
    });
}

void DailyEntranceView::OnEntraceRewardClaimed() {
    Refresh();
}

void DailyEntranceView::OnEntranceEvent(EventArg /*args*/) {
    // A hidden pop-up can ignore the event, since Show refreshes anyway.
    if (GetNode().ActiveInHierarchy()) {
        OnEntraceRewardClaimed();
    }
}

void DailyEntranceView::OnAppSwitchEnd(EventArg args) {
    const auto* change = args.As<EvtArg_AppSwitchEnd>();
    // Redraws on regaining focus, when the player may be back from the host's own screen with the
    // entry's state changed. Losing focus, or an argument of another type, is ignored.
    if (GetNode().ActiveInHierarchy() && change && change->focus) {
        Refresh();
    }
}

}  // namespace Tolvo
