#pragma once
// The host entry points' pop-up: one tabbed page per entry point (the side bar, the desktop
// icon), each with its picture, the day's reward and a button that asks the host to add or open
// that entry. The claim rules are the activity manager's; the pop-up only draws them.

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/event_arg.h"
#include "game/online/activity/activity_manager.h"
#include "game/online/activity/view/activity_reward_entry_view.h"
#include "game/ui/framework/ui_pop_page.h"

namespace Tolvo {

class DailyEntranceRewardView : public ActivityRewardEntryView {
public:
    EntrySource bindingSource = EntrySource::Normal;  // designer value
    UIButton* btnClaim = nullptr;
    engine::Node* notCompleteLabel = nullptr;
    engine::Node* redAlert = nullptr;

    const std::optional<DailyEntranceEntry>& BindingEntry() const { return mBindingEntry; }
    ActivityManager::EntranceRewardState RewardState() const { return mRewardState; }

    void Init(const DailyEntranceEntry* data);
    void OnClickClaim();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    std::optional<DailyEntranceEntry> mBindingEntry;
    ActivityManager::EntranceRewardState mRewardState =
        ActivityManager::EntranceRewardState::NotReached;
};

class DailyEntranceView : public UIPopPage {
public:
    struct Entry {
        EntrySource mode = EntrySource::Normal;
        UIButton* tabBtn = nullptr;
        engine::Node* pageRoot = nullptr;
        engine::Node* introImgNode = nullptr;
        engine::Sprite introImg;
        DailyEntranceRewardView* rewardView = nullptr;
    };

    static constexpr int kMaxPages = 4;

    std::vector<Entry> pageEntries;  // in layout order
    engine::Node* tabsRoot = nullptr;
    float tabDefaultOffset = -10;
    UIButton* btnAutoNavigate = nullptr;

    void Init() override;
    void Show() override;
    void Close() override;
    void Refresh();
    void ShowPage(EntrySource mode);
    void ApplyPageState();
    static void SetTabOffset(UIButton* btn, float y);
    void OnClickAutoNavigate();
    void OnEntraceRewardClaimed();
    void OnAppSwitchEnd(EventArg args);

    static bool IsTaptapLikePlatform();
    static bool IsPlatformNoAutoNavigate();

    EntrySource CurrentPage() const { return mCurrentPage; }
    bool IsAutoNavigating() const { return mIsAutoNavigating; }

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnEntranceEvent(EventArg args);
    const Entry* Current() const;

    EntrySource mCurrentPage = EntrySource::QuickAccess;
    bool mIsAutoNavigating = false;
    bool mListening = false;
    bool mStarted = false;
};

}  // namespace Tolvo
