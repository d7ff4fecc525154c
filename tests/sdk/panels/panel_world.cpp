#include "sdk/panels/panel_world.h"

#include <nlohmann/json.hpp>

#include "base/json_document.h"
#include "base/task.h"
#include "engine/http/http_client.h"
#include "engine/scene/scene.h"
#include "sdk/core/vlt.h"
#include "support/qt_pump.h"

namespace sdktest {

PanelWorld::PanelWorld(bool start) {
    mPublisher = std::make_unique<standins::PublisherStandin>(Veltra::ProjectGroup::Veltra);
    mPublisher->Start();
    mPublisher->MapInto(Scene().Http().Hosts());
    Veltra::Environment env;
    env.scene = &Scene();
    env.appVersion = "1.4.2";
    mRuntime = std::make_unique<Veltra::Runtime>(std::move(env));
    if (start) {
        base::Task<> started = Veltra::Vlt::InitAsync();
        PumpUntil([&] { return started.IsCompleted(); });
    }
}

PanelWorld::~PanelWorld() {
    // The runtime holds a pointer to the scene, so it goes while the scene still exists and the
    // server still runs.
    mRuntime.reset();
    mPublisher->Stop();
}

bool PanelWorld::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    return testsupport::PumpUntil(
        [&] {
            // Checked before stepping too, so a condition that already holds costs no frame.
            if (done()) {
                return true;
            }
            mDriver.Step();
            return done();
        },
        limit);
}

void PanelWorld::PumpFor(std::chrono::milliseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    // The limit is twice the span, so the clock ends the wait first.
    PumpUntil([&] { return std::chrono::steady_clock::now() >= until; }, span * 2);
}

std::vector<standins::RecordedRequest> PanelWorld::RequestsTo(const std::string& path) const {
    std::vector<standins::RecordedRequest> found;
    for (auto& request : mPublisher->Server().Requests()) {
        if (request.path == path) {
            found.push_back(request);
        }
    }
    return found;
}

base::Json PanelWorld::BodyOf(const standins::RecordedRequest& request) {
    auto json = base::ParseJson(request.body);
    // An unreadable body becomes a null value.
    return json ? *json : base::Json();
}

std::vector<std::string> PanelWorld::KeysOf(const base::Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) {
        keys.push_back(it.key());
    }
    return keys;
}

}  // namespace sdktest
