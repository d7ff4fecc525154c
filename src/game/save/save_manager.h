#pragma once
// The save store: the one in-memory saved game (GameSave), the player's settings and the cloud
// bookkeeping, each kept as one JSON text in the preference store. Managers edit their own record
// in place and then mark the save dirty (written within 60 s of ticked time) or force a write.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "game/core/event_arg.h"
#include "game/core/scene_singleton.h"
#include "game/save/achievement_id.h"
#include "game/save/game_save.h"

namespace Tolvo {

class SaveManager : public SceneSingleton<SaveManager> {
public:
    static constexpr std::string_view KEY_GAME_SAVE = "GAME_SAVE";
    static constexpr std::string_view KEY_META = "CLOUD_META_SAVE";
    static constexpr std::string_view KEY_SETTING_SAVE = "SETTING_SAVE";
    static constexpr float AUTO_SAVE_INTERVAL = 60.0f;
    static constexpr int k_achievementBackfillVersion = 1;

    // Life cycle, called by Game.
    void Init();
    void PostInit();
    void OnUpdate(float dt);
    void UnInit();

    // The tree; null before Init. Ask for it each time: it may be replaced whole.
    GameSave* Data() { return mData ? &*mData : nullptr; }
    bool IsDirty() const { return mIsDirty; }
    bool IsBrandNewGameSave() const { return mIsBrandNewGameSave; }
    CloudMetaSave& CloudMetas() { return mCloudMetas; }
    SettingSave& Setting() { return mSetting; }

    void Load();
    void ValidateSaveData(GameSave* data);
    void MarkDirty() { mIsDirty = true; }
    void ForceSave();
    void Save();
    void SaveGameJsonToPrefs(const std::string& json);
    void DeleteAllSaves();

    // Offline time since the last write, and time spent in the background.
    double GetOfflineTimeSeconds() const;
    double ConsumeOfflineTimeSeconds();
    void ResetOfflineBaseline();
    void ClearOfflineBaseline() { mOfflineBaselineSaveTime = 0; }
    void MarkAppBackgrounded();
    double ConsumeBackgroundedOfflineSeconds();
    double AccumulateBackgroundedOfflineTime(double maxSeconds);

    void LoadSetting();
    void SaveSetting();
    void LoadMeta();
    void SaveMeta();
    void ResetCloudMeta(bool persist);

    bool IsAchievementUnlocked(std::string_view id) const;
    bool IsAchievementUnlocked(AchievementID id) const;
    void MarkAchievementUnlocked(std::string_view id);
    void MarkAchievementUnlocked(AchievementID id);
    int GetAchievementProgress(std::string_view id) const;
    int GetAchievementProgress(AchievementID id) const;
    void SetAchievementProgress(std::string_view id, int steps);
    void SetAchievementProgress(AchievementID id, int steps);
    void IncrementAchievementProgress(std::string_view id, int increment);
    void IncrementAchievementProgress(AchievementID id, int increment);

    bool DEBUG = false;

private:
    void HandleAppSwitchEnd(EventArg arg);
    bool MarkUnlocked(std::string_view id);

    bool mInitialized = false;
    bool mIsDirty = false;
    float mAutoSaveTimer = 0;
    base::Ticks mOfflineBaselineSaveTime = 0;
    base::Ticks mAppBackgroundBaselineTicks = 0;
    Nullable<GameSave> mData;
    bool mIsBrandNewGameSave = false;
    CloudMetaSave mCloudMetas;
    SettingSave mSetting;
};

}  // namespace Tolvo
