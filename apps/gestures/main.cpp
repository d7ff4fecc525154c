// The gesture template writer: draw strokes, record them under a name, try them out, and save the
// database to a file (by default the one in the data folder, seeded from the shipped templates).

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/app/app.h"
#include "engine/scene/scene.h"
#include "game/minigame/gesture/gesture_database.h"
#include "game/minigame/gesture/gesture_writer_board.h"

// Flags, display, database, scene and board are set up in that order, each with its own way out:
// the parser's code for flags that end the run, 2 without a display, 3 when the database won't
// load and 4 when the board can't be built. After that the exit code is what the frame loop
// returns.
int main(int argc, char** argv) {
    std::string databasePath;
    int exitCode = 0;
    const auto options = engine::ParseAppOptions(
        argc, argv, "Records and tries out the gesture templates of the gesture parry game.",
        exitCode, [&](void* cli) {
            static_cast<CLI::App*>(cli)->add_option(
                "--database", databasePath,
                "the database file to edit (default: GestureDatabase.json in the data folder)");
        });
    if (!options) {
        return exitCode;
    }
    if (!engine::CheckDisplay()) {
        return 2;
    }
    const std::filesystem::path file = databasePath.empty()
                                           ? options->dataDir / "GestureDatabase.json"
                                           : std::filesystem::path(databasePath);
    // Existence decides the source: an absent file means starting from the shipped templates, and
    // main writes nothing to that path until the save callback below runs.
    auto loaded = std::filesystem::exists(file) ? Tolvo::GestureDatabase::LoadFile(file)
                                                : Tolvo::GestureDatabase::LoadAsset();
    if (!loaded) {
        // A damaged file is left as it is rather than overwritten with a fresh database.
        std::fprintf(stderr, "%s\n", loaded.error().c_str());
        return 3;
    }
    std::error_code ignored;
    std::filesystem::create_directories(options->dataDir, ignored);
    // A bare name such as "mine.json" has an empty parent path, so "." stands in for it. The
    // error_code overload keeps a failure here from throwing, and the editor still opens.
    std::filesystem::create_directories(file.parent_path().empty() ? "." : file.parent_path(),
                                        ignored);

    engine::Application app(argc, argv, false);
    app.QuitAfterFrames(options->quitAfterFrames);
    base::SystemClock clock;
    engine::SceneOptions sceneOptions;
    // The scene gets only a pointer to the clock, so the clock is declared first and thus
    // destroyed after the scene.
    sceneOptions.clock = &clock;
    sceneOptions.dataDir = options->dataDir;
    sceneOptions.showWindow = true;
    sceneOptions.silentAudio = true;
    sceneOptions.title = "笔势录 Gesture Writer";
    engine::Scene scene(sceneOptions);
    auto* board = Tolvo::GestureWriterBoard::Create(scene);
    if (board == nullptr) {
        std::fprintf(stderr, "the writer board could not be built\n");
        return 4;
    }
    board->SetDatabase(std::make_shared<Tolvo::GestureDatabase>(std::move(*loaded)),
                       [file](const Tolvo::GestureDatabase& database) {
                           // An empty string means the save worked; any other text goes back to
                           // the board as the error.
                           std::string error = database.SaveFile(file);
                           if (error.empty()) {
                               std::printf("saved %s\n", file.string().c_str());
                           }
                           return error;
                       });
    std::printf("editing %s\n", file.string().c_str());
    return app.Run(scene);
}
