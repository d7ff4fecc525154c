#pragma once
// The player's key-value preferences: typed values kept in memory and written to the data folder
// by Flush, one transaction per flush, so a crash leaves either the old or the new values.
//
// Thread rules: every method may be called from any thread; reads and writes take one lock, and
// a flush holds it while it writes. The store owns its data folder while it is open: a second
// store, in this process or another, on the same folder is refused.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

enum class PrefsError {
    None,
    Locked,      // another store (or process) has the folder open
    Unwritable,  // the folder or the database file cannot be written
    Damaged,     // the database file is not a readable preference store; it is left untouched
    Newer,       // the file was written by a newer version of the program
    Io,          // any other failure of the file system or the database
};

// What Open gives back: a store, or the reason there is none. The message names the file.
struct PrefsOpenResult {
    std::unique_ptr<PreferenceStore> store;
    PrefsError error = PrefsError::None;
    std::string message;

    explicit operator bool() const { return store != nullptr; }
};

// Outcome of a flush. On failure nothing was written and the changes stay pending.
struct FlushResult {
    bool ok = true;
    std::string message;

    explicit operator bool() const { return ok; }
};

class PreferenceStore {
public:
    // The file names inside the data folder.
    static constexpr std::string_view kDatabaseName = "preferences.db";
    static constexpr std::string_view kLockName = "moxian.lock";

    // Opens (creating when missing) the store in the folder. Never throws.
    static PrefsOpenResult Open(const std::filesystem::path& folder);

    // Writes what is still pending, then releases the folder.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Each getter answers the fallback when the key is missing or holds another type.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    double GetDouble(std::string_view key, double fallback = 0.0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // A set replaces the key's value whatever its type was.
    void SetInt(std::string_view key, std::int32_t value);
    void SetInt64(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, float value);
    void SetDouble(std::string_view key, double value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last flush as one transaction.
    FlushResult Flush();
    // True while changes wait for a flush.
    bool HasPendingChanges() const;

    const std::filesystem::path& DatabaseFile() const;

private:
    struct Impl;
    explicit PreferenceStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
