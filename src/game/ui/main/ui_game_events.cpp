// The main screen's handlers of the bus: each passes a change on to the page it concerns, as a
// rule only while that page shows; a pop-up not yet built is left alone, as it fills itself when
// it opens.

#include "game/ui/main/ui_game.h"

#include <algorithm>

#include "base/text_format.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/stat/stat_table.h"
#include "game/combat/view/attribute_summary_view.h"
#include "game/combat/view/battle_view.h"
#include "game/combat/view/boss_result_view.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/item/view/item_detail_view.h"
#include "game/economy/merchant/view/merchant_view.h"
#include "game/economy/shop/view/shop_view.h"
#include "game/online/activity/view/daily_checkin_view.h"
#include "game/online/activity/view/email_view.h"
#include "game/online/leaderboard/ranking_manager.h"
#include "game/online/leaderboard/view/leaderboard_view.h"
#include "game/progression/building/building.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/rebirth/rebirth_confirm_panel.h"
#include "game/progression/rebirth/rebirth_cut_scene_view.h"
#include "game/progression/relic/view/relic_view.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skill/view/skill_view.h"
#include "game/progression/talent/talent_manager.h"
#include "game/progression/talent/view/talent_view.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

void UIGame::OnInventoryChange(EventArg arg) {
    // The bag is told of a change only while it is the active page. The payload may be null here,
    // since it goes to Refresh untested.
    if (auto* bag = inventory.IfBuilt(); bag && IsPageActive(bag)) {
        bag->Refresh(false, arg.As<EvtArg_InventoryChange>());
    }
}

// The four readers are gated differently: the attribute summary is redrawn whenever it has been
// built, shown or not, the battle and shop pages only while active, and the hero line on every
// stat change.
void UIGame::OnPlayerStatChange(EventArg /*arg*/) {
    attributes.IfBuilt([](AttributeSummaryView& page) { page.Refresh(); });
    if (IsPageActive(battle)) {
        battle->Refresh();
    }
    if (auto* store = shop.IfBuilt(); store && IsPageActive(store)) {
        store->RefreshLuckExplain();
    }
    RefreshHeroLine();
}

void UIGame::OnEnemySpawn(EventArg /*arg*/) {
    if (IsPageActive(battle)) {
        battle->HandleEnemySpawn();
    }
}

void UIGame::OnEnemyDamaged(EventArg arg) {
    // The payload is tested before it is dereferenced, because HandleEnemyHit takes a reference.
    // An event without one is dropped, and so is a hit that lands while another page is active.
    if (auto* payload = arg.As<EvtArg_EnemyDamaged>(); payload && IsPageActive(battle)) {
        battle->HandleEnemyHit(*payload);
    }
}

void UIGame::OnEnemyDead(EventArg arg) {
    if (auto* payload = arg.As<EvtArg_EnemyDead>(); payload && IsPageActive(battle)) {
        battle->HandleEnemyDead(*payload);
    }
}

void UIGame::OnSkillListChange(EventArg /*arg*/) {
    if (auto* page = skills.IfBuilt(); page && IsPageActive(page)) {
        page->Refresh(false);
    }
}

// Shows a toast naming the style and the skill, the skill's name tinted by its quality. The event
// carries the Skill itself, not a wrapper struct. The toast needs the skill, its prototype, the
// skill table and the overlay, and if one is absent nothing is shown.
void UIGame::OnActiveSkillChanged(EventArg arg) {
    const auto* skill = arg.As<Skill>();
    const auto* table = SkillManager::Instance() ? SkillManager::Instance()->Table() : nullptr;
    auto* manager = UIManager::Instance();
    UIOverlay* overlay = manager ? manager->Overlay() : nullptr;
    if (!skill || !skill->Prototype || !table || !overlay) {
        return;
    }
    const std::string name = GameUtils::Colorize(
        skill->Prototype->GetName(), table->GetQualityColor(skill->Prototype->quality, false));
    overlay->ShowPopupTips(
        LocalizationSystem::Localization::Get("skill_change_active",
                                              table->GetStyleName(skill->Prototype->style), name),
        -1);
}

void UIGame::OnShopRefreshed(EventArg /*arg*/) {
    if (auto* store = shop.IfBuilt(); store && store->GetNode().ActiveInHierarchy()) {
        store->Refresh();
    }
}

// Runs for every currency. The coin display is refreshed first and whichever currency changed;
// shop, merchants and relics get the change itself, so that each can look at the id, but only
// while they are shown.
void UIGame::OnCurrencyChanged(EventArg arg) {
    const auto* change = arg.As<EvtArg_CurrencyChange>();
    if (!change) {
        return;
    }
    // There is no null test on coins, so it has to be set before the first currency event arrives.
    coins->Refresh();
    if (auto* store = shop.IfBuilt(); store && store->GetNode().ActiveInHierarchy()) {
        store->HandleCurrencyEvent(change);
    }
    if (auto* street = merchants.IfBuilt(); street && street->IsShown()) {
        street->HandleCurrencyEvent(*change);
    }
    if (auto* board = relics.IfBuilt(); board && board->IsShown()) {
        board->HandleCurrencyEvent(*change);
    }
    // The forge part of the item details is redrawn for Coin alone; a change of another currency
    // stops at the first condition after the lookup. The details panel is tested separately, as a
    // built bag may not have one.
    if (auto* bag = inventory.IfBuilt(); change->id == CurrencyID::Coin && bag &&
                                         bag->itemDetails && bag->GetNode().ActiveInHierarchy()) {
        bag->itemDetails->RefreshForge();
    }
}

void UIGame::OnBuildingUpgrade(EventArg arg) {
    if (auto* page = simulation.IfBuilt(); page && page->GetNode().ActiveInHierarchy()) {
        page->Refresh(arg.As<Building>());
    }
    // Stands outside the page test, so the entrance state is checked again even when the building
    // page is closed or was never built.
    RecheckLihuiEntranceState();
}

void UIGame::OnLevelChange(EventArg /*arg*/) {
    if (IsPageActive(battle)) {
        battle->Refresh();
    }
    // The level hooks run whichever page is active. Moving this call into the test above would
    // lose the levels gained behind another page.
    HandleLevelHooks(true);
    if (coinTips) {
        coinTips->Refresh();
    }
}

// A boss fight passes through three handlers: OnStartBossBattle turns the boss state on, this one
// plays the result, and OnConfirmBossResult turns the state off. ToggleBoss is therefore not
// called here, and the boss state lasts while the result is on screen.
void UIGame::OnEndBossBattle(EventArg arg) {
    // The tab is switched before the battle page is called, so that the page is normally active by
    // then. That is why the calls after it test battle only for null and not with IsPageActive.
    SelectBattleTab();
    if (battle) {
        battle->HandleBossEnd();
    }
    if (bossResultPop) {
        bossResultPop->Play(arg.As<EvtArg_BossChallengeResult>());
    }
}

void UIGame::OnStartBossBattle(EventArg /*arg*/) {
    SelectBattleTab();
    if (battle) {
        battle->HandleBossStart();
    }
    // Stays on until OnConfirmBossResult, not merely until the fight ends.
    ToggleBoss(true);
}

void UIGame::OnConfirmBossResult(EventArg /*arg*/) {
    SelectBattleTab();
    if (battle) {
        battle->HandleBossConfirm();
    }
    ToggleBoss(false);
}

// Shared first step of the three boss handlers. It does nothing when the battle page is already
// active, so the tab is not selected a second time.
void UIGame::SelectBattleTab() {
    if (navigation && !IsPageActive(battle)) {
        // Relies on the navigation's initial tab being the battle page. If another tab became the
        // initial one, the boss handlers would bring up that page instead.
        navigation->SelectTab(navigation->InitialIndex);
    }
}

void UIGame::OnRelicChange(EventArg /*arg*/) {
    if (auto* board = relics.IfBuilt(); board && board->IsShown()) {
        board->HandleRelicEvent();
    }
}

void UIGame::OnHandleMerchantChange(EventArg) {
    if (auto* street = merchants.IfBuilt(); street && street->IsShown()) {
        street->Refresh();
    }
}

void UIGame::OnHandleLaunchReady(EventArg arg) {
    // The screen's data is refreshed before the first pop-up opens over it.
    RefreshData();
    if (auto* sequence = arg.As<EvtArg_LoginPopupSequence>()) {
        // The new sequence replaces whatever was still queued; it is not appended. Only the first
        // pop-up is started here, and each later one needs its own call of ShowNextPopup.
        mPopupQueue = sequence->ids;
        ShowNextPopup();
    }
}

void UIGame::OnCritGrow(EventArg /*arg*/) {
    auto* attributeManager = AttributeManager::Instance();
    const StatTable* table = attributeManager ? attributeManager->Table() : nullptr;
    auto* manager = UIManager::Instance();
    // The condition reads as (manager && table) ? ... : nullptr, so the table can be dereferenced
    // inside the block without another test.
    if (auto* overlay = manager && table ? manager->Overlay() : nullptr) {
        // The step is stored as a fraction and shown as a percentage: 0.5 goes into the text as
        // 50.
        const std::string step = base::Format("{0}", table->critGrowMinStep * 100);
        overlay->ShowPopupTips(GameUtils::ColorByTag(
            LocalizationSystem::Localization::Get("crit_grow", step), "green"));
    }
    if (IsPageActive(battle)) {
        battle->Refresh();
    }
}

void UIGame::OnQuestUpdate(EventArg arg) {
    // Comes before the payload test, so the battle page is redrawn even for a quest event that
    // carries no details.
    if (IsPageActive(battle)) {
        battle->Refresh();
    }
    const auto* change = arg.As<EvtArg_QuestChange>();
    if (!change) {
        return;
    }
    // Claiming plays a sound and completing shows a toast. Other reasons end here with just the
    // redraw above.
    if (change->reason == QuestChangeReason::Claimed) {
        if (auto* sfx = SFXManager::Instance()) {
            sfx->PlayClip("sfx_quest_done", 1.f, false);
        }
    } else if (change->reason == QuestChangeReason::Completed) {
        if (auto* overlay = UIManager::Instance() ? UIManager::Instance()->Overlay() : nullptr) {
            overlay->ShowPopupTips(
                GameUtils::ColorByTag(Localization::Get("main_quest_complete"), "yellow"), -1);
        }
    }
}

void UIGame::OnGrantResource(EventArg arg) {
    if (const auto* entry = arg.As<ResourceEntry>()) {
        PopResourceTips(*entry);
    }
}

void UIGame::OnGrantResourcePacked(EventArg arg) {
    if (const auto* entries = arg.As<std::vector<ResourceEntry>>()) {
        // One toast per entry, in the order of the list. Two entries of the same resource give two
        // toasts, as amounts are not added up.
        for (const ResourceEntry& entry : *entries) {
            PopResourceTips(entry);
        }
    }
}

void UIGame::OnMaxAtkSpeedBuffActive(EventArg arg) {
    // Unlike hits and loot, the buff is passed on even while another page is active, so a buff
    // that starts behind that page still reaches the battle view.
    if (auto* payload = arg.As<EvtArg_SpeedBuff>(); payload && battle) {
        battle->HandleSpeedBuffActive(*payload);
    }
}

void UIGame::OnLoot(EventArg arg) {
    if (auto* payload = arg.As<EvtArg_Loot>(); payload && IsPageActive(battle)) {
        battle->HandleLoot(*payload);
    }
}

void UIGame::OnDailyCheckin(EventArg) {
    if (dailyCheckinPop) {
        dailyCheckinPop->OnCheckinClaimed();
    }
}

void UIGame::OnEmailChange(EventArg) {
    if (auto* mail = emailPanel.IfBuilt(); mail && mail->GetNode().ActiveSelf()) {
        mail->Refresh();
    }
}

void UIGame::OnRebirthReset(EventArg /*arg*/) {
    RefreshData();
    rebirthPop.IfBuilt([](RebirthConfirmPanel& page) { page.Close(); });
}

void UIGame::OnRebirthRenew(EventArg /*arg*/) {
    RefreshData();
    // The cut scene is hidden before the talent choice is offered, so the choice does not open
    // beneath it. A scene that was never built is not built just to be hidden.
    rebirthCutScene.IfBuilt([](RebirthCutSceneView& scene) { scene.Hide(); });
    const auto* talents = TalentManager::Instance();
    // The talent pop-up opens by itself only when a selection is waiting; otherwise the renewal
    // ends with the refreshed screen.
    if (talentPop && talents && talents->HasPendingSelection()) {
        talentPop->Show();
    }
}

void UIGame::OnRankingUpdate(EventArg arg) {
    // Only the levels board redraws the page, whichever board it shows.
    const auto* update = arg.As<EvtArg_RankingUpdate>();
    if (update && update->type == RankingType::TotalLevels) {
        leaderboardPop.IfBuilt([](LeaderboardView& page) { page.HandleRankingUpdate(); });
    }
}

void UIGame::OnCharacterSkinChanged(EventArg /*arg*/) {
    RefreshSkin();
}

}  // namespace Tolvo
