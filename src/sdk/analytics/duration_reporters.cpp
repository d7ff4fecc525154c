/*
 * Checks each frame whether the scene's real time has reached a new whole minute and logs the play
 * time if so.
 */
#include "sdk/analytics/duration_reporters.h"

#include "engine/scene/scene.h"
#include "sdk/analytics/analytics.h"

namespace Veltra {

void PlayDurationReporter::OnFrame(double /*dt*/) {
    const auto seconds = static_cast<std::int32_t>(GetScene().RealTime());
    // Many frames fall into second 60, but the first one reports it; the initial 0 keeps second 0
    // silent.
    if (seconds % ReportInterval == 0 && seconds != mLastReportTime) {
        Analytics::LogPlayTime(seconds);
        mLastReportTime = seconds;
    }
}

}  // namespace Veltra
