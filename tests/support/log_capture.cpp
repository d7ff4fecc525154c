/*
 * Swaps the process's log sink for one that stores lines under a mutex, which the readers take
 * too.
 */
#include "support/log_capture.h"

namespace testsupport {

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay where it is while installed.
    mPrevious = base::SetLogSink([this](base::LogLevel level, std::string_view line) {
        std::lock_guard lock(mMutex);
        mLines.push_back({level, std::string(line)});
    });
}

LogCapture::~LogCapture() {
    // Captures that overlap have to end in reverse order, or an earlier sink comes back too soon.
    base::SetLogSink(std::move(mPrevious));
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mMutex);
    // Answers a copy, so callers can walk it while logging goes on.
    return mLines;
}

bool LogCapture::Contains(base::LogLevel level, const std::string& fragment) const {
    std::lock_guard lock(mMutex);
    for (const auto& line : mLines) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool LogCapture::Contains(const std::string& fragment) const {
    std::lock_guard lock(mMutex);
    for (const auto& line : mLines) {
        if (line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mMutex);
    mLines.clear();
}

}  // namespace testsupport
