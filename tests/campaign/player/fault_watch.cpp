/*
 * Gathers faults from the log, the screen and the template warnings into one list. The log sink
 * only stores error lines; Scan later takes them out and passes them to Fault, which drops
 * repeats.
 */
#include "campaign/player/fault_watch.h"

#include <fmt/format.h>

#include "campaign/player/trace.h"
#include "game/combat/level/level_manager.h"
#include "game/ui/localization/localization_manager.h"

namespace campaign {

FaultWatch::FaultWatch() {
    // The sink holds this object's address, so the destructor must put the previous sink back.
    mPreviousSink = base::SetLogSink([this](base::LogLevel level, std::string_view line) {
        if (level == base::LogLevel::Error) {
            std::lock_guard lock(mLogMutex);
            mErrors.emplace_back(line);
        }
        if (mPreviousSink) {
            mPreviousSink(level, line);
        } else if (level != base::LogLevel::Info && Tracing()) {
            TraceLine(line);
        }
    });
}

FaultWatch::~FaultWatch() {
    base::SetLogSink(mPreviousSink);
}

// While no text profile is loaded the set stays empty, and a later call tries again.
void FaultWatch::LearnKeys() {
    if (!mKnownKeys.empty()) {
        return;
    }
    if (const auto* texts = Tolvo::LocalizationSystem::LocalizationManager::Instance()->Profile()) {
        for (const auto& entry : texts->entries) {
            mKnownKeys.insert(entry.key);
        }
    }
}

void FaultWatch::Scan(engine::Scene& scene, double now) {
    for (const std::string& key : RawKeysOnScreen(scene, mKnownKeys)) {
        Fault(fmt::format("the text key '{}' is shown raw", key), now);
    }
    std::vector<std::string> errors;
    {
        // The lock covers only the swap, so logging is not held up while the faults are recorded.
        std::lock_guard lock(mLogMutex);
        errors.swap(mErrors);
    }
    for (const std::string& line : errors) {
        Fault("an error was logged: " + line, now);
    }
    for (const std::string& line : mWarnings.Take()) {
        Fault("a template warning: " + line, now);
    }
}

void FaultWatch::Fault(const std::string& text, double now) {
    // Repeats are judged on the text before time and level are added: the same error at 10 s and
    // 50 s is kept once, with 10 s.
    if (mSeen.insert(text).second && mFaults.size() < kMostFaultsKept) {
        mFaults.push_back(fmt::format("{} (at {:.0f} s, level {})", text, now,
                                      Tolvo::LevelManager::Instance()->CurrentLevel()));
    }
}

}  // namespace campaign
