/*
 * Draws the daily check-in pop-up from the activity manager's state and passes the player's claim
 * back to it. Bind collects the day cells, Show covers the stage and calls Refresh before the page
 * appears, and Refresh matches each cell to a reward row by day number. A claim leaves through
 * OnClickCheckin, while the tip and the redraw happen in OnCheckinClaimed. Show and Close use the
 * same requester key for the stage cover, so the two must stay paired.
 */
#include "game/online/activity/view/daily_checkin_view.h"

#include <string>

#include "game/audio/sfx_manager.h"
#include "game/combat/view/stage_cover.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/online/activity/view/activity_reward_entry_view.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

constexpr float kDuckTransition = 1.f;

}  // namespace

void DailyCheckinView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(btnCheckin, "btnCheckin");
    b.Required(claimedLabel, "claimedLabel");
    rewardEnties.clear();
    // A layout may lack some of day1 to day7. The cell keeps its day number in bindingIndex, so
    // with day3 missing the third element of the list still stands for day 4.
    for (int day = 1; day <= kDayCells; ++day) {
        DailyCheckinEntryView* cell = nullptr;
        b.Optional(cell, "day" + std::to_string(day));
        if (cell) {
            cell->bindingIndex = day;
            rewardEnties.push_back(cell);
        }
    }
}

void DailyCheckinView::OnStart() {
    UIPopPage::OnStart();
    // The outside touch and the close button also bring up the next launch pop-up.
    const auto rebind = [this](UIButton* button, base::ScopedConnection& slot,
                               void (DailyCheckinView::*handler)()) {
        if (!button) {
            return;
        }
        // Clears whatever the button already carried, so this must run after the base OnStart; the
        // handler added next is then the one left on the button.
        button->ClearCallback();
        slot = button->AddCallback(*this, handler);
    };
    rebind(btnTouch, mTouchClose, &DailyCheckinView::OnClickClose);
    rebind(btnX, mXClose, &DailyCheckinView::OnClickClose);
    rebind(btnCheckin, mCheckin, &DailyCheckinView::OnClickCheckin);
}

void DailyCheckinView::Init() {
    UIPopPage::Init();
    GetNode().SetActive(false);
}

void DailyCheckinView::Show() {
    CoverStage(RequesterKey(this), kDuckTransition);
    Refresh();
    UIPopPage::Show();
}

void DailyCheckinView::Refresh() {
    if (rewardEnties.empty()) {
        return;
    }
    auto* activities = ActivityManager::Instance();
    const bool open = activities && activities->CanCheckinToday();
    btnCheckin->GetNode().SetActive(open);
    claimedLabel->SetActive(!open);
    const int count = activities ? activities->GetCheckinCount() : 0;
    const int round = activities ? activities->GetCheckinRound() : 1;
    const ActivityTable* table = activities ? activities->Table() : nullptr;
    for (DailyCheckinEntryView* cell : rewardEnties) {
        const DailyCheckinRewardEntry* entry = nullptr;
        if (table) {
            for (const auto& row : table->dailyCheckinRewards) {
                if (row.id == cell->bindingIndex) {
                    entry = &row;
                    break;
                }
            }
        }
        // Round 1 pays firstRoundReward and any other round generalReward. The result points at an
        // optional, so a day can have a row and still no reward for this round; its cell is hidden
        // below, just as for a day without a row.
        const auto* display =
            entry ? (round == 1 ? &entry->firstRoundReward : &entry->generalReward) : nullptr;
        if (!display || !display->has_value()) {
            cell->GetNode().SetActive(false);
            continue;
        }
        cell->Init(entry->id, **display, count);
        cell->GetNode().SetActive(true);
    }
}

void DailyCheckinView::OnClickCheckin() {
    auto* activities = ActivityManager::Instance();
    // Nothing is redrawn here: the button and the cells change when OnCheckinClaimed calls
    // Refresh.
    if (activities && activities->TryClaimCheckin()) {
        if (auto* sfx = SFXManager::Instance()) {
            sfx->PlayClip("sfx_coin_collect", 1.f, false);
        }
    }
}

void DailyCheckinView::OnCheckinClaimed() {
    if (auto* manager = UIManager::Instance(); manager && manager->Overlay()) {
        manager->Overlay()->ShowPopupTips(
            LocalizationSystem::Localization::Get("common_checkin_success"), -1);
    }
    Refresh();
}

void DailyCheckinView::OnClickClose() {
    Close();
    if (auto* manager = UIManager::Instance()) {
        if (UIGame* ui = manager->GameUI()) {
            ui->ShowNextPopup();
        }
    }
}

// Does not advance the launch pop-ups; OnClickClose adds that step, so code that calls Close
// directly leaves the next one unopened.
void DailyCheckinView::Close() {
    UncoverStage(RequesterKey(this));
    UIPopPage::Close();
}

}  // namespace Tolvo
