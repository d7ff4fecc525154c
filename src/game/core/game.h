#pragma once
// The scene root: its start hook is the one entry point of the game. It starts the platform, logs
// in, starts the foundations and every manager in a fixed order, then drives the managers each
// frame while the game is Playing, follows focus and quit, and keeps the offline time.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "base/routine.h"
#include "game/core/event_arg.h"
#include "game/core/events.h"
#include "game/core/jump_id.h"
#include "game/core/pause_controller.h"
#include "game/core/scene_singleton.h"
#include "game/core/tables/global_param_table.h"
#include "game/economy/resource_entry.h"
#include "game/online/cloud/cloud_sync_types.h"
#include "game/online/server_gift.h"
#include "game/platform/platform_records.h"
#include "game/save/game_save.h"

namespace engine {
class Camera;
}

namespace Tolvo {

enum class MiniGameID;

class TableManager;
struct ServerRewardConfig;

enum class GrantResourceRsp { Success = 0, InventoryFull = 1, UniqueItemAlreadyOwned = 2 };

enum class RebirthRsp {
    Success = 0,
    NotReachMaxLevel = 1,
    NotClaimNGReward = 2,
    NotUseFreeRelic = 3,
    // Every check passed, but a rebirth already runs: nothing new starts.
    AlreadyRunning = 4
};

class AlertGameplayAdapter;

// The visible world rectangle of the game camera.
struct Bounds {
    base::Vec3 center;
    base::Vec3 extents;
};

class CloudSyncManager;
class AppReviewTrigger;

class Game : public SceneSingleton<Game> {
public:
    static constexpr float kDesignedUIWidth = 700;
    static constexpr float kGameBgUIWidth = 896;
    static constexpr float kReferenceUIHeight = 1500;
    static constexpr const char* BGM_CONTROL_KEY = "game_bgm_key";
    static constexpr const char* BATTLE_SCENE_CONTROL_KEY = "game_battlescene_key";
    static constexpr int k_recallPushDelayDays = 3;
    static constexpr int k_recallPushFireHour = 20;
    // Offline time beyond which the offline reward pop-up joins the launch pop-ups.
    static constexpr double kLaunchOfflinePopupSeconds = 60.0;

    // Scene data.
    engine::Camera* GameCamera = nullptr;
    engine::Camera* UICamera = nullptr;
    bool OFFLINE = false;
    bool SKIP_CLOUD = false;

    Game();
    ~Game() override;

    GameState CurrentGameState() const { return mCurrentGameState; }
    void ChangeGameState(GameState state);
    PauseController& PauseMgr() { return mPauseMgr; }
    bool IsGamePaused() const { return mPauseMgr.IsPaused(); }
    void RequestPause(const RequesterKey& requester) { mPauseMgr.RequestPause(requester); }
    void RequestResume(const RequesterKey& requester) { mPauseMgr.Resume(requester); }
    void ClearPause(const RequesterKey& requester) { mPauseMgr.ClearRequester(requester); }

    TableManager* Tables() const;
    // Lookups over the global parameters: a named colour (white when none is listed), the weapon
    // kind a skill style needs (None when none does), and the advertisement coin multiplier, a
    // draw within the table's range that its factor skews towards the small end.
    base::Color GetColor(ColorID id) const;
    ItemSubType GetSkillWeaponRequirement(SkillStyle style) const;
    int GetAdCoinRandomMultiplier() const;
    // The weapon kind's row for the equipped weapon; none without a weapon or a matching row.
    const WeaponMetadata* GetCurrentWeaponMetadata() const;
    // Whether a feature fact holds now: by its level (or the last level cleared, for a level past
    // the table's end) or by its rebirth count; a fact the table does not list always holds.
    bool UnlockFactCheck(UnlockableFactID id) const;
    bool GM_TOGGLE() const { return mGmToggle; }
    void ToggleGM(bool enable) { mGmToggle = enable; }

    // Refuses a rebirth before the run's last level is cleared, while the first run's free relic
    // waits to be taken and while the run's reward is unclaimed; otherwise starts the sweep.
    RebirthRsp Rebirth();
    // The rebirth sweep over the modules, in list order, behind the two halves of the cut scene;
    // it starts nothing while one runs.
    bool BeginRebirth();
    bool IsRebirthRunning() const { return mRebirthRunning; }
    // The lengths, in seconds, of the cut scene's two halves; the main screen plays them.
    void SetRebirthCutScene(std::function<float()> playBegin, std::function<float()> playComplete);

    // Sends the player to a screen: a tab, a view or a pop-up of the main screen. A tab the guide
    // has not opened yet, or a closed feature, shows "locked" and answers false; true when the
    // jump was made.
    bool TransferTo(JumpID id);

    // The order of the rebirth sweep; the guide joins last at entry.
    std::vector<engine::Component*> gameplayModules;
    // The scene's own objects beside the managers: the review trigger (may be absent).
    struct SubScene {
        std::weak_ptr<AppReviewTrigger> appReviewer;
    } subScene;
    AppReviewTrigger* AppReviewer() const { return subScene.appReviewer.lock().get(); }
    void RegisterGameplayModule(engine::Component* module);

    float DeviceUIWidth() const { return mDeviceUIWidth; }
    const Bounds& ScreenWorldBounds() const { return mScreenWorldBounds; }
    void CalculateScreenBounds();
    float CalculateSafeAreaUIWidth();
    // Hands the id to the mini-game registry; whether it starts is the registry's to tell.
    void StartMiniGame(MiniGameID id);
    // Ends the mini game that plays, through the registry; nothing calls it in this build.
    void FinishMiniGame();

    void ShowLoading(const std::string& message, float progress01);
    void HideLoading();
    void ShowBlockingErrorLoading(const std::string& message);

    // Offline time: pending seconds, capped by the offline limit.
    double OfflineTimeSeconds = 0;
    double OfflineTimeMins() const { return OfflineTimeSeconds / 60.0; }
    double MaxOfflineTimeMins() const;
    double MaxOfflineTimeSeconds() const { return MaxOfflineTimeMins() * 60.0; }
    void CalculateOfflineTime();
    // Each offline producer keeps what the pending offline time earned it.
    void RefreshOfflineRewards();
    void RequestRefreshOfflineTime() { RefreshOfflineRewards(); }
    // Grants what the producers earned, scaled by the rate the player chose, and empties the
    // pending offline time.
    bool CollectOfflineRewards(double rate);

    // The return reminder: 20:00 local time three days after today.
    void ScheduleRecallPush();
    // The reminder that the offline earnings are full; no caller in this build.
    void ScheduleOfflineRewardPush();
    // Always 0: the game keeps no overall progress figure.
    float GetGameProgress() const { return 0; }
    base::Ticks RecallPushFireTime(base::Ticks now) const;

    // Platform gifts: cached in the save's platform record until the player claims them.
    PlatformSave* EnsurePlatformSave();
    bool AddOrAccumulatePendingPlatformGift(PlatformSave* save, const std::string& giftId, int num);
    void NormalizePendingPlatformGifts(PlatformSave* save);
    std::vector<PlatformPendingGiftSave> GetPendingPlatformGifts();
    const ServerRewardConfig* GetPlatformGiftConfig(const std::string& giftId) const;
    bool TryGetValidPlatformGiftConfig(const std::string& giftId,
                                       const ServerRewardConfig*& config) const;
    // Asks the back end for gifts; the answer goes to CachePlatformGifts.
    void CheckPlatformRewards();
    // The back end's answer to a gift check: valid gifts join the pending list.
    void CachePlatformGifts(const std::vector<std::optional<ServerGiftItem>>* gifts);
    // Grants one pending gift, all its units at once; a gift the bag cannot take stays pending.
    bool TryClaimPlatformGift(const std::string& giftId);

    // The one road of reward and cost lines: currencies to the wallet, items to the inventory.
    // A line whose amount is 0 or less passes every check and does nothing.
    bool CheckResource(const ResourceEntry& entry) const;
    bool CheckResources(const std::vector<ResourceEntry>& entries) const;
    // Callers check first: the results of the wallet and the inventory are not looked at.
    void ConsumeResource(const ResourceEntry& entry, std::string_view reason);
    void ConsumeResources(const std::vector<ResourceEntry>& entries, std::string_view reason);
    GrantResourceRsp CheckCanGrantResource(const ResourceEntry& entry, bool showTips) const;
    // The lines are tested together: each earlier item line takes its slot first.
    GrantResourceRsp CheckCanGrantResources(const std::vector<ResourceEntry>& entries,
                                            bool showTips) const;
    void GrantResource(const ResourceEntry& entry, ResourceNotification notification);
    // What a grant of the line gives now: a coin line counted in hours of battle production
    // times the current hourly production, any other line its own amount.
    base::BigDouble GrantedAmount(const ResourceEntry& entry) const;
    void GrantResources(const std::vector<ResourceEntry>& entries,
                        ResourceNotification notification);
    std::string GetResourceIcon(const ResourceEntry& entry) const;
    base::Color GetResourceColor(const ResourceEntry& entry) const;
    std::string GetResourceName(const ResourceEntry& entry) const;
    // The title screen's start: play begins on its own at start-up, so there is nothing to do.
    bool StartLevel();

    // The answer of the background synchronisations that were started without a callback.
    void HandleCloudSyncResult(const std::optional<CloudSyncResult>& data);

    bool IsAdPlaying() const { return mIsAdPlaying; }
    bool FoundationsReady() const { return mFoundationsReady; }

protected:
    void OnStart() override;
    void OnFrame(double dt) override;
    void OnLateFrame(double dt) override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

private:
    void OnPlatformReady(const PlatformLaunchContext& context);
    void StartFoundations();
    void OnLogin(bool success);
    void HandleLoginFailure();
    base::Routine LocalBootstrap();
    base::Routine CloudBootstrap();
    void StartCloudBootstrap(CloudSyncManager& cloud,
                             std::shared_ptr<std::optional<CloudSyncResult>> result,
                             bool confirmOverride);
    static bool CloudBootstrapRunning(const std::optional<CloudSyncResult>& result);
    base::Routine DelayedCloudBootstrap();
    // The player's answer to a conflict: absent until given; an absent answer is a failure.
    using ConflictAnswer = std::optional<std::optional<CloudSyncResult>>;
    // Reports a bootstrap's result; for a conflict, puts it to the player and hands back the slot
    // of the answer to wait on.
    std::shared_ptr<ConflictAnswer> HandleBootstrapResult(
        const std::optional<CloudSyncResult>& result);
    void HandleConflictResolution(const std::optional<CloudSyncResult>& answer);
    void GameInitialize();
    void EnterManagers();
    void EnterServices();
    void EnterPostStart();
    void StartPreload();
    base::Routine PostStart();
    base::Routine RebirthWorkflow();
    void HandleAppSwitchEnd(EventArg arg);
    void HandleAdBegin(EventArg arg);
    void HandleAdReturn(EventArg arg);

    PauseController mPauseMgr;
    std::unique_ptr<AlertGameplayAdapter> mAlertAdapter;
    GameState mCurrentGameState = GameState::Prepare;
    GameState mPreviousGameState = GameState::Prepare;
    bool mIsAdPlaying = false;
    bool mGmToggle = false;
    bool mFoundationsReady = false;
    bool mListening = false;
    std::optional<bool> mPendingLogin;  // a login answered before the foundations ran
    bool mAllowStartupPopups = false;
    bool mRebirthRunning = false;
    std::function<float()> mCutSceneBegin;
    std::function<float()> mCutSceneComplete;
    float mDeviceUIWidth = kDesignedUIWidth;
    Bounds mScreenWorldBounds;
};

}  // namespace Tolvo
