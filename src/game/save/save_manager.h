#pragma once
// The save store: the one in-memory saved game (GameSave), the player's settings and the cloud
// bookkeeping, each kept as one JSON text in the preference store. Managers edit their own record
// in place and then mark the save dirty (written within 60 s of ticked time) or force a write.
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "game/core/event_arg.h"
#include "game/core/scene_singleton.h"
#include "game/save/achievement_id.h"
#include "game/save/game_save.h"

namespace engine {
class PreferenceStore;
}

namespace Tolvo {

class SaveManager : public SceneSingleton<SaveManager> {
public:
    static constexpr std::string_view KEY_GAME_SAVE = "GAME_SAVE";
    static constexpr std::string_view KEY_META = "CLOUD_META_SAVE";
    static constexpr std::string_view KEY_SETTING_SAVE = "SETTING_SAVE";
    // A save text that could not be read is set aside here rather than lost at the next write.
    static constexpr std::string_view KEY_UNREADABLE_GAME_SAVE = "GAME_SAVE_UNREADABLE";
    static constexpr float AUTO_SAVE_INTERVAL = 60.0f;
    static constexpr int k_achievementBackfillVersion = 1;

    // Life cycle, called by Game.
    void Init();
    void PostInit();
    void OnUpdate(float dt);
    void UnInit();

    // The tree; null before Init. Ask for it each time: it may be replaced whole.
    GameSave* Data() { return mData ? &*mData : nullptr; }
    const GameSave* Data() const { return mData ? &*mData : nullptr; }
    bool IsDirty() const { return mIsDirty; }
    bool IsBrandNewGameSave() const { return mIsBrandNewGameSave; }
    CloudMetaSave& CloudMetas() { return mCloudMetas; }
    const CloudMetaSave& CloudMetas() const { return mCloudMetas; }
    SettingSave& Setting() { return mSetting; }

    void Load();
    void ValidateSaveData(GameSave* data);
    void MarkDirty() { mIsDirty = true; }
    // Writes at once, dirty or not.
    void ForceSave();
    // Writes at once when dirty.
    void Save();
    void SaveGameJsonToPrefs(const std::string& json);
    // Wipes every preference of the data folder and starts a new tree; the settings in memory stay.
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

    // What the cloud synchronisation needs of the store.
    bool IsLocalSaveEmpty() const;
    // The tree's JSON text (empty without a tree); with ensureSaved it is first written locally.
    std::string SerializeCurrentGameSave(bool ensureSaved);
    // Reads and repairs a save text; on failure logs why and leaves `save` empty.
    bool TryParseSaveJson(std::string_view json, std::optional<GameSave>& save) const;
    // Makes a cloud save the tree and stores it as it is; false (and no change) when unreadable.
    bool OverrideCurrentGameSave(std::string_view json);
    // SHA-256 of the text as 64 lower-case hexadecimal digits; empty for an empty text.
    static std::string ComputeSaveHash(std::string_view json);
    bool HasChangesSinceLastCloudSync() const;
    // Stores each value given (a revision of 0 or more, times above 0) and writes the bookkeeping.
    void UpdateCloudMeta(int revision, base::Ticks sync_time, base::Ticks synced_save_time);

    // Achievements by name; the AchievementID forms use the value's name, and only they report a
    // first unlock to the platform.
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

protected:
    void OnDestroy() override;

private:
    void HandleAppSwitchEnd(EventArg arg);
    bool MarkUnlocked(std::string_view id);
    void BackfillAchievements();
    // Stamps the time and a new GUID, writes the tree and flushes.
    void InternalSave();
    // Sets the key and flushes; false (logged) when the flush failed.
    bool StoreAndFlush(std::string_view key, std::string text);
    engine::PreferenceStore& Prefs() const;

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
