/*
 * Provides the iOS calls of the SDK on top of the Runtime's preferences, device and state.
 * Location answers take two steps: a getter stores the callback, and a later OnTowNumCallMethod or
 * OnStringCallMethod queues its call on the main thread.
 */
#include "sdk/ios/ios_manager.h"

#include <memory>
#include <mutex>
#include <utility>

#include "base/guid.h"
#include "engine/device/external_url.h"
#include "engine/prefs/preference_store.h"
#include "sdk/core/main_thread_queue.h"
#include "sdk/core/platform.h"
#include "sdk/core/runtime.h"

namespace Veltra {

namespace {

// The callbacks are set on the main thread and read there by the queued calls.
struct IosCallbacks {
    std::function<void(double, double)> onCity;
    std::function<void(const std::string&)> onCityName;
};

struct LinkerState {
    std::unique_ptr<IOSLinker> instance;
};

}  // namespace

void IOSManager::ShowReviewOnce() {
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    if (prefs.GetInt(KeyReviewShown, 0) != 0) {
        return;
    }
    // Flushed at once, so that the mark is not left waiting for a later write of the preferences.
    prefs.SetInt(KeyReviewShown, 1);
    prefs.Flush();
}

bool IOSManager::MatchNetworkState() {
    return Runtime::Get().Device().IsNetworkReachable();
}

// The callback runs before this returns. The id is new on each call, so it cannot serve to
// recognise a user later.
void IOSManager::GetUserID(const std::function<void(const std::string&)>& callback) {
    if (callback) {
        callback(base::NewGuidDashed());
    }
}

std::string IOSManager::GetIOSDeviceId() {
    return base::NewGuidDashed();
}

void IOSManager::GetIosLatitudeAndLongitude(std::function<void(double, double)> onCityCallback,
                                            std::function<void()> /*onFailed*/) {
    // Replaces an earlier callback. It stays stored after a report, so later reports call it
    // again.
    Runtime::Get().State<IosCallbacks>().onCity = std::move(onCityCallback);
}

void IOSManager::GetIosCityName(std::function<void(const std::string&)> onCityCallback,
                                std::function<void()> /*onFailed*/) {
    Runtime::Get().State<IosCallbacks>().onCityName = std::move(onCityCallback);
}

// Longitude comes first, and the callback receives the two in that order.
void IOSManager::OnTowNumCallMethod(double longitude, double latitude) {
    MainThreadQueue::QueueOnMainThread([longitude, latitude] {
        // The queued call may run after the Runtime has gone, hence the check. The callback is
        // looked up now, so one set after the report was queued still receives it.
        if (Runtime* runtime = Runtime::Current()) {
            if (const auto& callback = runtime->State<IosCallbacks>().onCity) {
                callback(longitude, latitude);
            }
        }
    });
}

void IOSManager::OnStringCallMethod(const std::string& text) {
    // The text is captured by copy because the caller's reference may have ended by the time the
    // queue runs.
    MainThreadQueue::QueueOnMainThread([text] {
        if (Runtime* runtime = Runtime::Current()) {
            if (const auto& callback = runtime->State<IosCallbacks>().onCityName) {
                callback(text);
            }
        }
    });
}

void IOSManager::OpenIOSURL(const std::string& url) {
    engine::OpenExternalUrl(url);
}

IOSLinker& IOSLinker::Instance() {
    auto& state = Runtime::Get().State<LinkerState>();
    if (!state.instance) {
        state.instance = std::make_unique<IOSLinker>();
    }
    return *state.instance;
}

}  // namespace Veltra
