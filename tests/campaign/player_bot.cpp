// The player's run through the whole game: its starts of the game, the guide, run one to its last
// boss, the rebirth and run two; between fights, its errands and its spending.

#include "campaign/player_bot.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "campaign/player/battle.h"
#include "campaign/player/errands.h"
#include "campaign/player/fault_watch.h"
#include "campaign/player/guide_follower.h"
#include "campaign/player/habits.h"
#include "campaign/player/player.h"
#include "campaign/player/rebirth.h"
#include "campaign/player/trace.h"
#include "engine/http/http_client.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/testing/following_clock.h"
#include "game/combat/level/level_manager.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/economy/merchant/view/merchant_view.h"
#include "game/minigame/mini_game_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "standins/game_backend/game_backend_standin.h"

namespace campaign {
namespace {

using namespace Tolvo;

class Bot {
public:
    explicit Bot(const PlayOptions& options) : mOptions(options), mPlayer(mOptions, mWatch) {}
    ~Bot() {
        mBackendClock.Follow(nullptr);
        mDriver.reset();
        PlatformSDK::Shutdown();
        RemoveKilledCopies();
    }

    PlayReport Play() {
        if (!Boot(0)) {
            return Finish("the game did not start");
        }
        mPlayer.pace.BeginRun(Now());
        mPlayer.pace.CountInto(mPlayer.report.levelSeconds);  // the guide's levels count to run one
        GuideFollower guide(mPlayer, [this](const Absence& absence) { return Restart(absence); });
        if (!guide.Follow()) {
            return Finish(mPlayer.stuck.empty() ? "the guide stopped" : mPlayer.stuck);
        }
        mPlayer.report.guideSeconds = Now();
        if (mOptions.guideOnly) {
            return Finish("");
        }
        if (!PlayRun(mPlayer.report.levelSeconds)) {
            return Finish(mPlayer.stuck);
        }
        mPlayer.report.firstRebirthSeconds = Now() - mPlayer.pace.RunStart();
        if (!Rebirth(mPlayer)) {
            return Finish(mPlayer.stuck);
        }
        mPlayer.pace.BeginRun(Now());
        if (!PlayRun(mPlayer.report.secondLevelSeconds)) {
            return Finish(mPlayer.stuck);
        }
        mPlayer.report.secondRunSeconds = Now() - mPlayer.pace.RunStart();
        return Finish("");
    }

private:
    // How often the player spends and runs its errands, in game seconds.
    static constexpr double kSpendEvery = 45;
    // Mostly an idle game: auto-attack fights while the player taps now and then.
    static constexpr double kTapBurst = 1;
    static constexpr double kIdleBetweenBursts = 19;
    static constexpr int kMostLooksOffTheBattle = 30;

    double Now() const { return mPlayer.Now(); }
    void Wait(double seconds) { mPlayer.hands.Wait(seconds); }

    // ---- the game's starts ----

    bool Boot(double later) {
        engine::testing::DriverOptions options{.seed = mOptions.seed, .dataDir = mOptions.dataDir};
        if (mDriver) {
            options.start =
                mDriver->Clock().UtcNow() + static_cast<base::Ticks>(later * base::kTicksPerSecond);
            mPlayer.hands.Away(later);
            mBackendClock.Follow(nullptr);
            mDriver.reset();
            PlatformSDK::Shutdown();
        }
        mDriver = std::make_unique<engine::testing::Driver>(options);
        mPlayer.hands.Hold(*mDriver);
        // The back end the programs carry, with the desktop build's fixed account, kept across
        // the bot's restarts as a server is. Its time is the game's, so a seed plays the same
        // days and merchant waves at any hour.
        mBackendClock.Follow(&mDriver->Clock());
        if (!mBackend) {
            mBackend = std::make_unique<standins::GameBackendStandin>();
            mBackend->Service().SetClock(&mBackendClock);
            mBackend->IdentityCheck().SetClock(&mBackendClock);
            mBackend->Service().EnsureAccount(std::string(PlatformEditorAdapter::kEditorOpenID));
            mBackend->Start();
        }
        mBackend->MapInto(mDriver->GetScene().Http().Hosts());
        PlatformSDK::SetBuild(EditorPlatformBuild());
        mPlayer.game = &BuildGameScene(mDriver->GetScene(), {.skipCloud = true});
        for (int i = 0; i < 600 && mPlayer.game->CurrentGameState() != GameState::Playing; ++i) {
            mDriver->Step();
        }
        if (mPlayer.game->CurrentGameState() != GameState::Playing) {
            return false;
        }
        mWatch.LearnKeys();
        Wait(1.0);
        mPlayer.ui = UIManager::Instance()->GameUI();
        return mPlayer.ui != nullptr;
    }
    bool Restart(const Absence& absence) {
        if (absence.leaving == Leaving::Quit) {
            mDriver->GetScene().NotifyQuit();
        } else {
            LeaveAsKilled();
        }
        return Boot(absence.seconds);
    }
    // The data folder as a kill leaves it: its files as they are now go to a fresh folder beside
    // the first one (so runs of other build trees never share it), which the next start uses;
    // what the game still writes on its way out goes to the old one.
    void LeaveAsKilled() {
        namespace fs = std::filesystem;
        if (mOptions.dataDir.empty()) {
            throw std::logic_error("a kill leaves a data folder behind: the player needs one");
        }
        if (mKillBase.empty()) {
            mKillBase = fs::absolute(mOptions.dataDir);
        }
        const fs::path copy = mKillBase.string() + fmt::format("-killed-{}", mKilledCopies.size());
        fs::remove_all(copy);
        fs::copy(mOptions.dataDir, copy, fs::copy_options::recursive);
        mKilledCopies.push_back(copy);
        mOptions.dataDir = copy;
    }
    void RemoveKilledCopies() {
        std::error_code ignored;
        for (const auto& copy : mKilledCopies) {
            std::filesystem::remove_all(copy, ignored);
        }
    }

    // ---- a run ----

    bool PlayRun(std::vector<double>& levels) {
        mPlayer.pace.CountInto(levels);
        const double limit = mOptions.maxRunHours * 3600;
        const double runStart = mPlayer.pace.RunStart();
        double nextSpend = Now();
        while (!Levels().CanRebirth()) {
            if (Now() - runStart > limit) {
                return mPlayer.Stuck("the run took too long");
            }
            if (!PlayAWhile(nextSpend)) {
                return false;
            }
        }
        mPlayer.pace.EndRun(Now());  // the last level, cleared
        mPlayer.report.runLevels = Levels().CurrentLevel();
        return true;
    }
    bool PlayAWhile(double& nextSpend) {
        ClearTheScreen(mPlayer);
        BackToBattle(mPlayer);
        if (!OnBattlePage(mPlayer)) {
            Wait(1);
            if (!OnBattlePage(mPlayer)) {
                return LookedOffTheBattle();
            }
        }
        mOffPage = 0;
        ClaimQuest(mPlayer);
        if (Now() >= nextSpend) {
            UseTheBag(mPlayer);
            RunErrands(mPlayer);
            UpgradeSkills(mPlayer);
            Cultivate(mPlayer);
            BackToBattle(mPlayer);
            nextSpend = Now() + kSpendEvery;
        }
        TryBoss(mPlayer);
        Fight(mPlayer, kTapBurst);
        mPlayer.hands.Wait(kIdleBetweenBursts, kFightFrame);
        NoteLevel(mPlayer);
        return true;
    }
    // A look that found no way back to the battle; false once the battle never comes back.
    bool LookedOffTheBattle() {
        ++mOffPage;
        if (mOffPage == 5) {
            Trace("off the battle: merchants {}, minigame {}, back {}, x {}, battle {}",
                  Shown(mPlayer.ui->merchants.Get()),
                  MiniGameManager::Instance()->IsMiniGameRunning(),
                  mPlayer.hands.Visible("btnBack"), mPlayer.hands.Visible("btnX"),
                  mPlayer.hands.Visible("tabBattle"));
        }
        if (mOffPage > kMostLooksOffTheBattle) {
            return mPlayer.Stuck("the battle page never came back");
        }
        return true;
    }

    PlayReport Finish(const std::string& stuck) {
        mPlayer.hands.ScanScreen();
        Trace("talent {}", mPlayer.report.talent);
        for (const auto& [errand, times] : mPlayer.report.errands) {
            Trace("{}: {}", errand, times);
        }
        PlayReport report = mPlayer.report;
        report.stuck = stuck;
        report.faults = mWatch.Faults();
        report.finished = stuck.empty() && report.faults.empty();
        return report;
    }

    PlayOptions mOptions;
    FaultWatch mWatch;
    Player mPlayer;
    engine::testing::FollowingClock mBackendClock;  // outlives the back end's threads
    std::unique_ptr<standins::GameBackendStandin> mBackend;
    std::unique_ptr<engine::testing::Driver> mDriver;
    std::filesystem::path mKillBase;  // the data folder the first kill copied
    std::vector<std::filesystem::path> mKilledCopies;
    int mOffPage = 0;
};

}  // namespace

PlayReport PlayCampaign(const PlayOptions& options) {
    Bot bot(options);
    return bot.Play();
}

}  // namespace campaign
