// The game with the desktop adapter: the build developers run.

#include "apps/game_main.h"
#include "game/bundles/bundle_backend.h"
#include "game/platform/platform_editor_adapter.h"

int main(int argc, char** argv) {
    // The editor build carries the bundle backend; --bundle-cdn names its content server.
    Tolvo::GameSceneOptions options;
    // The desktop login signs in nowhere and is given no player id, under which the back end
    // keeps cloud saves.
    options.skipCloud = true;
    options.bundleBackend = [](engine::Scene& scene) {
        return std::make_unique<DefaultBundleBackend>(scene);
    };
    return RunGameProgram(argc, argv, Tolvo::EditorPlatformBuild(), std::move(options));
}
