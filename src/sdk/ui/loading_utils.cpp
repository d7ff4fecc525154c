/*
 * Drives a made-up progress value with one routine at a time, either the timed climb or the short
 * finishing run. Both public starters go through Replace, which stops the running routine before
 * it starts the next. The routines pass their values to Report, which keeps the latest one in the
 * runtime's state; the finishing run reads it there to continue from where the climb stopped.
 */
#include "sdk/ui/loading_utils.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/routine.h"
#include "base/scheduler.h"
#include "engine/scene/scene.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/runtime.h"

namespace Veltra {

namespace {

// The routine id means something only while `running` is true; each routine clears the flag as its
// last step.
struct ProgressState {
    float currentNormalizedProgress = 0;
    base::RoutineId currentLoadingRoutine{};
    bool running = false;
};

ProgressState& State() {
    return Runtime::Get().State<ProgressState>();
}

double FrameTime() {
    const engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->DeltaTime() : 0.0;
}

// The value is stored before the callback runs, so a callback that asks GetCurrentProgress gets
// the value it was just given. An empty callback is allowed.
void Report(const LoadingUtils::ProgressCallback& onProgress, float value) {
    State().currentNormalizedProgress = value;
    if (onProgress) {
        onProgress(value);
    }
}

// Moves in a straight line from start to end: 0 to 0.6 over 3 s reports 0.3 at 1.5 s. A duration
// of zero or less skips the loop, so nothing is divided by it, and goes straight to the end value.
base::Routine Phase(LoadingUtils::ProgressCallback onProgress, float start, float end,
                    double duration) {
    double elapsed = 0;
    while (elapsed < duration) {
        elapsed += FrameTime();
        const double t = std::clamp(elapsed / duration, 0.0, 1.0);
        Report(onProgress, start + (end - start) * static_cast<float>(t));
        co_await base::NextFrame{};
    }
    Report(onProgress, end);
}

// With the default arguments the phases take 3 + 4 + 8 + 10 = 25 s of frame time.
base::Routine Sequence(LoadingUtils::ProgressCallback onProgress, float first, float second,
                       float third, double firstDuration, double secondDuration,
                       double thirdDuration) {
    co_await Phase(onProgress, 0, first, firstDuration);
    co_await Phase(onProgress, first, second, secondDuration);
    co_await Phase(onProgress, second, third, thirdDuration);
    co_await Phase(onProgress, third, 1, LoadingUtils::kLastPhaseSeconds);
    Report(onProgress, 1);
    State().running = false;
}

base::Routine Finish(LoadingUtils::ProgressCallback onProgress) {
    const float start = State().currentNormalizedProgress;
    const float remainder = 1 - start;
    double elapsed = 0;
    bool first = true;
    while (first || elapsed < LoadingUtils::kFinishSeconds) {
        first = false;
        elapsed += FrameTime();
        // Doubling the elapsed seconds fills the remainder in half a second, in step with
        // kFinishSeconds. From 0.6, 0.25 s gives a share of 0.5 and a value of 0.6 + 0.4 * 0.5 =
        // 0.8.
        const double share = std::clamp(elapsed * 2, 0.0, 1.0);
        Report(onProgress, start + remainder * static_cast<float>(share));
        co_await base::NextFrame{};
    }
    Report(onProgress, 1);
    State().running = false;
}

void Replace(base::Routine routine) {
    auto& state = State();
    if (state.running) {
        CoroutineRunner::StopCoroutine(state.currentLoadingRoutine);
    }
    // Set before the start, so that it cannot overwrite the false of a routine that ends during
    // it.
    state.running = true;
    state.currentLoadingRoutine = CoroutineRunner::StartCoroutine(std::move(routine));
}

}  // namespace

void LoadingUtils::StartLoading(ProgressCallback onProgress, float firstEndProgress,
                                float secondEndProgress, float thirdEndProgress,
                                double firstProgressDuration, double secondProgressDuration,
                                double thirdProgressDuration) {
    State().currentNormalizedProgress = 0;
    Replace(Sequence(std::move(onProgress), firstEndProgress, secondEndProgress, thirdEndProgress,
                     firstProgressDuration, secondProgressDuration, thirdProgressDuration));
}

void LoadingUtils::FinishLoading(ProgressCallback onProgress) {
    Replace(Finish(std::move(onProgress)));
}

float LoadingUtils::GetCurrentProgress() {
    return State().currentNormalizedProgress;
}

}  // namespace Veltra
