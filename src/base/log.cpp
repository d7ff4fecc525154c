/*
 * Sends log lines to one sink shared by the whole process, or to stderr while that sink is empty.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>

namespace base {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

void WriteToStderr(LogLevel level, std::string_view line) {
    const char* tag = level == LogLevel::Error ? "E" : level == LogLevel::Warning ? "W" : "I";
    std::fprintf(stderr, "%s %.*s\n", tag, static_cast<int>(line.size()), line.data());
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(SinkMutex());
    std::swap(Sink(), sink);
    return sink;
}

void WriteLog(LogLevel level, std::string_view line) {
    // The sink is copied under the lock and called after its release, so a sink that logs or swaps
    // the sink itself does not deadlock.
    LogSink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = Sink();
    }
    if (sink) {
        sink(level, line);
    } else {
        WriteToStderr(level, line);
    }
}

}  // namespace base
