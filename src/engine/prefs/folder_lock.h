#pragma once
// Exclusive ownership of a data folder through an advisory lock on a file inside it. The lock
// belongs to the open file, so a second holder in the same process is refused as well, and the
// system drops it when the process ends, however it ends.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/prefs/preference_store.h"

namespace engine {

struct FolderLockResult;

class FolderLock {
public:
    // Creates the lock file when missing and takes the lock without waiting.
    static FolderLockResult Acquire(const std::filesystem::path& lockFile);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : mFd(fd) {}
    int mFd = -1;
};

struct FolderLockResult {
    std::optional<FolderLock> lock;
    PrefsError error = PrefsError::None;
    std::string message;
};

}  // namespace engine
