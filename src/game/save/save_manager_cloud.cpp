// The operations of the save store that the cloud synchronisation relies on.
#include <utility>

#include "base/hash.h"
#include "base/log.h"
#include "game/save/save_manager.h"
#include "game/save/save_text.h"

namespace Tolvo {

bool SaveManager::IsLocalSaveEmpty() const {
    return mIsBrandNewGameSave && mCloudMetas.revision <= 0;
}

std::string SaveManager::SerializeCurrentGameSave(bool ensureSaved) {
    if (!mData) {
        return {};
    }
    if (ensureSaved) {
        InternalSave();
    }
    return WriteSaveText(*mData);
}

bool SaveManager::TryParseSaveJson(std::string_view json, std::optional<GameSave>& save) const {
    save.reset();
    if (json.empty()) {
        return false;
    }
    auto read = ReadSaveText(json);
    if (!read) {
        base::LogError("[SaveManager] parse save json failed: {}", read.error());
        return false;
    }
    RepairSaveTree(*read);
    save = std::move(*read);
    return true;
}

bool SaveManager::OverrideCurrentGameSave(std::string_view json) {
    std::optional<GameSave> parsed;
    if (!TryParseSaveJson(json, parsed)) {
        return false;
    }
    mData = std::move(parsed);
    ValidateSaveData(&*mData);
    ResetOfflineBaseline();
    mIsBrandNewGameSave = false;
    mAutoSaveTimer = 0;
    // Stored as it came, without a new time or GUID, so it still matches the cloud copy; a failed
    // flush leaves the save dirty so that it is written later.
    mIsDirty = !StoreAndFlush(KEY_GAME_SAVE, WriteSaveText(*mData));
    return true;
}

std::string SaveManager::ComputeSaveHash(std::string_view json) {
    return json.empty() ? std::string() : base::Sha256Hex(json);
}

bool SaveManager::HasChangesSinceLastCloudSync() const {
    if (!mData) {
        return false;
    }
    return mIsDirty || mCloudMetas.last_synced_save_time < mData->last_save_time;
}

void SaveManager::UpdateCloudMeta(int revision, base::Ticks sync_time,
                                  base::Ticks synced_save_time) {
    if (revision >= 0) {
        mCloudMetas.revision = revision;
    }
    if (sync_time > 0) {
        mCloudMetas.last_sync_time = sync_time;
    }
    if (synced_save_time > 0) {
        mCloudMetas.last_synced_save_time = synced_save_time;
    }
    SaveMeta();
}

}  // namespace Tolvo
