/*
 * Builds a complete SDK over a test scene and drives it frame by frame. The constructor opens the
 * preferences, makes the scene on them and the manual clock, and then makes the runtime on the
 * scene; the destructor takes them down in reverse. With a scripted server, requests go to a
 * transport that records them and asks the test's answer function for a reply. Without one,
 * waiting has to pump Qt's events too, and Settle chooses between the two ways for Start and
 * Await.
 */
#include "sdk/support/sdk_world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "sdk/core/vlt.h"
#include "support/qt_pump.h"

namespace sdktest {

namespace {

// Shares ownership of the script with the test, so the recorded requests and aborts outlive the
// transport.
class ScriptedTransport final : public engine::HttpTransport {
public:
    explicit ScriptedTransport(std::shared_ptr<ScriptedHttp> script) : mScript(std::move(script)) {}

    void Start(engine::HttpRequestId /*id*/, engine::HttpRequest request,
               Completion done) override {
        // The answer is copied under the lock and called after it is released. The mutex is not
        // recursive, so an answer that calls Requests or Count would otherwise deadlock. The
        // request is recorded first, so such an answer already finds it counted.
        ScriptedHttp::Answer answer;
        {
            std::lock_guard guard(mScript->mutex);
            mScript->requests.push_back(request);
            answer = mScript->answer;
        }
        // Without an answer function the reply is a 404. An answer that returns nullopt leaves
        // `done` uncalled, and the request stays open.
        std::optional<engine::HttpResponse> reply =
            answer ? answer(request) : std::optional<engine::HttpResponse>(Reply(404));
        if (reply) {
            done(std::move(*reply));
        }
    }
    void Abort(engine::HttpRequestId id) override {
        std::lock_guard guard(mScript->mutex);
        mScript->aborted.push_back(id);
    }

private:
    std::shared_ptr<ScriptedHttp> mScript;
};

}  // namespace

void ScriptedHttp::SetAnswer(Answer next) {
    std::lock_guard guard(mutex);
    answer = std::move(next);
}

std::vector<engine::HttpRequest> ScriptedHttp::Requests() const {
    std::lock_guard guard(mutex);
    return requests;
}

std::size_t ScriptedHttp::Count(std::string_view fragment) const {
    std::lock_guard guard(mutex);
    return static_cast<std::size_t>(std::count_if(
        requests.begin(), requests.end(),
        [&](const engine::HttpRequest& r) { return r.url.find(fragment) != std::string::npos; }));
}

std::vector<engine::HttpRequestId> ScriptedHttp::Aborted() const {
    std::lock_guard guard(mutex);
    return aborted;
}

engine::HttpResponse Reply(int status, std::string body, engine::HttpHeaders headers) {
    engine::HttpResponse reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers = std::move(headers);
    // Statuses from 400 up also carry an error text: 404 ends in "replied: 404", while 200 leaves
    // it empty.
    if (status >= 400) {
        reply.errorText = "Error transferring - server replied: " + std::to_string(status);
    }
    return reply;
}

// A failure below HTTP: the transport error is set and the status is left at its default.
engine::HttpResponse Unreachable(std::string text) {
    engine::HttpResponse reply;
    reply.transportError = engine::HttpTransportError::Refused;
    reply.errorText = std::move(text);
    return reply;
}

SdkWorld::SdkWorld(SdkOptions options)
    : mScripted(options.http != nullptr), mDataDir(options.dataDir), mClock(options.start) {
    // Without a given folder the world owns a temporary one, held in mTemp. A given folder is not
    // owned, so a second world can open the same preferences.
    if (mDataDir.empty()) {
        mTemp.emplace();
        mDataDir = mTemp->Path();
    }
    auto opened = engine::PreferenceStore::Open(mDataDir);
    if (!opened) {
        throw std::runtime_error(opened.message);
    }
    mPrefs = std::move(opened.store);
    engine::SceneOptions sceneOptions;
    sceneOptions.clock = &mClock;
    sceneOptions.dataDir = mDataDir;
    sceneOptions.silentAudio = true;
    sceneOptions.preferences = mPrefs.get();
    if (options.http) {
        // The lambda keeps its own reference to the script, as the scene may call it after
        // `options` is gone.
        sceneOptions.makeTransport = [script = options.http] {
            return std::make_unique<ScriptedTransport>(script);
        };
    }
    mScene = std::make_unique<engine::Scene>(sceneOptions);
    Veltra::Environment env;
    env.scene = mScene.get();
    env.editor = options.editor;
    env.appVersion = "1.4.2";
    env.device = std::move(options.device);
    env.android = std::move(options.android);
    env.storeServices = std::move(options.storeServices);
    env.androidPermissions = std::move(options.androidPermissions);
    env.experimentClient = std::move(options.experiment);
    env.attribution = std::move(options.attribution);
    env.productAnalytics = std::move(options.productAnalytics);
    env.appServices = std::move(options.appServices);
    // The factory needs the finished scene, and its result must be in `env` before that is moved
    // into the runtime.
    if (options.mediation) {
        env.mediation = options.mediation(*mScene);
    }
    mRuntime = std::make_unique<Veltra::Runtime>(std::move(env));
}

// The runtime holds a pointer to the scene, and the scene holds pointers to the preferences and
// the clock, so each user goes before what it uses. The start-up task is released first of all.
SdkWorld::~SdkWorld() {
    mStart = {};
    mRuntime.reset();
    mScene.reset();
    mPrefs.reset();
}

void SdkWorld::Step(double dt) {
    mClock.AdvanceSeconds(dt);
    mScene->Step(dt);
}

void SdkWorld::Run(double seconds, double dt) {
    // Rounds to the nearest frame count, since a quotient just under a whole number would lose a
    // frame if truncated: 0.1 s at 1/60 s gives 6 frames.
    const long frames = std::lround(seconds / dt);
    for (long i = 0; i < frames; ++i) {
        Step(dt);
    }
}

bool SdkWorld::StepUntil(const std::function<bool()>& done, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        Step(dt);
    }
    // Asks once more after the last frame, so a condition met by that frame still counts.
    return done();
}

bool SdkWorld::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    return testsupport::PumpUntil(
        [&] {
            // The condition is checked before the frame as well as after it, so no frame is spent
            // once it holds.
            if (done()) {
                return true;
            }
            Step();
            return done();
        },
        limit);
}

// maxFrames limits the scripted case alone; with the real client, PumpUntil's default time limit
// applies instead.
bool SdkWorld::Settle(const std::function<bool()>& done, int maxFrames) {
    return mScripted ? StepUntil(done, maxFrames) : PumpUntil(done);
}

bool SdkWorld::Start() {
    mStart = Veltra::Vlt::InitAsync();
    // 600 frames at 1/60 s are ten seconds of game time. Settle's result is not used, because the
    // SDK's own state decides what Start returns.
    Settle([this] { return mStart.IsCompleted(); }, 600);
    return Veltra::Vlt::IsInitialized();
}

}  // namespace sdktest
