// The main screen's life: its one-time set-up on the first show, its subscriptions, the full
// refresh, the level hooks that decide which entries show, and boss mode.

#include "game/ui/main/ui_game.h"

#include <algorithm>

#include "base/log.h"
#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/combat/view/attribute_summary_view.h"
#include "game/combat/view/battle_view.h"
#include "game/combat/view/boss_result_view.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/util_functions.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/merchant/view/merchant_view.h"
#include "game/economy/shop/view/shop_view.h"
#include "game/economy/shop/view/shop_wishlist.h"
#include "game/online/activity/view/daily_checkin_view.h"
#include "game/online/activity/view/email_view.h"
#include "game/online/leaderboard/ranking_manager.h"
#include "game/online/leaderboard/view/leaderboard_view.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/rebirth/rebirth_confirm_panel.h"
#include "game/progression/rebirth/rebirth_cut_scene_view.h"
#include "game/progression/relic/view/relic_view.h"
#include "game/progression/skill/view/skill_view.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/skin/view/ui_portrait_display.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"

namespace Tolvo {

namespace {

// These three values go only with the request that starts the boss music; the call that ends it
// passes none of them.
constexpr float kBossMusicTransition = 1.5f;
constexpr float kBossDuckVolume = 1.f;
constexpr float kBossDuckTransition = 0.5f;
constexpr int kMiniGameLevel = 2;

}  // namespace

// A null page or a missing tab bar counts as not active.
bool UIGame::IsPageActive(const UINavigationPage* page) const {
    return page && navigation && navigation->IsPageActive(page);
}

void UIGame::Init() {
    UIPanel::Init();
    // A repeated Init starts again with no launch pop-up waiting.
    mPopupQueue.clear();
}

void UIGame::OnShow(const std::any& args) {
    UIPanel::OnShow(args);
    // Must come first: it connects the tab handler before SelectInitialTab runs and sets up the
    // pages that RefreshData then fills. It acts only on the first show, while the calls after it
    // run on every show.
    PostInit();
    WatchRightBadges();
    ApplySafeArea();
    if (navigation) {
        navigation->SelectInitialTab();
    }
    RefreshData();
}

void UIGame::OnHide() {
    // The event subscriptions are not ended here, so the handlers can still be called while the
    // screen is hidden.
    UIPanel::OnHide();
}

void UIGame::OnDestroy() {
    // The bus was given a plain pointer to this object, so its listeners have to go before the
    // object does.
    Subscribe(false);
    UIPanel::OnDestroy();
}

void UIGame::PostInit() {
    if (mPostInited) {
        return;
    }
    // Set before the work rather than after it, so a call that comes back here during the set-up
    // returns at once.
    mPostInited = true;
    UtilFunctions::MarkTime("UIGame.PostInit begin");
    LoadSubUITable();
    if (skinAlert) {
        skinAlert->SetPath(AlertDefine::Skin_Entrance);
    }
    InitPages();
    // Only a starting state: the level hooks run by RefreshData set both rows again from the
    // player's progress, if there is a level manager.
    leftButtonGroup->SetVisibility(true);
    rightButtonGroup->SetVisibility(false);
    // The pop-ups that wait for their first use set themselves up when they are built.
    for (UIPopPage* page : std::initializer_list<UIPopPage*>{shopWishlistPop, shopWishlistSearchPop,
                                                             shopWishlistWarnPop}) {
        // The wishlist pop-ups are plain pointers, not pages built on demand, so those that exist
        // are closed here before the screen is first used.
        if (page) {
            page->Close();
        }
    }
    HookRebirthCutScene();
    BindButtons();
    Subscribe(true);
    // The titles and names the screen writes from the tables follow a language chosen in the
    // settings at once, not at their next change.
    mLanguageChanged = LocalizationSystem::LocalizationManager::LanguageChanged.Connect(
        [weak = WeakAs<UIGame>()](LocalizationSystem::Language /*lang*/) {
            // The weak pointer keeps the signal from owning the screen; a language change after
            // the screen is gone does nothing.
            if (auto self = weak.lock()) {
                self->RefreshData();
            }
        });
    UtilFunctions::MarkTime("UIGame.PostInit done");
}

// The tab pages built later set themselves up when they are built.
void UIGame::InitPages() {
    if (battle) {
        battle->Init();
    }
    if (!navigation) {
        return;
    }
    navigation->Init();
    auto weak = WeakAs<UIGame>();
    mTabChanged = navigation->OnTabChanged.Connect([weak](UINavigationPage* page) {
        auto self = weak.lock();
        // The boss slot and the side buttons belong to the battle page, so another tab hides them
        // and coming back to the battle shows them again. If the battle page is missing, selecting
        // a real page hides both.
        if (self && self->bossSlot) {
            self->bossSlot->SetActive(page == self->battle);
        }
        if (self && self->sideButtons) {
            self->sideButtons->SetActive(page == self->battle);
        }
    });
}

// The rebirth plays its cut scene through the game; the scene is built when it first plays.
void UIGame::HookRebirthCutScene() {
    Game* game = Game::Instance();
    if (!game) {
        return;
    }
    auto weak = WeakAs<UIGame>();
    // Both functions are handed to the game, which may call them after this screen is gone. They
    // then return 0, as they do when there is no cut scene, instead of reaching into a dead
    // object.
    game->SetRebirthCutScene(
        [weak] {
            auto self = weak.lock();
            return self && self->rebirthCutScene ? self->rebirthCutScene->PlayBegin() : 0.f;
        },
        [weak] {
            auto self = weak.lock();
            return self && self->rebirthCutScene ? self->rebirthCutScene->PlayComplete() : 0.f;
        });
}

void UIGame::Subscribe(bool on) {
    // Asking twice for the same state does nothing. No handler is registered a second time, and
    // destroying a screen that was never shown removes nothing.
    if (on == mSubscribed) {
        return;
    }
    mSubscribed = on;
    // One list serves both directions, so whatever is started is also stopped. A new event needs a
    // single line below, and its handler must take an EventArg.
    const auto apply = [on, this](GameEvent event, void (UIGame::*method)(EventArg)) {
        if (on) {
            EventManager::StartListening(event, this, method);
        } else {
            EventManager::StopListening(event, this, method);
        }
    };
    apply(GameEvent::OnInventoryChange, &UIGame::OnInventoryChange);
    apply(GameEvent::OnDailyCheckin, &UIGame::OnDailyCheckin);
    apply(GameEvent::OnEmailChange, &UIGame::OnEmailChange);
    apply(GameEvent::OnRankingUpdate, &UIGame::OnRankingUpdate);
    apply(GameEvent::OnSkillListChange, &UIGame::OnSkillListChange);
    apply(GameEvent::OnActiveSkillChanged, &UIGame::OnActiveSkillChanged);
    apply(GameEvent::OnPlayerStatChange, &UIGame::OnPlayerStatChange);
    apply(GameEvent::OnEnemySpawn, &UIGame::OnEnemySpawn);
    apply(GameEvent::OnEnemyDamaged, &UIGame::OnEnemyDamaged);
    apply(GameEvent::OnEnemyDead, &UIGame::OnEnemyDead);
    apply(GameEvent::OnCurrencyChange, &UIGame::OnCurrencyChanged);
    apply(GameEvent::OnMerchantChange, &UIGame::OnHandleMerchantChange);
    apply(GameEvent::OnLevelChange, &UIGame::OnLevelChange);
    apply(GameEvent::OnEndBossBattle, &UIGame::OnEndBossBattle);
    apply(GameEvent::OnStartBossBattle, &UIGame::OnStartBossBattle);
    apply(GameEvent::OnConfirmBossResult, &UIGame::OnConfirmBossResult);
    apply(GameEvent::OnLaunch, &UIGame::OnHandleLaunchReady);
    apply(GameEvent::OnCritGrow, &UIGame::OnCritGrow);
    apply(GameEvent::GrantResource, &UIGame::OnGrantResource);
    apply(GameEvent::GrantResourcePacked, &UIGame::OnGrantResourcePacked);
    apply(GameEvent::OnMaxAtkSpeedBuffActive, &UIGame::OnMaxAtkSpeedBuffActive);
    apply(GameEvent::OnLoot, &UIGame::OnLoot);
    apply(GameEvent::OnRebirthReset, &UIGame::OnRebirthReset);
    apply(GameEvent::OnRebirthRenew, &UIGame::OnRebirthRenew);
    apply(GameEvent::OnRelicChange, &UIGame::OnRelicChange);
    apply(GameEvent::OnShopRefreshed, &UIGame::OnShopRefreshed);
    apply(GameEvent::OnCharacterSkinChanged, &UIGame::OnCharacterSkinChanged);
    apply(GameEvent::OnQuestChange, &UIGame::OnQuestUpdate);
    apply(GameEvent::OnBuildingUpgrade, &UIGame::OnBuildingUpgrade);
}

void UIGame::RefreshData() {
    // Pages still waiting for their first use are skipped rather than built just to be refreshed.
    inventory.IfBuilt([](InventoryView& page) { page.Refresh(false, nullptr); });
    shop.IfBuilt([](ShopView& page) { page.Refresh(); });
    skills.IfBuilt([](SkillView& page) { page.Refresh(true); });
    RefreshHeroLine();
    attributes.IfBuilt([](AttributeSummaryView& page) { page.Refresh(); });
    if (battle) {
        battle->Refresh();
    }
    relics.IfBuilt([](RelicView& page) { page.Refresh(); });
    simulation.IfBuilt([](SimulationView& page) { page.Refresh(nullptr); });
    RecheckLihuiEntranceState();
    coins->Init(CurrencyID::Coin, CommonOptionCMD::GetDailyCoin);
    // No notice here: this refresh also runs on every show and language change, and would
    // otherwise open the rebirth pop-up again each time once the last level is cleared.
    HandleLevelHooks(false);
    if (const auto* network = NetworkManager::Instance()) {
        idMark->SetPlainText(network->DisplayUID());
    }
    if (coinTips) {
        coinTips->Refresh();
    }
    RefreshSkin();
}

// Each text depends on its own manager. Without one, the power and the run count keep their old
// text, while the realm name is emptied, as it also is when there is no current level.
void UIGame::RefreshHeroLine() {
    if (const auto* attributes = AttributeManager::Instance()) {
        quickPowerLookUp->SetText(base::FormatFixed(attributes->TotalPower(), 0));
    }
    if (cultivationStep) {
        const auto* cultivation = CultivationManager::Instance();
        const CVLevel* realm = cultivation ? cultivation->GetCurrentLevel() : nullptr;
        cultivationStep->SetText(realm ? realm->GetName() : std::string());
    }
    if (const auto* levels = LevelManager::Instance()) {
        ngCountLookUp->SetText(
            LocalizationSystem::Localization::Get("ng_count", levels->NGCount()));
    }
}

// Decides the entries from the current level, the unlock facts and boss mode; it can be called
// repeatedly, since it sets each state outright. For example, level 2 outside a boss fight opens
// the mail and the mini games but not the relics or the record, which need level 3. Without a
// level manager nothing changes.
void UIGame::HandleLevelHooks(bool pushNotice) {
    const auto* levels = LevelManager::Instance();
    if (!levels) {
        return;
    }
    const bool cleared = levels->HasClearedMaxLevel();
    if (btnRebirth) {
        btnRebirth->GetNode().SetActive(cleared);
    }
    if (btnBoss) {
        // Without a configuration the button keeps its last icon and name, but its visibility
        // below is still decided.
        if (const LevelConfig* config = levels->GetCurrentConfig()) {
            btnBoss->SetIcon(config->bossModel.model);
            btnBoss->SetText(config->GetBossName());
        }
        // Outside a boss fight the challenge stays open until the last level is cleared, also
        // after a rebirth has started a new run.
        btnBoss->GetNode().SetActive(!mBossMode && !cleared);
    }
    // Clearing the last level swaps the boss button for the rebirth button on any call; the pop-up
    // opens only when the caller asks for the notice.
    if (cleared && pushNotice && rebirthPop) {
        rebirthPop->Show();
    }
    // The mail opens from level 2, outside a boss fight.
    ShowRightEntry(btnEmail, !mBossMode && levels->CurrentLevel() > 1);
    const Game* game = Game::Instance();
    // The relic board and the run record appear from level 3, locked until their facts hold.
    const bool sideEntries = levels->CurrentLevel() >= 3;
    const std::pair<UIButton*, UnlockableFactID> entries[] = {
        {btnRelics, UnlockableFactID::RelicEntryBtn},
        {btnRecord, UnlockableFactID::RecordEntryBtn}};
    for (const auto& [button, fact] : entries) {
        if (!button) {
            continue;
        }
        ShowRightEntry(button, sideEntries);
        // The mask is touched only while the entry is open. At level 3 with the fact unmet the
        // button shows locked, and a later call lifts the mask once the fact holds. A missing game
        // counts as locked.
        if (sideEntries) {
            button->ToggleLockMask(!game || !game->UnlockFactCheck(fact));
        }
    }
    if (btnMinigames) {
        // The mini games open at level 2.
        btnMinigames->GetNode().SetActive(levels->CurrentLevel() >= kMiniGameLevel);
    }
    // Without a game the row counts as not yet unlocked.
    const bool leftRow = game && game->UnlockFactCheck(UnlockableFactID::LeftBtnGroupState);
    if (PlatformSDK::ID() == PlatformID::Douyin) {
        // This host keeps the row itself and shows or hides only its buttons.
        leftButtonGroup->SetChildrenVisible(leftRow);
        // Forced only while the buttons are hidden; once the row is unlocked, its folded or
        // unfolded state is left alone here.
        if (!leftRow) {
            leftButtonGroup->SetExpandedState(true);
        }
        leftButtonGroup->SetVisibility(true);
    } else {
        leftButtonGroup->SetVisibility(leftRow);
    }
    ShowRightEntry(btnLeaderboard, RankingManager::IsRankingUnlocked());
    // When there is a skin button, the recheck at the end sets this row again by boss mode, so it
    // has to stay after this line.
    rightButtonGroup->SetVisibility(true);
    if (btnCultivation) {
        // The entrance always shows; the lock tells that it opens later.
        const auto* cultivation = CultivationManager::Instance();
        btnCultivation->ToggleLockMask(!cultivation || !cultivation->IsCultivationUnlocked());
    }
    RecheckLihuiEntranceState();
}

void UIGame::ApplySafeArea() {
    Game* game = Game::Instance();
    if (!safeArea || !game) {
        return;
    }
    const float width = game->CalculateSafeAreaUIWidth();
    // A width of zero or less leaves the layout's own size in place. Only the width is replaced;
    // the height stays as it was.
    if (width > 0) {
        safeArea->SetSize({width, safeArea->Size().y});
        base::LogInfo("[UIGame] safe area width set: {}", width);
    }
}

void UIGame::RefreshSkin() {
    const auto* skins = SkinManager::Instance();
    // Without a skin manager the portrait is given the None skin rather than keeping an old one.
    const SkinID worn = skins ? skins->CurrentSkin() : SkinID::None;
    if (avatarPortrait) {
        avatarPortrait->SetSkin(worn);
    }
    attributes.IfBuilt([](AttributeSummaryView& page) { page.RefreshSkin(); });
}

void UIGame::ToggleBoss(bool isBoss) {
    // Set before anything else, because the recheck at the end reads it to decide the skin entry
    // and the right row.
    mBossMode = isBoss;
    if (auto* sfx = SFXManager::Instance()) {
        // Push and remove must use the same key: the request made at the start of a fight is found
        // again by it at the end.
        if (isBoss) {
            sfx->PushControlRequest(RequesterKey(BGM_BOSS_KEY), "bgm_boss_battle",
                                    kBossMusicTransition, kBossDuckVolume, kBossDuckTransition);
        } else {
            sfx->RemoveControlRequest(RequesterKey(BGM_BOSS_KEY));
        }
    }
    // Only the tab bar hides: the battle page stays, with the boss timer on it.
    if (navigation) {
        if (isBoss) {
            navigation->Hide();
        } else {
            navigation->Show();
        }
    }
    if (btnBoss) {
        // Hidden first and shown again only if the fight is over, there is a level manager and the
        // last level is not yet cleared. The icon and name are not updated here; HandleLevelHooks
        // does that.
        btnBoss->GetNode().SetActive(false);
        const auto* levels = LevelManager::Instance();
        if (!isBoss && levels && !levels->HasClearedMaxLevel()) {
            btnBoss->GetNode().SetActive(true);
        }
    }
    const bool visible = !isBoss;
    leftButtonGroup->SetVisibility(visible);
    rightButtonGroup->SetVisibility(visible);
    ShowRightEntry(btnEmail, visible);
    if (btnCultivation) {
        btnCultivation->GetNode().SetActive(visible);
    }
    RecheckLihuiEntranceState();
}

void UIGame::RecheckLihuiEntranceState() {
    // Without the button the method also leaves the right row's visibility untouched.
    if (!btnSkin) {
        return;
    }
    const auto* buildings = SimulationManager::Instance();
    // The entry needs all three: no boss fight, a building manager and a working tavern. It is
    // worked out afresh on each call, so it closes again when one of them fails.
    ShowRightEntry(btnSkin,
                   !mBossMode && buildings && buildings->IsBuildingWorking(BuildingType::Tavern));
    // The row hides while none of its buttons shows; it must come back with this one.
    rightButtonGroup->SetVisibility(!mBossMode);
}

}  // namespace Tolvo
