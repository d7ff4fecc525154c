#pragma once
// The main-thread action queue. Callbacks that arrive from native code on other threads do not
// run SDK or game code where they arrive: they queue a parameterless action here, and the queue's
// runner (a component on the scene object "MainThreadQueue") runs the queued actions once per
// frame, in the order queued.
//
// Thread rules: QueueOnMainThread may be called from any thread once the runner exists (device
// start-up creates it before any native callback can come). Everything else is main thread only.
// The lock is held only to append or to take the whole queue; no action runs under it. An action
// queued while the queue drains runs in the next frame.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/component.h"

namespace Veltra {

class MainThreadQueue final : public engine::Component {
public:
    // Creates the runner once per process, and only in play mode.
    static void Initialize();
    // Initialize, then the runner; null outside play mode and after the runner was disabled.
    static MainThreadQueue* Current();
    // Appends the action to the runner's queue. Without a runner (outside play mode, or once the
    // app is shutting down) the action is dropped with a warning.
    static void QueueOnMainThread(std::function<void()> action);

    struct Buffer {
        std::mutex mutex;
        std::vector<std::function<void()>> actions;
    };
    struct QueueState;

protected:
    void OnCreate() override;
    void OnFrame(double dt) override;
    void OnDisable() override;

private:
    std::weak_ptr<QueueState> mState;  // the runtime that made this runner
    std::shared_ptr<Buffer> mBuffer = std::make_shared<Buffer>();
    std::vector<std::function<void()>> mBatch;  // reused from frame to frame
};

}  // namespace Veltra
