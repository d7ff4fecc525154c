#pragma once
// A scene with the back-end client, the save store and the cloud synchronisation, talking through
// the real HTTP client to a loopback back end: the stand-in, or a scripted one that answers what
// the test sets.

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "engine/http/http_client.h"
#include "engine/testing/driver.h"
#include "game/core/event_manager.h"
#include "game/online/cloud/cloud_sync_manager.h"
#include "game/online/network_define.h"
#include "game/online/network_manager.h"
#include "game/save/save_manager.h"
#include "standins/game_backend/game_backend_standin.h"
#include "standins/standin_server.h"
#include "support/qt_pump.h"

namespace onlinetest {

// Answers every path with the reply the test last set.
class ScriptedBackend {
public:
    ScriptedBackend() {
        mServer.AddHost(standins::GameBackendStandin::kHost);
        mServer.Route("POST", ".*", [this](const standins::StandinRequest&) {
            std::lock_guard guard(mMutex);
            return mReply;
        });
        mServer.Start();
    }
    void Answer(std::string body, int status = 200) {
        std::lock_guard guard(mMutex);
        mReply = standins::StandinReply::Json(std::move(body), status);
    }
    standins::StandinServer& Server() { return mServer; }

private:
    std::mutex mMutex;
    standins::StandinReply mReply = standins::StandinReply::Json("{}");
    standins::StandinServer mServer;
};

class OnlineWorld {
public:
    explicit OnlineWorld(standins::StandinServer& server, std::filesystem::path dataDir = {})
        : OnlineWorld(std::move(dataDir)) {
        server.MapInto(driver.GetScene().Http().Hosts());
    }
    // Talks to the back end at the client's base address.
    explicit OnlineWorld(std::filesystem::path dataDir) : driver(Options(std::move(dataDir))) {
        auto& scene = driver.GetScene();
        save = &scene.CreateNode("SaveManager").AddComponent<Tolvo::SaveManager>();
        network = &scene.CreateNode("NetworkManager").AddComponent<Tolvo::NetworkManager>();
        cloud = &scene.CreateNode("CloudSyncManager").AddComponent<Tolvo::CloudSyncManager>();
        driver.Step();
        save->Init();
    }

    // Steps frames until the condition holds; false after ten seconds of real time.
    bool Pump(const std::function<bool()>& done) {
        return testsupport::PumpUntil([&] {
            if (done()) {
                return true;
            }
            driver.Step();
            return done();
        });
    }
    // Steps frames of the given length until `seconds` of scene time passed, ticking the cloud
    // synchronisation as the game loop would and giving the network time to answer.
    void Run(double seconds, double dt = 0.25) {
        for (double t = 0; t < seconds; t += dt) {
            driver.Step(dt);
            cloud->OnUpdate(static_cast<float>(dt));
            if (cloud->IsRuntimeSyncing()) {
                Pump([this] { return !cloud->IsRuntimeSyncing(); });
            }
        }
    }

    bool Login(const std::string& guestId) {
        std::optional<bool> result;
        network->Co_Login("/login/gp", R"({"legacy_guest_id":")" + guestId + R"("})",
                          [&result](bool ok) { result = ok; });
        Pump([&] { return result.has_value(); });
        return result.value_or(false);
    }

    engine::testing::Driver driver;
    Tolvo::SaveManager* save = nullptr;
    Tolvo::NetworkManager* network = nullptr;
    Tolvo::CloudSyncManager* cloud = nullptr;

private:
    static engine::testing::DriverOptions Options(std::filesystem::path dataDir) {
        engine::testing::DriverOptions options;
        options.dataDir = std::move(dataDir);
        return options;
    }
};

}  // namespace onlinetest
