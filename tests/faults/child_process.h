#pragma once
// A program started beside the test with its stdout and stderr read line by line, ended by any
// signal at a chosen moment. Used to stop the real game where no clean quit would.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace faults {

struct ChildOptions {
    std::vector<std::string> args;  // the program first
    // Largest file the child may write (RLIMIT_FSIZE); a longer write fails with EFBIG.
    std::optional<long> fileSizeLimit;
};

class ChildProcess {
public:
    explicit ChildProcess(const ChildOptions& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return mPid > 0; }
    // The next whole line, or none when the output ended or nothing came within the wait.
    std::optional<std::string> ReadLine(std::chrono::milliseconds wait);
    // Reads lines until one contains the fragment; every line read is kept in Lines().
    std::optional<std::string> WaitForLine(const std::string& fragment,
                                           std::chrono::milliseconds wait);
    // Keeps reading lines for the whole wait (or until the output ends).
    void Pump(std::chrono::milliseconds wait);
    void Signal(int signal) const;
    // Waits for the end; the raw status of waitpid, or none after the wait.
    std::optional<int> Wait(std::chrono::milliseconds wait);
    const std::vector<std::string>& Lines() const { return mLines; }

private:
    bool Fill(std::chrono::milliseconds wait);

    pid_t mPid = -1;
    int mOutput = -1;
    bool mEnded = false;
    std::optional<int> mStatus;
    std::string mPending;
    std::vector<std::string> mLines;
};

}  // namespace faults
