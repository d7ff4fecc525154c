#pragma once
// What the player counts as a fault of the game while it plays: a text key shown raw, an error in
// the log, a warning of the screen templates. Each fault is kept once, with when it was seen.

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "base/log.h"
#include "campaign/screen_watch.h"

namespace engine {
class Scene;
}

namespace campaign {

class FaultWatch {
public:
    // Takes the log over while it lives (errors are faults; with the trace on, warnings show).
    FaultWatch();
    ~FaultWatch();
    FaultWatch(const FaultWatch&) = delete;
    FaultWatch& operator=(const FaultWatch&) = delete;

    // The keys of the loaded texts, learnt once from the game's first start.
    void LearnKeys();
    // The screen as it is now, and the log and the templates since the last look.
    void Scan(engine::Scene& scene, double now);
    void Fault(const std::string& text, double now);
    const std::vector<std::string>& Faults() const { return mFaults; }

private:
    static constexpr std::size_t kMostFaultsKept = 40;

    TemplateWarningWatch mWarnings;
    base::LogSink mPreviousSink;
    std::mutex mLogMutex;
    std::vector<std::string> mErrors;
    std::set<std::string> mSeen;
    std::vector<std::string> mFaults;
    KnownKeys mKnownKeys;
};

}  // namespace campaign
