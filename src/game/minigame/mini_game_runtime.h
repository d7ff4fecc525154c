#pragma once
// The logic of one mini game as the registry drives it: initialised once when the game enters,
// entered at each start, exited at each finish. Subclasses fill in the hooks and own their view;
// the base keeps the life-cycle flags, reports entries and exits to analytics and offers the
// daily-reward helpers that every mini game shares.

#include <string>
#include <vector>

#include "base/clock.h"
#include "base/routine.h"
#include "game/minigame/mini_game_types.h"

namespace Tolvo {

class MiniGameManager;

class MiniGameRuntimeBase {
public:
    virtual ~MiniGameRuntimeBase() = default;

    MiniGameManager* Owner() const { return mOwner; }
    bool IsInitialized() const { return mIsInitialized; }
    bool IsRunning() const { return mIsRunning; }
    const std::string& LocalViewTemplate() const { return mLocalViewTemplate; }

    virtual MiniGameID MGID() const = 0;
    virtual int CurrentScore() const { return 0; }
    virtual MiniGameRewardState GetDailyRewardState() const {
        return MiniGameRewardState::NotComplete;
    }
    virtual bool TryClaimDailyReward(const std::vector<RewardDisplayData>& /*rewards*/) {
        return false;
    }
    virtual void RecordDailyRewardProgress() {}
    virtual std::string GetDailyChallengeDesc() const { return {}; }

    // The view, which each mini game supplies. LoadView spans frames.
    virtual void BindView(MiniGameViewBase& view) = 0;
    virtual void DestroyView() = 0;
    virtual bool IsViewLoaded() const = 0;
    virtual void ToggleView(bool active) = 0;
    virtual base::Routine LoadView() = 0;
    virtual void UnloadView() = 0;

    void InternalInit(MiniGameManager* owner, std::string viewTemplate);
    void InternalEnter();
    void InternalExit();
    void InternalUnInit();
    void InternalUpdate(float dt);
    void FinishSelf();

    // Reward times follow the back end's clock once known, the local clock before.
    static base::Ticks GetCurrentRewardTime();
    // Whether two times fall on one calendar date; a time of 0 or less is never on any.
    static bool IsSameDay(base::Ticks a, base::Ticks b);

protected:
    virtual void OnMiniGameInit() {}
    virtual void OnMiniGameEnter() {}
    virtual void OnMiniGameExit() {}
    virtual void OnMiniGameUnInit() {}
    virtual void OnMiniGameUpdate(float /*dt*/) {}

    // Stamps the field with now and writes the save at once.
    static void RecordDailyRewardProgressTime(base::Ticks& field);
    // Grants every line that carries a reward, in list order.
    static void GrantRewardDisplays(const std::vector<RewardDisplayData>* rewards);

private:
    void FireAnalytics(const char* action, int score) const;

    MiniGameManager* mOwner = nullptr;
    std::string mLocalViewTemplate;
    bool mIsInitialized = false;
    bool mIsRunning = false;
};

}  // namespace Tolvo
