// A seeded monkey on the phone build: taps (on the controls that show and anywhere), drags,
// backgrounds and restarts (in this process, and now and then as the phone program itself), with a
// back end that turns slow, silent or wrong and a wall clock that jumps both ways. It plays from a
// new save, whose first start meets the minor-protection gate and the new-player guide, and from a
// save deep into a later run. Whatever it does, no balance may turn negative or non-finite, and
// once the server behaves and the monkey lets go, no touch-swallowing mask or veil and no pause
// may be left behind. MOXIAN_MONKEY_ACTIONS sets the number of actions per start (default 150),
// MOXIAN_MONKEY_SEED the seed.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "apps/moxian/phone_services.h"
#include "base/clock.h"
#include "bench/perf_support.h"
#include "engine/app/restart.h"
#include "engine/http/http_client.h"
#include "engine/scene/node.h"
#include "engine/testing/driver.h"
#include "engine/ui/pointer.h"
#include "faults/child_process.h"
#include "faults/monkey_screen.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/economy/resource_entry.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/online/cloud/cloud_sync_manager.h"
#include "game/platform/android/platform_native_android.h"
#include "game/platform/platform_sdk.h"
#include "phone/phone_game.h"
#include "standins/game_backend/game_backend_standin.h"
#include "support/qt_pump.h"
#include "support/temp_dir.h"

namespace {

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// A long round tells how far it is, so a run stopped early still says what it covered.
constexpr int kProgressEvery = 5000;

// One restart in this many runs the phone program itself on the folder for a while.
constexpr int kProcessRestartEvery = 6;
constexpr int kProcessFrames = 240;
// Tries to find a control that is not covered before a tap gives up.
constexpr int kTapTries = 12;
constexpr auto kControlWait = std::chrono::milliseconds(250);

struct PhoneMonkey : testing::Test {
    standins::GameBackendStandin backend;
    testsupport::TempDir folder;
    std::unique_ptr<engine::testing::Driver> driver;
    std::shared_ptr<moxian::PhoneServices> services;
    Tolvo::Game* game = nullptr;
    std::mt19937 random;
    base::Ticks clockAtClose = 0;
    int restarts = 0;
    int backgrounds = 0;
    int jumps = 0;
    int failedStarts = 0;
    int endedByGame = 0;
    int processRestarts = 0;
    int taps = 0;
    int coveredTaps = 0;
    std::set<std::string> tapped;

    PhoneMonkey() { backend.Start(); }
    ~PhoneMonkey() override { Close(); }

    void Close() {
        if (driver) {
            clockAtClose = driver->Clock().UtcNow();
        }
        Tolvo::PlatformSDK::Shutdown();
        services.reset();
        driver.reset();
    }
    void Open() {
        Close();
        engine::testing::DriverOptions options;
        options.dataDir = folder.Path();
        driver = std::make_unique<engine::testing::Driver>(options);
        if (clockAtClose != 0) {
            // A restart carries on from the clock the last run ended on.
            driver->Clock().JumpWallClock(clockAtClose - driver->Clock().UtcNow());
        }
        backend.MapInto(driver->GetScene().Http().Hosts());
        services = moxian::MakePhoneServices(driver->GetScene(), driver->DataDir());
        game = &phonetest::BuildPhoneGame(*driver, true);
    }
    // The phone program itself on the folder for a few seconds against the same back end, then
    // quit as the system quits it; false when it did not end well.
    bool RunProgram() {
        Close();
        faults::ChildProcess program(
            {{MOXIAN_PHONE_PROGRAM, "--data-dir", folder.Path().string(), "--backend",
              backend.BaseUrl(), "--quit-after-frames", std::to_string(kProcessFrames)},
             std::nullopt});
        const auto status = program.Wait(std::chrono::seconds(120));
        if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
            for (const auto& line : program.Lines()) {
                std::fprintf(stderr, "  program: %s\n", line.c_str());
            }
            return false;
        }
        return true;
    }
    bool Until(const std::function<bool()>& done, double dt = 1.0 / 30) {
        return testsupport::PumpUntil(
            [&] {
                driver->Step(dt);
                return done();
            },
            std::chrono::seconds(60));
    }
    bool Playing() const { return phonetest::Playing(*game); }
    // A first start on the folder: the game plays beneath the gate, which a new player passes.
    void OpenAndPlay() {
        Open();
        ASSERT_TRUE(Until([&] { return Playing(); })) << "the game never came to play";
        ASSERT_TRUE(monkey::GateShown(*driver)) << "the gate lies over a first start";
        ASSERT_TRUE(monkey::PassMinorGate(*driver)) << "an adult passes the gate";
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    double Between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    }
    base::Vec2 AnyPoint() {
        const base::Vec2 size = driver->GetScene().DesignSize();
        return {static_cast<float>(Between(0, size.x)), static_cast<float>(Between(0, size.y))};
    }

    void CheckBalances(const std::string& after) {
        const auto* wallet = Tolvo::WalletManager::Instance();
        if (!wallet) {
            return;
        }
        for (int id = 1; id <= static_cast<int>(Tolvo::CurrencyID::ShopRefreshPoint); ++id) {
            const base::BigDouble balance = wallet->GetBalance(id);
            ASSERT_TRUE(std::isfinite(balance.Mantissa()))
                << "currency " << id << " after " << after;
            ASSERT_FALSE(balance < base::BigDouble(0)) << "currency " << id << " after " << after;
        }
    }

    // A tap on a control that shows, picked by name so that a long list counts as one choice.
    // A press the control does not get (something covers it) slides off before it lifts, and
    // another is tried.
    std::string TapControl() {
        std::map<std::string, std::vector<engine::Node*>> byName;
        const auto collect = [&] {
            driver->GetScene().Layout();
            for (engine::Node* control : monkey::Controls(driver->GetScene().Root())) {
                byName[control->Name()].push_back(control);
            }
            return !byName.empty();
        };
        // While the start-up loads (its login answered over the network) nothing can be tapped:
        // a player waits for the first control, letting real time pass.
        const bool any = collect() || testsupport::PumpUntil(
                                          [&] {
                                              driver->Step(1.0 / 30);
                                              return collect();
                                          },
                                          kControlWait);
        if (!any) {
            return "no control";
        }
        for (int attempt = 0; attempt < kTapTries; ++attempt) {
            auto named = std::next(byName.begin(), Pick(static_cast<int>(byName.size())));
            const auto& nodes = named->second;
            engine::Node* control =
                nodes[static_cast<std::size_t>(Pick(static_cast<int>(nodes.size())))];
            const base::Vec2 at = control->LocalToScene({0, 0});
            driver->Press(at);
            const auto* pointer = control->GetComponent<engine::PointerTarget>();
            if (pointer != nullptr && pointer->Pressed()) {
                driver->Release(at);
                driver->Step(1.0 / 30);
                ++taps;
                tapped.insert(named->first);
                return "tap " + named->first;
            }
            ++coveredTaps;
            const base::Vec2 away{-1000, -1000};
            driver->Move(away);
            driver->Release(away);
        }
        driver->Step(1.0 / 30);
        return "tap on covered controls";
    }

    // One random action; its name for the failure message.
    std::string Act() {
        switch (Pick(10)) {
            case 0:
            case 1:
            case 2:
                return TapControl();
            case 3:
                driver->TapAt(AnyPoint());
                driver->Step(1.0 / 30);
                return "tap anywhere";
            case 4: {
                std::vector<base::Vec2> path;
                for (int i = 0, n = 2 + Pick(8); i < n; ++i) {
                    path.push_back(AnyPoint());
                }
                driver->DragPath(path);
                return "drag";
            }
            case 5:
                driver->Run(Between(0.1, 3.0), 1.0 / 30);
                return "wait";
            case 6: {
                ++backgrounds;
                auto& scene = driver->GetScene();
                scene.NotifyFocus(false);
                scene.NotifyPause(true);
                driver->Clock().JumpWallClock(
                    static_cast<base::Ticks>(Between(1, 4 * 3600) * base::kTicksPerSecond));
                driver->Step(1.0 / 30);
                scene.NotifyPause(false);
                scene.NotifyFocus(true);
                driver->Step(1.0 / 30);
                return "background";
            }
            case 7: {
                ++jumps;
                // Both ways: a user setting the device clock back or ahead.
                const double hours = Between(-48, 48);
                driver->Clock().JumpWallClock(
                    static_cast<base::Ticks>(hours * 3600 * base::kTicksPerSecond));
                driver->Step(1.0 / 30);
                return "clock jump";
            }
            case 8: {
                using Kind = standins::Fault::Kind;
                auto& server = backend.Server();
                switch (Pick(5)) {
                    case 0:
                        server.SetFault("", "", {Kind::Slow, std::chrono::milliseconds(300)});
                        return "server slow";
                    case 1:
                        // Silent for longer than the client waits for anything that has a time
                        // limit; the stand-in's threads are free again afterwards.
                        server.SetFault("", "", {Kind::Slow, std::chrono::seconds(12)});
                        return "server silent";
                    case 2:
                        server.SetFault("", "", {Kind::Wrong});
                        return "server wrong";
                    case 3:
                        server.SetFault("", "", {Kind::Status, {}, 500});
                        return "server error";
                    default:
                        server.ClearFaults();
                        return "server fine";
                }
            }
            default:
                if (Pick(8) != 0) {
                    driver->Step(1.0 / 30);
                    return "frame";
                }
                ++restarts;
                if (restarts % kProcessRestartEvery == 0) {
                    ++processRestarts;
                    EXPECT_TRUE(RunProgram()) << "the phone program on the monkey's save";
                }
                Open();
                driver->Run(Between(0.5, 5.0), 1.0 / 30);
                return "restart";
        }
    }

    // Taps what a player would to get back to the game (a save conflict keeps the phone's
    // save), letting real time pass for the network; true once the game plays unpaused with no
    // mask up. The gate lies over everything, the conflict dialog too: it is answered first.
    bool TrySettle() {
        const auto settled = [&] {
            return Playing() && !game->IsGamePaused() &&
                   monkey::ShownMasks(driver->GetScene().Root()).empty();
        };
        for (int i = 0; i < 12 && !settled(); ++i) {
            if (monkey::GateShown(*driver)) {
                monkey::PassMinorGate(*driver);
            }
            for (const char* close : {"localBtnConfirm", "msgBoxBtnOK", "btnScreenClose",
                                      "btnClose", "btnX", "btnBack", "btnOK"}) {
                if (driver->Find(close)) {
                    driver->Tap(close);
                    break;
                }
            }
            testsupport::PumpUntil(
                [&] {
                    driver->Step(1.0 / 20);
                    return settled();
                },
                std::chrono::seconds(3));
        }
        return settled();
    }

    // With the server well again and nobody touching, the game must come back to play: no
    // mask left up, no pause left on, and whatever is open closable.
    void CheckSettles(const std::string& after) {
        backend.Server().ClearFaults();
        driver->Run(40.0, 1.0 / 20);
        if (!TrySettle()) {
            // A start whose back-end login failed stays on its network error (and one whose
            // login is still unanswered waits) until the player starts the game again; so does
            // the monkey.
            ++failedStarts;
            Open();
            TrySettle();
        }
        for (const auto& mask : monkey::ShownMasks(driver->GetScene().Root())) {
            ADD_FAILURE() << "the mask " << mask << " stuck after " << after;
        }
        EXPECT_FALSE(game->IsGamePaused()) << "a pause stuck after " << after;
        const auto* cloud = Tolvo::CloudSyncManager::Instance();
        EXPECT_TRUE(Playing()) << "the game did not come back to play after " << after << " (state "
                               << static_cast<int>(game->CurrentGameState()) << ", cloud "
                               << (cloud ? "" : "missing ")
                               << (cloud && cloud->IsBootstrapping() ? "bootstrapping" : "") << ")";
    }

    void RunMonkey(unsigned seed) {
        random.seed(static_cast<unsigned>(EnvInt("MOXIAN_MONKEY_SEED", 4711)) + seed);
        const int actions = EnvInt("MOXIAN_MONKEY_ACTIONS", 150);
        std::string last = "start";
        for (int i = 0; i < actions; ++i) {
            last = Act();
            // The program ends when the game asks for a restart or a quit (a deleted account,
            // a declined box); the player then starts it again.
            if (engine::RestartRequested() || driver->GetScene().QuitRequested()) {
                engine::CancelRestart();
                ++endedByGame;
                Open();
                driver->Run(1.0, 1.0 / 30);
            }
            CheckBalances(last);
            if (HasFatalFailure()) {
                return;
            }
            if ((i + 1) % 1000 == 0) {
                CheckSettles(last);
            }
            if ((i + 1) % kProgressEvery == 0) {
                std::fprintf(stderr, "%d of %d actions\n", i + 1, actions);
            }
        }
        CheckSettles(last);
        std::printf(
            "%d actions: %d restarts (%d of them through the phone program, %d more after a failed "
            "login, %d asked by the game), %d backgrounds, %d clock jumps, %d taps on %zu distinct "
            "controls (%d presses found theirs covered)\n",
            actions, restarts, processRestarts, failedStarts, endedByGame, backgrounds, jumps, taps,
            tapped.size(), coveredTaps);
    }
};

TEST_F(PhoneMonkey, FromANewSave) {
    // Truly new: the gate, then the guide's first steps with its tab gates and tips.
    OpenAndPlay();
    RunMonkey(0);
}

TEST_F(PhoneMonkey, FromALateSave) {
    // Deep into a fourth run: every item, relic and building owned, every skill learned.
    std::filesystem::copy(perf::LateSaveFolder(), folder.Path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    OpenAndPlay();
    RunMonkey(1);
}

}  // namespace
