/*
 * Forks a program with both its output streams on one pipe and hands the output to the caller as
 * lines. Fill moves bytes from the pipe into mPending, ReadLine cuts lines out of it and records
 * them in mLines, and the other waiting methods build on these two. No thread reads in the
 * background, so the pipe empties only while one of these methods runs. Once mStatus is set the
 * child has been reaped and its process id is no longer used.
 */
#include "faults/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace faults {

ChildProcess::ChildProcess(const ChildOptions& options) {
    int pipeEnds[2];
    // Close-on-exec drops both pipe ends in the new program, while the copies dup2 makes on stdout
    // and stderr do not carry the flag and stay open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return;
    }
    // The pointers lead into options.args, which outlives the exec. The list is built before the
    // fork so that the child need not allocate memory, which is unreliable when a threaded process
    // has forked.
    std::vector<char*> argv;
    for (const auto& arg : options.args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    mPid = ::fork();
    if (mPid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        if (options.fileSizeLimit) {
            // A write past the limit then fails with EFBIG, as on a full disk, instead of
            // ending the program.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(*options.fileSizeLimit),
                               static_cast<rlim_t>(*options.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execv(argv.front(), argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    // This process has given up its write end by now; if it kept it, read would never report the
    // end of the output.
    mOutput = pipeEnds[0];
    if (mPid < 0) {
        ::close(mOutput);
        mOutput = -1;
    }
}

ChildProcess::~ChildProcess() {
    // A child nobody waited for is killed and reaped here, so it neither runs on nor stays as a
    // zombie.
    if (mPid > 0 && !mStatus) {
        ::kill(mPid, SIGKILL);
        int status = 0;
        ::waitpid(mPid, &status, 0);
    }
    if (mOutput >= 0) {
        ::close(mOutput);
    }
}

// False means either that nothing came in time or that the output ended; mEnded tells the two
// apart.
bool ChildProcess::Fill(std::chrono::milliseconds wait) {
    if (mEnded) {
        return false;
    }
    pollfd entry{mOutput, POLLIN, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(wait.count()));
    if (ready <= 0) {
        return false;
    }
    char buffer[4096];
    const ssize_t got = ::read(mOutput, buffer, sizeof buffer);
    if (got <= 0) {
        mEnded = true;
        return false;
    }
    mPending.append(buffer, static_cast<std::size_t>(got));
    return true;
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (true) {
        // Buffered lines are served before the deadline is looked at, so a wait of zero still
        // returns a line that is already complete.
        if (const auto end = mPending.find('\n'); end != std::string::npos) {
            std::string line = mPending.substr(0, end);
            mPending.erase(0, end + 1);
            mLines.push_back(line);
            return line;
        }
        if (mEnded) {
            if (mPending.empty()) {
                return std::nullopt;
            }
            // The output ended without a final newline, so the rest counts as the last line.
            std::string line = std::move(mPending);
            mPending.clear();
            mLines.push_back(line);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        Fill(left);
    }
}

std::optional<std::string> ChildProcess::WaitForLine(const std::string& fragment,
                                                     std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        auto line = ReadLine(left);
        if (!line) {
            return std::nullopt;
        }
        if (line->find(fragment) != std::string::npos) {
            return line;
        }
    }
}

void ChildProcess::Pump(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return;
        }
        if (!ReadLine(left) && mEnded) {
            return;
        }
    }
}

void ChildProcess::Signal(int signal) const {
    // After the child is reaped the system may give its id to another process, which must not get
    // the signal.
    if (mPid > 0 && !mStatus) {
        ::kill(mPid, signal);
    }
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds wait) {
    if (mStatus || mPid <= 0) {
        return mStatus;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (true) {
        int status = 0;
        // WNOHANG keeps this from blocking, so the loop can go on emptying the pipe between
        // checks.
        const pid_t done = ::waitpid(mPid, &status, WNOHANG);
        if (done == mPid) {
            mStatus = status;
            // Whatever the program wrote before it ended is still in the pipe.
            while (ReadLine(std::chrono::milliseconds(50))) {
            }
            return mStatus;
        }
        if (done < 0 && errno != EINTR) {
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        // Keep the pipe empty so the program never blocks on a full one.
        if (!Fill(std::chrono::milliseconds(5))) {
            ::usleep(2000);
        }
        while (mPending.find('\n') != std::string::npos) {
            ReadLine(std::chrono::milliseconds(0));
        }
    }
}

}  // namespace faults
