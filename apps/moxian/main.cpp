// The game on a desktop window.

#include <cstdio>

#include "engine/app/app.h"
#include "engine/kit/gallery.h"
#include "engine/prefs/preference_store.h"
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
    sceneOptions.dataDir = options->dataDir;
    sceneOptions.preferences = prefs.store.get();
    sceneOptions.showWindow = true;
    sceneOptions.title = "墨仙录";
    engine::Scene scene(sceneOptions);
    if (!engine::BuildKitGallery(scene)) {
        return 1;
    }
    return app.Run(scene);
}
