#pragma once
// A developer-console session on a running game (the desktop adapter, offline, past the
// new-player guide, on a fresh save), shared by the console fuzzer and by the test that replays
// its kept inputs. An input is one command a line, with a few frames after each; no command may
// leave a balance negative or not finite.

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "base/big_double.h"
#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/economy/resource_entry.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/gm/gm_console.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/guide/guide_manager.h"

namespace fuzzchecks {

class ConsoleSession {
public:
    static constexpr int kCommandsPerInput = 8;

    ConsoleSession() { Restart(); }
    ~ConsoleSession() { Close(); }
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    void Restart() {
        Close();
        mDriver = std::make_unique<engine::testing::Driver>();
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        Tolvo::GameSceneOptions options;
        options.offline = true;
        Tolvo::Game& game = Tolvo::BuildGameScene(mDriver->GetScene(), options);
        for (int i = 0; i < 600 && game.CurrentGameState() != Tolvo::GameState::Playing; ++i) {
            mDriver->Step();
        }
        if (game.CurrentGameState() != Tolvo::GameState::Playing) {
            std::abort();
        }
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        mDriver->Run(1.0);
    }

    void Run(std::string_view input) {
        for (int commands = 0; commands < kCommandsPerInput && !input.empty(); ++commands) {
            const std::size_t end = input.find('\n');
            Tolvo::GMConsole::Execute(input.substr(0, end));
            input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
            mDriver->Run(0.1, 0.05);
            CheckBalances();
        }
    }

    // Leaves the game to the end of the process, whose statics go in an order no scene is built
    // for.
    void Abandon() { static_cast<void>(mDriver.release()); }

private:
    void Close() {
        mDriver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }
    static void CheckBalances() {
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

    std::unique_ptr<engine::testing::Driver> mDriver;
};

}  // namespace fuzzchecks
