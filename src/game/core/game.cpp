#include "game/core/game.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "game/audio/sfx_manager.h"
#include "game/bundles/bundle_manager.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/core/event_manager.h"
#include "game/core/game_modules.h"
#include "game/core/manager_hooks.h"
#include "game/core/tables/table_manager.h"
#include "game/core/util_functions.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/merchant/merchant_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/treasure/treasure_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/effects/vfx_manager.h"
#include "game/minigame/mini_game_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/online/cloud/cloud_sync_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/analytics/analytics_game.h"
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
#include "game/ui/alerts/alert_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

UIOverlay* Overlay() {
    auto* ui = UIManager::Instance();
    return ui ? ui->Overlay() : nullptr;
}

}  // namespace

Game::Game() = default;
Game::~Game() = default;

TableManager* Game::Tables() const {
    return TableManager::Instance();
}

void Game::ChangeGameState(GameState state) {
    mPreviousGameState = mCurrentGameState;
    mCurrentGameState = state;
    EvtArg_GameStateChange change{mPreviousGameState, mCurrentGameState};
    EventManager::TriggerEvent(GameEvent::GameStateChanged, &change);
}

void Game::RegisterGameplayModule(engine::Component* module) {
    if (module && std::find(gameplayModules.begin(), gameplayModules.end(), module) ==
                      gameplayModules.end()) {
        gameplayModules.push_back(module);
    }
}

void Game::SetRebirthCutScene(std::function<float()> playBegin,
                              std::function<float()> playComplete) {
    mCutSceneBegin = std::move(playBegin);
    mCutSceneComplete = std::move(playComplete);
}

RebirthRsp Game::Rebirth() {
    auto* levels = LevelManager::Instance();
    if (!levels || !levels->CanRebirth()) {
        return RebirthRsp::NotReachMaxLevel;
    }
    if (const auto* relics = RelicManager::Instance(); relics && relics->IsCurrentPurchaseFree()) {
        return RebirthRsp::NotUseFreeRelic;
    }
    if (!levels->HasClaimedNGReward()) {
        return RebirthRsp::NotClaimNGReward;
    }
    return BeginRebirth() ? RebirthRsp::Success : RebirthRsp::AlreadyRunning;
}

bool Game::BeginRebirth() {
    // A second confirmation during the first half would prepare every module twice and leave
    // the battle's pause counted twice; while one runs, nothing starts.
    if (mRebirthRunning) {
        return false;
    }
    StopAllRoutines();
    mRebirthRunning = true;
    StartRoutine(RebirthWorkflow());
    return true;
}

base::Routine Game::RebirthWorkflow() {
    // However the routine ends, a later rebirth may start again.
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{mRebirthRunning};
    EventManager::TriggerEvent(GameEvent::OnRebirthBegin);
    if (auto* overlay = Overlay()) {
        overlay->SetPopTipsToggle(false);
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->ClearAllControlRequests(true, 0.5f);
    }
    const float firstHalf = mCutSceneBegin ? mCutSceneBegin() : 0.f;
    const auto modules = gameplayModules;
    for (auto* module : modules) {
        if (auto* rebirth = dynamic_cast<IRebirthModule*>(module)) {
            rebirth->OnRebirthPrepare();
        }
    }
    co_await base::WaitSeconds{firstHalf};
    for (auto* module : modules) {
        if (auto* rebirth = dynamic_cast<IRebirthModule*>(module)) {
            rebirth->OnRebirthReset();
        }
    }
    EventManager::TriggerEvent(GameEvent::OnRebirthReset);
    for (auto* module : modules) {
        if (auto* rebirth = dynamic_cast<IRebirthModule*>(module)) {
            rebirth->OnRebirthRenew();
        }
    }
    if (auto* save = SaveManager::Instance()) {
        save->ForceSave();
    }
    const float secondHalf = mCutSceneComplete ? mCutSceneComplete() : 0.f;
    co_await base::WaitSeconds{secondHalf};
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PushControlRequest(BGM_CONTROL_KEY, sfx->DefaultLooperMusic(), 1.f, 1.f, 0.5f);
    }
    if (auto* overlay = Overlay()) {
        overlay->SetPopTipsToggle(true);
    }
    if (auto* save = SaveManager::Instance();
        save && save->Data() && save->Data()->ng && save->Data()->ng->ng_count >= 2) {
        save->MarkAchievementUnlocked(AchievementID::First_Reborn);
    }
    mRebirthRunning = false;
    EventManager::TriggerEvent(GameEvent::OnRebirthRenew);
    PlatformSDK::AnalyticsUserUpdate(nullptr);
}

bool Game::StartLevel() {
    return true;
}

void Game::ShowLoading(const std::string& message, float progress01) {
    if (auto* overlay = Overlay()) {
        overlay->ShowBootstrapLoading(message, progress01);
    }
}

void Game::HideLoading() {
    if (auto* overlay = Overlay()) {
        overlay->HideBootstrapLoading();
    }
}

void Game::ShowBlockingErrorLoading(const std::string& message) {
    if (auto* overlay = Overlay()) {
        overlay->ShowBootstrapBlockingError(message);
    }
}

void Game::OnStart() {
    Analytics::AnalyticsGame::Initialize();
    if (auto* ui = UIManager::Instance()) {
        ui->PreloadPanel(PanelID::UIOverlay);
    }
    ShowLoading(Localization::Get("bootstrap_starting"), 0.1f);
    auto weak = WeakAs<Game>();
    PlatformSDK::Init([weak](const PlatformLaunchContext& context) {
        if (auto self = weak.lock()) {
            self->OnPlatformReady(context);
        }
    });
}

void Game::OnPlatformReady(const PlatformLaunchContext& context) {
    if (context.code != 0) {
        base::LogError("Platform init fails: {}", context.msg);
        if (auto* overlay = Overlay()) {
            overlay->ShowPopupTips(Localization::Get("platform_init_fail"), -1);
        }
        return;
    }
    ChangeGameState(GameState::Prepare);
    if (context.mode == PlatformLaunchMode::PreLoad) {
        StartPreload();
        return;
    }
    if (OFFLINE) {
        StartFoundations();
        GameInitialize();
        HideLoading();
        return;
    }
    ShowLoading(Localization::Get("bootstrap_stage_1"), 0.23f);
    auto weak = WeakAs<Game>();
    PlatformSDK::Login([weak](bool success) {
        if (auto self = weak.lock()) {
            // An answer that comes before the foundations waits for them.
            if (self->mFoundationsReady) {
                self->OnLogin(success);
            } else {
                self->mPendingLogin = success;
            }
        }
    });
    UtilFunctions::MarkTime("NetworkingStart-LocalInit parallel init begin");
    StartFoundations();
    if (auto* ui = UIManager::Instance()) {
        ui->PreloadPanel(PanelID::UIGame);
    }
    UtilFunctions::MarkTime("NetworkingStart-LocalInit parallel init done");
    if (mPendingLogin) {
        const bool success = *mPendingLogin;
        mPendingLogin.reset();
        OnLogin(success);
    }
}

void Game::StartFoundations() {
    CallManagerHook<SaveManager>(ManagerHook::Init, &SaveManager::Init);
    CallManagerHook<LocalizationSystem::LocalizationManager>(
        ManagerHook::Init, &LocalizationSystem::LocalizationManager::LoadSettingSave);
    CallManagerHook<TableManager>(ManagerHook::Init, &TableManager::Init);
    CallManagerHook<VFXManager>(ManagerHook::Init, &VFXManager::Init);
    CallManagerHook<SFXManager>(ManagerHook::Init, &SFXManager::Init);
    mFoundationsReady = true;
}

void Game::OnLogin(bool success) {
    if (!success) {
        base::LogError("[Game] Platform Login Failed");
        HandleLoginFailure();
        return;
    }
    base::LogInfo("[Game] Platform login success");
    StopAllRoutines();
    if (SKIP_CLOUD) {
        StartRoutine(LocalBootstrap());
        return;
    }
    const auto* network = NetworkManager::Instance();
    const bool registered = network && network->IsRegisterUser();
    const bool delayed = network && network->DelayInitCloudSync();
    if (!registered && !delayed) {
        StartRoutine(CloudBootstrap());
        return;
    }
    base::LogInfo("[Game] Cloud bootstrap is delayed. New register:{}, Set delay:{}", registered,
                  delayed);
    StartRoutine(DelayedCloudBootstrap());
}

void Game::StartCloudBootstrap(CloudSyncManager& cloud,
                               std::shared_ptr<std::optional<CloudSyncResult>> result,
                               bool confirmOverride) {
    // The bootstrap runs as the cloud manager's own routine; the caller waits for its end.
    cloud.StartRoutine(
        cloud.Bootstrap([result](CloudSyncResult rsp) { *result = rsp; }, confirmOverride));
}

bool Game::CloudBootstrapRunning(const std::optional<CloudSyncResult>& result) {
    const auto* cloud = CloudSyncManager::Instance();
    return !result && cloud && cloud->IsBootstrapping();
}

base::Routine Game::CloudBootstrap() {
    auto* cloud = CloudSyncManager::Instance();
    if (!SaveManager::Instance() || !cloud) {
        base::LogError("[Game] SaveManager instance missing");
        ShowBlockingErrorLoading(Localization::Get("common_network_error"));
        co_return;
    }
    ShowLoading(Localization::Get("bootstrap_stage_2"), 0.6f);
    cloud->Init();
    const auto result = std::make_shared<std::optional<CloudSyncResult>>();
    StartCloudBootstrap(*cloud, result, false);
    while (CloudBootstrapRunning(*result)) {
        co_await base::NextFrame{};
    }
    ShowLoading(Localization::Get("bootstrap_stage_4"), 1.0f);
    // The player's answer to a conflict is awaited here, without a time limit.
    if (const auto answer = HandleBootstrapResult(*result)) {
        while (!answer->has_value()) {
            co_await base::NextFrame{};
        }
        HandleConflictResolution(**answer);
    }
    HideLoading();
    GameInitialize();
}

base::Routine Game::DelayedCloudBootstrap() {
    UtilFunctions::MarkTime("CloudBootstrapDelay begin (skip cloud pull)");
    auto* cloud = CloudSyncManager::Instance();
    if (!SaveManager::Instance() || !cloud) {
        base::LogError("[Game] SaveManager instance missing");
        ShowBlockingErrorLoading(Localization::Get("common_network_error"));
        co_return;
    }
    ShowLoading(Localization::Get("bootstrap_stage_4"), 1.0f);
    cloud->Init();
    UtilFunctions::MarkTime(
        "Delayed CloudSync Bootstrap. Only CloudSyncManager.Init done (no pull)");
    HideLoading();
    GameInitialize();
    const auto result = std::make_shared<std::optional<CloudSyncResult>>();
    StartCloudBootstrap(*cloud, result, true);
    while (CloudBootstrapRunning(*result)) {
        co_await base::NextFrame{};
    }
    if (const auto answer = HandleBootstrapResult(*result)) {
        while (!answer->has_value()) {
            co_await base::NextFrame{};
        }
        HandleConflictResolution(**answer);
    }
}

std::shared_ptr<Game::ConflictAnswer> Game::HandleBootstrapResult(
    const std::optional<CloudSyncResult>& result) {
    if (!result) {
        base::LogError("[Game] cloud bootstrap rsp gets null");
        ShowBlockingErrorLoading(Localization::Get("common_network_error"));
        return nullptr;
    }
    if (result->state == CloudSyncResult::State::Conflict) {
        // A shared slot: the dialog may answer after the routine that waits for it has ended.
        auto answer = std::make_shared<ConflictAnswer>();
        if (auto* overlay = Overlay()) {
            overlay->ShowConflictQueryBox(&*result, [answer](const CloudSyncResult* rsp) {
                // A choice that failed leaves the dialog open with the conflict pending again:
                // keep waiting for the next choice.
                const auto* cloud = CloudSyncManager::Instance();
                if (rsp && rsp->state != CloudSyncResult::State::Success && cloud &&
                    cloud->ConflictInfo() && cloud->ConflictInfo()->IsPending()) {
                    base::LogWarning("[Game] conflict choice failed; the dialog waits again");
                    return;
                }
                *answer = rsp ? std::optional<CloudSyncResult>(*rsp) : std::nullopt;
            });
        } else {
            *answer = std::optional<CloudSyncResult>();
        }
        return answer;
    }
    if (result->state == CloudSyncResult::State::BlockingError) {
        base::LogError(
            "[Game] cloud bootstrap rsp error. state:{}, source:{}, detail:{}, senario:{}",
            NameOf(result->state), NameOf(result->source), NameOf(result->detail),
            NameOf(result->senario));
        ShowBlockingErrorLoading(Localization::Get("common_network_error"));
        return nullptr;
    }
    base::LogWarning("Game bootstrap complete. state:{}, source:{}, detail:{}",
                     NameOf(result->state), NameOf(result->source), NameOf(result->detail));
    return nullptr;
}

void Game::HandleConflictResolution(const std::optional<CloudSyncResult>& answer) {
    if (!answer) {
        base::LogError("[Game] bootstrap conflict got null resolve rsp");
        ShowBlockingErrorLoading(Localization::Get("common_network_error"));
    } else if (answer->state != CloudSyncResult::State::Success) {
        base::LogError(
            "[Game] cloud conflict revols fail. state:{}, source:{}, detail:{}, "
            "senario:{}",
            NameOf(answer->state), NameOf(answer->source), NameOf(answer->detail),
            NameOf(answer->senario));
        ShowBlockingErrorLoading(Localization::Get("common_network_error"));
    }
}

void Game::CheckPlatformRewards() {
    auto* network = NetworkManager::Instance();
    if (!network) {
        return;
    }
    base::LogInfo("[Game] Check for networking rewards...");
    auto weak = WeakAs<Game>();
    network->CheckRewards([weak](std::optional<std::vector<std::optional<ServerGiftItem>>> gifts) {
        if (auto self = weak.lock(); self && gifts) {
            self->CachePlatformGifts(&*gifts);
        }
    });
}

void Game::HandleCloudSyncResult(const std::optional<CloudSyncResult>& data) {
    if (!data) {
        return;
    }
    if (data->state == CloudSyncResult::State::Conflict) {
        if (auto* overlay = Overlay()) {
            overlay->ShowConflictQueryBox(&*data, nullptr);
        }
        return;
    }
    if (data->state == CloudSyncResult::State::BlockingError) {
        if (data->senario == CloudSyncSenario::SwitchBackend) {
            base::LogWarning(
                "[CloudSync] Suppress blocking error tip for background sync. senario:{}, "
                "detail:{}",
                NameOf(data->senario), NameOf(data->detail));
            return;
        }
        if (auto* overlay = Overlay()) {
            overlay->ShowPopupTips(Localization::Get("common_network_error"), -1);
        }
    }
}

void Game::HandleLoginFailure() {
    const auto* network = NetworkManager::Instance();
    auto* overlay = Overlay();
    if (network && overlay &&
        network->LastLoginFailReason() == NetworkManager::LoginFailReason::Banned) {
        // A banned account cannot play: the only way out ends the game.
        overlay->ShowMessageBox(
            Localization::Get("login_account_title"), Localization::Get("login_account_banned"),
            [](bool) { PlatformSDK::Exit(); }, false, true);
        return;
    }
    ShowBlockingErrorLoading(Localization::Get("common_network_error"));
}

base::Routine Game::LocalBootstrap() {
    ShowLoading(Localization::Get("bootstrap_stage_4"), 1.0f);
    co_await base::WaitSeconds{0.5};
    HideLoading();
    GameInitialize();
}

void Game::CalculateScreenBounds() {
    if (!GameCamera) {
        return;
    }
    // The camera shows the canvas's height of world at zoom 1, and as much width as its aspect.
    const float height = GetScene().DesignSize().y / GameCamera->Zoom();
    const float gameAspect = GameCamera->Aspect();
    const base::Vec2 centre = GameCamera->GetNode().LocalPosition();
    mScreenWorldBounds = {{centre.x, centre.y, 0}, {height * gameAspect / 2, height / 2, 50}};
    const float uiAspect = UICamera ? UICamera->Aspect() : gameAspect;
    mDeviceUIWidth = uiAspect * kReferenceUIHeight;
    base::LogInfo("[ScreenBounds] UICamera Aspect: {}, GameCamera Aspect: {}, Device UI Width: {}",
                  uiAspect, gameAspect, mDeviceUIWidth);
}

float Game::CalculateSafeAreaUIWidth() {
    CalculateScreenBounds();
    return std::min(mDeviceUIWidth, kGameBgUIWidth);
}

void Game::GameInitialize() {
    CalculateScreenBounds();
    EnterManagers();
    EnterServices();
    EnterPostStart();
}

void Game::EnterManagers() {
    // Toasts raised until the first playing frame ends are dropped.
    if (auto* overlay = Overlay()) {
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
    CallManagerHook<AttributeManager>(ManagerHook::PostInit, &AttributeManager::PostInit);
    CallManagerHook<QuestManager>(ManagerHook::PostInit, &QuestManager::PostInit);
    CallManagerHook<SaveManager>(ManagerHook::PostInit, &SaveManager::PostInit);
    mAlertAdapter = std::make_unique<AlertGameplayAdapter>();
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
        if (UIGame* main = ui ? ui->GameUI() : nullptr) {
            guide->Setup(main->GetNode(), main->guideSlot);
        }
        ReportManagerHook({typeid(GuideManager), ManagerHook::Init});
        guide->Init();
        RegisterGameplayModule(guide);
    }
}

void Game::EnterServices() {
    CalculateOfflineTime();
    CallManagerHook<BundleManager>(ManagerHook::Init, &BundleManager::Initialize);
    CallManagerHook<LevelManager>(ManagerHook::PostInit, &LevelManager::PostInit);
    CallManagerHook<ActivityManager>(ManagerHook::Init, &ActivityManager::Init);
    CallManagerHook<MerchantManager>(ManagerHook::Init, &MerchantManager::Init);
    CallManagerHook<MiniGameManager>(ManagerHook::Init, &MiniGameManager::Init);
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnAdBegin, this, &Game::HandleAdBegin);
        EventManager::StartListening(GameEvent::OnAdReturn, this, &Game::HandleAdReturn);
        EventManager::StartListening(GameEvent::OnAppSwitchEnd, this, &Game::HandleAppSwitchEnd);
        mListening = true;
    }
    RefreshOfflineRewards();
    if (auto* save = SaveManager::Instance(); save && save->Data()) {
        GameSave& data = *save->Data();
        const base::Ticks now = NetworkManager::ServerTime();
        if (data.last_login_time == 0) {
            base::LogInfo("[GAME] Brand new player enters game");
            data.total_login_days = 1;
        } else if (NetworkManager::DayNumber(now) >
                   NetworkManager::DayNumber(data.last_login_time)) {
            data.total_login_days += 1;
        }
        data.last_login_time = now;
        save->MarkDirty();
    }
    PlatformSDK::AnalyticsUserUpdate(nullptr);
}

void Game::EnterPostStart() {
    if (AppReviewTrigger* reviewer = AppReviewer()) {
        reviewer->Init();
    }
    StartRoutine(PostStart());
}

void Game::StartPreload() {
    StartFoundations();
    EnterManagers();
    HideLoading();
    auto weak = WeakAs<Game>();
    PlatformSDK::OnPreloadComplete([weak](const PlatformLaunchContext& context) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (context.code != 0) {
            base::LogError("Feed game fail on postload step: {}", context.msg);
            return;
        }
        if (context.mode != PlatformLaunchMode::PostLoad) {
            return;
        }
        PlatformSDK::Login([weak](bool success) {
            auto game = weak.lock();
            if (!game) {
                return;
            }
            if (!success) {
                base::LogError("[Game] Platform Login Failed");
                game->HandleLoginFailure();
                return;
            }
            base::LogInfo("[Game] Platform silient Login returns success");
            game->HideLoading();
            game->EnterServices();
            game->EnterPostStart();
        });
    });
}

base::Routine Game::PostStart() {
    CallManagerHook<SFXManager>(ManagerHook::PostInit, &SFXManager::PostInit);
    CallManagerHook<VFXManager>(ManagerHook::PostInit, &VFXManager::PostInit);
    mAllowStartupPopups = PlatformSDK::ShouldAllowStartupPopups();
    if (auto* stage = BattleScene::Instance()) {
        stage->PushViewRequest(BATTLE_SCENE_CONTROL_KEY, true, false);
    }
    co_await base::NextFrame{};
    ChangeGameState(GameState::Playing);
    if (auto* stage = BattleScene::Instance()) {
        stage->RemoveViewRequest(BATTLE_SCENE_CONTROL_KEY);
    }
    co_await base::EndOfFrame{};
    PlatformSDK::ReportGameReady();
    if (auto* guide = GuideManager::Instance()) {
        guide->CheckAndReportBrandNewGuideFlow();
    }
    if (auto* overlay = Overlay()) {
        overlay->SetPopTipsToggle(true);
    }
    if (auto* talents = TalentManager::Instance()) {
        talents->TryResumePendingRollAtStartup();
    }
    if (mAllowStartupPopups) {
        // The main screen opens them in this order: the offline earnings, then the check-in.
        EvtArg_LoginPopupSequence sequence;
        if (UnlockFactCheck(UnlockableFactID::PopOfflineReward) &&
            OfflineTimeSeconds > kLaunchOfflinePopupSeconds) {
            sequence.ids.push_back(LaunchPopupID::OfflineRewards);
        }
        if (const auto* activities = ActivityManager::Instance();
            activities && UnlockFactCheck(UnlockableFactID::PopDailyCheckin) &&
            activities->CanCheckinToday()) {
            sequence.ids.push_back(LaunchPopupID::DailyCheckin);
        }
        EventManager::TriggerEvent(GameEvent::OnLaunch, &sequence);
    }
    co_await base::WaitSeconds{0.8};
    // A tournament invitation opens the gesture mini game, which brings its own sound.
    const IPlatformSDK* platform = PlatformSDK::Current();
    const bool invited = platform && platform->IsFromTournamentInvitation();
    if (invited) {
        StartMiniGame(MiniGameID::GestureParry);
    } else if (auto* sfx = SFXManager::Instance()) {
        sfx->PushControlRequest(BGM_CONTROL_KEY, sfx->DefaultLooperMusic(), 1.5f, 1.f, 0.5f);
    }
    if (mAllowStartupPopups) {
        CheckPlatformRewards();
    }
    ScheduleRecallPush();
}

void Game::StartMiniGame(MiniGameID id) {
    if (auto* minigames = MiniGameManager::Instance()) {
        minigames->StartMiniGame(id);
    }
}

void Game::FinishMiniGame() {
    if (auto* minigames = MiniGameManager::Instance()) {
        minigames->FinishCurrentMiniGame();
    }
}

double Game::MaxOfflineTimeMins() const {
    // The economy table's limit, lengthened by the hours of the offline talent.
    const auto* tables = Tables();
    double mins = tables ? tables->table_economy.maxOfflineTimeMins : 0;
    if (const auto* talents = TalentManager::Instance()) {
        mins += 60.0 * talents->GetTalentEffect(TalentID::MoreOfflineRewardingTime);
    }
    return std::isnan(mins) || mins < 0 ? 0 : mins;
}

void Game::CalculateOfflineTime() {
    auto* save = SaveManager::Instance();
    if (!save || !save->Data()) {
        return;
    }
    GameSave& data = *save->Data();
    const double added = save->ConsumeOfflineTimeSeconds();
    if (added > 0) {
        data.pending_offline_seconds += added;
        save->MarkDirty();
    }
    data.pending_offline_seconds = std::min(data.pending_offline_seconds, MaxOfflineTimeSeconds());
    OfflineTimeSeconds = data.pending_offline_seconds;
    base::LogInfo("[Game] Offline Time: {}s (New: {}s)", data.pending_offline_seconds, added);
}

void Game::RefreshOfflineRewards() {
    // The producers in their fixed order: buildings, battle, shop, cultivation.
    if (auto* buildings = SimulationManager::Instance()) {
        buildings->CalculateOfflineEarnings(OfflineTimeSeconds);
    }
    if (auto* battle = BattleManager::Instance()) {
        battle->CalculateOfflineEarnings(OfflineTimeSeconds);
    }
    if (auto* shop = ShopManager::Instance()) {
        shop->CalculateOfflineEarnings(OfflineTimeSeconds);
    }
    if (auto* cultivation = CultivationManager::Instance()) {
        cultivation->CalculateOfflineEarnings(OfflineTimeSeconds);
    }
}

bool Game::CollectOfflineRewards(double rate) {
    const auto grant = [this, rate](IOfflineModule* producer) {
        if (!producer) {
            return;
        }
        ResourceEntry line = producer->ClaimOfflineEarnings();
        if (line.amount > 0) {
            line.ApplyRate(rate);
            GrantResource(line, ResourceNotification::Single);
        }
    };
    grant(SimulationManager::Instance());
    grant(BattleManager::Instance());
    grant(ShopManager::Instance());
    // Cultivation earns experience, which it applies itself at the same rate.
    if (auto* cultivation = CultivationManager::Instance()) {
        cultivation->ApplyOfflineExp(rate);
    }
    OfflineTimeSeconds = 0;
    if (auto* save = SaveManager::Instance()) {
        if (auto* data = save->Data()) {
            data->pending_offline_seconds = 0;
        }
        // The wallet keeps new balances out of its record until its notices flush: flushing
        // first writes the collected coin together with the emptied offline time.
        if (auto* wallet = WalletManager::Instance()) {
            wallet->ForceSave();
        } else {
            save->ForceSave();
        }
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_coin_collect", 1.f);
    }
    return true;
}

void Game::ScheduleOfflineRewardPush() {
    const double remaining = MaxOfflineTimeSeconds() - OfflineTimeSeconds;
    if (remaining <= 0) {
        return;
    }
    PushNotificationArgs args;
    args.Id = PushNotificationID::OfflineRewardFull;
    args.FireTime =
        NetworkManager::LocalTime() +
        static_cast<base::Ticks>(remaining * static_cast<double>(base::kTicksPerSecond));
    PlatformSDK::SchedulePushNotification(args, nullptr);
}

base::Ticks Game::RecallPushFireTime(base::Ticks now) const {
    const base::Ticks midnight = now - now % base::kTicksPerDay;
    return midnight + k_recallPushDelayDays * base::kTicksPerDay +
           k_recallPushFireHour * base::kTicksPerHour;
}

void Game::ScheduleRecallPush() {
    PushNotificationArgs args;
    args.Id = PushNotificationID::ReturnReminder;
    args.FireTime = RecallPushFireTime(NetworkManager::LocalTime());
    PlatformSDK::SchedulePushNotification(args, nullptr);
}

void Game::OnFrame(double dt) {
    if (mCurrentGameState != GameState::Playing || mPauseMgr.IsPaused()) {
        return;
    }
    const auto delta = static_cast<float>(dt);
    CallManagerHook<WalletManager>(ManagerHook::Update, &WalletManager::OnUpdate, delta);
    CallManagerHook<AttributeManager>(ManagerHook::Update, &AttributeManager::OnUpdate, delta);
    CallManagerHook<ShopManager>(ManagerHook::Update, &ShopManager::OnUpdate, delta);
    CallManagerHook<SimulationManager>(ManagerHook::Update, &SimulationManager::OnUpdate, delta);
    CallManagerHook<MerchantManager>(ManagerHook::Update, &MerchantManager::OnUpdate, delta);
    CallManagerHook<BattleManager>(ManagerHook::Update, &BattleManager::OnUpdate, delta);
    CallManagerHook<AlertManager>(ManagerHook::Update, &AlertManager::OnUpdate, delta);
    CallManagerHook<MiniGameManager>(ManagerHook::Update, &MiniGameManager::OnUpdate, delta);
    CallManagerHook<CultivationManager>(ManagerHook::Update, &CultivationManager::OnUpdate, delta);
    CallManagerHook<SaveManager>(ManagerHook::Update, &SaveManager::OnUpdate, delta);
    CallManagerHook<CloudSyncManager>(ManagerHook::Update, &CloudSyncManager::OnUpdate, delta);
}

void Game::OnLateFrame(double) {
    if (mCurrentGameState != GameState::Playing || mPauseMgr.IsPaused()) {
        return;
    }
    if (auto* attributes = AttributeManager::Instance()) {
        attributes->LateSync();
    }
}

void Game::OnAppQuit() {
    base::LogInfo("[Game] Application quitting");
    PlatformSDK::NotifyAppSwitchEnd(false, "quit");
}

void Game::OnAppFocus(bool focused) {
    PlatformSDK::NotifyAppSwitchEnd(focused, "focus");
}

void Game::OnAppPause(bool paused) {
    PlatformSDK::NotifyAppSwitchEnd(!paused, "pause");
}

void Game::HandleAppSwitchEnd(EventArg arg) {
    const auto* change = arg.As<EvtArg_AppSwitchEnd>();
    if (!change) {
        return;
    }
    auto* save = SaveManager::Instance();
    if (!change->focus) {
        if (!mIsAdPlaying && save) {
            save->MarkAppBackgrounded();
        }
        PlatformSDK::AnalyticsUserUpdate(nullptr);
        return;
    }
    // The time away is counted first; the gift check does not wait on an advertisement.
    if (!mIsAdPlaying && save) {
        PlatformSDK::CancelPushNotification(PushNotificationID::ReturnReminder);
        const double total = save->AccumulateBackgroundedOfflineTime(MaxOfflineTimeMins() * 60);
        if (total > 0) {
            OfflineTimeSeconds = total;
            base::LogInfo("[Game] Accumulated backgrounded offline, total {}s", total);
        }
    }
    if (const auto* network = NetworkManager::Instance(); network && network->IsConnected()) {
        CheckPlatformRewards();
    }
}

void Game::HandleAdBegin(EventArg arg) {
    if (const auto* begin = arg.As<EvtArg_AdBegin>(); begin && !begin->has_ad) {
        if (auto* overlay = Overlay()) {
            overlay->ShowPopupTips(Localization::Get("ad_not_config"), -1);
        }
        return;
    }
    if (auto* network = NetworkManager::Instance()) {
        network->ReportAdWatch("begin");
    }
    mIsAdPlaying = true;
    mPauseMgr.RequestPause(this);
    if (auto* battle = BattleManager::Instance()) {
        battle->RequestPause(this);
    }
    if (auto* overlay = Overlay()) {
        overlay->ShowBlockMask();
    }
}

void Game::HandleAdReturn(EventArg arg) {
    mIsAdPlaying = false;
    mPauseMgr.Resume(this);
    if (auto* battle = BattleManager::Instance()) {
        battle->RequestResume(this);
    }
    auto* overlay = Overlay();
    if (overlay) {
        overlay->HideBlockMask();
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->RefreshCurrentBgm();
    }
    const auto* result = arg.As<EvtArg_AdReturn>();
    if (!result) {
        return;
    }
    // The back end hears of a finished watch whether or not there is a screen to toast on.
    if (result->result == AdPlayStage::Complete) {
        if (auto* network = NetworkManager::Instance()) {
            network->ReportAdWatch("complete");
        }
    } else if (overlay && result->result == AdPlayStage::Cancel) {
        overlay->ShowPopupTips(Localization::Get("ad_cancel"), -1);
    } else if (overlay && result->result == AdPlayStage::Error) {
        overlay->ShowPopupTips(Localization::Get("ad_error"), -1);
    }
}

void Game::OnDestroy() {
    if (mListening) {
        EventManager::StopListening(GameEvent::OnAdBegin, this, &Game::HandleAdBegin);
        EventManager::StopListening(GameEvent::OnAdReturn, this, &Game::HandleAdReturn);
        EventManager::StopListening(GameEvent::OnAppSwitchEnd, this, &Game::HandleAppSwitchEnd);
    }
    // Nothing is written here: the save keeps what the last write took.
    CallManagerHook<BattleScene>(ManagerHook::UnInit, &BattleScene::UnInit);
    CallManagerHook<SimulationManager>(ManagerHook::UnInit, &SimulationManager::UnInit);
    CallManagerHook<MerchantManager>(ManagerHook::UnInit, &MerchantManager::UnInit);
    CallManagerHook<ShopManager>(ManagerHook::UnInit, &ShopManager::UnInit);
    CallManagerHook<QuestManager>(ManagerHook::UnInit, &QuestManager::UnInit);
    // The guide stops listening beside the quests it follows.
    CallManagerHook<GuideManager>(ManagerHook::UnInit, &GuideManager::UnInit);
    CallManagerHook<AttributeManager>(ManagerHook::UnInit, &AttributeManager::UnInit);
    CallManagerHook<SkillManager>(ManagerHook::UnInit, &SkillManager::UnInit);
    CallManagerHook<CloudSyncManager>(ManagerHook::UnInit, &CloudSyncManager::UnInit);
    CallManagerHook<SaveManager>(ManagerHook::UnInit, &SaveManager::UnInit);
}

}  // namespace Tolvo
