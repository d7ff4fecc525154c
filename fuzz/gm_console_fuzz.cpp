// Arbitrary developer-console input, one command a line, typed into a running game (the desktop
// adapter, past the new-player guide, on a fresh save), with a few frames after each command. No
// command may crash or hang the game, or leave a balance negative or not finite. The game lives
// across inputs, as a console session does; it starts afresh every few thousand inputs so that
// no state runs away for ever.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "base/log.h"
#include "engine/app/app.h"
#include "fuzz/console_session.h"

namespace {

constexpr int kInputsPerGame = 4000;

std::unique_ptr<engine::Application> gApp;
std::unique_ptr<fuzzchecks::ConsoleSession> gSession;
int gInputs = 0;

}  // namespace

// The game keeps what a console session builds up (caches, queued saves, messages) from one
// input to the next, which the leak check would take for leaks of the input.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static int argc = 1;
    static char name[] = "gm_console_fuzz";
    static char* argv[] = {name, nullptr};
    gApp = std::make_unique<engine::Application>(argc, argv, true);
    // The game's own lines would drown the fuzzer's.
    base::SetLogSink([](base::LogLevel, std::string_view) {});
    gSession = std::make_unique<fuzzchecks::ConsoleSession>();
    // The process ends with the game still in play: the statics of the game and of Qt that it
    // uses are torn down in an order no scene is ever built for, so it is left to the system.
    std::atexit([] {
        gSession->Abandon();
        static_cast<void>(gSession.release());
        static_cast<void>(gApp.release());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (++gInputs % kInputsPerGame == 0) {
        gSession->Restart();
    }
    gSession->Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
