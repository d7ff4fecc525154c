/*
 * Fills gaps in the environment, publishes one runtime through an atomic pointer, and takes it
 * down in a fixed order. Publishing is the constructor's last step, so a runtime without a store
 * or clock is never seen by Current or Get.
 */
#include "sdk/core/runtime.h"

#include <stdexcept>

#include "engine/scene/scene.h"
#include "sdk/core/platform.h"

namespace Veltra {

namespace {
std::atomic<Runtime*> gCurrent{nullptr};
}  // namespace

Runtime::Runtime(Environment environment) : mEnv(std::move(environment)) {
    if (mEnv.scene != nullptr) {
        if (mEnv.prefs == nullptr) {
            mEnv.prefs = &mEnv.scene->Preferences();
        }
        if (mEnv.http == nullptr) {
            mEnv.http = &mEnv.scene->Http();
        }
        if (mEnv.clock == nullptr) {
            mEnv.clock = &mEnv.scene->Clock();
        }
    }
    if (mEnv.prefs == nullptr || mEnv.clock == nullptr) {
        throw std::invalid_argument("without a scene the SDK needs a preference store and a clock");
    }
    if (!mEnv.device) {
        mEnv.device = MakeDesktopPlatform(*mEnv.prefs);
    }
    mHttpLink = std::make_shared<HttpLink>(HttpLink{mEnv.http});
    Runtime* expected = nullptr;
    // The exchange succeeds only from null. A second runtime throws here, its destructor never
    // runs, and the pointer still names the first.
    if (!gCurrent.compare_exchange_strong(expected, this)) {
        throw std::logic_error("only one SDK runtime may live at a time");
    }
}

Runtime::~Runtime() {
    // The outside SDKs go first: a stand-in answering from its own thread is joined while the
    // modules it posts to still exist.
    mEnv.mediation.reset();
    mEnv.experimentClient.reset();
    mEnv.attribution.reset();
    mEnv.productAnalytics.reset();
    mEnv.appServices.reset();
    mEnv.android.reset();
    mHttpLink->client = nullptr;
    std::vector<std::shared_ptr<void>> order;
    {
        std::lock_guard guard(mStateMutex);
        order = std::move(mOrder);
        mStates.clear();
    }
    // With mStates cleared, popping releases the newest state first. It happens outside the lock
    // because a state's destructor that called Shared would block on the same mutex.
    while (!order.empty()) {
        order.pop_back();
    }
    gCurrent.store(nullptr);
}

Runtime* Runtime::Current() {
    return gCurrent.load();
}

Runtime& Runtime::Get() {
    Runtime* current = gCurrent.load();
    if (current == nullptr) {
        throw std::logic_error("the SDK is used without a runtime");
    }
    return *current;
}

}  // namespace Veltra
