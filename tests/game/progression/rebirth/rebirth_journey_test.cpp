// The end of a first run as the player meets it on the real screens: the last boss falls, the
// rebirth pop-up asks for the free relic first, the relic board gives it, the run's tokens are
// claimed, and the rebirth starts the second run, which a restart keeps.

#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/driver.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/platform/review/app_review_panel.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/rebirth/ng_record_view.h"
#include "game/progression/rebirth/rebirth_confirm_panel.h"
#include "game/progression/rebirth/rebirth_cut_scene_view.h"
#include "game/progression/relic/relic_manager.h"
#include "game/progression/relic/view/relic_view.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_resource_detail_panel.h"
#include "game/ui/subui/sub_ui.h"
#include "support/game_start.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::CurrencyID;
using Tolvo::GameState;

// The folder belongs to the fixture and not to a driver, so two drivers started one after the
// other in a test share one data directory. That is how the second picks up the save of the first.
struct RebirthJourney : testing::Test {
    testsupport::TempDir folder;

    // Builds a whole game on the shared folder and hands over its driver, so the caller decides
    // when that game ends. The check on the state is an EXPECT because the fatal kind cannot be
    // used in a function that returns a value.
    std::unique_ptr<engine::testing::Driver> Start() {
        auto driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = folder.Path()});
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        auto& game = testsupport::PlayGame(*driver);
        EXPECT_EQ(game.CurrentGameState(), GameState::Playing);
        driver->Run(1.0);
        // A player past the new-player guide: the boss seal and every tab are out.
        if (auto* guide = Tolvo::GuideManager::Instance()) {
            guide->CompleteAllGuides();
        }
        return driver;
    }
    // The platform build is static and outlives the drivers. The test body has ended by now, so
    // its drivers are already gone.
    void TearDown() override { Tolvo::PlatformSDK::Shutdown(); }

    // Looked up at each call and not kept, since every Start brings new instances.
    static Tolvo::UIGame* Main() { return Tolvo::UIManager::Instance()->GameUI(); }
    static double Tokens() {
        return Tolvo::WalletManager::Instance()->GetBalance(CurrencyID::NgToken).ToDouble();
    }
    // Asks for the node's own switch, not that of its parents. A view that does not exist counts
    // as closed.
    static bool Active(engine::Component* view) { return view && view->GetNode().ActiveSelf(); }
    // The rating prompt that a cleared run may bring up, closed by its cross as a player would.
    static void DismissRating(engine::testing::Driver& driver) {
        // The prompt may not be up, so a missing controller, a missing panel or a hidden one means
        // there is nothing to close.
        auto* controller = Main()->subUIController;
        auto* review =
            controller ? controller->GetSubUIInstance<Tolvo::AppReviewPanel>(Tolvo::SUID::AppReview)
                       : nullptr;
        if (review && review->GetNode().ActiveInHierarchy()) {
            // Positions must be current before the cross is turned into a scene point. The cross
            // is searched for under the prompt's own node, so a button of the same name elsewhere
            // is not hit.
            driver.GetScene().Layout();
            ASSERT_TRUE(
                driver.TapAt(review->GetNode().FindRecursive("btnX")->LocalToScene({0, 0})));
            driver.Run(0.3);
        }
    }
    static bool RelicMusicPlays() {
        const auto& requests = Tolvo::SFXManager::Instance()->Requests();
        // The newest request decides what plays. The board's music must be last while the board is
        // open and no longer last after it closes.
        return !requests.empty() && requests.back().bgmName == Tolvo::RelicView::kMusic;
    }
};

TEST_F(RebirthJourney, LastBossFreeRelicTokensRebirthAndTheSecondRunSurvivesARestart) {
    {
        // This driver lives only inside the braces. It has to be gone before the second Start
        // opens the same folder, and the manager pointers taken here end with it.
        auto driver = Start();
        auto* levels = Tolvo::LevelManager::Instance();
        auto* battle = Tolvo::BattleManager::Instance();
        auto* relics = Tolvo::RelicManager::Instance();
        // A run that has reached its last boss.
        levels->SetLevel(levels->Table()->maxLevel);
        // Lets the main screen act on the level just set, so that the boss button is there to tap.
        Main()->HandleLevelHooks(false);
        driver->Run(0.2);
        ASSERT_TRUE(driver->Tap("btnBoss"));
        driver->Run(0.4);
        ASSERT_TRUE(driver->Tap("btnConfirm"));  // the boss preview starts the fight
        driver->Run(0.2);
        // Ends the fight directly instead of playing it out.
        battle->OnEnemyDead();  // the boss falls
        driver->Run(1.0);
        ASSERT_TRUE(driver->Tap("btnWinContinue"));
        driver->Run(0.6);
        ASSERT_TRUE(driver->Tap("btnNext"));
        driver->Run(0.6);
        // The won boss also asks for a rating; this player puts it off.
        ASSERT_TRUE(Main()->IsSubUIActive(Tolvo::SUID::AppReview));
        Main()->ToggleSubUI(Tolvo::SUID::AppReview, false);
        ASSERT_TRUE(levels->CanRebirth());
        ASSERT_TRUE(Active(Main()->rebirthPop)) << "clearing the last level opens the rebirth";

        // The free relic comes first.
        ASSERT_TRUE(driver->Tap("btnConfirm"));
        // The first confirm is refused because the free relic has not been taken; a reminder and a
        // button to the relic board appear instead.
        EXPECT_FALSE(Tolvo::Game::Instance()->IsRebirthRunning());
        EXPECT_EQ(driver->Read("relicsReminder"), "首次轮回，可任选一件法宝免费炼制！");
        ASSERT_TRUE(driver->Tap("btnGotoRelicView"));
        driver->Run(0.5);
        EXPECT_FALSE(Active(Main()->rebirthPop));
        ASSERT_TRUE(Main()->relics->IsShown());
        EXPECT_TRUE(RelicMusicPlays());
        // This place on the board holds relic 6006, the one that the rest of the test follows.
        ASSERT_TRUE(driver->Tap("node5"));
        driver->Run(0.2);
        ASSERT_NE(Main()->relics->CurrentSelected(), nullptr);
        EXPECT_EQ(Main()->relics->CurrentSelected()->ID, 6006);
        EXPECT_EQ(driver->Read("priceDesc"), "免费");
        ASSERT_TRUE(driver->Tap("btnCreate"));
        driver->Run(0.3);
        EXPECT_TRUE(relics->HasRelic(6006));
        EXPECT_TRUE(Main()->relics->ownedLabel->ActiveSelf());
        // The balance is 0 and the relic is owned all the same, so nothing was paid for it.
        EXPECT_DOUBLE_EQ(Tokens(), 0);
        ASSERT_TRUE(driver->Tap("btnBack"));
        driver->Run(0.2);
        EXPECT_FALSE(Main()->relics->IsShown());
        EXPECT_FALSE(RelicMusicPlays());

        // Then the run's tokens, then the rebirth.
        DismissRating(*driver);
        ASSERT_TRUE(driver->Tap("btnRebirth"));
        driver->Run(0.5);
        ASSERT_TRUE(driver->Tap("btnConfirm"));
        // The relic is no longer in the way, but the confirm is refused a second time until the
        // tokens have been collected.
        EXPECT_FALSE(Tolvo::Game::Instance()->IsRebirthRunning()) << "the reward is unclaimed";
        ASSERT_TRUE(driver->Tap("btnRewardInfo"));
        driver->Run(0.4);
        ASSERT_TRUE(Active(Main()->resourceDetailPop));
        // A tap on a covered node fails, so this tap checks that the detail lies above the rebirth
        // pop-up.
        EXPECT_TRUE(driver->Tap("resourceDetailPop")) << "the token's detail opens on top";
        Main()->resourceDetailPop->Close();
        ASSERT_TRUE(driver->Tap("btnGetReward"));
        driver->Run(0.2);
        // Paid at the claim, before the rebirth runs. The same 10 must still be there after the
        // reset and after the restart.
        EXPECT_DOUBLE_EQ(Tokens(), 10);
        EXPECT_TRUE(Main()->rebirthPop->btnRewardClaimed->ActiveSelf());
        EXPECT_FALSE(Main()->rebirthPop->btnGetReward->GetNode().ActiveSelf());
        ASSERT_TRUE(driver->Tap("btnConfirm"));
        EXPECT_TRUE(Tolvo::Game::Instance()->IsRebirthRunning());
        driver->Run(0.5);
        // The pop-up stays open under the cut scene until the reset; a second confirm must start
        // nothing and leave the battle's pause counted once.
        EXPECT_TRUE(Active(Main()->rebirthCutScene));
        EXPECT_FALSE(driver->Tap("btnConfirm")) << "the cut scene covers the pop-up";
        // Called directly, since the cut scene keeps a tap from reaching the button.
        Main()->rebirthPop->OnClickConfirm();
        // Long enough for the cut scene and the reset to finish.
        driver->Run(5.0);
        EXPECT_FALSE(Tolvo::Game::Instance()->IsRebirthRunning());
        EXPECT_FALSE(Active(Main()->rebirthPop));
        EXPECT_FALSE(Active(Main()->rebirthCutScene));
        // The reset raises the run from 1 to 2 and takes the level back to 1, while the relic and
        // the tokens are kept.
        EXPECT_EQ(levels->NGCount(), 2);
        EXPECT_EQ(levels->CurrentLevel(), 1);
        EXPECT_FALSE(battle->IsPausing()) << "every pause of the rebirth is released";
        EXPECT_TRUE(relics->HasRelic(6006));
        EXPECT_DOUBLE_EQ(Tokens(), 10);
        EXPECT_TRUE(Main()->btnBoss->GetNode().ActiveSelf()) << "the new run's boss awaits";
    }
    // A new game on the same folder, so everything checked from here on was read back from the
    // save.
    auto driver = Start();
    EXPECT_EQ(Tolvo::LevelManager::Instance()->NGCount(), 2);
    EXPECT_TRUE(Tolvo::RelicManager::Instance()->HasRelic(6006));
    // The free pick is used up for good: the restart must not offer it again.
    EXPECT_FALSE(Tolvo::RelicManager::Instance()->IsCurrentPurchaseFree());
    EXPECT_DOUBLE_EQ(Tokens(), 10);
    // The relic is the only one owned, so this total shows that it takes effect again after
    // loading and is not merely listed.
    EXPECT_FLOAT_EQ(Tolvo::AttributeManager::Instance()->GetTotalPassiveEffectValue(
                        Tolvo::RelicEffectID::MaxAtkSpeedBonus),
                    2.f);
}

TEST_F(RebirthJourney, TheRelicAndRecordButtonsShowFromLevelThreeLockedUntilTheirFacts) {
    auto driver = Start();
    auto* levels = Tolvo::LevelManager::Instance();
    // Moves the unlocking of the relic button to level 5. Both buttons appear at level 3, so on
    // level 3 the relic button is visible but locked while the record button is open.
    for (auto& fact : Tolvo::TableManager::Instance()->table_params.unlockableFacts) {
        if (fact.id == Tolvo::UnlockableFactID::RelicEntryBtn) {
            fact.level = 5;
            fact.or_ng = false;
        }
    }
    const auto lockShown = [](Tolvo::UIButton* button) {
        // The mask is held weakly, so a mask that is gone counts as no lock.
        auto mask = button->lockMask.lock();
        return mask && mask->ActiveSelf();
    };
    EXPECT_FALSE(Main()->btnRelics->GetNode().ActiveSelf());
    EXPECT_FALSE(Main()->btnRecord->GetNode().ActiveSelf());
    // The call refuses too, so hiding the button is not the only thing that keeps the board shut.
    EXPECT_FALSE(Main()->ToggleRelicView(true));
    levels->SetLevel(3);
    Main()->HandleLevelHooks(false);
    driver->Run(0.2);
    EXPECT_TRUE(Main()->btnRelics->GetNode().ActiveSelf());
    EXPECT_TRUE(lockShown(Main()->btnRelics));
    EXPECT_FALSE(lockShown(Main()->btnRecord));
    // A locked button still takes the tap; it is the board that does not open.
    ASSERT_TRUE(driver->Tap("btnRelics"));
    driver->Run(0.2);
    EXPECT_FALSE(Main()->relics->IsShown()) << "a locked board stays shut";
    ASSERT_TRUE(driver->Tap("btnRecord"));
    driver->Run(0.5);
    EXPECT_TRUE(Active(Main()->ngRecordPop));
    // Level 5 meets the changed fact, and the lock goes once the main screen runs its level
    // checks.
    levels->SetLevel(5);
    Main()->HandleLevelHooks(false);
    EXPECT_FALSE(lockShown(Main()->btnRelics));
    EXPECT_FALSE(Main()->ToggleRebirthView(true)) << "the run is not cleared";
}

}  // namespace
