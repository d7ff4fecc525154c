#include "sdk/core/coroutine_runner.h"

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sdk/core/runtime.h"

namespace Veltra {

namespace {

struct RunnerState {
    std::weak_ptr<CoroutineRunnerMb> runner;
};

}  // namespace

CoroutineRunnerMb* CoroutineRunner::Runner() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || !runtime->IsPlaying()) {
        return nullptr;
    }
    const auto state = runtime->Shared<RunnerState>();
    if (auto runner = state->runner.lock(); runner && !runner->Deaf()) {
        return runner.get();
    }
    engine::Node& node = runtime->Scene()->CreateNode("CoroutineRunner");
    auto& runner = node.AddComponent<CoroutineRunnerMb>();
    state->runner = runner.WeakAs<CoroutineRunnerMb>();
    runner.onDestroy.Add([weak = std::weak_ptr<RunnerState>(state)] {
        if (auto held = weak.lock()) {
            held->runner.reset();
        }
    });
    return &runner;
}

base::RoutineId CoroutineRunner::StartCoroutine(base::Routine routine) {
    CoroutineRunnerMb* runner = Runner();
    if (runner == nullptr) {
        base::LogError("[CoroutineRunner] no host outside play mode; a routine was dropped");
        return {};
    }
    return runner->StartRoutine(std::move(routine));
}

void CoroutineRunner::StopCoroutine(base::RoutineId id) {
    if (CoroutineRunnerMb* runner = Runner()) {
        runner->StopRoutine(id);
    }
}

void CoroutineRunner::StopAllCoroutines() {
    if (CoroutineRunnerMb* runner = Runner()) {
        runner->StopAllRoutines();
    }
}

}  // namespace Veltra
