#pragma once
// A progress value for a loading bar that has no real progress to report: it climbs from 0 to 1
// through timed phases that slow down towards the end, and finishes within half a second on
// request. The routine runs on the SDK's routine host on the scaled frame time; only one runs at
// a time, and starting either kind stops the last one. Class-wide, main thread only.

#include <functional>

namespace Veltra {

class LoadingUtils {
public:
    using ProgressCallback = std::function<void(float)>;
    // The finishing run's length in seconds.
    static constexpr double kFinishSeconds = 0.5;
    // The last phase, from the third end to 1.
    static constexpr double kLastPhaseSeconds = 10;

    static void StartLoading(ProgressCallback onProgress, float firstEndProgress = 0.6f,
                             float secondEndProgress = 0.8f, float thirdEndProgress = 0.95f,
                             double firstProgressDuration = 3, double secondProgressDuration = 4,
                             double thirdProgressDuration = 8);
    static void FinishLoading(ProgressCallback onProgress);
    static float GetCurrentProgress();
};

}  // namespace Veltra
