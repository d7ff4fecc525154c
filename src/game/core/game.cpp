/*
 * Holds the game's state switch, its frame hooks, its teardown, the screen measurements and thin
 * calls to the overlay and the mini games. A state change is raised on the event bus, and the
 * frame hooks reach the managers only while the state is Playing and no pause is held. Teardown
 * takes the game's own listeners off the bus first, then shuts managers down.
 */
#include "game/core/game.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/core/event_manager.h"
#include "game/core/game_overlay.h"
#include "game/core/manager_hooks.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/merchant/merchant_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/minigame/mini_game_manager.h"
#include "game/online/cloud/cloud_sync_manager.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/alerts/alert_gameplay_adapter.h"
#include "game/ui/alerts/alert_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"

namespace Tolvo {

UIOverlay* CurrentOverlay() {
    // Null without a UI manager, so callers test the result before they draw on it.
    auto* ui = UIManager::Instance();
    return ui ? ui->Overlay() : nullptr;
}

Game::Game() = default;

Game::~Game() = default;

TableManager* Game::Tables() const {
    return TableManager::Instance();
}

void Game::ChangeGameState(GameState state) {
    mPreviousGameState = mCurrentGameState;
    mCurrentGameState = state;
    // Both fields are set before the event is raised, so a listener that asks the game sees the
    // new state. The payload lives on this stack frame: a listener must copy what it wants to
    // keep. Setting the current state again also raises the event, with previous equal to current.
    EvtArg_GameStateChange change{mPreviousGameState, mCurrentGameState};
    EventManager::TriggerEvent(GameEvent::GameStateChanged, &change);
}

void Game::RegisterGameplayModule(engine::Component* module) {
    // A module registered twice keeps its first place; a second entry would have the rebirth sweep
    // meet it twice.
    if (module && std::find(gameplayModules.begin(), gameplayModules.end(), module) ==
                      gameplayModules.end()) {
        gameplayModules.push_back(module);
    }
}

bool Game::StartLevel() {
    return true;
}

void Game::ShowLoading(const std::string& message, float progress01) {
    if (auto* overlay = CurrentOverlay()) {
        overlay->ShowBootstrapLoading(message, progress01);
    }
}

void Game::HideLoading() {
    if (auto* overlay = CurrentOverlay()) {
        overlay->HideBootstrapLoading();
    }
}

void Game::ShowBlockingErrorLoading(const std::string& message) {
    if (auto* overlay = CurrentOverlay()) {
        overlay->ShowBootstrapBlockingError(message);
    }
}

void Game::CalculateScreenBounds() {
    // Without a game camera the bounds and the UI width keep their earlier values; the width
    // starts at 700.
    if (!GameCamera) {
        return;
    }
    // The camera shows the canvas's height of world at zoom 1, and as much width as its aspect.
    const float height = GetScene().DesignSize().y / GameCamera->Zoom();
    const float gameAspect = GameCamera->Aspect();
    const base::Vec2 centre = GameCamera->GetNode().LocalPosition();
    // Extents are half sizes: a height of 10 at aspect 0.5 gives 2.5 across and 5 up.
    mScreenWorldBounds = {{centre.x, centre.y, 0}, {height * gameAspect / 2, height / 2, 50}};
    const float uiAspect = UICamera ? UICamera->Aspect() : gameAspect;
    // The width that fits the reference height of 1500: an aspect of 0.5 gives 750.
    mDeviceUIWidth = uiAspect * kReferenceUIHeight;
    base::LogInfo("[ScreenBounds] UICamera Aspect: {}, GameCamera Aspect: {}, Device UI Width: {}",
                  uiAspect, gameAspect, mDeviceUIWidth);
}

float Game::CalculateSafeAreaUIWidth() {
    CalculateScreenBounds();
    // Capped at the background's 896 units: an aspect of 0.5 keeps its 750, while 0.75 would give
    // 1125 and is cut to 896.
    return std::min(mDeviceUIWidth, kGameBgUIWidth);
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

void Game::OnFrame(double dt) {
    // Skipped frames are not made up later: dt is dropped here, so no manager sees the time spent
    // paused or before play.
    if (mCurrentGameState != GameState::Playing || mPauseMgr.IsPaused()) {
        return;
    }
    const auto delta = static_cast<float>(dt);
    // The order is the same in every frame. The save and cloud managers come last, so what the
    // others changed in this frame is in place when they run.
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
    // The gate is read anew, so a pause or state change made since OnFrame already holds here.
    if (mCurrentGameState != GameState::Playing || mPauseMgr.IsPaused()) {
        return;
    }
    if (auto* attributes = AttributeManager::Instance()) {
        attributes->LateSync();
    }
}

void Game::OnDestroy() {
    if (mListening) {
        // Listeners built here match the registered ones because they name the same object and
        // method; no handle has to be kept from the subscription.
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
    // The save manager goes last, so it is still up while the managers above shut down.
    CallManagerHook<SaveManager>(ManagerHook::UnInit, &SaveManager::UnInit);
}

}  // namespace Tolvo
