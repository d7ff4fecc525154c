#pragma once
// The registry of the mini games. At Init it makes one runtime per row of the mini-game table; it
// runs at most one mini game at a time, loading its view (behind the blocking mask when that
// takes frames), hiding the main screen while it runs and showing it again at the finish, and it
// answers the collection pop-up and the red-dot badge about each game's daily reward.

#include <map>
#include <memory>

#include "engine/scene/node.h"
#include "game/core/scene_singleton.h"
#include "game/minigame/mini_game_runtime.h"
#include "game/minigame/mini_game_types.h"

namespace Tolvo {

class MiniGameManager : public SceneSingleton<MiniGameManager> {
public:
    // Parent of the views' screen parts; a node above the panels when unset.
    engine::NodeRef runtimeRoot;
    // Parent of the views' play fields, drawn where the battle stage is; the view's own node when
    // unset.
    engine::NodeRef worldRoot;
    MiniGameExitMode exitMode = MiniGameExitMode::UnloadAllAsset;

    void Init();
    bool StartMiniGame(MiniGameID id);
    bool FinishCurrentMiniGame();
    void OnUpdate(float dt);

    MiniGameRuntimeBase* GetRuntime(MiniGameID id) const;
    const MiniGameEntry* GetMiniGameEntry(MiniGameID id) const;
    MiniGameRewardState GetDailyRewardState(MiniGameID id);
    std::string GetDailyChallengeDesc(MiniGameID id);
    bool TryClaimDailyReward(MiniGameID id);
    int GetAttentionMiniGameCount();

    MiniGameRuntimeBase* CurrentMiniGame() const { return mCurrentMiniGame; }
    MiniGameID CurrentMiniGameID() const;
    bool IsMiniGameRunning() const;
    bool IsLoadingMiniGame() const { return mIsLoadingMiniGame; }
    bool IsInitialized() const { return mIsInitialized; }

    static bool IsSameDay(base::Ticks a, base::Ticks b) {
        return MiniGameRuntimeBase::IsSameDay(a, b);
    }
    static base::Ticks GetCurrentRewardTime() {
        return MiniGameRuntimeBase::GetCurrentRewardTime();
    }

    // Where a view's screen part goes: the set root, or one made above the panels.
    engine::Node* RuntimeParent();

protected:
    void OnDestroy() override;

private:
    base::Routine LoadAndEnter(MiniGameRuntimeBase* runtime);
    void TearDown();

    MiniGameRuntimeBase* mCurrentMiniGame = nullptr;
    std::map<MiniGameID, MiniGameEntry> mMiniGameLookup;
    std::map<MiniGameID, std::unique_ptr<MiniGameRuntimeBase>> mLoadedMiniGames;
    bool mIsLoadingMiniGame = false;
    bool mIsInitialized = false;
};

}  // namespace Tolvo
