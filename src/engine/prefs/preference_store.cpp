/*
 * Keeps the preferences as a map in memory and writes a recorded set of changes to the database on
 * request. Open goes from folder to lock to database, and the first step that fails ends it with
 * an error and no store. Getters answer from the map, while setters and deletes alter the map and
 * the pending changes together under one mutex. Flush hands the pending changes to the file and
 * forgets them once written, so a failed flush can be repeated.
 */
#include "engine/prefs/preference_store.h"

#include <unistd.h>

#include <mutex>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/prefs/folder_lock.h"
#include "engine/prefs/preference_file.h"

namespace engine {

struct PreferenceStore::Impl {
    Impl(FolderLock folderLock, std::unique_ptr<PreferenceFile> database, PrefMap loaded,
         std::filesystem::path databasePath)
        : lock(std::move(folderLock)),
          file(std::move(database)),
          path(std::move(databasePath)),
          values(std::move(loaded)) {}

    template <class T>
    T Get(std::string_view key, T fallback) const {
        std::lock_guard guard(mutex);
        const auto it = values.find(key);
        if (it == values.end()) {
            return fallback;
        }
        // The stored type must match exactly: a key set with SetInt answers the fallback to
        // GetInt64, without conversion.
        const T* value = std::get_if<T>(&it->second);
        return value != nullptr ? *value : fallback;
    }

    void Set(std::string_view key, PrefValue value) {
        std::lock_guard guard(mutex);
        // The value is copied here and moved on the next line, so the order matters. Repeated sets
        // of a key collapse into one pending entry holding the last value.
        pending.keys.insert_or_assign(std::string(key), value);
        values.insert_or_assign(std::string(key), std::move(value));
    }

    // Members are destroyed in reverse order, so the database closes before the folder lock goes.
    // Keep the lock first.
    FolderLock lock;
    std::unique_ptr<PreferenceFile> file;
    std::filesystem::path path;
    mutable std::mutex mutex;
    PrefMap values;
    PrefChanges pending;
};

namespace {

PrefsOpenResult Failure(PrefsError error, std::string message) {
    return {nullptr, error, std::move(message)};
}

// Makes the folder when missing; answers an error text when it is not a usable folder.
PrefsOpenResult PrepareFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return Failure(
            error == std::errc::permission_denied ? PrefsError::Unwritable : PrefsError::Io,
            fmt::format("cannot create data folder {}: {}", folder.string(), error.message()));
    }
    if (!std::filesystem::is_directory(folder, error)) {
        return Failure(PrefsError::Io, fmt::format("{} is not a folder", folder.string()));
    }
    // Success has no store either, so callers must test the error here and not the result's bool.
    return {};
}

}  // namespace

PrefsOpenResult PreferenceStore::Open(const std::filesystem::path& folder) {
    if (auto failed = PrepareFolder(folder); failed.error != PrefsError::None) {
        return failed;
    }
    // The lock comes before the database, so a refused second store never gets as far as opening
    // the file.
    auto locked = FolderLock::Acquire(folder / kLockName);
    if (!locked.lock) {
        return Failure(locked.error, std::move(locked.message));
    }
    // SQLite creates its journal beside the database, so the folder itself must be writable, not
    // just the file.
    if (::access(folder.c_str(), W_OK) != 0) {
        return Failure(PrefsError::Unwritable,
                       fmt::format("data folder {} cannot be written", folder.string()));
    }
    const auto path = folder / kDatabaseName;
    auto opened = PreferenceFile::Open(path);
    if (!opened.file) {
        return Failure(opened.error, std::move(opened.message));
    }
    auto impl = std::make_unique<Impl>(std::move(*locked.lock), std::move(opened.file),
                                       std::move(opened.values), path);
    return {std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(impl))),
            PrefsError::None,
            {}};
}

PreferenceStore::PreferenceStore(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}

PreferenceStore::~PreferenceStore() {
    // The result is dropped here and a failure reaches just the log; a caller that must know calls
    // Flush itself first.
    Flush();
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return mImpl->Get(key, fallback);
}
std::int64_t PreferenceStore::GetInt64(std::string_view key, std::int64_t fallback) const {
    return mImpl->Get(key, fallback);
}
float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return mImpl->Get(key, fallback);
}
double PreferenceStore::GetDouble(std::string_view key, double fallback) const {
    return mImpl->Get(key, fallback);
}

// Does its own lookup because the fallback is a view, not the stored type. It returns a copy,
// which stays valid after the lock is released.
std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard guard(mImpl->mutex);
    const auto it = mImpl->values.find(key);
    if (it != mImpl->values.end()) {
        if (const auto* text = std::get_if<std::string>(&it->second)) {
            return *text;
        }
    }
    return std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    mImpl->Set(key, value);
}
void PreferenceStore::SetInt64(std::string_view key, std::int64_t value) {
    mImpl->Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    mImpl->Set(key, value);
}
void PreferenceStore::SetDouble(std::string_view key, double value) {
    mImpl->Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string value) {
    mImpl->Set(key, std::move(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard guard(mImpl->mutex);
    return mImpl->values.find(key) != mImpl->values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard guard(mImpl->mutex);
    const auto it = mImpl->values.find(key);
    if (it == mImpl->values.end()) {
        return;
    }
    mImpl->values.erase(it);
    // An empty optional records the removal and replaces a set of the same key that was still
    // waiting.
    mImpl->pending.keys.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
    std::lock_guard guard(mImpl->mutex);
    mImpl->values.clear();
    // Earlier changes are pointless once everything goes. Keys set later are recorded beside the
    // flag, so the clearing has to be applied before them.
    mImpl->pending.keys.clear();
    mImpl->pending.clearAll = true;
}

FlushResult PreferenceStore::Flush() {
    std::lock_guard guard(mImpl->mutex);
    if (mImpl->pending.Empty()) {
        return {};
    }
    // The lock stays held from here through the reset of the pending changes; a set slipping in
    // between would be forgotten unwritten.
    FlushResult result = mImpl->file->Write(mImpl->pending);
    if (result) {
        mImpl->pending = {};
    } else {
        base::LogError("{}", result.message);
    }
    return result;
}

bool PreferenceStore::HasPendingChanges() const {
    std::lock_guard guard(mImpl->mutex);
    return !mImpl->pending.Empty();
}

const std::filesystem::path& PreferenceStore::DatabaseFile() const {
    // Needs no lock, as the path does not change after construction.
    return mImpl->path;
}

}  // namespace engine
