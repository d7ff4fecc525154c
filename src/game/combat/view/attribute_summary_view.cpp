/*
 * Fills the summary pop-up from the attribute, talent and level managers and routes its buttons.
 * Bind turns the children of the stats node into rows, Init sets each row up with its stat, and
 * Show covers the battle stage, refreshes the values and then opens the page; Close lifts the
 * cover again. Refresh ends with the talent area, where RefreshCurrentTalent shows either the
 * talent card or the reselect button. Managers are looked up anew at each use and may be null.
 */
#include "game/combat/view/attribute_summary_view.h"

#include "base/enum_names.h"
#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/view/stage_cover.h"
#include "game/core/game_utils.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/skin/view/ui_portrait_display.h"
#include "game/progression/talent/talent_manager.h"
#include "game/progression/talent/view/talent_entry_view.h"
#include "game/progression/talent/view/talent_view.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

namespace {

constexpr float kDuckTransition = 1.f;

// The stat a row's template names, by the stat's name.
StatID RowStat(engine::Node& row) {
    // A name that matches no stat gives None, and Bind leaves such a child out of the rows.
    return base::EnumFromName<StatID>(TemplateValues::String(row, "stat")).value_or(StatID::None);
}

}  // namespace

void AttributeSummaryView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(totalPowerValue, "totalPowerValue");
    b.Optional(btnPosterShare, "btnPosterShare");
    b.Optional(currentTalent, "currentTalent");
    b.Optional(btnReselectTalent, "btnReselectTalent");
    b.Optional(portraitDisplay, "portraitDisplay");
    engine::Node* rows = nullptr;
    b.Required(rows, "stats");
    // Emptied first so that binding again would not list the rows twice.
    stats.clear();
    if (rows) {
        for (const auto& child : rows->Children()) {
            const StatID id = RowStat(*child);
            if (id != StatID::None) {
                stats.push_back({id, &child->GetOrAddComponent<StatView>()});
            }
        }
    }
}

void AttributeSummaryView::OnStart() {
    UIPopPage::OnStart();
    if (btnReselectTalent) {
        // The button keeps the callback, so it holds the view weakly: a click after the view is
        // gone does nothing.
        auto weak = WeakAs<AttributeSummaryView>();
        btnReselectTalent->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->OnClickReselectTalent();
            }
        });
    }
    if (btnPosterShare) {
        btnPosterShare->GetNode().SetActive(false);
    }
}

void AttributeSummaryView::Init() {
    UIPopPage::Init();
    for (const auto& row : stats) {
        if (row.view) {
            row.view->Setup(row.id);
        }
    }
}

void AttributeSummaryView::Show() {
    CoverStage(RequesterKey(this), kDuckTransition);
    Refresh();
    UIPopPage::Show();
}

void AttributeSummaryView::Close() {
    // Uses the same key as Show, so this page withdraws its own cover request.
    UncoverStage(RequesterKey(this));
    UIPopPage::Close();
}

void AttributeSummaryView::Refresh() {
    auto* attributes = AttributeManager::Instance();
    if (!attributes) {
        return;
    }
    totalPowerValue->SetText(LocalizationSystem::Localization::Get(
        "battle_power_count", base::Format("{0:F0}", attributes->TotalPower())));
    for (const auto& row : stats) {
        if (row.view) {
            row.view->Refresh();
        }
    }
    RefreshCurrentTalent();
}

void AttributeSummaryView::RefreshCurrentTalent() {
    // The card and the button stand in for each other, so unless the layout has both, neither is
    // touched.
    if (!currentTalent || !btnReselectTalent) {
        return;
    }
    const auto* talents = TalentManager::Instance();
    const bool backfill = talents && talents->NeedsBackfillSelection();
    btnReselectTalent->GetNode().SetActive(backfill);
    currentTalent->GetNode().SetActive(!backfill);
    if (backfill) {
        return;
    }
    // No manager and no talent end alike: the card is put in its hiding state.
    if (const TalentEntry* held = talents ? talents->CurrentTalent() : nullptr) {
        currentTalent->Init(held);
    } else {
        currentTalent->SetAsHiding();
    }
    if (currentTalent->btnClick) {
        // This runs on each full refresh and the button outlives it, so the old callback is
        // dropped first; otherwise one click would run the handler once per refresh.
        currentTalent->btnClick->ClearCallback();
        auto weak = WeakAs<AttributeSummaryView>();
        currentTalent->btnClick->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->OnClickCurrentTalent();
            }
        });
    }
}

void AttributeSummaryView::OnClickCurrentTalent() {
    const auto* levels = LevelManager::Instance();
    auto* ui = UIManager::Instance();
    // The current talent opens from an NGCount of 2: at 1 the player gets the yellow tip instead,
    // as also happens when there is no level manager.
    if (!levels || levels->NGCount() < 2) {
        if (auto* overlay = ui ? ui->Overlay() : nullptr) {
            overlay->ShowPopupTips(GameUtils::ColorByTag(
                LocalizationSystem::Localization::Get("battle_talent_need_ng"), "yellow"));
        }
        return;
    }
    if (UIGame* game = ui ? ui->GameUI() : nullptr; game && game->talentPop) {
        game->talentPop->ShowCurrentTalent();
    }
}

void AttributeSummaryView::OnClickReselectTalent() {
    auto* talents = TalentManager::Instance();
    // The selection must have begun before the page closes; if it is refused, the page stays open.
    if (!talents || !talents->TryBeginBackfillSelection()) {
        return;
    }
    Close();
    auto* ui = UIManager::Instance();
    if (UIGame* game = ui ? ui->GameUI() : nullptr; game && game->talentPop) {
        game->talentPop->Show();
    }
}

void AttributeSummaryView::OnClickPosterShare() {
    PlatformSDK::Share(ShareSource::SharePoster);
}

}  // namespace Tolvo

namespace Tolvo {

void AttributeSummaryView::RefreshSkin() {
    if (!portraitDisplay) {
        return;
    }
    const auto* skins = SkinManager::Instance();
    portraitDisplay->SetSkin(skins ? skins->CurrentSkin() : SkinID::None);
}

}  // namespace Tolvo
