#pragma once
// A whole SDK on a test scene: a fresh data folder (or a given one, for restarts), a manual clock
// at UTC+8, the preference store, a scene and the SDK's runtime over them. HTTP goes either to a
// scripted transport that answers in the frame after a request, or to the real client (for the
// loopback stand-in server).

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/task.h"
#include "engine/http/http_transport.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "sdk/core/runtime.h"
#include "support/temp_dir.h"

namespace sdktest {

// The scripted server: every request is recorded, and `answer` decides the reply (none: the
// request never ends). Shared with the transport, so a test keeps it after the scene took the
// transport. Answers may come from any thread.
struct ScriptedHttp {
    using Answer = std::function<std::optional<engine::HttpResponse>(const engine::HttpRequest&)>;

    void SetAnswer(Answer next);
    std::vector<engine::HttpRequest> Requests() const;
    // Requests whose address contains the fragment.
    std::size_t Count(std::string_view fragment) const;
    std::vector<engine::HttpRequestId> Aborted() const;

    mutable std::mutex mutex;
    Answer answer;
    std::vector<engine::HttpRequest> requests;
    std::vector<engine::HttpRequestId> aborted;
};

engine::HttpResponse Reply(int status, std::string body = {}, engine::HttpHeaders headers = {});
engine::HttpResponse Unreachable(std::string text = "Connection refused");

struct SdkOptions {
    bool editor = false;
    // The scripted server; the device's network (the real client) when none.
    std::shared_ptr<ScriptedHttp> http;
    std::shared_ptr<Veltra::DevicePlatform> device;
    std::shared_ptr<Veltra::AndroidBridge> android;
    std::shared_ptr<Veltra::ExperimentBackend> experiment;
    std::shared_ptr<Veltra::AttributionBackend> attribution;
    std::shared_ptr<Veltra::ProductAnalyticsBackend> productAnalytics;
    std::shared_ptr<Veltra::AppServicesBackend> appServices;
    std::shared_ptr<Veltra::StoreGameServices> storeServices;
    std::shared_ptr<Veltra::AndroidRuntimePermissions> androidPermissions;
    // Makes the mediation SDK once the scene exists; none leaves advertisements without one.
    std::function<std::shared_ptr<Veltra::MediationBackend>(engine::Scene&)> mediation;
    // A folder that outlives the world, for a second start on the same install.
    std::filesystem::path dataDir;
    base::Ticks start = base::kUnixEpochTicks + 1'767'225'600LL * base::kTicksPerSecond;
};

class SdkWorld {
public:
    explicit SdkWorld(SdkOptions options = {});
    ~SdkWorld();
    SdkWorld(const SdkWorld&) = delete;
    SdkWorld& operator=(const SdkWorld&) = delete;

    engine::Scene& Scene() { return *mScene; }
    engine::PreferenceStore& Prefs() { return *mPrefs; }
    base::ManualClock& Clock() { return mClock; }
    Veltra::Runtime& Runtime() { return *mRuntime; }
    const std::filesystem::path& DataDir() const { return mDataDir; }

    // One frame of dt seconds: the clock moves, then the scene steps.
    void Step(double dt = 1.0 / 60);
    void Run(double seconds, double dt = 1.0 / 60);
    // Frames until the condition holds (false when maxFrames passed first).
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600, double dt = 1.0 / 60);
    // Frames with Qt's events in between, for the real HTTP client, until the condition holds.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(15));

    // Runs the SDK's start-up to its end; true when the SDK is initialised.
    bool Start();
    // The start-up's task, once Start ran.
    const base::Task<>& StartTask() const { return mStart; }

    template <class T>
    std::optional<T> Await(const base::Task<T>& task, int maxFrames = 600) {
        if (!Settle([&] { return task.IsCompleted(); }, maxFrames)) {
            return std::nullopt;
        }
        return task.Get();
    }

private:
    bool Settle(const std::function<bool()>& done, int maxFrames);

    bool mScripted;
    std::optional<testsupport::TempDir> mTemp;
    std::filesystem::path mDataDir;
    base::ManualClock mClock;
    std::unique_ptr<engine::PreferenceStore> mPrefs;
    std::unique_ptr<engine::Scene> mScene;
    std::unique_ptr<Veltra::Runtime> mRuntime;
    base::Task<> mStart;
};

}  // namespace sdktest
