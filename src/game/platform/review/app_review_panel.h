#pragma once
// The main screen's rating pop-up: five stars and a confirm button. Four stars or more hand the
// player to the store's review flow behind a loading mask; fewer open the settings with the
// feedback form; closing without rating puts the prompt off. The review trigger keeps the record.

#include <vector>

#include "base/math.h"
#include "game/ui/framework/ui_pop_page.h"

namespace Tolvo {

class RankingStar;

class AppReviewPanel : public UIPopPage {
public:
    static constexpr int RATE_THRESHOLD = 4;
    static constexpr int kStarCount = 5;

    UIButton* btnGo = nullptr;
    engine::Node* loadingMask = nullptr;
    std::vector<RankingStar*> stars;
    base::Color m_selectedColor{1.f, 0.84f, 0.15f, 1.f};
    base::Color m_unselectedColor{0.55f, 0.55f, 0.55f, 1.f};

    void Init() override;
    void Show() override;
    void Close() override;
    void SelectStar(int count);
    void OnClickGo();

    int SelectedCount() const { return mSelectedCount; }

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;

private:
    void Refresh();

    int mSelectedCount = 0;
    bool mHasRated = false;
    bool mIsShown = false;
    base::ScopedConnection mGo;
    std::vector<base::ScopedConnection> mStarClicks;
};

}  // namespace Tolvo
