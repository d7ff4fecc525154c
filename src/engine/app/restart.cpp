/*
 * A process-wide flag carries the restart request to whoever polls it; the replacement itself is a
 * separate call. That call flushes the preferences, rebuilds the argument list, marks the
 * descriptors to close and executes the program's own image over this process.
 */
#include "engine/app/restart.h"

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/prefs/preference_store.h"

namespace engine {

namespace {

std::atomic<bool> gRestartRequested{false};

// The command line as the kernel keeps it: NUL-separated arguments.
std::vector<std::string> OwnCommandLine() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::string> arguments;
    std::string current;
    for (const char c : text) {
        if (c == '\0') {
            arguments.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    // Keeps a last argument that has no NUL after it; empty arguments in the middle are kept by
    // the loop above.
    if (!current.empty()) {
        arguments.push_back(std::move(current));
    }
    return arguments;
}

// Libraries do not all open their descriptors close-on-exec; an inherited window connection would
// keep the old window on screen and an inherited lock would refuse the new run its data folder.
void CloseOnExecAll() {
    // Numbers are gathered first and changed afterwards. The list includes the descriptor of the
    // directory listing itself, which is closed by then, so F_GETFD fails on it and it is passed
    // over.
    std::vector<int> descriptors;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        const std::string name = entry.path().filename().string();
        descriptors.push_back(std::atoi(name.c_str()));
    }
    for (const int fd : descriptors) {
        if (fd > STDERR_FILENO) {
            const int flags = ::fcntl(fd, F_GETFD);
            if (flags >= 0) {
                ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
            }
        }
    }
}

}  // namespace

void RequestRestart() {
    gRestartRequested = true;
}

bool RestartRequested() {
    return gRestartRequested;
}

void CancelRestart() {
    gRestartRequested = false;
}

int RestartProgram(PreferenceStore* preferences) {
    if (preferences) {
        // A failed flush is logged but does not stop the restart.
        if (const auto flushed = preferences->Flush(); !flushed) {
            base::LogError("[App] preferences not written before the restart: {}", flushed.message);
        }
    }
    std::vector<std::string> arguments = OwnCommandLine();
    if (arguments.empty()) {
        base::LogError("[App] cannot restart: the command line is unknown");
        return 1;
    }
    // These pointers reach into the strings of arguments, which must stay unchanged until execv;
    // the list ends with the null it requires.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    base::LogInfo("[App] restarting");
    // The marks act only when execv succeeds, so after a failure this process still has its
    // descriptors open.
    CloseOnExecAll();
    ::execv("/proc/self/exe", argv.data());
    base::LogError("[App] restart failed: {}", std::strerror(errno));
    return 1;
}

}  // namespace engine
