/*
 * Runs the store's review flow as a coroutine with two waits: one for the review handle, one for
 * the end of the launch. Init must have run first, since RequestReview takes the service from the
 * state that Init fills. Answers travel through shared FlowStep records that the waits watch.
 */
#include "sdk/store_services/google_manager.h"

#include <memory>

#include "base/scheduler.h"
#include "sdk/core/runtime.h"
#include "sdk/store_services/google_login_manager.h"
#include "sdk/store_services/store_game_services.h"

namespace Veltra {

namespace {

struct ReviewState {
    std::shared_ptr<StoreGameServices> reviewManager;
    StoreReviewInfo playReviewInfo;
};

// What one step of the flow answered; shared with its callback, which may come late.
struct FlowStep {
    bool done = false;
    bool error = false;
    StoreReviewInfo info;
};

}  // namespace

void GoogleManager::Init() {
    auto& state = Runtime::Get().State<ReviewState>();
    state.reviewManager = Runtime::Get().Env().storeServices;
}

bool GoogleManager::HasReviewInfo() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && runtime->State<ReviewState>().playReviewInfo != nullptr;
}

base::Routine GoogleManager::RequestReview() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        co_return;
    }
    // An own reference, which keeps the service alive across both waits.
    std::shared_ptr<StoreGameServices> service = runtime->State<ReviewState>().reviewManager;
    if (!service) {
        co_return;
    }
    // Shared with the callback, so an answer that comes after the routine is gone still has
    // somewhere to write.
    auto request = std::make_shared<FlowStep>();
    service->RequestReviewFlow([request](bool error, StoreReviewInfo info) {
        request->error = error;
        request->info = std::move(info);
        request->done = true;
    });
    base::WaitUntil requested([request] { return request->done; });
    co_await requested;
    if (request->error || Runtime::Current() == nullptr) {
        co_return;
    }
    auto& state = Runtime::Get().State<ReviewState>();
    // Held until the launch ends; HasReviewInfo is true in between if the handle is not null.
    state.playReviewInfo = request->info;
    auto launch = std::make_shared<FlowStep>();
    service->LaunchReviewFlow(request->info, [launch] { launch->done = true; });
    base::WaitUntil launched([launch] { return launch->done; });
    co_await launched;
    // Tested again, as the runtime may have ended during the launch.
    if (Runtime::Current() != nullptr) {
        Runtime::Get().State<ReviewState>().playReviewInfo.reset();
    }
}

}  // namespace Veltra
