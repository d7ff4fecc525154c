#pragma once
// Collects the log lines written while it lives, so a test can assert what a module reported.

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace testsupport {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        base::LogLevel level;
        std::string text;
    };
    std::vector<Line> Lines() const;
    // True when a line of the level contains the fragment.
    bool Contains(base::LogLevel level, const std::string& fragment) const;
    bool Contains(const std::string& fragment) const;
    void Clear();

private:
    mutable std::mutex mMutex;
    std::vector<Line> mLines;
    base::LogSink mPrevious;
};

}  // namespace testsupport
