/*
 * Checks what can fail before building anything on it: first the display, then the preference
 * store, and only then the Qt application and the scene options. Each failure returns null with
 * its own exit code.
 */
#include "engine/app/program.h"

#include <cstdio>

#include "base/random.h"

#include <QGuiApplication>
#include <QIcon>

namespace engine {

std::unique_ptr<WindowedProgram> OpenWindowedProgram(int& argc, char** argv,
                                                     const AppOptions& options, std::string title,
                                                     int& exitCode) {
    if (!CheckDisplay()) {
        exitCode = 2;
        return nullptr;
    }
    auto program = std::make_unique<WindowedProgram>();
    program->prefs = PreferenceStore::Open(options.dataDir);
    if (!program->prefs) {
        std::fprintf(stderr, "%s\n", program->prefs.message.c_str());
        exitCode = 3;
        return nullptr;
    }
    program->app = std::make_unique<Application>(argc, argv, options.headless);
    program->app->QuitAfterFrames(options.quitAfterFrames);
    // The icon is set after the application exists, as Qt's GUI classes require.
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/") + QLatin1String(kAppIcon)));
    SceneOptions& scene = program->sceneOptions;
    // These addresses lie inside the heap object, so they stay valid when the returned pointer is
    // moved.
    scene.clock = &program->clock;
    scene.seed = base::Random::EntropySeed();
    scene.dataDir = options.dataDir;
    scene.preferences = program->prefs.store.get();
    scene.showWindow = true;
    scene.title = std::move(title);
    exitCode = 0;
    return program;
}

}  // namespace engine
