#pragma once
// A small store of named integers, floats and texts for the player, kept in two copies: locally
// in the preference store ("LocalGameData") and in the cloud storage ("CloudGameData"). Init
// loads both and keeps the one with the higher version; afterwards every change is written
// locally at once and uploaded a second after the last change, never sooner than the remote
// cooldown after the previous upload, and again whenever the application pauses, resumes or
// quits. When the cloud could not be read, the local record serves and nothing is uploaded for
// the rest of the run, so a passing failure never overwrites the cloud copy. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/task.h"
#include "sdk/core/simple_singleton.h"

namespace Veltra {

// The stored record. Each write also writes a plain preference under the key; reads fall back
// to the preference store, caching what they find (without saving it).
struct GameData {
    std::int64_t Version = 0;
    std::map<std::string, std::int32_t> IntStorage;
    std::map<std::string, float> FloatStorage;
    std::map<std::string, std::string> StringStorage;
    std::map<std::string, std::int32_t> UserPropsData;  // carried; nothing reads it

    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    std::int32_t GetInt(const std::string& key, std::int32_t defValue);
    float GetFloat(const std::string& key, float defValue);
    std::string GetString(const std::string& key, const std::string& defValue);
    bool HasKey(const std::string& key) const;
    // Leaves the local copy as it is: the key comes back from it at the next start.
    void DeleteKey(const std::string& key);
};
BOOST_DESCRIBE_STRUCT(GameData, (),
                      (Version, IntStorage, FloatStorage, StringStorage, UserPropsData))

class GameDataManager final : public SimpleSingletonMB<GameDataManager> {
public:
    static constexpr std::string_view LocalDataKey = "LocalGameData";
    static constexpr std::string_view CloudDataKey = "CloudGameData";
    static constexpr std::string_view Tag = "[GameDataManager]";

    base::Task<> Init();
    // Completes, checked once per frame, when the instance exists and has chosen its record.
    static base::Task<> IsInit();

    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    std::int32_t GetInt(const std::string& key, std::int32_t defValue = 0);
    float GetFloat(const std::string& key, float defValue = 0);
    std::string GetString(const std::string& key, const std::string& defValue = {});
    bool HasKey(const std::string& key) const;
    bool KeyExist(const std::string& key) const;
    void DeleteKey(const std::string& key);
    // Typed records as JSON text under a key (see game_data_manager_json.h).
    template <class T>
    T Load(const std::string& key, T defaultValue);
    template <class T>
    void Save(const std::string& key, const T& data);

    void SaveToLocal(bool saveToCloud);
    void SaveToCloud();
    void SaveToCloudWithCooldown();
    bool IsCloudSaveCoolDown() const;
    // A new record when the local copy is missing or unreadable.
    Veltra::GameData LoadFormLocal() const;
    // A new record when the cloud has none or cannot be read.
    base::Task<Veltra::GameData> LoadFormCloud();
    // Deletes every preference, saves an empty cloud record and ends the application once the
    // cloud storage has answered.
    void ClearCloudData();
    void RestartApplication();

    bool isInit = false;
    bool hasChange = false;
    std::int32_t saveCloudCooldown = 180;
    double saveCloudTimer = 0;
    double saveCloudTime = 1;
    double lastSaveCloudTime = 0;
    // Set when the start could not read the cloud copy: nothing is uploaded in this run.
    bool cloudReadFailed = false;
    Veltra::GameData GameData;

protected:
    void OnFrame(double dt) override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    struct CloudRead {
        std::optional<Veltra::GameData> record;
        bool failedReading = false;  // the storage service itself could not be read
    };
    base::Task<CloudRead> ReadCloud();
    double RealNow() const;
};

}  // namespace Veltra
