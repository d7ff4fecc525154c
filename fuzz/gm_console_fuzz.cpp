// Arbitrary developer-console input, one command a line, typed into a running game (the desktop
// adapter, past the new-player guide, on a fresh save), with a few frames after each command. No
// command may crash or hang the game, or leave a balance negative or not finite. The game lives
// across inputs, as a console session does; it starts afresh every few thousand inputs so that
// no state runs away for ever.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "base/big_double.h"
#include "base/log.h"
#include "engine/app/app.h"
#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/economy/resource_entry.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/gm/gm_console.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/guide/guide_manager.h"

namespace {

constexpr int kInputsPerGame = 4000;
constexpr int kCommandsPerInput = 8;

std::unique_ptr<engine::Application> gApp;
std::unique_ptr<engine::testing::Driver> gDriver;
int gInputs = 0;

void StartGame() {
    gDriver.reset();
    Tolvo::PlatformSDK::Shutdown();
    gDriver = std::make_unique<engine::testing::Driver>();
    Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
    Tolvo::GameSceneOptions options;
    options.offline = true;
    Tolvo::Game& game = Tolvo::BuildGameScene(gDriver->GetScene(), options);
    for (int i = 0; i < 600 && game.CurrentGameState() != Tolvo::GameState::Playing; ++i) {
        gDriver->Step();
    }
    if (game.CurrentGameState() != Tolvo::GameState::Playing) {
        std::abort();
    }
    Tolvo::GuideManager::Instance()->CompleteAllGuides();
    gDriver->Run(1.0);
}

void CheckBalances() {
    const auto* wallet = Tolvo::WalletManager::Instance();
    if (wallet == nullptr) {
        return;
    }
    for (int id = 1; id <= static_cast<int>(Tolvo::CurrencyID::ShopRefreshPoint); ++id) {
        const base::BigDouble balance = wallet->GetBalance(id);
        if (!std::isfinite(balance.Mantissa()) || balance < base::BigDouble(0)) {
            std::abort();
        }
    }
}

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
    StartGame();
    // The process ends with the game still in play: the statics of the game and of Qt that it
    // uses are torn down in an order no scene is ever built for, so it is left to the system.
    std::atexit([] {
        static_cast<void>(gDriver.release());
        static_cast<void>(gApp.release());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (++gInputs % kInputsPerGame == 0) {
        StartGame();
    }
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (int commands = 0; commands < kCommandsPerInput && !input.empty(); ++commands) {
        const std::size_t end = input.find('\n');
        Tolvo::GMConsole::Execute(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
        gDriver->Run(0.1, 0.05);
        CheckBalances();
    }
    return 0;
}
