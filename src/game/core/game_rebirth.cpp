// Rebirth: the checks before it, and the sweep over the gameplay modules behind the two halves of
// the cut scene.

#include <vector>

#include "game/audio/sfx_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_modules.h"
#include "game/core/game_overlay.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/relic/relic_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_overlay.h"

namespace Tolvo {

namespace {

// One rebirth hook on every module that takes part, in list order.
void Sweep(const std::vector<engine::Component*>& modules, void (IRebirthModule::*hook)()) {
    for (auto* module : modules) {
        if (auto* rebirth = dynamic_cast<IRebirthModule*>(module)) {
            (rebirth->*hook)();
        }
    }
}

}  // namespace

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
    if (auto* overlay = CurrentOverlay()) {
        overlay->SetPopTipsToggle(false);
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->ClearAllControlRequests(true, 0.5f);
    }
    const float firstHalf = mCutSceneBegin ? mCutSceneBegin() : 0.f;
    const auto modules = gameplayModules;
    Sweep(modules, &IRebirthModule::OnRebirthPrepare);
    co_await base::WaitSeconds{firstHalf};
    Sweep(modules, &IRebirthModule::OnRebirthReset);
    EventManager::TriggerEvent(GameEvent::OnRebirthReset);
    Sweep(modules, &IRebirthModule::OnRebirthRenew);
    if (auto* save = SaveManager::Instance()) {
        save->ForceSave();
    }
    const float secondHalf = mCutSceneComplete ? mCutSceneComplete() : 0.f;
    co_await base::WaitSeconds{secondHalf};
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PushControlRequest(BGM_CONTROL_KEY, sfx->DefaultLooperMusic(), 1.f, 1.f, 0.5f);
    }
    if (auto* overlay = CurrentOverlay()) {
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

}  // namespace Tolvo
