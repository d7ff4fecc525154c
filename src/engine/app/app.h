#pragma once
// What every program shares: the command line (--help, --data-dir), the Qt application set up for
// the engine (basic render loop, the game's font), and the real-time frame loop with its pause,
// focus and quit notices.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Scene;

struct AppOptions {
    std::filesystem::path dataDir;
    bool headless = false;  // offscreen platform and software renderer
    // Quit, as a player closing the window would, after this many frames (0: run until asked).
    // Lets a script start a program, play a few seconds of it and check how it ended.
    int quitAfterFrames = 0;
};

// Reads the shared flags; prints help or an error and gives nullopt when the program should end
// with exitCode. The extra callback lets a program add its own flags to the parser.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, const std::string& description,
                                          int& exitCode,
                                          const std::function<void(void* cliApp)>& extra = {});

// The XDG data folder of the game ($XDG_DATA_HOME/moxian, or ~/.local/share/moxian).
std::filesystem::path DefaultDataDir();

// True when a window can be opened; otherwise explains why on stderr.
bool CheckDisplay();

class Application {
public:
    Application(int& argc, char** argv, bool headless);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the frame loop of the scene until it quits (closing the window or SIGTERM count as a
    // quit). While the window is minimised the loop is suspended: only then is the app hidden.
    // A restart request (engine/app/restart.h) ends the loop after its frame without the quit
    // notice; the program then calls RestartProgram.
    int Run(Scene& scene);

    // Makes Run quit after this many frames (0: never), with the quit notice.
    void QuitAfterFrames(int frames) { mQuitAfterFrames = frames; }

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
    int mQuitAfterFrames = 0;
};

}  // namespace engine
