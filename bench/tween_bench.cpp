// How long one runner step takes with a thousand tweens running.

#include <chrono>
#include <memory>
#include <vector>

#include "base/math.h"
#include "engine/tween/tween_runner.h"
#include "figure.h"

namespace {

constexpr int kTweens = 1000;
constexpr int kSteps = 2000;
constexpr double kFrame = 1.0 / 60;

double StepMicrosecondsPer1000() {
    engine::TweenRunner runner;
    auto positions = std::make_shared<std::vector<base::Vec3>>(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        // The vector is never resized after this, so the addresses captured by the getter and
        // setter stay valid.
        auto* position = &(*positions)[static_cast<std::size_t>(i)];
        // Durations run from 0.5 to 1.499, so the tweens turn round at different steps. They loop
        // without end, as 2000 steps cover about 33 seconds and would outlast them all.
        runner
            .To(engine::Property([position] { return *position; },
                                 [position](base::Vec3 v) { *position = v; }, positions),
                {static_cast<float>(i), 1, 0}, 0.5 + 0.001 * i)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // One step before the clock starts keeps first-step work out of the figure.
    runner.Step(kFrame, kFrame);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) {
        runner.Step(kFrame, kFrame);
    }
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    // An elapsed 100000 microseconds gives 50 per step.
    return elapsed.count() / kSteps;
}

const bench::Register kRegister(20, "tween_step_us_per_1000", StepMicrosecondsPer1000);

}  // namespace
