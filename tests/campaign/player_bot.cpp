#include "campaign/player_bot.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <optional>
#include <random>
#include <set>

#include "base/log.h"
#include "campaign/screen_watch.h"
#include "engine/http/http_client.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/view/inventory_slot.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/item/item_data.h"
#include "game/economy/item/view/item_detail_view.h"
#include "game/economy/merchant/merchant.h"
#include "game/economy/merchant/view/merchant_entry_view.h"
#include "game/economy/merchant/view/merchant_view.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/view/shop_item_view.h"
#include "game/economy/shop/view/shop_popups.h"
#include "game/economy/shop/view/shop_view.h"
#include "game/economy/treasure/scratch/scratch_card_mask.h"
#include "game/economy/treasure/treasure_manager.h"
#include "game/economy/treasure/view/treasure_collection_view.h"
#include "game/economy/treasure/view/treasure_scratch_view.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/minigame/gesture/gesture_parry_bullet.h"
#include "game/minigame/gesture/gesture_parry_runtime.h"
#include "game/minigame/gesture/view/gesture_parry_view.h"
#include "game/minigame/mini_game_manager.h"
#include "game/minigame/view/mini_game_collection_view.h"
#include "game/online/activity/view/email_view.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/building/building.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/simulation_table.h"
#include "game/progression/building/view/sim_asset_entry_view.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/rebirth/rebirth_confirm_panel.h"
#include "game/progression/relic/relic_manager.h"
#include "game/progression/relic/view/relic_view.h"
#include "game/progression/skill/skill.h"
#include "game/progression/skill/skill_database.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skill/view/skill_view.h"
#include "game/progression/skill/view/skill_widgets.h"
#include "game/progression/talent/talent_manager.h"
#include "game/progression/talent/view/talent_entry_view.h"
#include "game/progression/talent/view/talent_view.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_cost_confirm_panel.h"
#include "game/ui/subui/navigation.h"
#include "standins/game_backend/game_backend_standin.h"

namespace campaign {
namespace {

using namespace Tolvo;

bool Shown(const engine::Component* view) {
    return view && view->GetNode().ActiveInHierarchy();
}
bool Shown(const engine::Node* node) {
    return node && node->ActiveInHierarchy();
}

class Bot {
public:
    explicit Bot(const PlayOptions& options)
        : mOptions(options), mRandom(static_cast<std::mt19937::result_type>(options.seed)) {
        mPreviousSink = base::SetLogSink([this](base::LogLevel level, std::string_view line) {
            if (level == base::LogLevel::Error) {
                std::lock_guard lock(mLogMutex);
                mErrors.emplace_back(line);
            }
            if (mPreviousSink) {
                mPreviousSink(level, line);
            } else if (level != base::LogLevel::Info && std::getenv("MOXIAN_BOT_TRACE")) {
                std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
            }
        });
    }
    ~Bot() {
        mDriver.reset();
        PlatformSDK::Shutdown();
        base::SetLogSink(mPreviousSink);
    }

    PlayReport Play() {
        if (!Boot(0)) {
            return Finish("the game did not start");
        }
        mRunStart = Now();
        mLevelStart = Now();
        mLevel = Levels().CurrentLevel();
        mLevels = &mReport.levelSeconds;  // the guide's levels count to run one
        if (!FollowGuide()) {
            return Finish(mStuck.empty() ? "the guide stopped" : mStuck);
        }
        mReport.guideSeconds = Now();
        if (mOptions.guideOnly) {
            mReport.finished = mReport.faults.empty();
            return Finish("");
        }
        if (!PlayRun(mReport.levelSeconds)) {
            return Finish(mStuck);
        }
        mReport.firstRebirthSeconds = Now() - mRunStart;
        if (!Rebirth()) {
            return Finish(mStuck);
        }
        mRunStart = Now();
        mLevelStart = Now();
        mLevel = Levels().CurrentLevel();
        if (!mOptions.wholeSecondRun) {
            if (!PlayUntilLevel(2, mReport.secondLevelSeconds)) {
                return Finish(mStuck);
            }
        } else {
            if (!PlayRun(mReport.secondLevelSeconds)) {
                return Finish(mStuck);
            }
            mReport.secondRunSeconds = Now() - mRunStart;
        }
        mReport.finished = mReport.faults.empty();
        return Finish("");
    }

private:
    // ---- the game and its clock ----

    bool Boot(double later) {
        engine::testing::DriverOptions options{.seed = mOptions.seed, .dataDir = mOptions.dataDir};
        if (mDriver) {
            options.start =
                mDriver->Clock().UtcNow() + static_cast<base::Ticks>(later * base::kTicksPerSecond);
            mPlayed += later;
            mDriver.reset();
            PlatformSDK::Shutdown();
        }
        mDriver = std::make_unique<engine::testing::Driver>(options);
        // The back end the programs carry, with the desktop build's fixed account, kept across
        // the bot's restarts as a server is.
        if (!mBackend) {
            mBackend = std::make_unique<standins::GameBackendStandin>();
            mBackend->Service().EnsureAccount(std::string(PlatformEditorAdapter::kEditorOpenID));
            mBackend->Start();
        }
        mBackend->MapInto(mDriver->GetScene().Http().Hosts());
        PlatformSDK::SetBuild(EditorPlatformBuild());
        mGame = &BuildGameScene(mDriver->GetScene(), {.skipCloud = true});
        for (int i = 0; i < 600 && mGame->CurrentGameState() != GameState::Playing; ++i) {
            mDriver->Step();
        }
        if (mGame->CurrentGameState() != GameState::Playing) {
            return false;
        }
        if (mKnownKeys.empty()) {
            if (const auto* texts =
                    LocalizationSystem::LocalizationManager::Instance()->Profile()) {
                for (const auto& entry : texts->entries) {
                    mKnownKeys.insert(entry.key);
                }
            }
        }
        Wait(1.0);
        mUi = UIManager::Instance()->GameUI();
        return mUi != nullptr;
    }

    // Game time played since the first start.
    double Now() const { return mPlayed; }
    // Screens step at a phone's pace; a stretch of fighting at a coarser one (still finer than
    // the quickest attack and the respawn wait), which keeps a long run quick to play. The screen
    // is looked at every half second of it, so a pop-up the game shows for a moment (a toast, a
    // reward, a level's banner) is seen too.
    void Wait(double seconds, double frame = kFrame) {
        const double end = mPlayed + seconds;
        const long frames = std::lround(seconds / frame);
        for (long i = 0; i < frames; ++i) {
            mDriver->Step(frame);
            mPlayed += frame;
            mSinceScan += frame;
            if (mSinceScan >= kScanEvery) {
                ScanScreen();
            }
        }
        mPlayed = end;
    }
    // What a press opened is looked at once it has come up.
    bool Press(std::string_view name, double after = 0.3) {
        const bool reached = mDriver->Tap(name);
        Wait(after);
        LookAfterPress();
        return reached;
    }
    // A burst of presses is looked at a few times a second, as the screen is between them.
    void LookAfterPress() {
        if (mSinceScan >= kScanAfterPressEvery) {
            ScanScreen();
        }
    }
    // A node that the driver finds by its name is pressed by name, so a press that something
    // else takes counts as missed.
    bool Press(engine::Node& node, double after = 0.3) {
        bool reached = false;
        if (!node.Name().empty() && mDriver->Find(node.Name()) == &node) {
            reached = mDriver->Tap(node.Name());
        } else {
            mDriver->GetScene().Layout();
            reached = mDriver->TapAt(node.LocalToScene({0, 0}));
        }
        Wait(after);
        LookAfterPress();
        return reached;
    }
    bool Press(engine::Component& control, double after = 0.3) {
        return Press(control.GetNode(), after);
    }
    bool Visible(std::string_view name) const { return mDriver->Find(name) != nullptr; }
    // A stroke of the finger, one point a frame.
    void Drag(const std::vector<base::Vec2>& path) {
        mDriver->GetScene().Layout();
        mDriver->DragPath(path);
        if (!path.empty()) {
            mPlayed += static_cast<double>(path.size() - 1) / 60;
        }
    }

    // ---- what the bot watches ----

    void ScanScreen() {
        mSinceScan = 0;
        for (const std::string& key : RawKeysOnScreen(mDriver->GetScene(), mKnownKeys)) {
            Fault(fmt::format("the text key '{}' is shown raw", key));
        }
        std::vector<std::string> errors;
        {
            std::lock_guard lock(mLogMutex);
            errors.swap(mErrors);
        }
        for (const std::string& line : errors) {
            Fault("an error was logged: " + line);
        }
        for (const std::string& line : mWarnings.Take()) {
            Fault("a template warning: " + line);
        }
    }
    void Fault(const std::string& text) {
        if (mSeenFaults.insert(text).second && mReport.faults.size() < 40) {
            mReport.faults.push_back(
                fmt::format("{} (at {:.0f} s, level {})", text, Now(), Levels().CurrentLevel()));
        }
    }
    PlayReport Finish(const std::string& stuck) {
        ScanScreen();
        if (std::getenv("MOXIAN_BOT_TRACE")) {
            std::fprintf(stderr, "[bot] talent %d\n", mReport.talent);
            for (const auto& [errand, times] : mReport.errands) {
                std::fprintf(stderr, "[bot] %s: %d\n", errand.c_str(), times);
            }
        }
        mReport.stuck = stuck;
        if (!stuck.empty() || !mReport.faults.empty()) {
            mReport.finished = false;
        }
        return mReport;
    }
    bool Stuck(const std::string& why) {
        mStuck = fmt::format("{} (at {:.0f} s of game time, level {}, run {}, quest {}{})", why,
                             Now(), Levels().CurrentLevel(), Levels().NGCount(),
                             Quests().CurrentQuestID, Quests().IsQuestClaimable ? " to claim" : "");
        return false;
    }

    static LevelManager& Levels() { return *LevelManager::Instance(); }
    static GuideManager& Guide() { return *GuideManager::Instance(); }
    static QuestManager& Quests() { return *QuestManager::Instance(); }
    static double Coin() {
        return WalletManager::Instance()->GetBalance(CurrencyID::Coin).ToDouble();
    }
    bool OnBattlePage() const {
        const engine::Node* battle = mDriver->Find("battle");
        return battle && battle->ActiveInHierarchy() && Visible("battleTouch");
    }

    // ---- small habits of a player ----

    // Closes what stands over the battle: a guide tip, a pop-up's cross, the time-away reward.
    void ClearTheScreen() {
        for (int i = 0; i < 6; ++i) {
            if (Visible("msgBoxRoot")) {
                AnswerMessageBox();
                continue;
            }
            if (Guide().IsScreenTipShowing()) {
                Wait(0.6);
                Press("btnScreenClose");
                continue;
            }
            if (Visible("btnFreeCollect")) {
                Press("btnFreeCollect");
                continue;
            }
            if (Visible("btnX")) {
                Press("btnX");
                continue;
            }
            if (Visible("btnTouch")) {
                // A pop-up that closes with a touch beside it.
                Press("btnTouch");
                continue;
            }
            break;
        }
    }
    // A question of the game: what it offers for an advertisement is declined, a notice is read.
    void AnswerMessageBox() {
        if (std::getenv("MOXIAN_BOT_TRACE")) {
            std::fprintf(stderr, "[bot] message: %s\n", mDriver->Read("msgBoxTxt").c_str());
        }
        if (!Press("msgBoxBtnNO", 0.2)) {
            Press("msgBoxBtnOK", 0.2);
        }
    }
    void BackToBattle() {
        if (!OnBattlePage() && Visible("btnBack")) {
            Press("btnBack");
        }
        if (!OnBattlePage() && Visible("tabBattle")) {
            Press("tabBattle", 0.5);
        }
    }
    // Taps the battle for a while, a few taps a second as a player does.
    void Fight(double seconds) {
        const double step = 1.0 / kTapsPerSecond;
        for (double t = 0; t < seconds; t += step) {
            if (!mDriver->Tap("battleTouch")) {
                Wait(step, kFightFrame);
                ClearTheScreen();
                BackToBattle();
                continue;
            }
            Wait(step, kFightFrame);
        }
        NoteLevel();
    }
    void NoteLevel() {
        const int level = Levels().CurrentLevel();
        if (level == mLevel) {
            return;
        }
        if (mLevels) {
            mLevels->push_back(Now() - mLevelStart);
        }
        if (mReport.firstBossSeconds == 0 && Levels().NGCount() == 1) {
            mReport.firstBossSeconds = Now();
        }
        if (std::getenv("MOXIAN_BOT_TRACE")) {
            std::fprintf(
                stderr, "[bot] level %d after %.0f s (run %d, power %.4g, coin %.4g, quest %d%s)\n",
                level, Now(), Levels().NGCount(),
                AttributeManager::Instance()->TotalPower().ToDouble(), Coin(),
                Quests().CurrentQuestID, Quests().IsQuestClaimable ? " to claim" : "");
        }
        mLevel = level;
        mLevelStart = Now();
    }
    bool ClaimQuest() {
        if (!Quests().IsQuestClaimable || !Visible("btnQuestDetail")) {
            return false;
        }
        const int before = Quests().CurrentQuestID;
        Press("btnQuestDetail", 0.4);
        if (Visible("btnConfirm")) {
            Press("btnConfirm", 0.4);
        }
        ClearTheScreen();
        return Quests().CurrentQuestID != before;
    }

    // ---- the guide ----

    bool FollowGuide() {
        double started = Now();
        double handless = 0;
        double lastLook = Now();
        int presses = 0;
        int lastStep = -1;
        int rounds = 0;  // things done on the current step
        for (int round = 0; round < 4000 && !Guide().IsComplete(); ++round) {
            const int step = Guide().CurrentStepID;
            if (step != lastStep) {
                lastStep = step;
                started = Now();
                presses = 0;
                rounds = 0;
                handless = 0;
                lastLook = Now();
            }
            if (const auto when = QuitPoint(step, rounds, Now() - started)) {
                const double before = Now();
                if (!QuitAndResume(step, *when)) {
                    return false;
                }
                // The time away is not time spent on the step.
                started += Now() - before;
                lastLook = Now();
                continue;
            }
            ++rounds;
            // A player goes by the hand: a step that shows none for long strands them.
            if (Guide().hand && !Guide().hand->IsShowing && !Guide().IsScreenTipShowing() &&
                !Quests().IsQuestClaimable) {
                handless += Now() - lastLook;
                if (handless > 120) {
                    Fault(fmt::format("the guide shows no hand on step {}", step));
                }
            } else {
                handless = 0;
            }
            lastLook = Now();
            if (presses > 40) {
                return Stuck(
                    fmt::format("tapping where the hand points does not end step {}", step));
            }
            if (Now() - started > 1800) {
                return Stuck(fmt::format("the guide stayed on step {}", step));
            }
            if (Guide().IsScreenTipShowing()) {
                Wait(0.6);
                Press("btnScreenClose");
                continue;
            }
            // The guide's claim and the quest line's other asks.
            if (Quests().IsQuestClaimable) {
                if (!ClaimQuest()) {
                    // The claim sits on the battle page.
                    BackToBattle();
                    Wait(0.2);
                }
                continue;
            }
            engine::Node* target = Guide().EffectiveTarget();
            const std::string name = target ? target->Name() : std::string();
            if (step == 17000 || (name == "btnQuestDetail" && Quests().CurrentQuest() &&
                                  !Quests().IsQuestClaimable)) {
                // The guide waits on what the quest asks: the bag's finds, skills, a fight.
                if (!OnBattlePage()) {
                    BackToBattle();
                }
                if (UseTheBag() || UpgradeSkills()) {
                    continue;
                }
                BackToBattle();
                Fight(3);
                TryBoss();
                continue;
            }
            if (name == "battleTouch") {
                Fight(1);
                continue;
            }
            if (name == "btnUpgrade") {
                // The skill page is open on the fist: upgrade it once it is affordable.
                const auto skill = SkillManager::Instance()->GetSkill(8);
                if (skill && Coin() >= skill->UpgradeCost().ToDouble()) {
                    Press(*target);
                } else {
                    Press("tabBattle", 0.5);
                    Fight(5);
                    Press("tabSkill", 0.5);
                }
                continue;
            }
            if (name == "btnBoss") {
                if (!Press(*target, 0.4)) {
                    ClearTheScreen();
                }
                continue;
            }
            if (target && target->ActiveInHierarchy()) {
                ++presses;
                if (!Press(*target, 0.5)) {
                    ClearTheScreen();
                    Fight(0.5);
                }
                continue;
            }
            // A boss preview the guide opened: fight it.
            if (Visible("btnConfirm") && Visible("bossDetailPop")) {
                BossFight();
                continue;
            }
            ClearTheScreen();
            BackToBattle();
            Fight(1);
        }
        if (!Guide().IsComplete()) {
            return Stuck(fmt::format("the guide never ended (step {})", Guide().CurrentStepID));
        }
        ClearTheScreen();
        BackToBattle();
        return true;
    }

    // Whether to quit on this step now: as it comes, after the first thing done on it, and once
    // it has gone on for a while; each once.
    std::optional<GuideQuit> QuitPoint(int step, int rounds, double onStep) {
        if (!mOptions.restartAtEveryGuideStep) {
            return std::nullopt;
        }
        std::optional<GuideQuit> when;
        if (rounds == 0) {
            when = GuideQuit::OnArrival;
        } else if (rounds == 1) {
            when = GuideQuit::AfterFirstTap;
        } else if (onStep >= kWaitingQuitAfter) {
            when = GuideQuit::WhileWaiting;
        }
        if (!when || !mQuitOn.insert({step, *when}).second) {
            return std::nullopt;
        }
        return when;
    }
    // The guide's hand, its line of instruction or its tip, or a quest to claim.
    static bool ShowsTheWay() {
        const GuideInstruction* line = Guide().instruction;
        return Guide().IsComplete() || (Guide().hand && Guide().hand->IsShowing) ||
               (line && line->root && line->root->ActiveInHierarchy()) ||
               Guide().IsScreenTipShowing() || Quests().IsQuestClaimable;
    }
    bool QuitAndResume(int step, GuideQuit when) {
        mDriver->GetScene().NotifyQuit();
        if (!Boot(5)) {
            return Stuck(fmt::format("no start after a quit on step {}", step));
        }
        GuideRestart restart{step, when, Guide().CurrentStepID, false};
        for (double t = 0; t < kWayShownWithin && !restart.shownTheWay; t += 0.5) {
            restart.shownTheWay = ShowsTheWay();
            if (!restart.shownTheWay) {
                Wait(0.5);
            }
        }
        mReport.guideRestarts.push_back(restart);
        if (std::getenv("MOXIAN_BOT_TRACE")) {
            std::fprintf(stderr, "[bot] quit on step %d (%d), resumed on %d%s\n", step,
                         static_cast<int>(when), restart.resumedOn,
                         restart.shownTheWay ? "" : ", no way shown");
        }
        return true;
    }

    // ---- a run ----

    bool PlayRun(std::vector<double>& levels) {
        mLevels = &levels;
        const double limit = mOptions.maxRunHours * 3600;
        const double runStart = mRunStart;
        double nextSpend = Now();
        while (!Levels().CanRebirth()) {
            if (Now() - runStart > limit) {
                return Stuck("the run took too long");
            }
            if (!PlayAWhile(nextSpend)) {
                return false;
            }
        }
        levels.push_back(Now() - mLevelStart);  // the last level, cleared
        mLevels = nullptr;
        return true;
    }
    bool PlayUntilLevel(int level, std::vector<double>& levels) {
        mLevels = &levels;
        double nextSpend = Now();
        while (Levels().CurrentLevel() < level) {
            if (Now() - mRunStart > 3600) {
                return Stuck("run two's first boss held out for an hour");
            }
            if (!PlayAWhile(nextSpend)) {
                return false;
            }
        }
        mLevels = nullptr;
        return true;
    }
    bool PlayAWhile(double& nextSpend) {
        ClearTheScreen();
        BackToBattle();
        if (!OnBattlePage()) {
            Wait(1);
            if (!OnBattlePage()) {
                ++mOffPage;
                if (mOffPage == 5 && std::getenv("MOXIAN_BOT_TRACE")) {
                    std::fprintf(stderr,
                                 "[bot] off the battle: merchants %d, minigame %d, back %d, x %d, "
                                 "battle %d\n",
                                 Shown(mUi->merchants.Get()),
                                 MiniGameManager::Instance()->IsMiniGameRunning(),
                                 Visible("btnBack"), Visible("btnX"), Visible("tabBattle"));
                }
                if (mOffPage > 30) {
                    return Stuck("the battle page never came back");
                }
                return true;
            }
        }
        mOffPage = 0;
        ClaimQuest();
        if (Now() >= nextSpend) {
            UseTheBag();
            RunErrands();
            UpgradeSkills();
            Cultivate();
            BackToBattle();
            nextSpend = Now() + kSpendEvery;
        }
        TryBoss();
        // Mostly an idle game: auto-attack fights while the player taps now and then.
        Fight(kTapBurst);
        Wait(kIdleBetweenBursts, kFightFrame);
        NoteLevel();
        return true;
    }

    // The boss, when the hero looks strong enough: the preview's power estimate when it gives
    // one, else the time the hero's blows take to fell the boss against its time limit. A lost
    // fight waits for more power.
    void TryBoss() {
        auto* battle = BattleManager::Instance();
        if (!Visible("btnBoss") || battle->CurrentStageState() == BattleStageMode::BossChallenge) {
            return;
        }
        const double power = AttributeManager::Instance()->TotalPower().ToDouble();
        if (power < mPowerAfterLoss * 1.15) {
            return;
        }
        const double needed = Levels().GetEstimatePowerNeededForBoss().ToDouble();
        if (needed > 0) {
            if (power < needed * kBossCourage) {
                return;
            }
        } else {
            const double bossHp = Levels().GetCurrentBossHP().ToDouble();
            const double rate =
                std::clamp(AttributeManager::Instance()->GetMaxAtkSpeed(), 1.0, kBossTapsPerSecond);
            // A blow deals the hero's power, as its damage number shows.
            const double seconds = power > 0 ? bossHp / power / rate : 1e9;
            const double limit = battle->BossTimeLimit() > 0 ? battle->BossTimeLimit() : 30.0;
            if (seconds > limit * 1.2) {
                return;
            }
        }
        if (!Press("btnBoss", 0.4)) {
            ClearTheScreen();
            return;
        }
        if (Visible("btnConfirm")) {
            BossFight();
        } else {
            ClearTheScreen();
        }
    }
    // From the boss preview: its challenge button, taps until the result, and the result's way on.
    void BossFight() {
        ++mReport.bossAttempts;
        Press("btnConfirm", 0.2);
        const double step = 1.0 / kBossTapsPerSecond;
        for (int i = 0; i < 4000; ++i) {
            if (Visible("btnWinContinue") || Visible("btnFailContinue")) {
                break;
            }
            mDriver->Tap("battleTouch");
            Wait(step, kFightFrame);
        }
        if (Visible("btnWinContinue")) {
            ++mReport.bossWins;
            mPowerAfterLoss = 0;
            Press("btnWinContinue", 0.6);
            if (Visible("btnNext")) {
                Press("btnNext", 0.6);
            }
        } else if (Visible("btnFailContinue")) {
            mPowerAfterLoss = AttributeManager::Instance()->TotalPower().ToDouble();
            Press("btnFailContinue", 0.6);
        }
        ClearTheScreen();
        NoteLevel();
    }

    // ---- spending ----

    // The skill page: each style's skills, upgraded while the coin lasts, cheapest first.
    bool UpgradeSkills() {
        auto* skills = SkillManager::Instance();
        if (!Guide().IsSkillUnlocked() || !Visible("tabSkill")) {
            return false;
        }
        bool any = false;
        for (const auto& skill : skills->SkillList()) {
            if (skills->CheckSkillUpgradable(skill.get())) {
                any = true;
            }
        }
        if (!any) {
            return false;
        }
        Press("tabSkill", 0.4);
        SkillView* page = mUi->skills;
        if (!page || !mUi->navigation->IsPageActive(page)) {
            return false;
        }
        bool upgraded = false;
        for (std::size_t c = 0; c < page->categoryBtns.size(); ++c) {
            SkillCategoryTab* tab = page->categoryBtns[c];
            if (!tab || !tab->btn || !Shown(tab->btn)) {
                continue;
            }
            if (skills->GetUpgradableSkillCount(tab->category) == 0) {
                continue;
            }
            Press(*tab->btn, 0.2);
            const std::vector<SkillNameTab*> rows = page->mSkills;
            for (SkillNameTab* row : rows) {
                if (!row || !row->BindingSkill ||
                    !skills->CheckSkillUpgradable(row->BindingSkill.get())) {
                    continue;
                }
                if (row->btn) {
                    Press(*row->btn, 0.1);
                }
                for (int i = 0; i < 200 && skills->CheckSkillUpgradable(row->BindingSkill.get());
                     ++i) {
                    if (!Press("btnUpgrade", 0.05)) {
                        break;
                    }
                    upgraded = true;
                    if (Visible("msgBoxRoot")) {
                        // The advertisement offer: a player saving coin says no.
                        AnswerMessageBox();
                        break;
                    }
                }
            }
        }
        Press("tabBattle", 0.4);
        return upgraded;
    }

    // The bag: what its badge marks as ready (books to learn, parts to merge, goods to exchange)
    // and equipment of a better quality than what the hero wears.
    bool UseTheBag() {
        auto* inventory = Inventory::Instance();
        if (!Guide().IsInventoryUnlocked() || !Visible("tabInventory")) {
            return false;
        }
        if (inventory->GetAllItems().empty()) {
            return false;
        }
        Press("tabInventory", 0.4);
        InventoryView* bag = mUi->inventory;
        if (!bag || !mUi->navigation->IsPageActive(bag)) {
            return false;
        }
        bool used = false;
        std::set<const Item*> looked;
        for (int guard = 0; guard < 60; ++guard) {
            bool acted = false;
            for (const ItemPtr& item : std::vector<ItemPtr>(inventory->GetAllItems())) {
                if (!item || item->IsEquiped || looked.count(item.get())) {
                    continue;
                }
                looked.insert(item.get());
                if (!WorthUsing(item)) {
                    continue;
                }
                InventorySlot* cell = bag->GetSlotByItem(item);
                if (!cell || !Press(*cell, 0.1)) {
                    continue;
                }
                ItemDetailView* detail = bag->itemDetails;
                if (!detail || detail->BindingItem != item) {
                    continue;
                }
                if (Visible("btnUse") && Press("btnUse", 0.2)) {
                    used = true;
                    acted = true;
                    ClearTheScreen();
                    break;  // the bag changed under the loop
                }
            }
            if (!acted) {
                break;
            }
        }
        Press("tabBattle", 0.4);
        return used;
    }
    // Equipment is compared by its main value at its forge level, within the same part.
    static bool WorthUsing(const ItemPtr& item) {
        const ItemData* data = item->Prototype;
        if (!data) {
            return false;
        }
        auto* inventory = Inventory::Instance();
        if (const QuestConfig* quest = Quests().CurrentQuest();
            QuestAsks() == QuestType::ItemEquip && quest->targetID == data->ID) {
            return true;
        }
        if (const auto* book = dynamic_cast<const BookItem*>(data)) {
            const SkillData* skill =
                TableManager::Instance()->table_skill.GetSkillByID(book->skillID);
            return skill && SkillManager::Instance()->IsSkillReadyToLearn(skill, true) ==
                                SkillLearnRsp::None;
        }
        if (const auto* equipment = dynamic_cast<const EquipmentItem*>(data)) {
            const ItemPtr worn = inventory->GetEquipmentOfPart(equipment->Part());
            const auto* wornData =
                worn ? dynamic_cast<const EquipmentItem*>(worn->Prototype) : nullptr;
            if (!wornData) {
                return true;
            }
            return equipment->GetMainValue(item->Level).ToDouble() >
                   wornData->GetMainValue(worn->Level).ToDouble() * 1.05;
        }
        if (data->subType == ItemSubType::GoodsPart || data->subType == ItemSubType::BookPart) {
            return inventory->CheckItemMerge(item);
        }
        return data->subType == ItemSubType::Goods || data->subType == ItemSubType::VipToken;
    }

    // The cultivation screen: a breakthrough whenever the qi is full, and the milestones.
    void Cultivate() {
        auto* cultivation = CultivationManager::Instance();
        if (!cultivation || !cultivation->IsCultivationUnlocked()) {
            return;
        }
        if (!cultivation->CheckCanUpgrade() && !cultivation->CheckMilestoneUnlockable()) {
            return;
        }
        if (!Press("btnCultivation", 0.5)) {
            return;
        }
        for (int i = 0; i < 10 && cultivation->CheckCanUpgrade(); ++i) {
            if (!Press("btnUpgrade", 0.3)) {
                break;
            }
            if (!Press("btnUCConfirm", 0.2)) {
                break;
            }
            Wait(4.5);
        }
        if (cultivation->CheckMilestoneUnlockable() && Press("btnOverview", 0.4)) {
            for (int i = 0; i < 8 && Visible("btnUnlock"); ++i) {
                if (!Press("btnUnlock", 0.2)) {
                    break;
                }
                ClearTheScreen();
            }
            if (Visible("btnBoardBack")) {
                Press("btnBoardBack", 0.3);
            }
        }
        if (Visible("btnBack")) {
            Press("btnBack", 0.3);
        }
    }

    // ---- the other features, each visited when a quest, a badge or a sensible spend asks ----

    // Whether the red dot of a badge shows.
    bool Lit(std::string_view badge) const {
        const engine::Node* node = mDriver->Find(badge);
        const engine::Node* dot = node ? node->FindRecursive("root") : nullptr;
        return dot && dot->ActiveInHierarchy();
    }
    // What the current quest asks for, while it is still to be done.
    static std::optional<QuestType> QuestAsks() {
        const QuestConfig* quest = Quests().CurrentQuest();
        if (!quest || Quests().IsQuestClaimable) {
            return std::nullopt;
        }
        return quest->type;
    }
    // A button of the right row, unfolding the row first when the button is folded away.
    bool PressSideEntry(std::string_view name) {
        if (!Visible(name) && Visible("btnRightMore")) {
            Press("btnRightMore", 0.3);
        }
        return Visible(name) && Press(name, 0.4);
    }

    // The rounds a player makes between fights, in the order a player makes them.
    void RunErrands() {
        struct Errand {
            const char* name;
            bool (Bot::*run)();
        };
        static constexpr Errand kErrands[] = {
            {"check-in", &Bot::ClaimCheckIn},        {"mail", &Bot::ReadTheMail},
            {"buildings", &Bot::TendBuildings},      {"shop", &Bot::VisitTheShop},
            {"bag size", &Bot::WidenTheBag},         {"treasures", &Bot::OpenTreasures},
            {"merchants", &Bot::TradeWithMerchants}, {"mini-game", &Bot::PlayMiniGame},
        };
        for (const Errand& errand : kErrands) {
            if ((this->*errand.run)()) {
                ++mReport.errands[errand.name];
                ClearTheScreen();
                BackToBattle();
            }
        }
    }

    // The day's check-in, when its badge says it waits.
    bool ClaimCheckIn() {
        if (!Lit("checkinAlert") && !(Lit("rightMoreAlert") && Visible("btnRightMore"))) {
            return false;
        }
        if (!PressSideEntry("btnDailyCheckin")) {
            return false;
        }
        const bool claimed = Visible("btnCheckin") && Press("btnCheckin", 0.4);
        ClearTheScreen();
        return claimed;
    }
    // Gifts in the mail, each claimed.
    bool ReadTheMail() {
        if (!Lit("emailAlert") || !PressSideEntry("btnEmail")) {
            return false;
        }
        int claimed = 0;
        while (claimed < 20 && Visible("btnClaim") && Press("btnClaim", 0.3)) {
            ++claimed;
        }
        ClearTheScreen();
        return claimed > 0;
    }

    // The buildings page: every building ready to open is opened; a working one is upgraded
    // while the quest asks for its level, or, on a visit now and then, while the upgrade costs
    // little of the coin (a building pays its coin back).
    bool TendBuildings() {
        auto* buildings = SimulationManager::Instance();
        bool wanted = Now() >= mNextBuildingsVisit;
        for (const BuildingPtr& building : buildings->Buildings()) {
            wanted =
                wanted || buildings->IsBuildingOpenable(building->ID()) ||
                (WantsBuildingLevel(*building) && buildings->IsBuildingUpgradable(building->ID()));
        }
        if (!Visible("tabBuildings") || !Lit("tabBuildingsAlert") || !wanted) {
            return false;
        }
        mNextBuildingsVisit = Now() + kBuildingsEvery;
        Press("tabBuildings", 0.5);
        SimulationView* page = mUi->simulation;
        if (!page || !mUi->navigation->IsPageActive(page)) {
            return false;
        }
        bool acted = false;
        for (SimAssetEntryView* row : std::vector<SimAssetEntryView*>(page->mAssetEntries)) {
            const BuildingPtr building = row ? row->BindingData : nullptr;
            if (!building) {
                continue;
            }
            if (Shown(row->btnOpen) && Press(*row->btnOpen, 0.3)) {
                acted = true;
            }
            for (int i = 0; i < 30 && buildings->IsBuildingUpgradable(building->ID()) &&
                            (WantsBuildingLevel(*building) || CheapUpgrade(*building)) &&
                            Shown(row->btnUpgrade);
                 ++i) {
                const int level = building->Level();
                Press(*row->btnUpgrade, 0.3);
                if (!Shown(mUi->costConfirmPop.Get()) ||
                    !Press(*mUi->costConfirmPop->btnConfirm, 0.3) || building->Level() == level) {
                    break;
                }
                acted = true;
            }
        }
        ClearTheScreen();
        return acted;
    }
    static bool WantsBuildingLevel(const Building& building) {
        const QuestConfig* quest = Quests().CurrentQuest();
        if (QuestAsks() != QuestType::BuildingState) {
            return false;
        }
        const BuildingData* row =
            SimulationManager::Instance()->Table()->GetBuildingConfig(quest->targetID);
        return row && row == building.Prototype && building.Level() < quest->targetValue.ToDouble();
    }
    static bool CheapUpgrade(const Building& building) {
        double cost = 0;
        for (const ResourceEntry& entry : building.GetUpgradeCosts()) {
            cost += entry.amount.ToDouble();
        }
        return cost * kBuildingSpendShare <= Coin();
    }

    // The shop: its level when the quest asks for it, then what is on offer and worth buying (a
    // book the hero lacks, a part the bag has the rest of, or better equipment), with coin to
    // spare; tokens the refill would waste are spent on a new row.
    bool VisitTheShop() {
        auto* shop = ShopManager::Instance();
        const bool upgrade = QuestAsks() == QuestType::ShopState && shop->CheckShopUpgradable();
        const double now = Now();
        const bool browse = now >= mNextShopVisit && Coin() > 0;
        if (!Visible("tabStore") || (!upgrade && !browse)) {
            return false;
        }
        mNextShopVisit = now + kShopEvery;
        Press("tabStore", 0.4);
        ShopView* page = mUi->shop;
        if (!page || !mUi->navigation->IsPageActive(page)) {
            return false;
        }
        bool acted = false;
        if (upgrade && Press("btnUpgrade", 0.3) && Shown(mUi->shopUpgradePop.Get())) {
            const int level = shop->CurrentShopLevel;
            Press(*mUi->shopUpgradePop->btnConfirm, 0.3);
            acted = shop->CurrentShopLevel > level;
            ClearTheScreen();
        }
        for (int round = 0; round < 3; ++round) {
            acted = BuyWhatIsWorthIt(*page) || acted;
            if (shop->CurrentRefreshCount() < kRefreshTokensKept || !Press("btnRefresh", 0.3)) {
                break;
            }
            ClearTheScreen();
        }
        ClearTheScreen();
        return acted;
    }
    bool BuyWhatIsWorthIt(ShopView& page) {
        bool bought = false;
        for (int guard = 0; guard < 8; ++guard) {
            ShopItemView* pick = nullptr;
            for (ShopItemView* card : page.Cards()) {
                if (card && card->BindingSlot && card->BindingSlot->Data &&
                    WorthBuying(
                        *card->BindingSlot->Data,
                        Shown(card->demandHint) || ForTheBag(page, *card->BindingSlot->Data))) {
                    pick = card;
                    break;
                }
            }
            if (!pick || !Press(*pick->btn, 0.3) || !Visible("btnConfirm")) {
                ClearTheScreen();
                break;
            }
            const std::size_t before = Inventory::Instance()->GetAllItems().size();
            Press("btnConfirm", 0.3);
            ClearTheScreen();
            if (Inventory::Instance()->GetAllItems().size() <= before) {
                break;
            }
            bought = true;
        }
        return bought;
    }
    // A material the bag's next size asks for, while the quest asks for that size or the bag is
    // full.
    static bool ForTheBag(ShopView& page, const ItemData& item) {
        return (QuestAsks() == QuestType::InventoryState || Inventory::Instance()->IsFull()) &&
               page.IsInventoryUpgradeMaterialDemanded(item.ID);
    }
    static bool WorthBuying(const ItemData& item, bool demanded) {
        const double price = ShopManager::Instance()->GetItemFinalPrice(item.buyPrice).final_;
        if (price * kShopSpendShare > Coin() || Inventory::Instance()->IsFull()) {
            return false;
        }
        if (demanded) {
            return true;
        }
        const auto* equipment = dynamic_cast<const EquipmentItem*>(&item);
        if (!equipment) {
            return false;
        }
        const ItemPtr worn = Inventory::Instance()->GetEquipmentOfPart(equipment->Part());
        const auto* wornData = worn ? dynamic_cast<const EquipmentItem*>(worn->Prototype) : nullptr;
        return !wornData || equipment->GetMainValue(0).ToDouble() >
                                wornData->GetMainValue(worn->Level).ToDouble() * 1.2;
    }

    // The bag's size, when the quest asks for it or the bag is full.
    bool WidenTheBag() {
        auto* inventory = Inventory::Instance();
        const bool wanted = QuestAsks() == QuestType::InventoryState || inventory->IsFull();
        if (!wanted || inventory->CheckUpgradeCapacity() != InventoyCapacityUpgradeRsp::None ||
            !Visible("tabInventory")) {
            return false;
        }
        Press("tabInventory", 0.4);
        InventoryView* bag = mUi->inventory;
        if (!bag || !mUi->navigation->IsPageActive(bag) || !Shown(bag->btnUpgradeCapacity)) {
            return false;
        }
        const int level = inventory->UpgradeLevel;
        Press(*bag->btnUpgradeCapacity, 0.3);
        if (Shown(mUi->costConfirmPop.Get())) {
            Press(*mUi->costConfirmPop->btnConfirm, 0.3);
        }
        ClearTheScreen();
        return inventory->UpgradeLevel > level;
    }

    // The treasure hall, when its badge shows and its shelf of stones is full or a while has
    // passed: the stones the battle found, scratched open and sold, then every find the
    // collection marks as ready, claimed.
    bool OpenTreasures() {
        const bool wanted =
            TreasureManager::Instance()->IsCapacityFull() || Now() >= mNextTreasureVisit;
        if (!wanted || !Lit("treasureAlert") || !Visible("btnTreasures") ||
            !Press("btnTreasures", 0.5)) {
            return false;
        }
        mNextTreasureVisit = Now() + kTreasuresEvery;
        TreasureCollectionView* hall = mUi->treasureView;
        if (!Shown(hall)) {
            return false;
        }
        bool acted = false;
        auto* treasures = TreasureManager::Instance();
        for (int i = 0; i < 5 && treasures->GetRawCount() > 0 &&
                        Coin() >= treasures->GetStartCost() && Visible("btnRawClick");
             ++i) {
            Press("btnRawClick", 0.3);
            if (!ScratchOpen(*hall->scratchView)) {
                break;
            }
            acted = true;
        }
        for (const TreasureCollectionView::TabEntry& tab : hall->typedItems) {
            if (!tab.btnTab || !Shown(tab.btnTab) || !Press(*tab.btnTab, 0.2)) {
                continue;
            }
            for (TreasureItemView* card : hall->Items()) {
                if (card && Shown(card->btnClaim) && Press(*card->btnClaim, 0.2)) {
                    acted = true;
                }
            }
        }
        ClearTheScreen();
        return acted;
    }
    // Back and forth over the cover, row by row, until it is worn away; then the plain sale.
    bool ScratchOpen(TreasureScratchView& scratch) {
        if (!Shown(&scratch) || !scratch.faceController) {
            return false;
        }
        for (float y = -190; y <= 190 && scratch.IsScratching(); y += 40) {
            std::vector<base::Vec2> stroke;
            for (float x = -205; x <= 205; x += 25) {
                stroke.push_back(scratch.faceController->GetNode().LocalToScene({x, y}));
            }
            Drag(stroke);
        }
        for (int i = 0; i < 20 && !(scratch.IsDone() && !scratch.ResultPlaying()); ++i) {
            Wait(0.5);
        }
        return Visible("btnSell") && Press("btnSell", 0.5);
    }

    // The merchant street behind the exchange, once a wave: a buyer whose asks the bag holds
    // (and none of them worn) is paid, a seller whose price the points cover is paid.
    bool TradeWithMerchants() {
        auto* buildings = SimulationManager::Instance();
        if (Now() < mNextStreetVisit || buildings->CanEnterBuilding(BuildingType::Exchange) != 0 ||
            !Visible("tabBuildings")) {
            return false;
        }
        mNextStreetVisit = Now() + kStreetEvery;
        Press("tabBuildings", 0.5);
        SimulationView* page = mUi->simulation;
        SimAssetEntryView* exchange = nullptr;
        for (SimAssetEntryView* row :
             page ? page->mAssetEntries : std::vector<SimAssetEntryView*>{}) {
            if (row && row->BindingData && row->BindingData->Type() == BuildingType::Exchange) {
                exchange = row;
            }
        }
        if (!exchange || !Shown(exchange->btnEnter) || !Press(*exchange->btnEnter, 0.5) ||
            !mUi->merchants->IsShown()) {
            return false;
        }
        bool traded = false;
        for (MerchantEntryView* card : std::vector<MerchantEntryView*>(mUi->merchants->Cards())) {
            if (card && card->BindingData && Worth(*card->BindingData) &&
                Shown(card->btnFullFill) && Press(*card->btnFullFill, 0.3)) {
                if (Visible("msgBoxRoot")) {
                    Press("msgBoxBtnOK", 0.3);
                }
                traded = traded || card->BindingData->IsEmpty();
            }
        }
        Press(*mUi->merchants->btnX, 0.3);
        ClearTheScreen();
        return traded;
    }
    static bool Worth(const Merchant& merchant) {
        int have = 0;
        int need = 0;
        if (merchant.Type() == MerchantType::Seller) {
            return merchant.CanSellerAffordable(have, need);
        }
        if (merchant.Type() != MerchantType::Buyer || !merchant.CanBuyerFullFill(have, need)) {
            return false;
        }
        return std::none_of(merchant.Items().begin(), merchant.Items().end(),
                            [](const MerchantItem& item) {
                                return Inventory::Instance()->IsItemEquipped(item.itemID);
                            });
    }

    // The day's mini-game, when its badge says today's challenge is open, played by hand to the
    // end; the free share of its reward is claimed.
    bool PlayMiniGame() {
        if (!Lit("minigameAlert") || !Visible("btnMinigames") || !Press("btnMinigames", 0.4)) {
            return false;
        }
        MiniGameCollectionView* pop = mUi->minigameCollectionsPop;
        if (!Shown(pop) || pop->mMinigameViews.empty()) {
            return false;
        }
        MiniGameEntryView* card = pop->mMinigameViews.front();
        bool played = false;
        if (Shown(card->btnCliam)) {
            const engine::Node* adMark = card->btnCliam->GetNode().FindRecursive("icon");
            if (!adMark || !adMark->ActiveInHierarchy()) {
                Press(*card->btnCliam, 0.3);
                played = true;
            }
        } else if (Shown(card->alertDot) && Shown(card->btnEnter) && Press(*card->btnEnter, 0.6)) {
            played = Duel();
        }
        ClearTheScreen();
        return played;
    }
    // The duel: the rune of the bullet that arrives first is drawn when it comes close, until
    // the incense burns out; the result's way on leads back.
    bool Duel() {
        auto* runtime = dynamic_cast<GestureParryRuntime*>(
            MiniGameManager::Instance()->GetRuntime(MiniGameID::GestureParry));
        if (!runtime || !runtime->View() || !runtime->View()->board) {
            return false;
        }
        GesturePlayBoard& board = *runtime->View()->board;
        Press(*board.btnStart, 0.1);
        using State = GestureParryRuntime::State;
        for (int frame = 0; frame < 60 * 150 && runtime->CurrentState() != State::GameOver;
             ++frame) {
            if (Shown(board.revivePopRoot)) {
                Press(*board.btnReviveContinue, 0.1);
            }
            const GestureParryBullet* next = nullptr;
            for (const GestureParryBullet* bullet : runtime->ActiveBullets()) {
                if (bullet->State == GestureParryBullet::BulletState::Flying &&
                    (!next || Reach(*bullet) < Reach(*next))) {
                    next = bullet;
                }
            }
            const double stroke = 14.0 / 60 * mDriver->GetScene().TimeScale();
            if (runtime->CurrentState() == State::Playing && next &&
                Reach(*next) - next->Speed() * stroke < 0.9f) {
                DrawRune(*runtime->View(), next->BindingData.name);
            } else {
                Wait(1.0 / 60, 1.0 / 60);
            }
        }
        Wait(1.5);
        if (board.resultPanel && Shown(board.resultPanel->btnContinue)) {
            Press(*board.resultPanel->btnContinue, 0.5);
        }
        for (int i = 0; i < 10 && MiniGameManager::Instance()->IsMiniGameRunning(); ++i) {
            Wait(0.5);
        }
        return !MiniGameManager::Instance()->IsMiniGameRunning();
    }
    static float Reach(const GestureParryBullet& bullet) {
        const base::Vec2 p = bullet.Position();
        return std::sqrt(p.x * p.x + p.y * p.y);
    }
    // The rune's first recorded stroke, drawn through 14 of its points, one a frame.
    void DrawRune(GestureParryVeiw& view, const std::string& name) {
        const auto& gestures = view.gestures->gestures;
        const auto entry = std::find_if(gestures.begin(), gestures.end(),
                                        [&](const GestureEntry& e) { return e.name == name; });
        if (entry == gestures.end() || entry->points.empty()) {
            Wait(1.0 / 60, 1.0 / 60);
            return;
        }
        engine::Node& line = *view.board->lineRenderer;
        const base::Vec2 offset = (line.Size() - base::Vec2{600, 600}) / 2;
        const std::size_t n = entry->points.size();
        const std::size_t count = std::min<std::size_t>(14, n);
        std::vector<base::Vec2> path;
        for (std::size_t i = 0; i < count; ++i) {
            const base::Vec2 p = entry->points[count > 1 ? i * (n - 1) / (count - 1) : 0];
            path.push_back(line.LocalToScene(p + offset - line.Size() / 2));
        }
        Drag(path);
        Wait(1.0 / 60, 1.0 / 60);
    }

    // ---- the end of a run ----

    bool Rebirth() {
        ClearTheScreen();
        if (!Shown(mUi->rebirthPop)) {
            if (!Visible("btnRebirth")) {
                return Stuck("no way to the rebirth");
            }
            Press("btnRebirth", 0.5);
        }
        // The free relic, from the board the pop-up leads to.
        if (!Press("btnGotoRelicView", 0.5) || !mUi->relics || !mUi->relics->IsShown()) {
            return Stuck("the relic board did not open");
        }
        std::uniform_int_distribution<int> pick(0, 11);
        const std::string node = fmt::format("node{}", pick(mRandom));
        if (!Press(node, 0.2) && !Press("node1", 0.2)) {
            return Stuck("no relic to pick");
        }
        Press("btnCreate", 0.3);
        if (RelicManager::Instance()->GetOwnedRelics().empty()) {
            return Stuck("the free relic was not made");
        }
        Press("btnBack", 0.3);
        ClearTheScreen();
        if (!Shown(mUi->rebirthPop)) {
            Press("btnRebirth", 0.5);
        }
        Press("btnGetReward", 0.3);
        if (!Levels().HasClaimedNGReward()) {
            return Stuck("the run's tokens were not claimed");
        }
        if (!Press("btnConfirm", 0.1) || !mGame->IsRebirthRunning()) {
            return Stuck("the rebirth did not start");
        }
        for (int i = 0; i < 60 && mGame->IsRebirthRunning(); ++i) {
            Wait(0.5);
        }
        if (Levels().NGCount() != 2) {
            return Stuck("the rebirth did not end in run two");
        }
        TalentView* pop = mUi->talentPop;
        for (int i = 0; i < 10 && !Shown(pop); ++i) {
            Wait(0.5);
        }
        if (!Shown(pop) || pop->candidates.empty()) {
            return Stuck("no talent to choose");
        }
        std::uniform_int_distribution<std::size_t> card(0, pop->candidates.size() - 1);
        Press(*pop->candidates[card(mRandom)], 0.3);
        Press(*pop->btnConfirm, 0.4);
        if (!TalentManager::Instance()->HasCurrentTalent()) {
            return Stuck("the talent was not taken");
        }
        mReport.talent = static_cast<int>(TalentManager::Instance()->CurrentTalent()->id);
        ClearTheScreen();
        return true;
    }

    static constexpr double kFrame = 0.05;
    static constexpr double kFightFrame = 0.2;
    static constexpr double kScanEvery = 0.5;
    static constexpr double kScanAfterPressEvery = 0.2;
    static constexpr double kTapsPerSecond = 5;
    static constexpr double kBossTapsPerSecond = 5;
    static constexpr double kTapBurst = 1;
    static constexpr double kIdleBetweenBursts = 19;
    static constexpr double kSpendEvery = 45;
    // A guide step still on after this much play is waiting for something: a quit then too.
    static constexpr double kWaitingQuitAfter = 3;
    // How soon a fresh start must show the way on.
    static constexpr double kWayShownWithin = 3;
    // The share of the preview's power estimate at which the player tries the boss.
    static constexpr double kBossCourage = 0.85;
    // How often the shop and the merchant street are looked in on, in game seconds.
    static constexpr double kShopEvery = 300;
    static constexpr double kStreetEvery = 1800;
    static constexpr double kBuildingsEvery = 600;
    static constexpr double kTreasuresEvery = 1200;
    // A building upgrade or a purchase is made while it costs at most this share of the coin.
    static constexpr double kBuildingSpendShare = 4;
    static constexpr double kShopSpendShare = 3;
    // Refresh tokens past this many would be wasted by the refill: they buy a new row.
    static constexpr int kRefreshTokensKept = 8;

    PlayOptions mOptions;
    TemplateWarningWatch mWarnings;
    std::mt19937 mRandom;
    std::unique_ptr<standins::GameBackendStandin> mBackend;
    std::unique_ptr<engine::testing::Driver> mDriver;
    Game* mGame = nullptr;
    UIGame* mUi = nullptr;
    PlayReport mReport;
    std::string mStuck;
    base::LogSink mPreviousSink;
    std::mutex mLogMutex;
    std::vector<std::string> mErrors;
    std::set<std::string> mSeenFaults;
    KnownKeys mKnownKeys;
    std::set<std::pair<int, GuideQuit>> mQuitOn;
    double mPlayed = 0;
    double mSinceScan = 0;
    double mRunStart = 0;
    double mLevelStart = 0;
    int mLevel = 1;
    std::vector<double>* mLevels = nullptr;
    double mPowerAfterLoss = 0;
    int mOffPage = 0;
    double mNextShopVisit = 0;
    double mNextStreetVisit = 0;
    double mNextBuildingsVisit = 0;
    double mNextTreasureVisit = 0;
};

}  // namespace

PlayReport PlayCampaign(const PlayOptions& options) {
    Bot bot(options);
    return bot.Play();
}

namespace {

double LargestShare(const std::vector<double>& levels) {
    const double run = std::accumulate(levels.begin(), levels.end(), 0.0);
    return run > 0 ? *std::max_element(levels.begin(), levels.end()) / run : 1;
}

}  // namespace

Pace MeasurePace(const PlayReport& report) {
    Pace pace;
    pace.firstBossMinutes = report.firstBossSeconds / 60;
    pace.firstRebirthHours = report.firstRebirthSeconds / 3600;
    pace.largestLevelShare = LargestShare(report.levelSeconds);
    pace.largestLevelShareRunTwo = LargestShare(report.secondLevelSeconds);
    pace.secondRunRatio =
        report.firstRebirthSeconds > 0 ? report.secondRunSeconds / report.firstRebirthSeconds : 1;
    return pace;
}

std::vector<std::string> PaceMisses(const Pace& pace) {
    // The first boss within 3 minutes; the first rebirth after 3 to 10 hours of play; no level
    // over a fifth of its run; run two at least 30 % shorter than run one.
    struct Goal {
        const char* figure;
        double value;
        double low;
        double high;
    };
    const Goal goals[] = {
        {"first_boss_minutes", pace.firstBossMinutes, 0, 3},
        {"first_rebirth_hours", pace.firstRebirthHours, 3, 10},
        {"largest_level_share", pace.largestLevelShare, 0, 0.2},
        {"largest_level_share_run2", pace.largestLevelShareRunTwo, 0, 0.2},
        {"second_run_ratio", pace.secondRunRatio, 0, 0.7},
    };
    std::vector<std::string> misses;
    for (const Goal& goal : goals) {
        if (goal.value < goal.low || goal.value > goal.high) {
            misses.push_back(fmt::format("{} is {:.3f}, outside {} to {}", goal.figure, goal.value,
                                         goal.low, goal.high));
        }
    }
    return misses;
}

}  // namespace campaign
