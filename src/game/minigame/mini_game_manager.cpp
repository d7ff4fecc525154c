/*
 * Takes mini-games from their table rows through loading, play and exit. Init fills two maps keyed
 * by id, one with the rows and one that owns the runtimes. StartMiniGame makes the checks and
 * hands over to the LoadAndEnter routine, which sets mCurrentMiniGame once the view is loaded;
 * OnUpdate then drives that runtime until FinishCurrentMiniGame clears the pointer. Until the
 * routine gets there, mIsLoadingMiniGame is what turns away a second start. Runtimes outlive a
 * single play and are destroyed in TearDown.
 */
#include "game/minigame/mini_game_manager.h"

#include <string>

#include "base/enum_names.h"
#include "base/log.h"
#include "engine/scene/scene.h"
#include "game/core/tables/table_manager.h"
#include "game/minigame/gesture/gesture_parry_runtime.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

// A value the enumeration does not name reads as its number.
std::string MiniGameName(MiniGameID id) {
    const std::string_view name = base::EnumName(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

// The table holds a localization key, looked up on each call.
std::string MiniGameEntry::GetName() const {
    return LocalizationSystem::Localization::Get(name);
}

// A missing table also counts as initialized: the maps stay empty and later calls return at once,
// until TearDown resets the flag.
void MiniGameManager::Init() {
    if (mIsInitialized) {
        return;
    }
    mMiniGameLookup.clear();
    mLoadedMiniGames.clear();
    const auto* tables = TableManager::Instance();
    const MiniGameTable* table = tables ? &tables->table_minigames : nullptr;
    if (!table || !table->minigames) {
        base::LogWarning("[MiniGame] MiniGameTable missing");
    } else {
        for (const MiniGameEntry& row : *table->minigames) {
            if (row.id == MiniGameID::None) {
                continue;
            }
            // The first row with an id wins, so the order of the table matters for duplicates.
            if (mMiniGameLookup.contains(row.id)) {
                base::LogWarning("[MiniGame] Duplicate entry ignored: {}", MiniGameName(row.id));
                continue;
            }
            // The row is stored even when no runtime is built for its id, so a found entry does
            // not imply that GetRuntime returns one.
            mMiniGameLookup.emplace(row.id, row);
            if (row.id == MiniGameID::GestureParry) {
                auto runtime = std::make_unique<GestureParryRuntime>();
                runtime->InternalInit(this, row.viewTemplate);
                mLoadedMiniGames.emplace(row.id, std::move(runtime));
            } else {
                base::LogWarning("[MiniGame] Unknown runtime for {}", MiniGameName(row.id));
            }
        }
    }
    mIsInitialized = true;
}

// True means that the start was accepted, not that the game was entered: the view may still be
// loading, and a failed load shows up only as a tip from LoadAndEnter.
bool MiniGameManager::StartMiniGame(MiniGameID id) {
    if (!mIsInitialized) {
        Init();
    }
    if (id == MiniGameID::None) {
        base::LogError("[MiniGame] Invalid id: None");
        return false;
    }
    if (mCurrentMiniGame) {
        base::LogWarning("[MiniGame] Another minigame is already active: {}",
                         MiniGameName(mCurrentMiniGame->MGID()));
        return false;
    }
    if (!mMiniGameLookup.contains(id)) {
        base::LogError("[MiniGame] Entry not found: {}", MiniGameName(id));
        return false;
    }
    if (mIsLoadingMiniGame) {
        base::LogWarning("[MiniGame] Another minigame is already loading: {}", MiniGameName(id));
        return false;
    }
    MiniGameRuntimeBase* runtime = GetRuntime(id);
    if (!runtime) {
        return false;
    }
    // The routine may run to its end before StartRoutine returns.
    mIsLoadingMiniGame = true;
    // Were the flag set after this call, a routine that finished at once would leave it true, and
    // later starts would be refused.
    StartRoutine(LoadAndEnter(runtime));
    return true;
}

// The routine keeps a plain pointer to the runtime across its wait, so TearDown must stop it
// before destroying the runtimes. Each way out has to clear mIsLoadingMiniGame.
base::Routine MiniGameManager::LoadAndEnter(MiniGameRuntimeBase* runtime) {
    if (!runtime->IsViewLoaded()) {
        auto* ui = UIManager::Instance();
        if (UIOverlay* overlay = ui ? ui->Overlay() : nullptr) {
            overlay->ShowBlockLoading();
        }
        co_await runtime->LoadView();
        // Fetched again because the UI manager may have changed or gone during the wait.
        ui = UIManager::Instance();
        if (UIOverlay* overlay = ui ? ui->Overlay() : nullptr) {
            overlay->HideBlockLoading();
        }
        // The wait gives no result here, so the view itself tells whether loading worked. On
        // failure no game becomes current and the main screen stays as it was.
        if (!runtime->IsViewLoaded()) {
            if (UIOverlay* overlay = ui ? ui->Overlay() : nullptr) {
                overlay->ShowPopupTips(
                    LocalizationSystem::Localization::Get("common_network_error"), -1);
            }
            mIsLoadingMiniGame = false;
            co_return;
        }
    }
    // Set before InternalEnter, so whatever that call triggers already sees this game as the
    // current one.
    mCurrentMiniGame = runtime;
    if (auto* ui = UIManager::Instance()) {
        if (UIGame* main = ui->GameUI()) {
            main->Hide();
        }
    }
    runtime->ToggleView(true);
    runtime->InternalEnter();
    mIsLoadingMiniGame = false;
}

bool MiniGameManager::FinishCurrentMiniGame() {
    if (!mCurrentMiniGame) {
        return false;
    }
    // The pointer is cleared before InternalExit, so a nested call to this method returns false
    // instead of leaving the game twice.
    MiniGameRuntimeBase* runtime = std::exchange(mCurrentMiniGame, nullptr);
    runtime->InternalExit();
    // An unloaded view has to be loaded again at the next start; a hidden one lets LoadAndEnter
    // skip the wait.
    if (exitMode == MiniGameExitMode::UnloadAllAsset) {
        runtime->UnloadView();
    } else {
        runtime->ToggleView(false);
    }
    if (auto* ui = UIManager::Instance()) {
        ui->Show(PanelID::UIGame);
    }
    return true;
}

// A game can be current without running, and gets no updates then.
void MiniGameManager::OnUpdate(float dt) {
    if (mCurrentMiniGame && mCurrentMiniGame->IsInitialized() && mCurrentMiniGame->IsRunning()) {
        mCurrentMiniGame->InternalUpdate(dt);
    }
}

MiniGameRuntimeBase* MiniGameManager::GetRuntime(MiniGameID id) const {
    const auto found = mLoadedMiniGames.find(id);
    return found == mLoadedMiniGames.end() ? nullptr : found->second.get();
}

const MiniGameEntry* MiniGameManager::GetMiniGameEntry(MiniGameID id) const {
    const auto found = mMiniGameLookup.find(id);
    return found == mMiniGameLookup.end() ? nullptr : &found->second;
}

// Can be asked before any game was started, as it initializes on demand. None and ids without a
// runtime read as NotComplete.
MiniGameRewardState MiniGameManager::GetDailyRewardState(MiniGameID id) {
    if (!mIsInitialized) {
        Init();
    }
    const MiniGameRuntimeBase* runtime = id == MiniGameID::None ? nullptr : GetRuntime(id);
    return runtime ? runtime->GetDailyRewardState() : MiniGameRewardState::NotComplete;
}

std::string MiniGameManager::GetDailyChallengeDesc(MiniGameID id) {
    if (!mIsInitialized) {
        Init();
    }
    const MiniGameRuntimeBase* runtime = id == MiniGameID::None ? nullptr : GetRuntime(id);
    return runtime ? runtime->GetDailyChallengeDesc() : std::string();
}

bool MiniGameManager::TryClaimDailyReward(MiniGameID id) {
    if (!mIsInitialized) {
        Init();
    }
    // A claim needs both the row, which lists the rewards, and the runtime, which decides on the
    // claim; if either is missing the result is false.
    const MiniGameEntry* row = id == MiniGameID::None ? nullptr : GetMiniGameEntry(id);
    MiniGameRuntimeBase* runtime = row ? GetRuntime(id) : nullptr;
    return runtime && runtime->TryClaimDailyReward(row->rewards);
}

int MiniGameManager::GetAttentionMiniGameCount() {
    if (!mIsInitialized) {
        Init();
    }
    int count = 0;
    for (const auto& [id, row] : mMiniGameLookup) {
        // Counts games with a reward still to earn as well as those with one waiting to be
        // claimed.
        if (GetDailyRewardState(id) != MiniGameRewardState::AllClaimed) {
            ++count;
        }
    }
    return count;
}

MiniGameID MiniGameManager::CurrentMiniGameID() const {
    return mCurrentMiniGame ? mCurrentMiniGame->MGID() : MiniGameID::None;
}

// May be false while CurrentMiniGameID still names a game.
bool MiniGameManager::IsMiniGameRunning() const {
    return mCurrentMiniGame && mCurrentMiniGame->IsRunning();
}

engine::Node* MiniGameManager::RuntimeParent() {
    // The root is held weakly, so if it was destroyed along with its parent a new one is made on
    // the next call.
    if (auto root = runtimeRoot.lock()) {
        return root.get();
    }
    // Above the main screen and under the overlay, whose drawing order puts it over every panel.
    auto* ui = UIManager::Instance();
    engine::Node& parent = ui ? ui->GetNode() : GetNode();
    engine::Node& root = GetScene().CreateNode("MiniGameRoot", &parent);
    root.SetSize(GetScene().DesignSize());
    runtimeRoot = root.Ref();
    return &root;
}

void MiniGameManager::TearDown() {
    // Stopped first so that a pending load cannot resume with a runtime destroyed below. A stopped
    // routine no longer clears the loading flag, hence the next line.
    StopAllRoutines();
    mIsLoadingMiniGame = false;
    // The current game must exit while its runtime still exists; with no game current this does
    // nothing.
    FinishCurrentMiniGame();
    for (auto& [id, runtime] : mLoadedMiniGames) {
        runtime->InternalUnInit();
        // Needed whatever exitMode says, since a finished game may only have had its view hidden.
        runtime->UnloadView();
    }
    mLoadedMiniGames.clear();
    mMiniGameLookup.clear();
    mIsInitialized = false;
}

void MiniGameManager::OnDestroy() {
    // An instance that is not the registered one goes without a teardown.
    if (IsRegisteredInstance()) {
        TearDown();
    }
}

}  // namespace Tolvo
