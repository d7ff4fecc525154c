#pragma once
// The body every game program shares: flags, the data folder's store, the window, the scene and
// the frame loop, with the platform build the program carries.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "engine/app/program.h"
#include "engine/app/restart.h"
#include "engine/http/http_client.h"
#include "engine/scene/scene.h"
#include "game/core/game_scene.h"
#include "game/online/network_define.h"
#include "game/platform/minor/anti_controller.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "standins/game_backend/game_backend_standin.h"

// Services a program runs beside its scene: made once the scene exists, dropped before it goes.
using SceneServices =
    std::function<std::shared_ptr<void>(engine::Scene&, const std::filesystem::path& dataDir)>;

inline int RunGameProgram(int argc, char** argv, Tolvo::PlatformBuild build,
                          Tolvo::GameSceneOptions sceneSetup,
                          const SceneServices& sceneServices = {}) {
    int exitCode = 0;
    std::string backendUrl;
    std::string identityCheckUrl;
    std::string holidayUrl;
    std::string bundleRoot;
    const bool carriesBundles = static_cast<bool>(sceneSetup.bundleBackend);
    const auto options =
        engine::ParseAppOptions(argc, argv, "墨仙录 Moxian", exitCode, [&](void* cli) {
            static_cast<CLI::App*>(cli)
                ->add_option("--backend", backendUrl,
                             "base address of the game's back end; without it the program "
                             "serves one of its own on loopback")
                ->envname("MOXIAN_BACKEND_URL");
            static_cast<CLI::App*>(cli)
                ->add_option("--identity-check", identityCheckUrl,
                             "address of the real-name identity check; without it (and without "
                             "--backend) the program answers it itself on loopback")
                ->envname("MOXIAN_IDENTITY_CHECK_URL");
            static_cast<CLI::App*>(cli)
                ->add_option("--holiday-calendar", holidayUrl,
                             "base address of the public-holiday calendar the minor rules read; "
                             "likewise")
                ->envname("MOXIAN_HOLIDAY_URL");
            if (carriesBundles) {
                static_cast<CLI::App*>(cli)
                    ->add_option(
                        "--bundle-cdn", bundleRoot,
                        "root address of the content server that asset bundles come "
                        "from; without it the refresh fails and only the cached bundles serve")
                    ->envname("MOXIAN_BUNDLE_CDN");
            }
        });
    if (!options) {
        return exitCode;
    }
    // Without a content server the backend stays: its refresh fails and the cached bundles serve.
    sceneSetup.bundleProfile.cdnRoot = bundleRoot;
    auto program = engine::OpenWindowedProgram(argc, argv, *options, "墨仙录", exitCode);
    if (!program) {
        return exitCode;
    }
    // The back end: the deployment's own, or a stand-in in this process whose accounts and cloud
    // saves live beside the player's data.
    std::unique_ptr<standins::GameBackendStandin> backend;
    if (!backendUrl.empty()) {
        while (!backendUrl.empty() && backendUrl.back() == '/') {
            backendUrl.pop_back();
        }
        Tolvo::NetworkDefine::SERVER_URL = backendUrl;
    } else {
        backend = std::make_unique<standins::GameBackendStandin>(options->dataDir /
                                                                 "standin-backend.sqlite");
        // The desktop build plays as one fixed account that signs in nowhere.
        backend->Service().EnsureAccount(std::string(Tolvo::PlatformEditorAdapter::kEditorOpenID));
        backend->Start();
    }
    if (!identityCheckUrl.empty()) {
        Tolvo::Anti::AntiaddictionData::verity_url = identityCheckUrl;
    }
    if (!holidayUrl.empty()) {
        Tolvo::Anti::AntiaddictionData::holiday_url = holidayUrl;
    }
    int code = 0;
    {
        engine::Scene scene(program->sceneOptions);
        if (backend) {
            backend->MapInto(scene.Http().Hosts());
        }
        std::shared_ptr<void> services;
        if (sceneServices) {
            services = sceneServices(scene, options->dataDir);
        }
        Tolvo::PlatformSDK::SetBuild(std::move(build));
        Tolvo::GameSceneOptions setup = sceneSetup;
        setup.minorGate = true;
        Tolvo::BuildGameScene(scene, setup);
        code = program->app->Run(scene);
        Tolvo::PlatformSDK::Shutdown();
    }
    Tolvo::PlatformSDK::Shutdown();
    if (engine::RestartRequested()) {
        return engine::RestartProgram(program->prefs.store.get());
    }
    return code;
}
