#include "sdk/core/main_thread_queue.h"

#include <exception>
#include <utility>

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sdk/core/runtime.h"

namespace Veltra {

struct MainThreadQueue::QueueState {
    std::mutex mutex;
    std::shared_ptr<Buffer> current;        // the runner's queue, under the mutex
    std::weak_ptr<MainThreadQueue> runner;  // main thread only
    bool initialized = false;               // main thread only; never cleared
};

void MainThreadQueue::Initialize() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || !runtime->IsPlaying()) {
        return;
    }
    auto& state = runtime->State<QueueState>();
    if (state.initialized) {
        return;
    }
    state.initialized = true;
    engine::Node& node = runtime->Scene()->CreateNode("MainThreadQueue");
    node.AddComponent<MainThreadQueue>();
}

MainThreadQueue* MainThreadQueue::Current() {
    Initialize();
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    auto runner = runtime->State<QueueState>().runner.lock();
    return runner && !runner->Deaf() ? runner.get() : nullptr;
}

void MainThreadQueue::QueueOnMainThread(std::function<void()> action) {
    Runtime* runtime = Runtime::Current();
    std::shared_ptr<Buffer> buffer;
    if (runtime != nullptr) {
        auto& state = runtime->State<QueueState>();
        std::lock_guard guard(state.mutex);
        buffer = state.current;
    }
    if (!buffer) {
        base::LogWarning("[MainThreadQueue] no runner is alive; an action was dropped");
        return;
    }
    std::lock_guard guard(buffer->mutex);
    buffer->actions.push_back(std::move(action));
}

void MainThreadQueue::OnCreate() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return;
    }
    mState = runtime->Shared<QueueState>();
    auto& state = *mState.lock();
    state.runner = WeakAs<MainThreadQueue>();
    state.initialized = true;
    std::lock_guard guard(state.mutex);
    state.current = mBuffer;
}

void MainThreadQueue::OnFrame(double /*dt*/) {
    {
        std::lock_guard guard(mBuffer->mutex);
        std::swap(mBatch, mBuffer->actions);
    }
    for (auto& action : mBatch) {
        try {
            if (action) {
                action();
            }
        } catch (const std::exception& e) {
            base::LogError("[MainThreadQueue] a queued action failed: {}", e.what());
        } catch (...) {
            base::LogError("[MainThreadQueue] a queued action failed");
        }
    }
    mBatch.clear();
}

void MainThreadQueue::OnDisable() {
    const auto state = mState.lock();
    if (!state) {
        return;
    }
    std::lock_guard guard(state->mutex);
    if (state->current == mBuffer) {
        state->current.reset();
        state->runner.reset();
    }
}

}  // namespace Veltra
