// The game on a desktop window.

#include "engine/app/app.h"
#include "engine/kit/gallery.h"
#include "engine/scene/scene.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = engine::ParseAppOptions(argc, argv, "墨仙录 Moxian", exitCode);
    if (!options) {
        return exitCode;
    }
    if (!engine::CheckDisplay()) {
        return 2;
    }
    engine::Application app(argc, argv, false);
    base::SystemClock clock;
    engine::SceneOptions sceneOptions;
    sceneOptions.clock = &clock;
    sceneOptions.dataDir = options->dataDir;
    sceneOptions.showWindow = true;
    sceneOptions.title = "墨仙录";
    engine::Scene scene(sceneOptions);
    if (!engine::BuildKitGallery(scene)) {
        return 1;
    }
    return app.Run(scene);
}
