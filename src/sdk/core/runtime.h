#pragma once
// The SDK's run-time context: the scene, preferences, HTTP client and platform services it was
// handed, and the class-wide state of every module. The app makes one Runtime after its scene and
// preference store and destroys it before them, once the scene has stopped stepping; the static
// entries of the SDK (Vlt, RemoteConfig, Http, ...) all work on the current one, and a new
// Runtime starts every module afresh.
//
// Thread rules: Current and State may be called from any thread; the rest of the SDK runs on the
// main thread unless a module says otherwise. Threads that post into the SDK must have stopped
// before the Runtime goes.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace base {
class Clock;
}
namespace engine {
class HttpClient;
class PreferenceStore;
class Scene;
}  // namespace engine

namespace Veltra {

class AndroidBridge;
class AppServicesBackend;
class AttributionBackend;
class DevicePlatform;
class ExperimentBackend;
class MediationBackend;
class ProductAnalyticsBackend;
class AndroidRuntimePermissions;
class StoreGameServices;

// What the app hands the SDK. Without a scene the SDK runs outside play mode, creates no scene
// objects and needs a preference store and a clock of its own.
struct Environment {
    engine::Scene* scene = nullptr;
    engine::PreferenceStore* prefs = nullptr;  // the scene's when none
    engine::HttpClient* http = nullptr;        // the scene's client when none
    const base::Clock* clock = nullptr;        // the scene's clock when none
    // Runs the editor implementation instead of the device one.
    bool editor = false;
    // The application's version text.
    std::string appVersion;

    // The device and the outside SDKs. A missing provider leaves its module unstarted; the
    // device falls back to the desktop's facts.
    std::shared_ptr<DevicePlatform> device;
    std::shared_ptr<AndroidBridge> android;
    std::shared_ptr<ExperimentBackend> experimentClient;
    std::shared_ptr<AttributionBackend> attribution;
    std::shared_ptr<ProductAnalyticsBackend> productAnalytics;
    std::shared_ptr<AppServicesBackend> appServices;
    // The store's game services (sign-in, saved games, review) and the Android runtime
    // permissions with the device's API level; without them sign-in fails and notifications go
    // straight to the bridge.
    std::shared_ptr<StoreGameServices> storeServices;
    std::shared_ptr<AndroidRuntimePermissions> androidPermissions;
    std::shared_ptr<MediationBackend> mediation;
};

// Where an HTTP request finds its client; cleared when the runtime goes, so a request whose
// routine outlives the runtime does not reach a client that may be gone.
struct HttpLink {
    engine::HttpClient* client = nullptr;
};

class Runtime {
public:
    explicit Runtime(Environment environment);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime alive now, or null.
    static Runtime* Current();
    // The runtime alive now; throws std::logic_error when there is none.
    static Runtime& Get();

    const Environment& Env() const { return mEnv; }
    // Null outside play mode.
    engine::Scene* Scene() const { return mEnv.scene; }
    engine::PreferenceStore& Prefs() const { return *mEnv.prefs; }
    const base::Clock& Clock() const { return *mEnv.clock; }
    engine::HttpClient& Http() const { return *mEnv.http; }
    std::shared_ptr<HttpLink> HttpHandle() const { return mHttpLink; }
    DevicePlatform& Device() const { return *mEnv.device; }
    AndroidBridge* Android() const { return mEnv.android.get(); }
    bool IsPlaying() const { return mEnv.scene != nullptr; }

    // The class-wide state of a module: made on first use, destroyed with the runtime in the
    // reverse order of making. Components keep a weak handle from Shared.
    template <class T>
    T& State() {
        return *Shared<T>();
    }
    template <class T>
    std::shared_ptr<T> Shared() {
        std::lock_guard guard(mStateMutex);
        auto& slot = mStates[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_shared<T>();
            mOrder.push_back(slot);
        }
        return std::static_pointer_cast<T>(slot);
    }

private:
    Environment mEnv;
    std::shared_ptr<HttpLink> mHttpLink;
    std::mutex mStateMutex;
    std::unordered_map<std::type_index, std::shared_ptr<void>> mStates;
    std::vector<std::shared_ptr<void>> mOrder;
};

}  // namespace Veltra
