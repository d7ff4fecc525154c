#pragma once
// The body every game program shares: flags, the data folder's store, the window, the scene and
// the frame loop, with the platform build the program carries.

#include <cstdio>

#include "engine/app/app.h"
#include "engine/app/restart.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "game/core/game_scene.h"
#include "game/platform/platform_sdk.h"

inline int RunGameProgram(int argc, char** argv, Tolvo::PlatformBuild build,
                          const Tolvo::GameSceneOptions& sceneSetup) {
    int exitCode = 0;
    const auto options = engine::ParseAppOptions(argc, argv, "墨仙录 Moxian", exitCode);
    if (!options) {
        return exitCode;
    }
    if (!engine::CheckDisplay()) {
        return 2;
    }
    // The store owns the data folder: a second copy of the game on it stops here, and a damaged
    // store is reported and left as it is.
    auto prefs = engine::PreferenceStore::Open(options->dataDir);
    if (!prefs) {
        std::fprintf(stderr, "%s\n", prefs.message.c_str());
        return 3;
    }
    engine::Application app(argc, argv, false);
    base::SystemClock clock;
    engine::SceneOptions sceneOptions;
    sceneOptions.clock = &clock;
    sceneOptions.seed = base::Random::EntropySeed();
    sceneOptions.dataDir = options->dataDir;
    sceneOptions.preferences = prefs.store.get();
    sceneOptions.showWindow = true;
    sceneOptions.title = "墨仙录";
    int code = 0;
    {
        engine::Scene scene(sceneOptions);
        Tolvo::PlatformSDK::SetBuild(std::move(build));
        Tolvo::BuildGameScene(scene, sceneSetup);
        code = app.Run(scene);
    }
    Tolvo::PlatformSDK::Shutdown();
    if (engine::RestartRequested()) {
        return engine::RestartProgram(prefs.store.get());
    }
    return code;
}
