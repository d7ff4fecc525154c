/*
 * Holds the game tree, the settings and the cloud bookkeeping in memory and copies them to the
 * preference store under separate keys. Code that changes the tree marks it dirty; the autosave
 * timer, a loss of focus or an explicit save then writes it through InternalSave. Time away is
 * measured from two separate stamps, one taken from the loaded save and one set when the app goes
 * to the background, and consuming either clears it so that it counts once.
 */
#include "game/save/save_manager.h"

#include <algorithm>
#include <utility>

#include "base/guid.h"
#include "base/json_codec.h"
#include "base/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/online/network_manager.h"
#include "game/save/save_text.h"

namespace Tolvo {

namespace {

// Both sides are converted before dividing, so half a second of ticks gives 0.5 and not 0.
double TicksToSeconds(base::Ticks ticks) {
    return static_cast<double>(ticks) / static_cast<double>(base::kTicksPerSecond);
}

// A stored record of settings or bookkeeping, or the defaults when the text is missing or bad.
template <class T>
T LoadRecord(const engine::PreferenceStore& prefs, std::string_view key,
             std::string_view failurePrefix) {
    // A missing key is normal on a first run and is not logged; only text that cannot be read is
    // an error.
    if (!prefs.HasKey(key)) {
        return T{};
    }
    auto record = base::DeserializeJson<T>(prefs.GetString(key));
    if (!record) {
        base::LogError("{}{}", failurePrefix, record.error().ToString());
        return T{};
    }
    return std::move(*record);
}

}  // namespace

engine::PreferenceStore& SaveManager::Prefs() const {
    return GetScene().Preferences();
}

// Loads before it starts listening, so a focus event cannot arrive ahead of the data. A second
// call does nothing.
void SaveManager::Init() {
    if (mInitialized) {
        return;
    }
    Load();
    LoadSetting();
    LoadMeta();
    mInitialized = true;
    EventManager::StartListening(GameEvent::OnAppSwitchEnd, this, &SaveManager::HandleAppSwitchEnd);
}

// Kept apart from Init because some back-fill conditions query other managers, which must be
// loaded first.
void SaveManager::PostInit() {
    BackfillAchievements();
}

void SaveManager::OnUpdate(float dt) {
    if (!mIsDirty) {
        return;
    }
    // Time counts only while there are unsaved changes, so a change after a quiet spell waits a
    // full interval before the autosave.
    mAutoSaveTimer += dt;
    if (mAutoSaveTimer >= AUTO_SAVE_INTERVAL) {
        InternalSave();
    }
}

void SaveManager::UnInit() {
    // OnDestroy clears the flag only after this call; clearing it earlier would leave the listener
    // registered.
    if (mInitialized) {
        EventManager::StopListening(GameEvent::OnAppSwitchEnd, this,
                                    &SaveManager::HandleAppSwitchEnd);
    }
}

void SaveManager::OnDestroy() {
    UnInit();
    mInitialized = false;
}

// Losing focus may be the last chance to write: the process can be ended while hidden.
void SaveManager::HandleAppSwitchEnd(EventArg arg) {
    if (const auto* change = arg.As<EvtArg_AppSwitchEnd>(); change && !change->focus) {
        Save();
    }
}

void SaveManager::Load() {
    mIsBrandNewGameSave = false;
    auto& prefs = Prefs();
    if (prefs.HasKey(KEY_GAME_SAVE)) {
        std::string text = prefs.GetString(KEY_GAME_SAVE);
        auto read = ReadSaveText(text);
        if (read) {
            // Repaired before it is moved into mData, so the member never holds the unrepaired
            // tree.
            ValidateSaveData(&*read);
            mData = std::move(*read);
            base::LogInfo("[SaveManager] loaded save {}", mData->save_guid);
            if (DEBUG) {
                base::LogInfo("Game Save Loaded Successfully.");
            }
        } else {
            base::LogError("Failed to load save data: {}. Creating new save.", read.error());
            base::LogWarning("[SaveManager] the unreadable save text is kept under {}",
                             KEY_UNREADABLE_GAME_SAVE);
            // The text is kept aside and the cloud revision forgotten, so that neither the next
            // write nor a cloud push puts the empty game over what the player had.
            prefs.SetString(KEY_UNREADABLE_GAME_SAVE, std::move(text));
            mData.emplace();
            mIsBrandNewGameSave = true;
            // Persisting the reset also flushes the store, which carries the text set aside above
            // to disk.
            ResetCloudMeta(true);
        }
    } else {
        if (DEBUG) {
            base::LogInfo("No Save Found. Creating New Game.");
        }
        mData.emplace();
        mIsBrandNewGameSave = true;
        // Marks the new game for writing at the next save.
        mIsDirty = true;
    }
    // Copied now because every write moves last_save_time forward, which would erase the time away
    // before it was read.
    mOfflineBaselineSaveTime = mData->last_save_time >= 1 ? mData->last_save_time : 0;
}

void SaveManager::ValidateSaveData(GameSave* data) {
    if (data) {
        RepairSaveTree(*data);
    }
}

// Writes even when nothing is marked as changed, unlike Save.
void SaveManager::ForceSave() {
    InternalSave();
}

void SaveManager::Save() {
    if (mIsDirty) {
        InternalSave();
    }
}

void SaveManager::InternalSave() {
    if (!mData) {
        return;
    }
    // The stamp never goes backwards: with 500 stored and a server time of 480 it stays 500.
    mData->last_save_time = std::max(mData->last_save_time, NetworkManager::ServerTime());
    // Set before the text is made, so the stored copy carries the same id as the log line below.
    mData->save_guid = base::NewGuid();
    std::string json = WriteSaveText(*mData);
    // Read now because the text is moved away below.
    const std::size_t size = json.size();
    // Reset even if the write then fails, so the retry waits a full interval instead of running
    // every frame.
    mAutoSaveTimer = 0;
    // A failed flush leaves the save dirty, so the autosave tries again.
    if (!StoreAndFlush(KEY_GAME_SAVE, std::move(json))) {
        return;
    }
    mIsDirty = false;
    // Names the write that is now on disk, so a later load can be matched against it.
    base::LogInfo("[SaveManager] wrote save {}", mData->save_guid);
    if (DEBUG) {
        base::LogInfo("Game Saved! Size: {} bytes", size);
    }
}

// Stores the given text as it is; the tree in memory and the dirty flag do not change.
void SaveManager::SaveGameJsonToPrefs(const std::string& json) {
    StoreAndFlush(KEY_GAME_SAVE, json);
}

// Returns false when the flush fails. InternalSave uses the result to stay dirty; the other
// callers rely on the log.
bool SaveManager::StoreAndFlush(std::string_view key, std::string text) {
    auto& prefs = Prefs();
    prefs.SetString(key, std::move(text));
    if (const auto flushed = prefs.Flush(); !flushed) {
        base::LogError("[SaveManager] writing {} failed: {}", key, flushed.message);
        return false;
    }
    return true;
}

void SaveManager::DeleteAllSaves() {
    // Cleared so that the autosave does not write a game straight back after the deletion.
    mIsDirty = false;
    mAutoSaveTimer = 0;
    mOfflineBaselineSaveTime = 0;
    auto& prefs = Prefs();
    prefs.DeleteAll();
    if (const auto flushed = prefs.Flush(); !flushed) {
        base::LogError("[SaveManager] deleting the saves failed: {}", flushed.message);
    }
    // Replaces the whole tree, so references into the old one are no longer valid.
    mData.emplace();
    mCloudMetas = CloudMetaSave{};
    base::LogInfo("[SaveManager] All saves deleted.");
}

double SaveManager::GetOfflineTimeSeconds() const {
    if (!mData || mOfflineBaselineSaveTime <= 0) {
        return 0;
    }
    const base::Ticks now = NetworkManager::ServerTime();
    // A clock at or behind the baseline gives 0, never a negative time.
    return now > mOfflineBaselineSaveTime ? TicksToSeconds(now - mOfflineBaselineSaveTime) : 0;
}

double SaveManager::ConsumeOfflineTimeSeconds() {
    const double seconds = GetOfflineTimeSeconds();
    // A second call returns 0 until a load or ResetOfflineBaseline sets the baseline again.
    mOfflineBaselineSaveTime = 0;
    return seconds;
}

// Takes the baseline from the tree now in memory, for use after that tree has been replaced.
void SaveManager::ResetOfflineBaseline() {
    const base::Ticks saved = mData ? mData->last_save_time : 0;
    mOfflineBaselineSaveTime = saved > 0 ? saved : 0;
}

void SaveManager::MarkAppBackgrounded() {
    mAppBackgroundBaselineTicks = NetworkManager::ServerTime();
}

double SaveManager::ConsumeBackgroundedOfflineSeconds() {
    if (mAppBackgroundBaselineTicks <= 0) {
        return 0;
    }
    // Takes the stamp and clears it in one step, so one stay in the background is counted once.
    const base::Ticks stamp = std::exchange(mAppBackgroundBaselineTicks, 0);
    const base::Ticks now = NetworkManager::ServerTime();
    return now > stamp ? TicksToSeconds(now - stamp) : 0;
}

// Adds the time away to the pending total and returns that total. With a maximum of 3600, 3500
// pending and 300 away, the result is 3600. A return of 0 means nothing was added; earlier seconds
// may still be pending.
double SaveManager::AccumulateBackgroundedOfflineTime(double maxSeconds) {
    const double away = ConsumeBackgroundedOfflineSeconds();
    if (away <= 0 || !mData) {
        return 0;
    }
    mData->pending_offline_seconds = std::min(maxSeconds, mData->pending_offline_seconds + away);
    MarkDirty();
    return mData->pending_offline_seconds;
}

void SaveManager::LoadSetting() {
    mSetting = LoadRecord<SettingSave>(Prefs(), KEY_SETTING_SAVE, "Failed to load setting: ");
}

void SaveManager::SaveSetting() {
    StoreAndFlush(KEY_SETTING_SAVE, base::SerializeJson(mSetting));
}

void SaveManager::LoadMeta() {
    mCloudMetas =
        LoadRecord<CloudMetaSave>(Prefs(), KEY_META, "[SaveManager] failed to load cloud meta: ");
}

void SaveManager::SaveMeta() {
    StoreAndFlush(KEY_META, base::SerializeJson(mCloudMetas));
}

void SaveManager::ResetCloudMeta(bool persist) {
    mCloudMetas = CloudMetaSave{};
    // Without persist only the copy in memory is reset, and the stored record stays until the next
    // SaveMeta.
    if (persist) {
        SaveMeta();
    }
}

}  // namespace Tolvo
