/*
 * Holds the player's record of named values, answers reads from its maps before the preference
 * store, and decides when the record is written locally and uploaded. Init picks the starting
 * record and sets isInit, without which neither kind of save does anything. A changed value then
 * goes through SaveToLocal, which raises hasChange and restarts a countdown; OnFrame watches both
 * and calls SaveToCloud once the countdown and the cooldown have run out. Version links the two
 * copies: saving raises it, so the next start finds the newer copy by comparing numbers.
 */
#include "sdk/cloud/game_data_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "base/json_codec.h"
#include "base/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "sdk/cloud/cloud_storage_json.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/runtime.h"

namespace Veltra {

namespace {

engine::PreferenceStore& Prefs() {
    return Runtime::Get().Prefs();
}

// The tolerance is a millionth of the larger magnitude: 1000 and 1000.0005 count as equal, as the
// limit there is 0.001. The tiny floor is for two zeros, whose relative tolerance would be 0 and
// fail the strict comparison.
bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

}  // namespace

void GameData::SetInt(const std::string& key, std::int32_t value) {
    IntStorage[key] = value;
    Prefs().SetInt(key, value);
}

void GameData::SetFloat(const std::string& key, float value) {
    FloatStorage[key] = value;
    Prefs().SetFloat(key, value);
}

void GameData::SetString(const std::string& key, std::string value) {
    // The preference store is written first because the next line moves the text away.
    Prefs().SetString(key, value);
    StringStorage[key] = std::move(value);
}

std::int32_t GameData::GetInt(const std::string& key, std::int32_t defValue) {
    if (const auto found = IntStorage.find(key); found != IntStorage.end()) {
        return found->second;
    }
    const std::int32_t value = Prefs().GetInt(key, defValue);
    base::LogInfo("[GameData] {} falls back to {}", key, value);
    // Caching also fixes a default: when the key is stored nowhere, GetInt(key, 5) makes a later
    // GetInt(key, 9) return 5. The float and text forms do the same.
    IntStorage[key] = value;
    return value;
}

float GameData::GetFloat(const std::string& key, float defValue) {
    if (const auto found = FloatStorage.find(key); found != FloatStorage.end()) {
        return found->second;
    }
    const float value = Prefs().GetFloat(key, defValue);
    base::LogInfo("[GameData] {} falls back to {}", key, value);
    FloatStorage[key] = value;
    return value;
}

std::string GameData::GetString(const std::string& key, const std::string& defValue) {
    if (const auto found = StringStorage.find(key); found != StringStorage.end()) {
        return found->second;
    }
    std::string value = Prefs().GetString(key, defValue);
    base::LogInfo("[GameData] {} falls back to {}", key, value);
    StringStorage[key] = value;
    return value;
}

bool GameData::HasKey(const std::string& key) const {
    return IntStorage.contains(key) || FloatStorage.contains(key) || StringStorage.contains(key) ||
           Prefs().HasKey(key);
}

// One key can sit in several maps, since each type has its own, so all are cleared.
void GameData::DeleteKey(const std::string& key) {
    IntStorage.erase(key);
    FloatStorage.erase(key);
    StringStorage.erase(key);
    Prefs().DeleteKey(key);
}

double GameDataManager::RealNow() const {
    return GetScene().RealTime();
}

base::Task<> GameDataManager::Init() {
    const RemoteConfig* config = RemoteConfig::Instance();
    saveCloudCooldown = config != nullptr ? config->GetCustomInt("SaveCloudCooldown", 180) : 180;
    Veltra::GameData local = LoadFormLocal();
    const CloudRead cloud = co_await ReadCloud();
    const Veltra::GameData remote = cloud.record.value_or(Veltra::GameData{});
    // A tie keeps the local record, as when both are new at version 0. A failed or empty cloud
    // read also counts as version 0.
    const bool cloudWins = local.Version < remote.Version;
    if (cloudWins) {
        GameData = remote;
    } else {
        GameData = std::move(local);
    }
    cloudReadFailed = cloud.failedReading;
    // Must come before the saves below, which return at once while it is false.
    isInit = true;
    if (cloudWins) {
        // Raises the version, writes the cloud's record locally and schedules an upload through
        // the countdown.
        SaveToLocal(true);
    } else if (cloudReadFailed) {
        base::LogWarning(
            "{} The cloud copy could not be read; this run keeps the local record "
            "and uploads nothing.",
            Tag);
    } else {
        SaveToCloud();
    }
}

base::Task<> GameDataManager::IsInit() {
    for (;;) {
        // The instance is looked up again each frame, so a caller may start waiting before the
        // manager exists.
        if (GameDataManager* manager = Instance(); manager != nullptr && manager->isInit) {
            co_return;
        }
        co_await base::NextFrame{};
    }
}

void GameDataManager::SetInt(const std::string& key, std::int32_t value) {
    // An unchanged value costs no write and no upload. An absent key reads as 0 here, so setting
    // it to 0 starts no save.
    if (value != GetInt(key, 0)) {
        GameData.SetInt(key, value);
        SaveToLocal(true);
    }
}

void GameDataManager::SetFloat(const std::string& key, float value) {
    if (!Approximately(value, GetFloat(key, 0))) {
        GameData.SetFloat(key, value);
        SaveToLocal(true);
    }
}

void GameDataManager::SetString(const std::string& key, std::string value) {
    if (value != GetString(key, "")) {
        GameData.SetString(key, std::move(value));
        SaveToLocal(true);
    }
}

std::int32_t GameDataManager::GetInt(const std::string& key, std::int32_t defValue) {
    return GameData.GetInt(key, defValue);
}

float GameDataManager::GetFloat(const std::string& key, float defValue) {
    return GameData.GetFloat(key, defValue);
}

std::string GameDataManager::GetString(const std::string& key, const std::string& defValue) {
    return GameData.GetString(key, defValue);
}

bool GameDataManager::HasKey(const std::string& key) const {
    return GameData.HasKey(key);
}

bool GameDataManager::KeyExist(const std::string& key) const {
    return GameData.HasKey(key);
}

// Starts no save of its own; the stored record loses the key with whatever save comes next.
void GameDataManager::DeleteKey(const std::string& key) {
    GameData.DeleteKey(key);
}

void GameDataManager::SaveToLocal(bool saveToCloud) {
    if (!isInit) {
        return;
    }
    // Raised before the record is serialized, so the stored text carries the new number.
    ++GameData.Version;
    engine::PreferenceStore& prefs = Prefs();
    prefs.SetString(LocalDataKey, base::SerializeJson(GameData));
    prefs.Flush();
    if (saveToCloud) {
        hasChange = true;
        // Each change restarts the countdown, so a burst of changes ends in one upload.
        saveCloudTimer = saveCloudTime;
    }
}

void GameDataManager::SaveToCloud() {
    if (!isInit || cloudReadFailed) {
        return;
    }
    hasChange = false;
    lastSaveCloudTime = RealNow();
    // With the version at 5, this makes 15 and SaveToLocal makes 16; the upload below serializes
    // the same record, so both copies carry 16.
    GameData.Version += 10;
    // Passing true would raise hasChange again, and every upload would schedule the next.
    SaveToLocal(false);
    CloudStorage::CloudStorage::Save(std::string(CloudDataKey), base::SerializeJson(GameData));
}

void GameDataManager::SaveToCloudWithCooldown() {
    hasChange = true;
    saveCloudTimer = saveCloudTime;
}

bool GameDataManager::IsCloudSaveCoolDown() const {
    // Zero means no upload yet in this run, so the first is not held back. After an upload at 100
    // s, a cooldown of 180 holds until 280 s.
    return lastSaveCloudTime != 0 && RealNow() - lastSaveCloudTime < saveCloudCooldown;
}

Veltra::GameData GameDataManager::LoadFormLocal() const {
    const std::string text = Prefs().GetString(LocalDataKey);
    if (text.empty()) {
        return {};
    }
    auto record = base::DeserializeJson<Veltra::GameData>(text);
    if (!record) {
        base::LogWarning("{} The local copy cannot be read ({}); starting a new record.", Tag,
                         record.error().ToString());
        return {};
    }
    return std::move(*record);
}

base::Task<GameDataManager::CloudRead> GameDataManager::ReadCloud() {
    // The callbacks share ownership of the result and the flag with this coroutine, so their
    // writes stay valid even if it is gone when the answer comes.
    auto result = std::make_shared<CloudRead>();
    auto done = std::make_shared<bool>(false);
    CloudStorage::CloudStorage::Load<Veltra::GameData>(
        std::string(CloudDataKey),
        [result, done](Veltra::GameData record) {
            result->record = std::move(record);
            *done = true;
        },
        [result, done](bool nothingStored) {
            // Nothing stored is a normal first start, after which Init may upload; only a failed
            // read blocks uploads.
            result->failedReading = !nothingStored;
            *done = true;
        });
    while (!*done) {
        co_await base::NextFrame{};
    }
    co_return *result;
}

// Gives the same new record for an empty cloud and a failed read; Init uses ReadCloud because it
// must tell them apart.
base::Task<Veltra::GameData> GameDataManager::LoadFormCloud() {
    const CloudRead read = co_await ReadCloud();
    co_return read.record.value_or(Veltra::GameData{});
}

void GameDataManager::ClearCloudData() {
    // Cleared first, so that a pause or quit before the answer cannot write the old record back.
    isInit = false;
    Prefs().DeleteAll();
    const auto restart = [weak = WeakAs<GameDataManager>()] {
        if (auto manager = weak.lock(); manager && !manager->Deaf()) {
            manager->RestartApplication();
        }
    };
    // Success and failure both lead to the restart, so a failed save does not leave the
    // application running with saving switched off.
    CloudStorage::CloudStorage::Save(std::string(CloudDataKey), "{}", restart, restart);
}

void GameDataManager::RestartApplication() {
    GetScene().NotifyQuit();
}

void GameDataManager::OnFrame(double /*dt*/) {
    if (!isInit || !hasChange) {
        return;
    }
    if (saveCloudTimer > 0) {
        saveCloudTimer -= GetScene().UnscaledDeltaTime();
    }
    if (saveCloudTimer > 0) {
        return;
    }
    // hasChange stays set during the cooldown, so the upload is tried again each frame until it
    // may go.
    if (IsCloudSaveCoolDown()) {
        return;
    }
    SaveToCloud();
}

void GameDataManager::OnAppPause(bool /*paused*/) {
    if (isInit) {
        // Skips the countdown and the cooldown, and uploads even when nothing has changed.
        SaveToCloud();
    }
}

void GameDataManager::OnAppQuit() {
    if (isInit) {
        SaveToCloud();
    }
}

}  // namespace Veltra
