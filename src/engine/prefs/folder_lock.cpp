/*
 * Takes an exclusive flock on a file and ties it to the life of an object. Acquire answers either
 * a lock or an error kind with a message; moving hands the descriptor on, and the object that ends
 * up with it closes it.
 */
#include "engine/prefs/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/format.h>

namespace engine {

namespace {

bool IsPermissionError(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

FolderLockResult FolderLock::Acquire(const std::filesystem::path& lockFile) {
    // O_CLOEXEC keeps a program started by this process from inheriting the descriptor, and with
    // it the lock.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        return {
            std::nullopt, IsPermissionError(error) ? PrefsError::Unwritable : PrefsError::Io,
            fmt::format("cannot create lock file {}: {}", lockFile.string(), std::strerror(error))};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return {std::nullopt, PrefsError::Locked,
                    fmt::format("data folder {} is already in use by another instance (lock {})",
                                lockFile.parent_path().string(), lockFile.string())};
        }
        return {std::nullopt, PrefsError::Io,
                fmt::format("cannot lock {}: {}", lockFile.string(), std::strerror(error))};
    }
    return {FolderLock(fd), PrefsError::None, {}};
}

// The source is left with -1, so its destructor closes nothing and the lock stays held.
FolderLock::FolderLock(FolderLock&& other) noexcept : mFd(std::exchange(other.mFd, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (mFd >= 0) {
            ::close(mFd);
        }
        mFd = std::exchange(other.mFd, -1);
    }
    return *this;
}

// Closing the file releases the lock.
FolderLock::~FolderLock() {
    if (mFd >= 0) {
        ::close(mFd);
    }
}

}  // namespace engine
