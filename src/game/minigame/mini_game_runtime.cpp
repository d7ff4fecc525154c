/*
 * Guards the hooks of a mini game with two flags, so a call out of order is dropped rather than
 * passed on to the subclass. The expected order is InternalInit, InternalEnter, InternalUpdate
 * while running, InternalExit and at last InternalUnInit, which also exits a game still running.
 * Entries and exits are reported to analytics along the way. The static helpers for clock, save
 * and grants touch no runtime state.
 */
#include "game/minigame/mini_game_runtime.h"

#include "base/log.h"
#include "game/core/game.h"
#include "game/minigame/mini_game_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/platform/analytics/analytics_param_bag.h"
#include "game/save/save_manager.h"

namespace Tolvo {

void MiniGameRuntimeBase::InternalInit(MiniGameManager* owner, std::string viewTemplate) {
    // A repeated call replaces the owner and template but skips the hook until InternalUnInit has
    // cleared the flag.
    mOwner = owner;
    mLocalViewTemplate = std::move(viewTemplate);
    if (!mIsInitialized) {
        OnMiniGameInit();
        mIsInitialized = true;
    }
}

void MiniGameRuntimeBase::InternalEnter() {
    if (!mIsInitialized) {
        base::LogError("[MiniGame] Try enter before init: {}", MiniGameName(MGID()));
        return;
    }
    if (mIsRunning) {
        return;
    }
    // Set ahead of the hook, so the hook sees IsRunning() as true and a nested enter is ignored.
    mIsRunning = true;
    OnMiniGameEnter();
    FireAnalytics("Enter", 0);
}

// Every exit counts as a success, also one that ends before play began.
void MiniGameRuntimeBase::InternalExit() {
    if (!mIsInitialized || !mIsRunning) {
        return;
    }
    // The score is read before the exit hook, which may reset it.
    FireAnalytics("Success", CurrentScore());
    OnMiniGameExit();
    mIsRunning = false;
}

void MiniGameRuntimeBase::InternalUnInit() {
    InternalExit();
    if (mIsInitialized) {
        OnMiniGameUnInit();
        mLocalViewTemplate.clear();
        mIsInitialized = false;
    }
    // Cleared last, so the exit and uninit hooks can still reach Owner().
    mOwner = nullptr;
}

void MiniGameRuntimeBase::InternalUpdate(float dt) {
    if (mIsInitialized && mIsRunning) {
        OnMiniGameUpdate(dt);
    }
}

void MiniGameRuntimeBase::FinishSelf() {
    if (mOwner) {
        mOwner->FinishCurrentMiniGame();
    }
}

base::Ticks MiniGameRuntimeBase::GetCurrentRewardTime() {
    if (NetworkManager::Instance()) {
        if (const base::Ticks server = NetworkManager::ServerTime(); server > 0) {
            return server;
        }
    }
    return NetworkManager::LocalTime();
}

bool MiniGameRuntimeBase::IsSameDay(base::Ticks a, base::Ticks b) {
    // Two unset stamps, 0 and 0, are equal yet give false, so a day never recorded does not pass
    // for today.
    return a > 0 && b > 0 && NetworkManager::IsSameDay(a, b);
}

void MiniGameRuntimeBase::RecordDailyRewardProgressTime(base::Ticks& field) {
    // The field must be part of the save data for the write below to keep it.
    field = GetCurrentRewardTime();
    if (auto* save = SaveManager::Instance()) {
        save->MarkDirty();
        save->Save();
    }
}

void MiniGameRuntimeBase::GrantRewardDisplays(const std::vector<RewardDisplayData>* rewards) {
    Game* game = Game::Instance();
    if (!rewards || !game) {
        return;
    }
    for (const RewardDisplayData& line : *rewards) {
        if (line.reward) {
            game->GrantResource(*line.reward, ResourceNotification::Single);
        }
    }
}

void MiniGameRuntimeBase::FireAnalytics(const char* action, int score) const {
    auto bag = Analytics::AnalyticsParamBag::Rent();
    bag->SetString(Analytics::AnalyticsParamKey::Minigame_Name, MiniGameName(MGID()))
        .SetString(Analytics::AnalyticsParamKey::Minigame_Action, action)
        .SetInt(Analytics::AnalyticsParamKey::Minigame_Score, score);
    Analytics::Fire(Analytics::AnalyticsEventKey::Minigame, std::move(bag));
}

}  // namespace Tolvo
