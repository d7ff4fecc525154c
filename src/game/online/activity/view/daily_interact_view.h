#pragma once
// The game-club pop-up: the club tasks (join, like, comment, post) with their progress and
// reward, each with a claim button or a way into the club. The host's counts are fetched each
// time it opens; the cached ones show at once meanwhile.

#include <vector>

#include "base/routine.h"
#include "game/core/event_arg.h"
#include "game/online/activity/view/activity_reward_entry_view.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

class DailyInteractEntryView : public ActivityRewardEntryView {
public:
    UserClubInteractType bindingType = UserClubInteractType::Undefine;  // designer value
    engine::Label* desc = nullptr;
    UIButton* btnClaim = nullptr;
    UIButton* btnGo = nullptr;                // optional
    engine::Node* legacyClaimMask = nullptr;  // optional, left as the layout has it

    void Init(const DailyInteractEntry* config);

protected:
    void Bind(engine::Binder& b) override;

private:
    base::ScopedConnection mClaim;
    base::ScopedConnection mGo;
};

class DailyInteractView : public UIPopPage {
public:
    static constexpr int kMaxEntries = 4;

    std::vector<DailyInteractEntryView*> entries;  // in layout order
    UIButton* btnEnterClub = nullptr;
    UIButton* btnRefresh = nullptr;
    UIButton* btnTips = nullptr;
    UIButton* btnCloseTips = nullptr;
    engine::Node* tipsPanel = nullptr;
    engine::Node* blockMask = nullptr;

    void Init() override;
    void Show() override;
    void Close() override;
    void Refresh();
    void OnBtnRefreshClick();
    void OnClickEnterClub();
    void OnInteractClaimed();
    void ShowTips();
    void HideTips();
    void HandlePlatformOpenClub(float delay);
    static void HandleInteractDataRspTips(int code);
    static bool IsDouyinLikePlatform();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnInteractEvent(EventArg args);
    base::Routine DelayedOpenClub(float delay);

    bool mListening = false;
    bool mStarted = false;
};

}  // namespace Tolvo
