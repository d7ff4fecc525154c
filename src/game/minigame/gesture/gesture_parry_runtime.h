#pragma once
// The gesture parry game's logic: it loads and binds the play screen, builds the recognizer's
// templates from the gesture database and runs a play: the countdown, a difficulty curve that
// spawns faster and faster bullets, the choice of glyph and spawn point, hits with one revive
// per play, the slow motions, parries with their combos, multiple and perfect deflections, and
// the day's best score with its two daily claims. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/tween/tween_handle.h"
#include "game/minigame/gesture/gesture_parry_bullet.h"
#include "game/minigame/gesture/gesture_parry_config.h"
#include "game/minigame/gesture/gesture_recognizer.h"
#include "game/minigame/mini_game_runtime.h"

namespace Tolvo {

class GestureParryVeiw;
struct MiniGameSave_GestureParry;
}  // namespace Tolvo

class BundleAssetHandle;

namespace Tolvo {

class GestureParryRuntime : public MiniGameRuntimeBase {
public:
    enum class State { WaitStart = 0, Playing = 1, Revive = 2, GameOver = 3 };

    static constexpr const char* ViewAssetKey = "gp_game_view";
    static constexpr int k_maxDailyClaimCount = 2;

    GestureParryRuntime();
    ~GestureParryRuntime() override;

    GestureParryVeiw* View() const;
    // The asset handle of a view loaded by key; none for a view made from the table's template.
    const BundleAssetHandle* ViewHandle() const { return mViewHandle.get(); }
    const std::vector<GestureRecognition::Gesture>& TrainingSet() const { return trainingSet; }
    State CurrentState() const { return mCurrentState; }
    int Score = 0;
    int HP = 0;
    bool ReviveUsed = false;
    double PlayTime = 0;
    float RealtimeSpawnInterval = 0;
    int TotalParries = 0;
    int TotalPerfects = 0;

    // The mini-game table's settings, none when the table has none.
    GestureParryConfig* Configs() const;
    int MaxHP() const;
    GPCombo* mComboConfig() const;
    GPMultiParry* mMultiParryConfig() const;
    GPPerfectParry* mPerfectParrayConfig() const;
    float CurrentAcceleration() const { return mCurrentAcceleration; }
    float SpawnTimer() const { return mSpawnTimer; }
    // The bullets handed out by the pool and not yet recycled, oldest first.
    std::vector<GestureParryBullet*> ActiveBullets() const;

    MiniGameID MGID() const override { return MiniGameID::GestureParry; }
    int CurrentScore() const override { return Score; }
    MiniGameRewardState GetDailyRewardState() const override;
    bool TryClaimDailyReward(const std::vector<RewardDisplayData>& rewards) override;
    void RecordDailyRewardProgress() override;
    std::string GetDailyChallengeDesc() const override;

    void BindView(MiniGameViewBase& view) override;
    void DestroyView() override;
    bool IsViewLoaded() const override;
    void ToggleView(bool active) override;
    base::Routine LoadView() override;
    void UnloadView() override;

    // The screens' operations.
    void StartGame();
    void ConfirmRevive();
    void DeclineRevive();
    void FinishMiniGame();
    void OnGestureMatch(const std::vector<base::Vec2>& stroke);

    // Parry resolution, exposed for the play screen and tests.
    bool HasFlyingBulletOfGesture(const std::string& name) const;
    void OnMatchSuccess(const std::string& name, float score);
    void OnMatchFail(const std::string& name, float score, bool scoreQualified) const;

    // The daily challenge.
    int GetDailyCompleteScore() const;
    static int GetTodayBestScore(const MiniGameSave_GestureParry* record, base::Ticks now);
    void RecordTodayBestScore();

    void TriggerBulletTime(float targetTimeScale, float duration);
    void DelayCallWithSlowMo(float delay, std::function<void()> onComplete);
    void TriggerGameOver(bool delay);
    void LoadTrainingSet();

protected:
    void OnMiniGameInit() override;
    void OnMiniGameEnter() override;
    void OnMiniGameExit() override;
    void OnMiniGameUnInit() override;
    void OnMiniGameUpdate(float dt) override;

private:
    void CreateView(const std::string& templateName, std::shared_ptr<BundleAssetHandle> handle);
    void PrepareGame();
    void ClearGame();
    void ApplyDifficultyControl();
    void SpawnBullet();
    const GestureMetadata* GetNextGestureToSpawn();
    base::Vec2 GetRandomSpawnPosition();
    void CheckCollisions();
    void OnPlayerHit(GestureParryBullet& bullet);
    void OnBulletRecycle(GestureParryBullet& bullet);
    void KillRuntimeTweens();
    void ClearBullets();
    void SetTimeScale(float scale) const;
    void PlayEffect(const std::string& name, GestureParryBullet& bullet, float rotation) const;
    void ResetCombo();
    bool IsPlayingView() const;
    MiniGameSave_GestureParry* Record() const;

    std::weak_ptr<GestureParryVeiw> mView;
    // The handle of a view loaded by key, released with the view.
    std::shared_ptr<BundleAssetHandle> mViewHandle;
    std::vector<GestureRecognition::Gesture> trainingSet;
    State mCurrentState = State::WaitStart;
    std::vector<std::weak_ptr<GestureParryBullet>> activeBullets;
    float mSpawnTimer = 0;
    float mCurrentAcceleration = 0;
    engine::TweenHandle mTimeScaleTween;
    engine::TweenHandle mFinishDelayTween;
    std::map<std::string, GestureMetadata> mGestureConfigLookup;
    std::map<std::string, int> mGestureSnapshot;
    mutable GestureParryConfig* mGameConfig = nullptr;
    // The target of this runtime's tweens: they stop when it goes.
    std::shared_ptr<int> mLifetime = std::make_shared<int>(0);
};

}  // namespace Tolvo
