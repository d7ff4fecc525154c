/*
 * Draws the milestone board as a list of pooled rows, one per milestone in the cultivation table,
 * plus two power figures. A row copies its milestone, reads the reached, unlocked and premium
 * state from the cultivation manager, and switches its widgets to match. Clicks go back to that
 * manager, at once for the plain unlock and after a reward advertisement for the premium one; on
 * success the row draws itself again. Binding has to come first, because most widgets are used
 * without a null check.
 */
#include "game/progression/cultivation/view/cultivation_overview_board.h"

#include <cmath>

#include "base/text_format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/stat/stat_table.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/text_localization_adapter.h"

namespace Tolvo {

namespace {

// Drops the message quietly when the UI manager or its overlay does not exist.
void ShowTip(const std::string& key) {
    auto* ui = UIManager::Instance();
    if (auto* overlay = ui ? ui->Overlay() : nullptr) {
        overlay->ShowPopupTips(Localization::Get(key), -1);
    }
}

void PlaySound(const char* name) {
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip(name, 1, false);
    }
}

}  // namespace

void CultivationUpgradeEntry::Bind(engine::Binder& b) {
    engine::Node* iconNode = nullptr;
    b.Required(iconNode, "icon");
    // A missing node leaves an invalid sprite, which is why the icon is tested again before its
    // source is set.
    icon = iconNode ? engine::Sprite::Of(*iconNode) : engine::Sprite();
    b.Required(sname, "sname");
    b.Required(svalue, "svalue");
    b.Required(tick, "tick");
}

void CultivationUpgradeEntry::Init(StatID statId, double value) {
    mBindingStat = statId;
    const auto* tables = TableManager::Instance();
    if (const StatMetaData* meta = tables ? tables->table_stat.GetStatMetaData(statId) : nullptr) {
        if (icon.IsValid()) {
            icon.SetSource(meta->icon);
        }
        sname->SetText(meta->GetDisplayName());
        // These two stats are held as fractions and shown as percentages: 0.125 becomes "+12.5%".
        // Other stats are shown as whole numbers, so 40 becomes "+40".
        const bool percent = statId == StatID::CriticalDamage || statId == StatID::Insight;
        svalue->SetText(percent ? base::Format("+{0:F1}%", value * 100)
                                : base::Format("+{0:F0}", value));
    }
    // Clears the tick a reused entry may still carry, so callers must set theirs after this call.
    ToggleTick(false);
}

void CultivationUpgradeEntry::ToggleTick(bool active) {
    tick->SetActive(active);
}

void CultivationPremiumEntry::Bind(engine::Binder& b) {
    b.Required(milestone, "milestone");
    b.Required(ratio, "ratio");
    b.Required(p1, "p1");
    b.Required(p2, "p2");
    b.Optional(freeInfo, "freeInfo");
    b.Required(btnUnlock, "btnUnlock");
    b.Required(btnPremium, "btnPremium");
    b.Required(lblPromoted, "lblPromoted");
    b.Required(lockMask, "rowLock");
}

// Can run many times on the same row. The old copy is dropped before the argument is read, so the
// pointer must not refer to the row's own stored milestone. Null leaves the row with no milestone,
// and both click handlers then return early.
void CultivationPremiumEntry::Init(const CVMilestone* data) {
    mData.reset();
    if (!data) {
        return;
    }
    mData = *data;
    const auto* manager = CultivationManager::Instance();
    const bool reached = manager && manager->IsMilestoneReached(data->unlockLevel);
    const bool unlocked = manager && manager->IsMilestoneUnlocked(data->id);
    const bool premium = manager && manager->IsMilestonePremiumPurchased(data->id);
    milestone->SetText(
        base::Format("{0} {1}", Localization::Get("common_level"), data->unlockLevel));
    ratio->GetNode().SetActive(unlocked);
    if (unlocked) {
        // The ratio is a fraction: 0.25 reads "25%".
        ratio->SetText(base::FormatFixed(static_cast<double>(data->unlockRatio) * 100, 0) + "%");
    }
    auto weak = WeakAs<CultivationPremiumEntry>();
    btnUnlock->GetNode().SetActive(!unlocked);
    // Without this, each new Init would stack another handler and one click would unlock several
    // times.
    btnUnlock->ClearCallback();
    // Below the required level the button stays visible but gets no handler, and the lock mask
    // covers the row.
    if (reached) {
        btnUnlock->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->OnClickUnlock();
            }
        });
    }
    lockMask->SetActive(!reached);
    const auto& stats = data->premiumStats;
    p1->GetNode().SetActive(!stats.empty());
    if (!stats.empty()) {
        p1->Init(stats[0].id, stats[0].value);
        p1->ToggleTick(premium);
    }
    // Only the first two premium stats have a place in the row; the second is read only after the
    // size check.
    p2->GetNode().SetActive(stats.size() >= 2);
    if (stats.size() >= 2) {
        p2->Init(stats[1].id, stats[1].value);
        p2->ToggleTick(premium);
    }
    ShowFreeInfo(*data, unlocked);
    lblPromoted->SetActive(premium);
    // A milestone without a premium unlock offers no advertisement: its reward would be refused.
    btnPremium->GetNode().SetActive(!premium && data->isPremium);
    btnPremium->ClearCallback();
    if (reached && data->isPremium) {
        btnPremium->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->OnClickPremium();
            }
        });
    }
}

// Used for milestones without premium stats. The amount is the current step's power times the
// ratio, rounded down: 1050 at 0.25 gives 262. With no current step it is 0.
void CultivationPremiumEntry::ShowFreeInfo(const CVMilestone& data, bool unlocked) {
    if (!freeInfo) {
        return;
    }
    freeInfo->GetNode().SetActive(data.premiumStats.empty());
    if (!data.premiumStats.empty()) {
        return;
    }
    const auto* manager = CultivationManager::Instance();
    const CVStep* step = manager ? manager->GetCurrentStepData() : nullptr;
    const double power = step ? std::floor(step->power * static_cast<double>(data.unlockRatio)) : 0;
    freeInfo->SetText(Localization::Get(unlocked ? "cv_milestone_free_done" : "cv_milestone_free",
                                        base::FormatGeneral(power)));
}

void CultivationPremiumEntry::AfterUnlock(int milestoneId, bool unlocked) {
    if (!unlocked) {
        ShowTip("cv_error");
        return;
    }
    PlaySound("sfx_relic_craft");
    // The row may have been given another milestone or hidden while an advertisement played, so it
    // redraws only if it still shows the one that was unlocked.
    if (mData && mData->id == milestoneId && GetNode().ActiveInHierarchy()) {
        const auto* manager = CultivationManager::Instance();
        const CultivationTable* table = manager ? manager->Table() : nullptr;
        Init(table ? table->GetMilestone(milestoneId) : nullptr);
    }
}

void CultivationPremiumEntry::OnClickUnlock() {
    auto* manager = CultivationManager::Instance();
    if (!mData || !manager) {
        return;
    }
    const int id = mData->id;
    // The unlock runs before AfterUnlock is entered, so the redraw there reads the new state.
    AfterUnlock(id, manager->ExecuteMilestoneUnlock(id, false));
}

void CultivationPremiumEntry::OnClickPremium() {
    if (!mData) {
        return;
    }
    // Taken now because the callback runs later, when this row may be gone or hold a different
    // milestone.
    const int id = mData->id;
    auto weak = WeakAs<CultivationPremiumEntry>();
    // The reward is the player's once the advertisement was watched, whether or not the screen
    // is still there to show it.
    PlatformSDK::PlayRewardAd(
        RewardSenario::CVPremiumUpgrade,
        [weak, id] {
            auto* manager = CultivationManager::Instance();
            const bool unlocked = manager && manager->ExecuteMilestoneUnlock(id, true);
            // A failure gives exactly one tip: from AfterUnlock if the row can still respond,
            // otherwise from the branch below.
            if (auto self = weak.lock(); self && !self->Deaf()) {
                self->AfterUnlock(id, unlocked);
            } else if (!unlocked) {
                ShowTip("cv_error");
            }
        },
        [] {}, -1);
}

void CultivationOverviewBoard::Bind(engine::Binder& b) {
    b.Optional(btnBack, "btnBoardBack");
    engine::Node* root = nullptr;
    b.Required(root, "milestonePoolRoot");
    b.Required(milestoneList, "milestoneList");
    engine::Template row;
    b.Required(row, "milestoneRow");
    milestonePool.SetTemplate(row);
    milestonePool.SetRoot(root);
    b.Required(currentPower, "currentPower");
    b.Required(totalPower, "totalPower");
}

// The back button is optional, and without it there is nothing to wire. Clearing first keeps a
// single handler if this runs again.
void CultivationOverviewBoard::Init() {
    const auto* manager = CultivationManager::Instance();
    const CultivationTable* table = manager ? manager->Table() : nullptr;
    if (!table || table->milestones.empty() || !btnBack) {
        return;
    }
    btnBack->ClearCallback();
    auto weak = WeakAs<CultivationOverviewBoard>();
    btnBack->AddCallback([weak] {
        if (auto self = weak.lock()) {
            self->Hide();
        }
    });
}

void CultivationOverviewBoard::Hide() {
    GetNode().SetActive(false);
}

void CultivationOverviewBoard::RefreshMilestones() {
    const auto* manager = CultivationManager::Instance();
    const CultivationTable* table = manager ? manager->Table() : nullptr;
    if (!table || table->milestones.empty() || !milestonePool.HasTemplate()) {
        return;
    }
    // All rows go back to the pool before any is taken, and the entry list is emptied with them so
    // it keeps no pointers to released rows.
    milestonePool.ReleaseAll();
    mEntries.clear();
    for (const CVMilestone& data : table->milestones) {
        engine::Node* item = milestonePool.Get();
        if (!item) {
            continue;
        }
        LocalizationSystem::TextLocalizationAdapter::AttachAll(*item);  // a new row's captions
        item->SetParent(*milestoneList);
        // Keeps the rows in table order, whatever order the pool hands them out in.
        item->SetAsLastSibling();
        // A recycled row already has this component, so it is reused instead of added twice.
        auto& entry = item->GetOrAddComponent<CultivationPremiumEntry>();
        // An entry whose widgets were not bound is skipped, since Init would dereference them.
        if (!entry.Bound()) {
            continue;
        }
        entry.Init(&data);
        mEntries.push_back(&entry);
    }
}

// Both figures are rounded down, so 99.9 shows as 99, and fall back to 0 without a manager. The
// total is the full power of the current step.
void CultivationOverviewBoard::UpdatePowerDisplay() {
    const auto* manager = CultivationManager::Instance();
    const double unlocked = manager ? std::floor(manager->GetUnlockedPower()) : 0;
    const CVStep* step = manager ? manager->GetCurrentStepData() : nullptr;
    const double total = step ? std::floor(step->power) : 0;
    currentPower->SetText(GameUtils::ColorByTag(
        Localization::Get("cv_unlocked_power", base::FormatGeneral(unlocked)), "green"));
    totalPower->SetText(GameUtils::ColorByTag(
        Localization::Get("cv_all_power", base::FormatGeneral(total)), "red"));
}

void CultivationOverviewBoard::Refresh() {
    RefreshMilestones();
    UpdatePowerDisplay();
}

}  // namespace Tolvo
