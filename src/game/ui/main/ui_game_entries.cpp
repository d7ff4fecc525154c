// The entries of the main screen's button rows: what each button opens, the toggles that other
// screens use for screen jumps, and the right row that folds what does not fit behind "more".

#include "game/ui/main/ui_game.h"

#include <algorithm>

#include "base/log.h"
#include "base/table_loader.h"
#include "engine/resources/assets.h"
#include "engine/scene/node.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/view/attribute_summary_view.h"
#include "game/combat/view/boss_detail_view.h"
#include "game/core/game.h"
#include "game/economy/merchant/view/merchant_view.h"
#include "game/economy/treasure/view/treasure_collection_view.h"
#include "game/minigame/view/mini_game_collection_view.h"
#include "game/online/activity/view/daily_checkin_view.h"
#include "game/online/activity/view/daily_entrance_view.h"
#include "game/online/activity/view/daily_interact_view.h"
#include "game/online/activity/view/email_view.h"
#include "game/online/activity/view/user_inviter_view.h"
#include "game/online/leaderboard/ranking_manager.h"
#include "game/online/leaderboard/view/leaderboard_view.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/offline/view/offline_reward_panel.h"
#include "game/progression/rebirth/ng_record_view.h"
#include "game/progression/rebirth/rebirth_confirm_panel.h"
#include "game/progression/relic/view/relic_view.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/text_localization_adapter.h"
#include "game/ui/popups/add_coin_panel.h"

namespace Tolvo {

namespace {

constexpr const char* kRightMoreIcon = "qrc:/art/buttons/more.svg";
constexpr const char* kRightFoldIcon = "qrc:/art/buttons/fold.svg";

}  // namespace

// Wires each button to its handler. The button fields must already be filled, which
// BindButtonFields does, and most of them are optional there, so a template without a given button
// simply leaves it unwired.
void UIGame::BindButtons() {
    auto weak = WeakAs<UIGame>();
    const auto bind = [this](UIButton* button, void (UIGame::*handler)()) {
        if (!button) {
            return;
        }
        button->AddCallback(*this, handler);
    };
    bind(btnAvatar, &UIGame::OnClickBtnAvatar);
    bind(btnSetting, &UIGame::OnClickSetting);
    bind(btnBoss, &UIGame::OnClickBoss);
    bind(btnRebirth, &UIGame::OnClickRebirth);
    // ToggleRelicView takes an argument and returns a bool, so it does not fit the plain handler
    // type that bind accepts. The lambda holds the screen weakly, and a click that arrives after
    // the screen is gone does nothing.
    if (btnRelics) {
        btnRelics->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->ToggleRelicView(true);
            }
        });
    }
    if (btnRecord) {
        btnRecord->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->ToggleNgRecordView(true);
            }
        });
    }
    bind(btnTreasures, &UIGame::OnClickTreasures);
    bind(btnOfflineReward, &UIGame::OnClickOfflineReward);
    bind(btnSkin, &UIGame::OnClickSkin);
    bind(btnCultivation, &UIGame::OnClickCultivation);
    bind(btnDailyCheckin, &UIGame::OnClickDailyCheckin);
    bind(btnMinigames, &UIGame::OnClickMinigames);
    bind(btnEmail, &UIGame::OnClickEmail);
    bind(btnInviter, &UIGame::OnClickInviter);
    bind(btnLeaderboard, &UIGame::OnClickLeaderboard);
    bind(btnRightMore, &UIGame::OnClickRightMore);
    bind(btnDailyEntrance, &UIGame::OnClickDailyEntrance);
    bind(btnClub, &UIGame::OnClickClub);
}

void UIGame::OnClickLeaderboard() {
    ToggleRankingView(true);
}

// The flag is only a wish: LayOutRightRow puts it back to false when the open entries fit without
// folding.
void UIGame::OnClickRightMore() {
    mRightUnfolded = !mRightUnfolded;
    LayOutRightRow();
}

// Opens or closes an entry for good, as opposed to folding it. For a button listed in
// mRightEntries the wish is stored and the layout decides whether it is visible; setting its node
// active directly would be undone by the next layout. A button outside the list, such as
// btnMinigames, has no fold to obey and is switched at once.
void UIGame::ShowRightEntry(UIButton* button, bool open) {
    if (!button) {
        return;
    }
    const auto entry = std::find_if(mRightEntries.begin(), mRightEntries.end(),
                                    [button](const auto& e) { return e.first == button; });
    if (entry == mRightEntries.end()) {
        button->GetNode().SetActive(open);
        return;
    }
    entry->second = open;
    LayOutRightRow();
}

// Places the entries of the right row from their stored open flags, not from what is visible now.
// Suppose there were 5 places and 7 open entries: folded, room is 4, so four entries and "more"
// fill the five places; unfolded, room is 7, entries one to five take the first column, six and
// seven the second, and "more" follows them. With exactly 5 open, nothing folds and "more" is
// hidden.
void UIGame::LayOutRightRow() {
    const auto open = static_cast<std::size_t>(std::count_if(
        mRightEntries.begin(), mRightEntries.end(), [](const auto& e) { return e.second; }));
    const bool folds = btnRightMore && open > kRightRowPlaces;
    // Forgetting the unfolded state here means that a row which later outgrows its places starts
    // folded again.
    if (!folds) {
        mRightUnfolded = false;
    }
    // Folded, "more" takes the last place; unfolded, every open entry shows, those past the
    // column's places in the second column, and "more" at its foot.
    const std::size_t room = folds && !mRightUnfolded ? kRightRowPlaces - 1 : open;
    engine::Node* column = btnRightMore ? btnRightMore->GetNode().Parent() : nullptr;
    engine::Node* second =
        column && column->Parent() ? column->Parent()->Find("rightFoldColumn") : nullptr;
    // Without a second column nothing changes parent or order, and the fold panel stays off.
    // Entries are still shown and hidden by the same count.
    if (!second) {
        column = nullptr;
    }
    std::size_t shown = 0;
    // Moving each node to the end of its column as it is visited makes the order on screen follow
    // the order of mRightEntries, whatever the order was before.
    const auto place = [&](engine::Node& node, bool inSecond) {
        if (column) {
            node.SetParent(inSecond ? *second : *column);
            node.SetAsLastSibling();
        }
    };
    for (const auto& [button, isOpen] : mRightEntries) {
        // A closed entry is passed over without using up a place, so the first open entries in
        // list order are the ones that stay visible. The column is chosen from the count before
        // this entry is added: with 5 places, the sixth shown entry sees 5 and goes to the second
        // column.
        const bool show = isOpen && shown < room;
        place(button->GetNode(), mRightUnfolded && shown >= kRightRowPlaces);
        shown += show ? 1 : 0;
        button->GetNode().SetActive(show);
    }
    if (rightFoldPanel) {
        rightFoldPanel->SetActive(mRightUnfolded && column != nullptr);
    }
    if (btnRightMore) {
        // Placed after the loop so that "more" ends up below the entries of its column.
        place(btnRightMore->GetNode(), mRightUnfolded);
        btnRightMore->GetNode().SetActive(folds);
        btnRightMore->SetIcon(mRightUnfolded ? kRightFoldIcon : kRightMoreIcon);
        if (auto* text = btnRightMore->GetNode()
                             .GetComponent<LocalizationSystem::TextLocalizationAdapter>()) {
            text->SetKey(mRightUnfolded ? "main_fold" : "main_more");
        }
    }
    // Must come last: the alert is worked out from the active state of the entries and of "more",
    // both of which were set above.
    RefreshRightMoreAlert();
}

// An entry counts as folded when it is open but its node is inactive, so the answer holds only
// after LayOutRightRow has run. Closed entries are left out, and a lit badge on one of them does
// not light "more".
bool UIGame::AFoldedEntryIsLit() const {
    return std::any_of(
        mRightEntries.begin(), mRightEntries.end(), [](const std::pair<UIButton*, bool>& entry) {
            const auto& [button, isOpen] = entry;
            if (!isOpen || button->GetNode().ActiveSelf()) {
                return false;
            }
            const auto* badge = button->GetNode().GetComponentInChildren<AlertViewUI>();
            return badge && badge->IsShown();
        });
}

// Needs mRightEntries to be filled, since it looks for a badge under each listed button. Entries
// without a badge are skipped. A repeated call rebuilds the watch list instead of adding to it.
void UIGame::WatchRightBadges() {
    mRightBadgeWatch.clear();
    for (const auto& [button, isOpen] : mRightEntries) {
        if (auto* badge = button->GetNode().GetComponentInChildren<AlertViewUI>()) {
            // A folded entry's badge still follows its count, so that "more" can show it.
            badge->StayBound();
            // The new state of the one badge is ignored, because whether "more" lights depends on
            // all the folded entries together.
            mRightBadgeWatch.emplace_back(
                badge->shownChanged.Connect([this](bool) { RefreshRightMoreAlert(); }));
        }
    }
    RefreshRightMoreAlert();
}

// The alert can show only while "more" itself is active; when the whole row fits, each entry's own
// badge is enough.
void UIGame::RefreshRightMoreAlert() {
    if (!rightMoreAlert) {
        return;
    }
    const bool folding = btnRightMore && btnRightMore->GetNode().ActiveSelf();
    if (folding && AFoldedEntryIsLit()) {
        rightMoreAlert->Show();
    } else {
        rightMoreAlert->Hide();
    }
}

// The pop-up waits in a placeholder until first used, so this click may be what builds it, unless
// the warm-up in Tick got there first.
void UIGame::OnClickDailyEntrance() {
    if (dailyEntrancePop) {
        dailyEntrancePop->Show();
    }
}

void UIGame::OnClickClub() {
    if (dailyInteractPop) {
        dailyInteractPop->Show();
    }
}

void UIGame::OnClickDailyCheckin() {
    if (dailyCheckinPop) {
        dailyCheckinPop->Show();
    }
}

void UIGame::OnClickMinigames() {
    if (minigameCollectionsPop) {
        minigameCollectionsPop->Show();
    }
}

void UIGame::OnClickEmail() {
    if (emailPanel) {
        emailPanel->Show();
    }
}

void UIGame::OnClickInviter() {
    if (inviterPop) {
        inviterPop->Show();
    }
}

// A missing manager counts as locked. The check is made here because ToggleSubUI opens whatever id
// it is given without asking whether it is unlocked.
void UIGame::OnClickCultivation() {
    const auto* cultivation = CultivationManager::Instance();
    if (!cultivation || !cultivation->IsCultivationUnlocked()) {
        auto* manager = UIManager::Instance();
        if (auto* overlay = manager ? manager->Overlay() : nullptr) {
            overlay->ShowPopupTips(LocalizationSystem::Localization::Get("common_locked"), -1);
        }
        return;
    }
    ToggleSubUI(SUID::CultivationView, true);
}

void UIGame::OnClickBtnAvatar() {
    if (attributes) {
        attributes->Show();
    }
}

void UIGame::OnClickTreasures() {
    if (treasureView) {
        treasureView->Show();
    }
}

void UIGame::OnClickBoss() {
    if (bossDetailPop) {
        bossDetailPop->Show();
    }
}

void UIGame::OnClickOfflineReward() {
    if (offlineRewardPop) {
        offlineRewardPop->Show();
    }
}

void UIGame::OnClickRebirth() {
    if (rebirthPop) {
        rebirthPop->Show();
    }
}

void UIGame::OnClickSetting() {
    if (auto* manager = UIManager::Instance()) {
        manager->Show(PanelID::UISetting);
    }
}

void UIGame::OnClickSkin() {
    // The tavern building is the way to the skins.
    const auto* buildings = SimulationManager::Instance();
    // The same condition WarmUpScreen uses for the skin screen, so it is not made beforehand while
    // this click would still refuse it. Keep the two in step.
    if (!buildings || !buildings->IsBuildingWorking(BuildingType::Tavern)) {
        if (auto* overlay = UIManager::Instance() ? UIManager::Instance()->Overlay() : nullptr) {
            overlay->ShowPopupTips(Localization::Get("common_locked"), -1);
        }
        return;
    }
    ToggleSubUI(SUID::SkinView, true);
}

void UIGame::ShowLockedTip() {
    auto* manager = UIManager::Instance();
    if (auto* overlay = manager ? manager->Overlay() : nullptr) {
        overlay->ShowPopupTips(LocalizationSystem::Localization::Get("common_locked"), -1);
    }
}

// Returns whether the request was carried out, not whether the view is now visible: a successful
// close returns true as well. The lock is checked only for showing, so an open leaderboard can be
// closed at any time.
bool UIGame::ToggleRankingView(bool show) {
    if (!leaderboardPop) {
        return false;
    }
    if (show && !RankingManager::IsRankingUnlocked()) {
        if (auto* manager = UIManager::Instance(); manager && manager->Overlay()) {
            manager->Overlay()->ShowPopupTips(
                LocalizationSystem::Localization::Get("common_locked"), -1);
        }
        return false;
    }
    if (show) {
        leaderboardPop->Show();
    } else {
        leaderboardPop->Close();
    }
    return true;
}

// Hiding skips the unlock check. For showing, a missing Game is treated like a locked entry: the
// tip appears and the result is false.
bool UIGame::ToggleRelicView(bool show) {
    if (!relics) {
        return false;
    }
    if (show) {
        const Game* game = Game::Instance();
        if (!game || !game->UnlockFactCheck(UnlockableFactID::RelicEntryBtn)) {
            ShowLockedTip();
            return false;
        }
        relics->Show();
    } else {
        relics->Hide();
    }
    return true;
}

bool UIGame::ToggleNgRecordView(bool show) {
    if (!ngRecordPop) {
        return false;
    }
    if (show) {
        const Game* game = Game::Instance();
        if (!game || !game->UnlockFactCheck(UnlockableFactID::RecordEntryBtn)) {
            ShowLockedTip();
            return false;
        }
        ngRecordPop->Show();
    } else {
        ngRecordPop->Close();
    }
    return true;
}

bool UIGame::ToggleRebirthView(bool show) {
    if (!rebirthPop) {
        return false;
    }
    const auto* levels = LevelManager::Instance();
    // Unlike the relic and record toggles, this gate stands before both directions. A request to
    // hide while the maximum level is not cleared also returns false, but without the tip, which
    // belongs to a refused opening.
    if (!levels || !levels->HasClearedMaxLevel()) {
        if (show) {
            ShowLockedTip();
        }
        return false;
    }
    if (show) {
        rebirthPop->Show();
    } else {
        rebirthPop->Close();
    }
    return true;
}

bool UIGame::ToggleMerchantView(bool show) {
    if (!merchants) {
        return false;
    }
    const auto* buildings = SimulationManager::Instance();
    // Only 0 lets the player in. With no manager the state is -1, the same as a building still to
    // be unlocked, so the player gets the "merchant_go_unlock" tip. Codes other than 0, -1 and -2
    // are refused with no tip.
    const int state = buildings ? buildings->CanEnterBuilding(BuildingType::Exchange) : -1;
    if (state == 0) {
        // The merchant opens over the buildings page, so that tab is selected first. IfBuilt asks
        // without making the page, while Get makes it if needed, so that there is a page to
        // compare the tabs with.
        if (navigation && !IsPageActive(simulation.IfBuilt())) {
            const UINavigationPage* page = simulation.Get();
            for (std::size_t i = 0; page && i < navigation->entries.size(); ++i) {
                // The tab is found by its page, not by a fixed index, because AddTab and HostTab
                // add entries only for the pages they could set up.
                if (navigation->entries[i].Page() == page) {
                    navigation->SelectTab(static_cast<int>(i));
                }
            }
        }
        if (show) {
            merchants->Show();
        } else {
            merchants->Hide();
        }
        return true;
    }
    const char* tip = state == -1   ? "merchant_go_unlock"
                      : state == -2 ? "module_under_maintenance"
                                    : nullptr;
    if (tip) {
        if (auto* manager = UIManager::Instance(); manager && manager->Overlay()) {
            manager->Overlay()->ShowPopupTips(LocalizationSystem::Localization::Get(tip), -1);
        }
    }
    return false;
}

bool UIGame::ToggleAddCoinPanel(bool show) {
    if (!addCoinPop) {
        return false;
    }
    if (show) {
        addCoinPop->Show();
    } else {
        addCoinPop->Close();
    }
    return true;
}

// Loads the table once; hasTable guards against a second read. It is set only after a successful
// load, so a missing or malformed file is logged and the next call tries again.
void UIGame::LoadSubUITable() {
    if (!subUIController || subUIController->hasTable) {
        return;
    }
    const std::string file = "tables/SubUITable.json";
    const auto text = engine::ReadAsset(file);
    if (!text) {
        base::LogError("[UIGame] {} is missing", file);
        return;
    }
    auto table = base::LoadRecord<SubUITable>(file, *text);
    if (!table) {
        base::LogError("[UIGame] {}", table.error().ToString());
        return;
    }
    subUIController->table = std::move(*table);
    subUIController->hasTable = true;
}

// GetSubUI makes the sub-screen if there is none yet, so even a request to close can create it.
// False means there is no controller or no such sub-screen.
bool UIGame::ToggleSubUI(SUID id, bool show) {
    if (!subUIController) {
        return false;
    }
    SubUIBase* sub = subUIController->GetSubUI<SubUIBase>(id);
    if (!sub) {
        return false;
    }
    if (show) {
        sub->Show();
    } else {
        sub->Close();
    }
    return true;
}

bool UIGame::IsSubUIActive(SUID id) const {
    if (!subUIController) {
        return false;
    }
    // Looks up an existing instance only, so asking never creates a screen. One that the warm-up
    // made and left inactive reports false.
    const SubUIBase* sub = subUIController->GetSubUIInstance<SubUIBase>(id);
    return sub && sub->GetNode().ActiveSelf();
}

}  // namespace Tolvo
