// The battle tab, the speed buff and the boss pop-ups as the player meets them: the whole game
// started on the desktop build, played by taps on the main screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "base/text_format.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/testing/driver.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/combat/stage/damage_popup.h"
#include "game/combat/view/attribute_summary_view.h"
#include "game/combat/view/battle_exp_view.h"
#include "game/combat/view/battle_view.h"
#include "game/combat/view/boss_detail_view.h"
#include "game/combat/view/boss_next_detail_view.h"
#include "game/combat/view/boss_result_view.h"
#include "game/combat/view/boss_reward_line.h"
#include "game/combat/view/idle_enemy_view.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/shop/view/shop_view.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skill/view/skill_view.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"
#include "support/game_start.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::BattleManager;
using Tolvo::BattleStageMode;
using Tolvo::LevelManager;
using Tolvo::LocalizationSystem::Localization;

// Each test plays a whole game of its own: SetUp starts it on a new driver and TearDown takes it
// down again. The pointers ui, battle and levels are borrowed from that running game, so they hold
// only between the two.
class BattleScreen : public testing::Test {
protected:
    void SetUp() override {
        // The game's data goes into this fixture's temporary folder. GoogleTest builds a new
        // fixture for each test, so progress made in one test is not there in the next.
        driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = folder.Path()});
        // The platform build is chosen before the game starts, so the start already runs on it.
        // TearDown undoes this with Shutdown, once the game is gone.
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        auto& game = testsupport::PlayGame(*driver);
        // A failed ASSERT here makes GoogleTest skip the test body, though TearDown still runs.
        // The bodies can therefore use ui, battle and levels without testing them for null.
        ASSERT_EQ(game.CurrentGameState(), Tolvo::GameState::Playing);
        driver->Run(1.0);
        // A player past the new-player guide: every tab is open and no tip interrupts.
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        ui = Tolvo::UIManager::Instance()->GameUI();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->battle, nullptr);
        battle = BattleManager::Instance();
        levels = LevelManager::Instance();
    }
    void TearDown() override {
        // The driver goes first, so nothing of the game is still running when the platform is shut
        // down.
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }

    // Null counts as not shown, so EXPECT_FALSE(Shown(x)) passes for a part that was not set as
    // well as for a hidden one.
    static bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }
    // Takes a component and asks its node; a plain node pointer still picks the overload above, as
    // a non-template wins a tie. The type is deduced from a raw pointer, which is why callers pass
    // Get() for the pop-ups.
    template <class T>
    static bool Shown(const T* component) {
        return component && component->GetNode().ActiveInHierarchy();
    }
    // Looks for a standing request made under this very key. Tests build the key from a pop-up's
    // pointer, so a request made by another pop-up does not count.
    bool Ducked(const Tolvo::RequesterKey& key) const {
        for (const auto& request : Tolvo::SFXManager::Instance()->Requests()) {
            if (request.requester == key) {
                return true;
            }
        }
        return false;
    }
    // A tap, then a few frames as a player leaves between taps.
    bool Press(std::string_view name) {
        // The result is kept before the frames run, and the 0.1 s passes even when the tap reached
        // nothing. Tests that measure time have to add this tenth for each Press.
        const bool reached = driver->Tap(name);
        driver->Run(0.1);
        return reached;
    }
    // Goes by opacity rather than by the node being active, so a vignette that is still fading
    // counts as shown. One that cannot be found counts as hidden.
    bool VignetteShown() const {
        const engine::Node* vignette = driver->Find("vignette");
        return vignette && vignette->Opacity() > 0;
    }
    // Leaves the boss one hit from death and lands that hit.
    void FinishBoss() {
        // With 1 health left the single tap kills, whatever the hero's attack is worth above that.
        // ASSERT_TRUE needs a void function, and its failure leaves only this helper: the calling
        // test runs on.
        battle->Boss().CurrentHP = 1;
        driver->Run(0.3);
        ASSERT_TRUE(Press("battleTouch"));
    }

    // Declared before the driver and so destroyed after it: the folder outlives the game that
    // writes to it.
    testsupport::TempDir folder;
    std::unique_ptr<engine::testing::Driver> driver;
    Tolvo::UIGame* ui = nullptr;
    BattleManager* battle = nullptr;
    LevelManager* levels = nullptr;
};

// A language chosen in the settings rewrites at once what the screen took from the tables: the
// stage's title, the minion, the boss challenge and the realm in the header.
TEST_F(BattleScreen, AChangeOfLanguageRewritesTheStageAndTheHeaderAtOnce) {
    using Tolvo::LocalizationSystem::Language;
    using Tolvo::LocalizationSystem::LocalizationManager;
    // The two rows are fetched once, but their name getters are called again after the switch, so
    // the expected texts follow the language now set.
    const auto* config = levels->GetCurrentConfig();
    const auto* realm = Tolvo::CultivationManager::Instance()->GetCurrentLevel();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(realm, nullptr);
    const std::string simplified = driver->Read("levelTitle");
    LocalizationManager::Instance()->SetLanguage(Language::ZhHant);
    // Gives the checks below their force: without it, a switch that changed nothing would pass
    // them too. No frame is run after SetLanguage, so the texts must change within the call.
    EXPECT_NE(driver->Read("levelTitle"), simplified);
    EXPECT_EQ(driver->Read("levelTitle"),
              Localization::Get("common_level") + "1 " + config->GetLevelName());
    EXPECT_EQ(ui->battle->minionView->displayName->Text(), config->GetMinionName());
    EXPECT_EQ(driver->Read("btnBoss"), config->GetBossName());
    EXPECT_EQ(driver->Read("cultivationStep"), realm->GetName());
    LocalizationManager::Instance()->SetLanguage(Language::ZhCN);
    // Switching back has to bring the very same title again, not just another one.
    EXPECT_EQ(driver->Read("levelTitle"), simplified);
}

TEST_F(BattleScreen, TheBattleTabShowsTheLevelAndTapsHitTheMinion) {
    const auto* config = levels->GetCurrentConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(driver->Read("levelTitle"),
              Localization::Get("common_level") + "1 " + config->GetLevelName());
    EXPECT_EQ(ui->battle->minionView->displayName->Text(), config->GetMinionName());
    EXPECT_FALSE(Shown(ui->battle->bossView));
    // auto makes a copy here, so the value stays as it was while the tap lowers the enemy's own
    // health.
    const auto before = battle->CurrentEnemy().CurrentHP;
    ASSERT_TRUE(Press("battleTouch"));
    EXPECT_LT(battle->CurrentEnemy().CurrentHP, before) << "a tap is one attack";
    EXPECT_EQ(battle->CurrentAttackMode(), Tolvo::BattleAttackMode::Manual);
    // Bare-handed, the main skill is the fist every hero starts with.
    const auto main = Tolvo::SkillManager::Instance()->GetBestMainSkill();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(ui->battle->skillLabel->Text(), main->Prototype->GetName());
}

TEST_F(BattleScreen, TheHealthBarDropsAtAHitTrailsBehindAndRefillsForTheNextMinion) {
    auto* view = ui->battle->minionView;
    EXPECT_FLOAT_EQ(view->HealthShown(), 1.0f);
    // Written straight into the enemy, so the next hit drops the bar from 1.0 to below 0.75. That
    // leaves the trail enough ground to be still on its way after the 0.1 s that Press runs.
    battle->Minion().CurrentHP = battle->Minion().MaxHP * 0.75;
    ASSERT_TRUE(Press("battleTouch"));
    const auto& enemy = battle->CurrentEnemy();
    // Divided as doubles and only then narrowed, because the bar's values are compared as floats.
    const float ratio = static_cast<float>(enemy.CurrentHP.ToDouble() / enemy.MaxHP.ToDouble());
    EXPECT_FLOAT_EQ(view->HealthShown(), ratio) << "the face follows at once";
    EXPECT_GT(view->TrailShown(), ratio) << "the trail lags behind";
    // With the tenth from Press the trail has had 0.7 s to catch up with the face.
    driver->Run(0.6);
    EXPECT_NEAR(view->TrailShown(), ratio, 1e-4);

    battle->Minion().CurrentHP = 1;
    ASSERT_TRUE(Press("battleTouch"));
    EXPECT_FLOAT_EQ(view->HealthShown(), 0.0f) << "a kill empties the bar";
    driver->Run(1.0);  // the respawn wait
    EXPECT_FLOAT_EQ(view->HealthShown(), 1.0f);
    // The trail has to be full as well: the new minion must not start with a trail climbing up
    // from the old one's empty bar.
    EXPECT_FLOAT_EQ(view->TrailShown(), 1.0f);
}

TEST_F(BattleScreen, EachHitFloatsItsDamageAndTheNumberGoesBackWhenDone) {
    auto* view = ui->battle->minionView;
    const auto before = battle->CurrentEnemy().CurrentHP;
    ASSERT_TRUE(Press("battleTouch"));
    // Read 0.1 s after the tap, while the number is still in flight. Exactly one is expected, so
    // the single attack must not float a second.
    const auto numbers = view->damagePopup.GetActiveItems();
    ASSERT_EQ(numbers.size(), 1u);
    const auto* popup = numbers.front()->GetComponent<Tolvo::DamagePopup>();
    ASSERT_NE(popup, nullptr);
    // The expected text comes from the health really lost, without decimals: a drop from 100 to 88
    // would read "- 12".
    EXPECT_EQ(popup->mainTxt->Text(),
              base::Format("- {0:F0}", before - battle->CurrentEnemy().CurrentHP));
    // Two seconds outlast the flight, after which no number may still be counted as active.
    driver->Run(2.0);
    EXPECT_TRUE(view->damagePopup.GetActiveItems().empty());

    // Hidden, the view shows no numbers, and those flying when it hides go back at once.
    view->OnDamage({1, false, 0, Tolvo::AttackModifierID::None});
    ASSERT_EQ(view->damagePopup.GetActiveItems().size(), 1u);
    // No frame is run between hiding and the check, so the number has to go back during SetActive
    // itself.
    view->GetNode().SetActive(false);
    EXPECT_TRUE(view->damagePopup.GetActiveItems().empty());
    view->OnDamage({1, true, 0, Tolvo::AttackModifierID::None});
    EXPECT_TRUE(view->damagePopup.GetActiveItems().empty());
}

TEST_F(BattleScreen, ACritShakesThePhoneOnlyWhileTheStageIsSeenAndHeard) {
    // Sends one crit and one plain hit to the view, with or without the speed pop-up open, and
    // returns how many vibrations were logged.
    const auto vibrations = [this](bool shown) {
        if (shown) {
            ui->battleExpPop->Show();
        }
        driver->Step();
        // The capture starts after the pop-up is open and a frame has passed, so the lines counted
        // come from the two hits and the closing, not from the opening.
        testsupport::LogCapture logs;
        // The two hits differ only in the second field, which marks the crit. A count of 1
        // therefore means that the plain hit did not shake the phone.
        ui->battle->HandleEnemyHit({1, true, 0, Tolvo::AttackModifierID::None});
        ui->battle->HandleEnemyHit({1, false, 0, Tolvo::AttackModifierID::None});
        if (shown) {
            ui->battleExpPop->Close();
        }
        int count = 0;
        for (const auto& line : logs.Lines()) {
            count += line.text.find("[Vibrate]") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    // This case has to come out as 1 for the next to mean anything: it proves that a vibration is
    // logged at all, so the 0 is down to the pop-up.
    EXPECT_EQ(vibrations(false), 1) << "one crit, one shake";
    EXPECT_EQ(vibrations(true), 0) << "the speed pop-up mutes the stage";
}

TEST_F(BattleScreen, APreviewedBossIsFoughtWonAndTheNextLevelFollowsItsStory) {
    // Kept as a string of its own, because the same name is expected in the preview, over the
    // boss's bar and in the story after the win.
    const std::string bossName = levels->GetCurrentConfig()->GetBossName();
    ASSERT_TRUE(Press("btnBoss"));
    ASSERT_TRUE(Shown(ui->bossDetailPop.Get()));
    EXPECT_EQ(ui->bossDetailPop->bossName->Text(), bossName);
    const auto* table = levels->Table();
    EXPECT_EQ(ui->bossDetailPop->coin->itemCount->Text(),
              Tolvo::GameUtils::FormatNumberChinese(table->GetBossCoinReward(1)));
    // The preview is compared with ToString, while the result view further down shows the amount
    // without decimals.
    EXPECT_EQ(ui->bossDetailPop->exp->itemCount->Text(), levels->GetBossFinalExp(1).ToString());
    EXPECT_TRUE(Ducked(Tolvo::RequesterKey(ui->bossDetailPop.Get())));
    ASSERT_TRUE(Press("btnConfirm"));
    EXPECT_FALSE(Shown(ui->bossDetailPop.Get()));
    // Closing the preview must take its sound request back too, and not only hide the panel.
    EXPECT_FALSE(Ducked(Tolvo::RequesterKey(ui->bossDetailPop.Get())));
    // An ASSERT, because everything after it needs the boss stage to be running.
    ASSERT_EQ(battle->CurrentStageState(), BattleStageMode::BossChallenge);

    // Boss mode: the countdown and the retreat replace the level, the tab bar and the seal go.
    EXPECT_TRUE(ui->battle->IsBossMode());
    EXPECT_TRUE(Shown(ui->battle->bossRoot));
    EXPECT_TRUE(Shown(ui->battle->btnEscape));
    EXPECT_FALSE(Shown(ui->battle->levelRoot));
    EXPECT_FALSE(Shown(ui->battle->minionView));
    EXPECT_EQ(ui->battle->bossView->displayName->Text(), bossName);
    EXPECT_FALSE(Shown(ui->btnBoss));
    driver->Run(1.0);
    EXPECT_NE(driver->Read("countDownTimer"), "");

    FinishBoss();
    // The battle pauses at the kill itself and not when the result appears: only the 0.1 s of
    // Press has passed here, and the view is still in its "default" state.
    EXPECT_TRUE(battle->IsPausing());
    EXPECT_EQ(ui->bossResultPop->anim->CurrentState(), "default")
        << "the win shows after its delay";
    // Together with Press this makes 1.3 s since the kill, by which time the win has to be
    // showing.
    driver->Run(1.2);
    EXPECT_EQ(ui->bossResultPop->anim->CurrentState(), "win");
    EXPECT_TRUE(Ducked(Tolvo::RequesterKey(ui->bossResultPop.Get())));
    EXPECT_TRUE(Shown(ui->bossResultPop->rewardCoin));
    EXPECT_EQ(ui->bossResultPop->rewardCoin->itemCount->Text(),
              Tolvo::GameUtils::FormatNumberChinese(table->GetBossCoinReward(1)));
    // For a late boss ToString and FormatFixed give different texts, as
    // ALateBossExperienceShowsAsAWholeNumber checks, so the two forms are not interchangeable.
    EXPECT_EQ(ui->bossResultPop->rewardExp->itemCount->Text(),
              base::FormatFixed(levels->GetBossFinalExp(1), 0));
    // The first of two steps out of a win: this button swaps the result for the story, and the
    // battle stays paused until btnNext is pressed.
    ASSERT_TRUE(Press("btnWinContinue"));
    EXPECT_FALSE(Ducked(Tolvo::RequesterKey(ui->bossResultPop.Get())));
    ASSERT_TRUE(Shown(ui->bossNextDetailPop.Get()));
    EXPECT_EQ(driver->Read("defeated"), Localization::Get("battle_defeat_boss", bossName));
    EXPECT_TRUE(battle->IsPausing()) << "only the next button confirms";

    ASSERT_TRUE(Press("btnNext"));
    EXPECT_FALSE(Shown(ui->bossNextDetailPop.Get()));
    // The pause ends, the level goes from 1 to 2 and the stage leaves boss mode, all within the
    // one press.
    EXPECT_FALSE(battle->IsPausing());
    EXPECT_EQ(levels->CurrentLevel(), 2);
    EXPECT_FALSE(ui->battle->IsBossMode());
    EXPECT_TRUE(Shown(ui->battle->minionView));
    EXPECT_TRUE(Shown(ui->btnBoss)) << "the next boss can be challenged";
    EXPECT_EQ(driver->Read("levelTitle"), Localization::Get("common_level") + "2 " +
                                              levels->GetCurrentConfig()->GetLevelName());
}

TEST_F(BattleScreen, RewardLinesShowOnlyWhatAWinCarries) {
    // A win at level 1 that carries 7 battle experience and no coin entry. Play gets a pointer to
    // this local, which lives to the end of the test and so through the frames run below.
    Tolvo::EvtArg_BossChallengeResult result{
        1, true,
        std::vector<Tolvo::ResourceEntry>{
            {Tolvo::ResourceType::Currency, static_cast<int>(Tolvo::CurrencyID::BattleExp), 7}}};
    ui->bossResultPop->Play(&result);
    driver->Run(1.2);
    EXPECT_FALSE(Shown(ui->bossResultPop->rewardCoin)) << "no coin line, no coin";
    EXPECT_TRUE(Shown(ui->bossResultPop->rewardExp));
    // The story that opens next is closed directly instead of through btnNext, as no fight was
    // started that would need confirming.
    ui->bossResultPop->OnClickWinContinue();
    ui->bossNextDetailPop->Close();

    battle->DebugSetLevel(levels->Table()->maxLevel);
    // Being on the last level is not enough: the run counts as cleared once the level is advanced
    // from there, which the ASSERT below makes sure of.
    levels->AdvanceLevel();  // the last boss beaten
    ASSERT_TRUE(levels->HasClearedMaxLevel());
    ui->bossDetailPop->Show();
    EXPECT_TRUE(Shown(ui->bossDetailPop->coin));
    EXPECT_FALSE(Shown(ui->bossDetailPop->exp)) << "a cleared run earns no more experience";
}

// A late boss's experience, grown by the table's factor, is not a whole number: the line shows it
// rounded, as the speed pop-up counts it.
TEST_F(BattleScreen, ALateBossExperienceShowsAsAWholeNumber) {
    const base::BigDouble exp = levels->GetBossFinalExp(levels->Table()->maxLevel);
    // Guards the test itself: if both forms gave the same text, the check at the end could not
    // tell a rounded line from an unrounded one.
    ASSERT_NE(exp.ToString(), base::FormatFixed(exp, 0));
    Tolvo::EvtArg_BossChallengeResult result{
        levels->Table()->maxLevel, true,
        std::vector<Tolvo::ResourceEntry>{
            {Tolvo::ResourceType::Currency, static_cast<int>(Tolvo::CurrencyID::BattleExp), exp}}};
    // Played directly with a made-up result, so the last level's reward can be seen without
    // fighting up to it.
    ui->bossResultPop->Play(&result);
    driver->Run(1.2);
    EXPECT_EQ(ui->bossResultPop->rewardExp->itemCount->Text(), base::FormatFixed(exp, 0));
    ui->bossResultPop->OnClickWinContinue();
    ui->bossNextDetailPop->Close();
}

TEST_F(BattleScreen, AfterTheLastBossTheSealStaysAway) {
    battle->DebugSetLevel(levels->Table()->maxLevel);
    // Starts the fight without the seal and the preview, which have their own test.
    battle->StartBossChallenge();
    driver->Step();
    FinishBoss();
    driver->Run(1.2);
    ASSERT_TRUE(Press("btnWinContinue"));
    ASSERT_TRUE(Press("btnNext"));
    // Confirming the last win marks the run as cleared instead of opening a further level, and
    // with that the seal stays hidden though the battle is back to normal.
    EXPECT_TRUE(levels->HasClearedMaxLevel());
    EXPECT_FALSE(ui->battle->IsBossMode());
    EXPECT_FALSE(Shown(ui->btnBoss)) << "no boss is left to fight";
}

TEST_F(BattleScreen, ATimeOutOrARetreatEndsInTheFailViewWhoseButtonsConfirmTheSameLevel) {
    // The four rounds share one game, so each has to end as it began: at level 1, farming, with
    // the battle tab open.
    for (const char* button :
         {"btnFailContinue", "btnJumpShop", "btnJumpInventory", "btnJumpSkill"}) {
        SCOPED_TRACE(button);
        battle->StartBossChallenge();
        driver->Step();
        // The first button is reached by letting the time run out, the other three by a retreat,
        // so both ways of losing lead to the same view.
        if (std::string_view(button) == "btnFailContinue") {
            // Half a second more than the limit, so a countdown that did not stop at zero would
            // show a negative number.
            driver->Run(battle->BossTimeLimit() + 0.5);  // the time runs out
            EXPECT_EQ(ui->battle->countDownTimer->Text(), "0.0") << "never below zero";
        } else {
            ASSERT_TRUE(Press("btnEscape"));
            ASSERT_TRUE(Press("btnConfirm")) << "the retreat is confirmed";
        }
        driver->Run(0.5);
        EXPECT_EQ(ui->bossResultPop->anim->CurrentState(), "fail");
        EXPECT_TRUE(battle->IsPausing());
        ASSERT_TRUE(Press(button));
        // Any of the four buttons has to confirm the loss: the view resets, the pause ends and the
        // level stays at 1, where a win would have led to 2.
        EXPECT_EQ(ui->bossResultPop->anim->CurrentState(), "default");
        EXPECT_FALSE(battle->IsPausing());
        EXPECT_EQ(levels->CurrentLevel(), 1);
        EXPECT_FALSE(ui->battle->IsBossMode());
        EXPECT_EQ(battle->CurrentStageState(), BattleStageMode::Farming);
        // Each jump lands on the screen it names; the plain continue stays in the battle.
        const std::string_view name(button);
        // Starts as the battle page, which is right for btnFailContinue; only the three jumps
        // replace it.
        const Tolvo::UINavigationPage* page = ui->battle;
        if (name == "btnJumpShop") {
            page = ui->shop;
        } else if (name == "btnJumpInventory") {
            page = ui->inventory;
        } else if (name == "btnJumpSkill") {
            page = ui->skills;
        }
        EXPECT_TRUE(ui->navigation->IsPageActive(page));
        // Back to the battle tab, as the next round's buttons are tapped there.
        ASSERT_TRUE(Press("tabBattle"));
    }
}

TEST_F(BattleScreen, TheResultPopUpsCloseOnlyThroughTheirButtons) {
    // The element type is spelled out because the two pop-ups are of different classes and share
    // only the base UIPopPage.
    for (Tolvo::UIPopPage* page :
         std::initializer_list<Tolvo::UIPopPage*>{ui->bossResultPop, ui->bossNextDetailPop}) {
        // With neither a close button nor a touch area, these pop-ups have no way out that would
        // skip confirming the result.
        EXPECT_EQ(page->btnX, nullptr);
        EXPECT_EQ(page->btnTouch, nullptr);
    }
    battle->StartBossChallenge();
    driver->Step();
    FinishBoss();
    driver->Run(1.2);
    ASSERT_TRUE(driver->TapAt({350, 120})) << "a press outside the panel";
    // The tap outside must change nothing: the win is still shown and the battle still waits. The
    // same point is tapped again below, over the story.
    EXPECT_EQ(ui->bossResultPop->anim->CurrentState(), "win");
    EXPECT_TRUE(battle->IsPausing());
    ASSERT_TRUE(Press("btnWinContinue"));
    ASSERT_TRUE(driver->TapAt({350, 120}));
    EXPECT_TRUE(Shown(ui->bossNextDetailPop.Get()));
    EXPECT_TRUE(battle->IsPausing());
}

TEST_F(BattleScreen, ThePreviewShowsEachResistedStyleOnceWithTheLaterValue) {
    // A reference into the loaded table, so the edit below is what the pop-up reads. Row 0 belongs
    // to level 1, where a new game stands.
    auto& config = Tolvo::TableManager::Instance()->table_level.levelConfigs.at(0);
    // Sword is listed twice, with 20 and then 35. The preview must show one sword row reading
    // "35.0%" and one fist row reading "10.0%": two rows, not three.
    config.bossResistances = {{Tolvo::SkillStyle::Sword, 20},
                              {Tolvo::SkillStyle::Fist, 10},
                              {Tolvo::SkillStyle::Sword, 35}};
    ui->bossDetailPop->Show();
    int shown = 0;
    for (const auto& entry : ui->bossDetailPop->resists) {
        // The view keeps an entry for styles that are not resisted as well and hides it, so only
        // the shown ones are counted.
        if (!Shown(entry.view)) {
            continue;
        }
        ++shown;
        if (entry.type == Tolvo::SkillStyle::Sword) {
            EXPECT_EQ(entry.view->value->Text(), "35.0%");
        } else {
            // Any shown style other than sword has to be fist, so a stray third style fails here
            // as well as in the count.
            EXPECT_EQ(entry.type, Tolvo::SkillStyle::Fist);
            EXPECT_EQ(entry.view->value->Text(), "10.0%");
        }
    }
    EXPECT_EQ(shown, 2);
}

TEST_F(BattleScreen, TheSpeedAdGivesAMinuteOfTopSpeedWithRingAndVignette) {
    auto* view = ui->battle;
    EXPECT_FALSE(Shown(view->btnSpeedBuff)) << "before auto-attack unlocks";
    ASSERT_TRUE(Shown(view->btnPreAutoAtk));
    ASSERT_TRUE(Press("btnPreAutoAtk"));
    // The early button stands in until auto-attack is unlocked by level; pressing it forces
    // auto-attack on and removes the button.
    EXPECT_TRUE(battle->ForceAutoAtkToggle());
    EXPECT_FALSE(Shown(view->btnPreAutoAtk)) << "hidden once auto-attack is forced on";

    // Jumps to the level at which auto-attack unlocks. The frame after it lets the view bring up
    // the speed button.
    battle->DebugSetLevel(levels->Table()->autoAtkUnlock);
    driver->Step();
    ASSERT_TRUE(Shown(view->btnSpeedBuff));
    ASSERT_TRUE(Press("btnSpeedBuff"));
    ASSERT_TRUE(Shown(ui->battleExpPop.Get()));
    EXPECT_TRUE(Ducked(Tolvo::RequesterKey(ui->battleExpPop.Get())));
    ASSERT_TRUE(Press("btnConfirm"));
    EXPECT_FALSE(Shown(ui->battleExpPop.Get()));
    EXPECT_TRUE(battle->IsMaxSpeedBuffActive());
    driver->Run(1.0);
    EXPECT_TRUE(view->speedTimerFrame.IsValid());
    EXPECT_TRUE(VignetteShown());
    // Press took 0.1 s and the run 1.0 s of the 60, so about 58.9 s are left: the ring is filled
    // to about 0.98 and the text begins with "58". The tolerance of 0.01 is worth 0.6 s.
    const float left = battle->MaxSpeedBuffTimer();
    EXPECT_NEAR(view->speedTimerFrame.FillAmount(), left / 60.0f, 0.01f);
    EXPECT_EQ(view->speedTxt->Text().substr(0, 2), "58") << "the seconds left, as 00.0";

    // A second press during the buff only says so.
    ASSERT_TRUE(Press("btnSpeedBuff"));
    EXPECT_FALSE(Shown(ui->battleExpPop.Get()));

    // A full minute on top of the time already gone, so the buff has surely ended and the label is
    // back to its resting text.
    driver->Run(60.0);
    EXPECT_FALSE(battle->IsMaxSpeedBuffActive());
    EXPECT_EQ(driver->Read("speedTxt"), Localization::Get("battle_atk_speed_buff"));
    // The vignette is judged by its opacity, so it gets half a second more to fade out.
    driver->Run(0.5);
    EXPECT_FALSE(VignetteShown());
}

TEST_F(BattleScreen, ARebirthThatEndsTheBuffSilentlyStillClearsItsDisplay) {
    // Starts the buff directly, without the button, the pop-up or the ad.
    battle->MaxAttackSpeedBuff();
    driver->Run(0.5);
    ASSERT_TRUE(VignetteShown());
    battle->OnRebirthReset();  // zeroes the buff without an event
    // As no event tells the view, it has to notice the end from the battle's state while these
    // frames run.
    driver->Run(0.5);
    EXPECT_EQ(ui->battle->speedTxt->Text(), Localization::Get("battle_atk_speed_buff"));
    EXPECT_FALSE(VignetteShown());
    EXPECT_FALSE(ui->battle->HasSpeedBuffEffect());
}

TEST_F(BattleScreen, BossExperienceRaisesTheSpeedLevelThePopUpShows) {
    const auto levelText = [](int level) {
        return Localization::Get("battle_exp_level") + " " + std::to_string(level);
    };
    ui->battleExpPop->Show();
    driver->Step();
    EXPECT_EQ(ui->battleExpPop->expLevel->Text(), levelText(1));
    // A copy of the text, as the pop-up will rewrite its label when it is shown again after the
    // win.
    const std::string speedBefore = ui->battleExpPop->atkSpeed->Text();
    ui->battleExpPop->Close();

    battle->StartBossChallenge();
    driver->Step();
    FinishBoss();
    driver->Run(1.2);
    ASSERT_TRUE(Press("btnWinContinue"));
    ASSERT_TRUE(Press("btnNext"));
    // Opened anew, so the level and the speed are read after the boss's experience has been paid
    // in: one win at level 1 is enough to go from speed level 1 to 2.
    ui->battleExpPop->Show();
    driver->Step();
    EXPECT_EQ(ui->battleExpPop->expLevel->Text(), levelText(2));
    EXPECT_NE(ui->battleExpPop->atkSpeed->Text(), speedBefore);
}

TEST_F(BattleScreen, TheSpeedPopUpShowsMaxAtTheLastLevel) {
    auto* wallet = Tolvo::WalletManager::Instance();
    // Far more than the last speed level asks for, so the progress has no next level to count
    // towards and reads "MAX" with a full bar.
    wallet->AddCurrency(Tolvo::CurrencyID::BattleExp, 1e9, "test", true);
    ui->battleExpPop->Show();
    driver->Step();
    EXPECT_EQ(driver->Read("expProgress"), "MAX");
    EXPECT_FLOAT_EQ(ui->battleExpPop->progressBar.FillAmount(), 1.0f);
}

TEST_F(BattleScreen, TheAvatarOpensTheAttributesOverASilentBattle) {
    auto* stage = Tolvo::BattleScene::Instance();
    ASSERT_NE(stage, nullptr);
    // The sound has to be on beforehand, or the silence checked below would not be the pop-up's
    // doing.
    ASSERT_TRUE(stage->IsAudioActive());
    ASSERT_TRUE(Press("btnAvatar"));
    // Kept past the closing: btnX hides the page without destroying it, so the pointer can still
    // be asked about afterwards.
    auto* attributes = ui->attributes.Get();
    ASSERT_TRUE(Shown(attributes));
    EXPECT_TRUE(stage->IsVisualActive()) << "the battle stays in sight";
    EXPECT_FALSE(stage->IsAudioActive()) << "but silent";
    EXPECT_TRUE(Ducked(Tolvo::RequesterKey(attributes)));
    EXPECT_FALSE(Shown(attributes->btnPosterShare));
    const auto power = Tolvo::AttributeManager::Instance()->TotalPower();
    EXPECT_EQ(driver->Read("totalPowerValue"),
              Localization::Get("battle_power_count", base::Format("{0:F0}", power)));
    // With no rows the loop below would pass without checking anything.
    ASSERT_FALSE(attributes->stats.empty());
    for (const auto& row : attributes->stats) {
        // Puts the row's id into the failure message, as the rows are otherwise alike.
        SCOPED_TRACE(static_cast<int>(row.id));
        auto* stat = Tolvo::AttributeManager::Instance()->GetStat(row.id);
        ASSERT_NE(stat, nullptr);
        EXPECT_EQ(row.view->value->Text(), stat->GetFullNumberString(0));
    }
    ASSERT_TRUE(Press("btnX"));
    EXPECT_FALSE(Shown(attributes));
    EXPECT_FALSE(Ducked(Tolvo::RequesterKey(attributes)));
    EXPECT_TRUE(stage->IsAudioActive());
    // Called directly, because a hidden button cannot be tapped.
    attributes->OnClickPosterShare();  // the hidden share button's action asks the platform
}

}  // namespace
