// The entry into the game: every manager started in its fixed order, the services and the day's
// bookkeeping, then the routine that switches to play and opens the launch pop-ups.

#include "base/log.h"
#include "game/audio/sfx_manager.h"
#include "game/bundles/bundle_manager.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_overlay.h"
#include "game/core/manager_hooks.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/merchant/merchant_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/treasure/treasure_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/effects/vfx_manager.h"
#include "game/minigame/mini_game_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/platform/review/app_review_trigger.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/relic/relic_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/talent/talent_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/alerts/alert_gameplay_adapter.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

// The day of this entry joins the save's login days; a brand new player's first entry is day one.
void CountLoginDay() {
    // Without a save nothing is counted, and the next entry that has one does the work instead.
    auto* save = SaveManager::Instance();
    if (!save || !save->Data()) {
        return;
    }
    GameSave& data = *save->Data();
    const base::Ticks now = NetworkManager::ServerTime();
    // Zero stands for a save that has never been through here, so the count is set to one outright
    // instead of being compared with a day.
    if (data.last_login_time == 0) {
        // Day numbers are compared, not elapsed time: two entries minutes apart on either side of
        // a day change count as two days, while a return after a week adds just one.
        base::LogInfo("[GAME] Brand new player enters game");
        data.total_login_days = 1;
    } else if (NetworkManager::DayNumber(now) > NetworkManager::DayNumber(data.last_login_time)) {
        data.total_login_days += 1;
    }
    // Written on each entry, also within the same day, so the next comparison starts from the
    // latest visit.
    data.last_login_time = now;
    save->MarkDirty();
}

// The pop-ups of this start, in the order the main screen opens them: the offline earnings, then
// the check-in; the list may be empty.
EvtArg_LoginPopupSequence LaunchPopups(const Game& game) {
    EvtArg_LoginPopupSequence sequence;
    // OfflineTimeSeconds must already be set by CalculateOfflineTime. The comparison is strict, so
    // a time away exactly equal to the threshold opens nothing. UnlockFactCheck also passes when
    // the tables hold no row for the fact.
    if (game.UnlockFactCheck(UnlockableFactID::PopOfflineReward) &&
        game.OfflineTimeSeconds > Game::kLaunchOfflinePopupSeconds) {
        sequence.ids.push_back(LaunchPopupID::OfflineRewards);
    }
    if (const auto* activities = ActivityManager::Instance();
        activities && game.UnlockFactCheck(UnlockableFactID::PopDailyCheckin) &&
        activities->CanCheckinToday()) {
        sequence.ids.push_back(LaunchPopupID::DailyCheckin);
    }
    return sequence;
}

}  // namespace

// The order matters: the services read what the managers set up, and the routine started last
// relies on both.
void Game::GameInitialize() {
    CalculateScreenBounds();
    EnterManagers();
    EnterServices();
    EnterPostStart();
}

void Game::EnterManagers() {
    // Toasts raised until the first playing frame ends are dropped.
    if (auto* overlay = CurrentOverlay()) {
        overlay->SetPopTipsToggle(false);
    }
    CallManagerHook<WalletManager>(ManagerHook::Init, &WalletManager::Init);
    CallManagerHook<LevelManager>(ManagerHook::Init, &LevelManager::Init);
    CallManagerHook<AttributeManager>(ManagerHook::Init, &AttributeManager::Init);
    CallManagerHook<Inventory>(ManagerHook::Init, &Inventory::Init);
    CallManagerHook<RelicManager>(ManagerHook::Init, &RelicManager::Init);
    CallManagerHook<TalentManager>(ManagerHook::Init, &TalentManager::Init);
    CallManagerHook<SkillManager>(ManagerHook::Init, &SkillManager::Init);
    CallManagerHook<BattleManager>(ManagerHook::Init, &BattleManager::Init);
    CallManagerHook<ShopManager>(ManagerHook::Init, &ShopManager::Init);
    CallManagerHook<QuestManager>(ManagerHook::Init, &QuestManager::Init);
    CallManagerHook<SimulationManager>(ManagerHook::Init, &SimulationManager::Init);
    CallManagerHook<SkinManager>(ManagerHook::Init, &SkinManager::Init);
    CallManagerHook<TreasureManager>(ManagerHook::Init, &TreasureManager::Init);
    CallManagerHook<CultivationManager>(ManagerHook::Init, &CultivationManager::Init);
    // The second pass starts only after the Init calls above, so these steps can rely on the other
    // managers being set up.
    CallManagerHook<AttributeManager>(ManagerHook::PostInit, &AttributeManager::PostInit);
    CallManagerHook<QuestManager>(ManagerHook::PostInit, &QuestManager::PostInit);
    CallManagerHook<SaveManager>(ManagerHook::PostInit, &SaveManager::PostInit);
    mAlertAdapter = std::make_unique<AlertGameplayAdapter>();
    // The adapter is owned by Game and its Init is called directly, not through CallManagerHook,
    // so its step is reported by hand.
    ReportManagerHook({typeid(AlertGameplayAdapter), ManagerHook::Init});
    mAlertAdapter->Init();
    CallManagerHook<BattleScene>(ManagerHook::Init, &BattleScene::Init);
    if (auto* ui = UIManager::Instance()) {
        ui->Show(PanelID::UIGame);
    }
    // The guide points at the main screen, so it starts once the screen is up, and its rebirth
    // hooks run after every other module's.
    if (auto* guide = GuideManager::Instance()) {
        auto* ui = UIManager::Instance();
        // Without a main screen the guide still gets its Init and its place in the module list;
        // only the Setup with the screen's node is left out.
        if (UIGame* main = ui ? ui->GameUI() : nullptr) {
            guide->Setup(main->GetNode(), main->guideSlot);
        }
        ReportManagerHook({typeid(GuideManager), ManagerHook::Init});
        guide->Init();
        RegisterGameplayModule(guide);
    }
}

void Game::EnterServices() {
    // This must come before RefreshOfflineRewards, which hands OfflineTimeSeconds to the
    // producers. It must also follow EnterManagers, because the cap on the time away includes a
    // talent effect read from TalentManager.
    CalculateOfflineTime();
    CallManagerHook<BundleManager>(ManagerHook::Init, &BundleManager::Initialize);
    // The second half of the level manager's start; its Init ran in EnterManagers.
    CallManagerHook<LevelManager>(ManagerHook::PostInit, &LevelManager::PostInit);
    CallManagerHook<ActivityManager>(ManagerHook::Init, &ActivityManager::Init);
    CallManagerHook<MerchantManager>(ManagerHook::Init, &MerchantManager::Init);
    CallManagerHook<MiniGameManager>(ManagerHook::Init, &MiniGameManager::Init);
    // The flag keeps a repeated call from registering the handlers again, which would make one
    // event run them twice.
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnAdBegin, this, &Game::HandleAdBegin);
        EventManager::StartListening(GameEvent::OnAdReturn, this, &Game::HandleAdReturn);
        EventManager::StartListening(GameEvent::OnAppSwitchEnd, this, &Game::HandleAppSwitchEnd);
        mListening = true;
    }
    // The four producers asked here had their Init in EnterManagers. They only work out their
    // earnings now; the grant waits for CollectOfflineRewards.
    RefreshOfflineRewards();
    CountLoginDay();
    // Sent after CountLoginDay, so the save already holds today's login count by then.
    PlatformSDK::AnalyticsUserUpdate(nullptr);
}

void Game::EnterPostStart() {
    if (AppReviewTrigger* reviewer = AppReviewer()) {
        reviewer->Init();
    }
    StartRoutine(PostStart());
}

// A routine spread over several frames: the first part runs before the state changes, the next on
// the first playing frame, the rest after a short wait. Managers are looked up again after each
// wait instead of being held across it.
base::Routine Game::PostStart() {
    CallManagerHook<SFXManager>(ManagerHook::PostInit, &SFXManager::PostInit);
    CallManagerHook<VFXManager>(ManagerHook::PostInit, &VFXManager::PostInit);
    // Asked once and kept, so the launch pop-ups and the later platform reward check go by the
    // same answer.
    mAllowStartupPopups = PlatformSDK::ShouldAllowStartupPopups();
    if (auto* stage = BattleScene::Instance()) {
        // The request covers the frame before play begins and is taken back under the same key
        // right after the state change; the two calls must stay paired.
        stage->PushViewRequest(BATTLE_SCENE_CONTROL_KEY, true, false);
    }
    co_await base::NextFrame{};
    ChangeGameState(GameState::Playing);
    if (auto* stage = BattleScene::Instance()) {
        stage->RemoveViewRequest(BATTLE_SCENE_CONTROL_KEY);
    }
    // Waiting for the end of the frame lets the listeners of the state change finish their first
    // playing frame before the platform is told that the game is ready.
    co_await base::EndOfFrame{};
    PlatformSDK::ReportGameReady();
    if (auto* guide = GuideManager::Instance()) {
        guide->CheckAndReportBrandNewGuideFlow();
    }
    if (auto* overlay = CurrentOverlay()) {
        // Ends the muting begun in EnterManagers. It comes before the talent roll and the pop-ups,
        // so toasts they raise can be shown.
        overlay->SetPopTipsToggle(true);
    }
    if (auto* talents = TalentManager::Instance()) {
        talents->TryResumePendingRollAtStartup();
    }
    if (mAllowStartupPopups) {
        EvtArg_LoginPopupSequence sequence = LaunchPopups(*this);
        // The event goes out even when the list is empty, but not at all when pop-ups are
        // disallowed. The sequence lives only inside this block, so a listener that needs it later
        // must copy it.
        EventManager::TriggerEvent(GameEvent::OnLaunch, &sequence);
    }
    co_await base::WaitSeconds{0.8};
    // A tournament invitation opens the gesture mini game, which brings its own sound.
    const IPlatformSDK* platform = PlatformSDK::Current();
    const bool invited = platform && platform->IsFromTournamentInvitation();
    if (invited) {
        StartMiniGame(MiniGameID::GestureParry);
    } else if (auto* sfx = SFXManager::Instance()) {
        // Uses the same key as the request RebirthWorkflow pushes after its cut scene, so both
        // name the same music slot.
        sfx->PushControlRequest(BGM_CONTROL_KEY, sfx->DefaultLooperMusic(), 1.5f, 1.f, 0.5f);
    }
    if (mAllowStartupPopups) {
        // The answer comes back through a callback, so the gifts may be stored well after this
        // routine has ended.
        CheckPlatformRewards();
    }
    // Runs on each start, whether or not pop-ups are allowed. The fire time is counted from
    // today's midnight, so the hour of this start does not shift it.
    ScheduleRecallPush();
}

}  // namespace Tolvo
