// The SDK's test bench: a scene of its own, apart from the game, whose menu of panels drives each
// area of the publishing SDK. It runs the SDK's device implementation as the phone build does,
// over the same loopback stand-ins (the publisher's services, the store's sign-in and saved
// games, the Android notification side, the mediation SDK and the other outside SDKs), and a
// local test server for the legacy screen.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "apps/harness/local_test_server.h"
#include "apps/moxian/phone_services.h"
#include "engine/app/app.h"
#include "engine/app/program.h"
#include "engine/http/http_client.h"
#include "engine/scene/scene.h"
#include "harness/bench_support.h"
#include "harness/harness_scene.h"

int main(int argc, char** argv) {
    bool legacy = false;
    int exitCode = 0;
    const auto options = engine::ParseAppOptions(
        argc, argv, "The publishing SDK's test bench: a menu of test panels over the stand-ins.",
        exitCode, [&](void* cli) {
            static_cast<CLI::App*>(cli)->add_flag("--legacy", legacy,
                                                  "open the legacy all-in-one screen at start");
        });
    if (!options) {
        return exitCode;
    }
    auto program = engine::OpenWindowedProgram(argc, argv, *options, "试炼台 SDK Test", exitCode);
    if (!program) {
        return exitCode;
    }
    engine::Scene scene(program->sceneOptions);

    harness::LocalTestServer localServer;
    localServer.Start();
    localServer.MapInto(scene.Http().Hosts());
    std::shared_ptr<void> services = moxian::StartPhoneServices(scene, options->dataDir);

    Veltra::Demo::SetCurrentPlayer(Veltra::Demo::PlayerPlatform::Android);
    Veltra::Demo::HarnessOptions harnessOptions;
    harnessOptions.localServerUrl = harness::LocalTestServer::BaseUrl();
    if (Veltra::Demo::BuildHarnessScene(scene, harnessOptions) == nullptr) {
        std::fprintf(stderr, "the bench's scene could not be built\n");
        return 4;
    }
    if (legacy) {
        Veltra::Demo::OpenLegacyScreen(scene);
    }
    const int code = program->app->Run(scene);
    services.reset();
    return code;
}
