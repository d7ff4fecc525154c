/*
 * Runs the rating pop-up from star choice to answer and passes the outcome to AppReviewTrigger.
 * Star clicks set mSelectedCount and Refresh redraws from it; the confirm button leads to
 * OnClickGo, which branches on RATE_THRESHOLD. Paths that dismiss the panel end in Close, where
 * mIsShown and mHasRated decide whether the dismissal counts as a postponement.
 */
#include "game/platform/review/app_review_panel.h"

#include <string>

#include "game/core/game.h"
#include "game/platform/review/app_review_trigger.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/text_localization_adapter.h"
#include "game/ui/popups/ranking_star.h"
#include "game/ui/setting/ui_setting.h"

namespace Tolvo {

void AppReviewPanel::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(btnGo, "btnGo");
    b.Required(loadingMask, "loadingMask");
    // Cleared first so that binding again does not append a second set. The nodes are named star0
    // to star4.
    stars.clear();
    for (int i = 0; i < kStarCount; ++i) {
        RankingStar* star = nullptr;
        b.Required(star, "star" + std::to_string(i));
        stars.push_back(star);
    }
}

void AppReviewPanel::OnStart() {
    UIPopPage::OnStart();
    // The callbacks hold a weak handle, so a click arriving after the panel is gone does nothing
    // and the panel is not kept alive by its own buttons.
    auto weak = WeakAs<AppReviewPanel>();
    mGo = btnGo->AddCallback([weak] {
        if (auto self = weak.lock()) {
            self->OnClickGo();
        }
    });
    mStarClicks.clear();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i] || !stars[i]->btn) {
            continue;
        }
        // The index counts from zero and the rating from one: a click on star2 selects 3.
        mStarClicks.emplace_back(stars[i]->btn->AddCallback([weak, i] {
            if (auto self = weak.lock()) {
                self->SelectStar(static_cast<int>(i) + 1);
            }
        }));
    }
}

void AppReviewPanel::Init() {
    UIPopPage::Init();
    LocalizationSystem::TextLocalizationAdapter::AttachAll(GetNode());
    GetNode().SetActive(false);
}

void AppReviewPanel::Show() {
    // Reset before Refresh, so a reopened panel starts with unlit stars and a hidden confirm
    // button.
    mSelectedCount = 0;
    loadingMask->SetActive(false);
    Refresh();
    UIPopPage::Show();
    mIsShown = true;
}

void AppReviewPanel::SelectStar(int count) {
    mSelectedCount = count;
    Refresh();
}

void AppReviewPanel::Refresh() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]) {
            // With three selected, indexes 0, 1 and 2 are lit.
            stars[i]->SetSelected(static_cast<int>(i) < mSelectedCount, m_selectedColor,
                                  m_unselectedColor);
        }
    }
    btnGo->GetNode().SetActive(mSelectedCount > 0);
}

void AppReviewPanel::OnClickGo() {
    if (mSelectedCount == 0) {
        return;
    }
    // Set before any path reaches Close, which would otherwise report a postponement as well.
    mHasRated = true;
    Game* game = Game::Instance();
    AppReviewTrigger* trigger = game ? game->AppReviewer() : nullptr;
    if (mSelectedCount >= RATE_THRESHOLD) {
        // The mask goes up before the trigger is called, because the completion callback may run
        // inside that call; raised afterwards, it would stay on.
        loadingMask->SetActive(true);
        if (!trigger) {
            Close();
            return;
        }
        trigger->OnPlayerClickedRate([weak = WeakAs<AppReviewPanel>()] {
            if (auto self = weak.lock()) {
                self->loadingMask->SetActive(false);
                self->Close();
            }
        });
        return;
    }
    if (trigger) {
        trigger->OnPlayerRatedLow();
    }
    Close();
    if (UIManager* manager = UIManager::Instance()) {
        manager->Show(PanelID::UISetting, UISetting::ShowArgs{.autoOpenFeedback = true});
    }
}

void AppReviewPanel::Close() {
    // A close of a panel that was not shown, or a second close, is not counted as a postponement.
    if (mIsShown && !mHasRated) {
        if (Game* game = Game::Instance()) {
            if (AppReviewTrigger* trigger = game->AppReviewer()) {
                trigger->OnPlayerClickedLater();
            }
        }
    }
    mIsShown = false;
    UIPopPage::Close();
    mHasRated = false;
}

}  // namespace Tolvo
