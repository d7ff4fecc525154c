#pragma once
// The daily check-in pop-up: the days of the current round with their rewards, the days already
// taken and today's, and one check-in button that turns into the taken marker. All rules are the
// activity manager's; the pop-up holds only its cells.

#include <vector>

#include "game/ui/framework/ui_pop_page.h"

namespace Tolvo {

class DailyCheckinEntryView;

class DailyCheckinView : public UIPopPage {
public:
    static constexpr int kDayCells = 7;

    UIButton* btnCheckin = nullptr;
    engine::Node* claimedLabel = nullptr;
    std::vector<DailyCheckinEntryView*> rewardEnties;  // the day cells, in layout order

    void Init() override;
    void Show() override;
    void Close() override;
    void Refresh();
    void OnClickCheckin();
    // After every check-in, from the main screen.
    void OnCheckinClaimed();
    // Closing also brings up the next launch pop-up.
    void OnClickClose();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;

private:
    base::ScopedConnection mCheckin;
    base::ScopedConnection mTouchClose;
    base::ScopedConnection mXClose;
};

}  // namespace Tolvo
