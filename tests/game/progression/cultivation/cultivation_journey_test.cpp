// The cultivation screen in the whole game, by taps: opening it at level 4, a breakthrough
// through its confirmation and lightning, and the milestones on its board.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/text_format.h"
#include "engine/scene/node.h"
#include "engine/testing/driver.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/core/game.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/cultivation/view/cultivation_main_view.h"
#include "game/progression/cultivation/view/cultivation_overview_board.h"
#include "game/progression/cultivation/view/cultivation_upgrade_banner.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/setting/ui_spec_book.h"
#include "support/game_start.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::CultivationMainView;
using Tolvo::CultivationManager;
using Tolvo::GameState;
using Tolvo::LocalizationSystem::Localization;

// Holds a rewarded advertisement open until the test ends it.
struct HeldAdAdapter : Tolvo::PlatformEditorAdapter {
    // Static, because the platform creates and owns the adapter through a factory, so a test has
    // no instance to ask. The values outlast a test and are cleared in HeldAd's TearDown.
    static inline Tolvo::PlatformAction reward;
    static inline Tolvo::PlatformAction cancel;
    void PlayRewardAd(Tolvo::RewardSenario, Tolvo::PlatformAction onReturn,
                      Tolvo::PlatformAction onCancel) override {
        // Neither callback runs here. The test calls one of them when it wants the advertisement
        // to end, and a further request replaces both.
        reward = std::move(onReturn);
        cancel = std::move(onCancel);
    }
};

// Starts the whole game in a temporary data folder and offers the tests short ways to its screens.
// Tests act through taps where they can, then run the clock so that animations and rebuilt rows
// settle before anything is read.
struct Journey : testing::Test {
    testsupport::TempDir folder;
    // The platform the game starts on. SetUp calls it on the finished object, so an override in a
    // derived fixture takes effect.
    virtual Tolvo::PlatformBuild Build() { return Tolvo::EditorPlatformBuild(); }
    std::unique_ptr<engine::testing::Driver> driver;
    CultivationManager* cultivation = nullptr;

    void SetUp() override {
        driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = folder.Path()});
        // The platform has to be chosen before PlayGame, which starts the game on it.
        Tolvo::PlatformSDK::SetBuild(Build());
        auto& game = testsupport::PlayGame(*driver);
        ASSERT_EQ(game.CurrentGameState(), GameState::Playing);
        // Gives the game a second to settle after it reports Playing.
        driver->Run(1.0);
        cultivation = CultivationManager::Instance();
        ASSERT_NE(cultivation, nullptr);
    }
    void TearDown() override {
        // The game goes down before the platform does, so nothing in the scene is left to call a
        // platform that has shut down.
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }
    Tolvo::UIGame* Main() { return Tolvo::UIManager::Instance()->GameUI(); }
    // Null until the screen has been opened for the first time. Closing it later hides the node
    // but keeps the instance, so a pointer taken once stays usable after Close.
    CultivationMainView* Screen() {
        return Main()->subUIController->GetSubUIInstance<CultivationMainView>(
            Tolvo::SUID::CultivationView);
    }
    // Tests compare this count before and after an action, since tips from elsewhere may already
    // be waiting.
    std::size_t Tips() { return Tolvo::UIManager::Instance()->Overlay()->QueuedTips(); }
    void ReachLevel(int level) {
        Tolvo::BattleManager::Instance()->DebugSetLevel(level);
        driver->Run(0.1);
    }
    // Taps the middle of a node that has no name of its own, once the layouts have placed it.
    bool TapNode(engine::Node& node) {
        // Without this a row that was just built could still be at its unplaced position, and the
        // tap would miss it.
        driver->GetScene().Layout();
        return driver->TapAt(node.LocalToScene({0, 0}));
    }
    // False both when there is no battle scene and when one exists but it or a parent is inactive.
    bool BattleShows() {
        const auto* stage = Tolvo::BattleScene::Instance();
        return stage && stage->GetNode().ActiveInHierarchy();
    }
};

TEST_F(Journey, AtLevelFourTheEntranceOpensAScreenThatHidesTheBattleAndABreakthroughClimbs) {
    ReachLevel(3);
    const std::size_t tips = Tips();
    ASSERT_TRUE(driver->Tap("btnCultivation"));
    EXPECT_EQ(Tips(), tips + 1) << "the locked entrance explains";
    // A refused tap does not even create the screen, so there is no instance to find.
    EXPECT_EQ(Screen(), nullptr);

    ReachLevel(4);
    ASSERT_TRUE(driver->Tap("btnCultivation"));
    driver->Run(0.5);
    CultivationMainView* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->GetNode().ActiveSelf());
    EXPECT_FALSE(BattleShows());

    // Too little qi yet: a tip and no box.
    ASSERT_TRUE(driver->Tap("btnUpgrade"));
    EXPECT_FALSE(screen->upgradeConfirmBox->ActiveSelf());

    const int first = cultivation->GetCurrentStepData()->id;
    const double need = cultivation->GetCurrentStepData()->expNeed;
    // Thirty more than the step costs, so that the remainder checked after the climb shows that
    // exactly the cost was taken.
    cultivation->AddExp(need + 30);
    ASSERT_TRUE(driver->Tap("btnUpgrade"));
    ASSERT_TRUE(screen->upgradeConfirmBox->ActiveSelf());
    // Lets the box finish appearing before its button is tapped.
    driver->Run(0.3);
    ASSERT_TRUE(driver->Tap("btnUCConfirm"));
    EXPECT_TRUE(screen->InUpgradeWorkflow());
    // Tap reports false when it finds nothing to press.
    EXPECT_FALSE(driver->Tap("btnUCConfirm")) << "the box is gone: one sequence only";
    // Called directly because the handler must refuse by itself while the sequence runs, whatever
    // the button allows.
    screen->OnClickStartUpgrade();  // ignored during the lightning
    EXPECT_FALSE(screen->upgradeConfirmBox->ActiveSelf());
    // The roll falls between 0.3 and 0.7 seconds after the strike time. This first wait ends just
    // before it, and the next one carries the clock past it.
    driver->Run(screen->StrikeSeconds() + 0.3);
    EXPECT_EQ(cultivation->GetCurrentStepData()->id, first) << "the roll waits for the lightning";
    driver->Run(0.4);
    EXPECT_FALSE(screen->InUpgradeWorkflow());
    EXPECT_NE(cultivation->GetCurrentStepData()->id, first);
    // The store held the cost plus 30, and a successful roll takes the cost alone.
    EXPECT_EQ(cultivation->GetAccumulatedExp(), 30);
    ASSERT_NE(screen->upgradeBanner, nullptr);
    EXPECT_TRUE(screen->upgradeBanner->GetNode().ActiveSelf());
    // The banner goes away by itself, without a tap.
    driver->Run(3.5);
    EXPECT_FALSE(screen->upgradeBanner->GetNode().ActiveSelf());

    ASSERT_TRUE(driver->Tap("btnBack"));
    driver->Run(0.1);
    EXPECT_FALSE(screen->GetNode().ActiveSelf());
    EXPECT_TRUE(BattleShows());
}

TEST_F(Journey, ClosingDuringTheLightningRollsNothing) {
    ReachLevel(4);
    ASSERT_TRUE(driver->Tap("btnCultivation"));
    driver->Run(0.3);
    CultivationMainView* screen = Screen();
    ASSERT_NE(screen, nullptr);
    const int first = cultivation->GetCurrentStepData()->id;
    cultivation->AddExp(cultivation->GetCurrentStepData()->expNeed);
    // Read back after the gain rather than computed, so anything the store held earlier is
    // included.
    const double held = cultivation->GetAccumulatedExp();
    // Goes straight into the sequence, without the confirmation box, which the previous test
    // covers.
    screen->StartUpgradeWorkflow();
    driver->Run(0.5);
    screen->Close();
    // Gives a roll that was still pending time to happen. Both the step and the store must stay as
    // they were, so a failure's loss would show up here too.
    driver->Run(3);
    EXPECT_EQ(cultivation->GetCurrentStepData()->id, first);
    EXPECT_EQ(cultivation->GetAccumulatedExp(), held);
    // Opened again, the screen starts afresh.
    ASSERT_TRUE(driver->Tap("btnCultivation"));
    driver->Run(0.1);
    EXPECT_FALSE(screen->InUpgradeWorkflow());
    // The same instance is shown again, so a banner left over from the interrupted sequence would
    // be visible.
    EXPECT_FALSE(screen->upgradeBanner->GetNode().ActiveSelf());

    // The handbook opens on its cultivation page.
    ASSERT_TRUE(driver->Tap("btnGameSpecbook"));
    driver->Run(0.4);
    // The cast gives null if the panel is missing or of another type, which the next check turns
    // into a clear failure.
    auto* book = dynamic_cast<Tolvo::UISpecBook*>(
        Tolvo::UIManager::Instance()->Get(Tolvo::PanelID::UISpecBook));
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->IsShowing());
    EXPECT_EQ(book->ActiveTabIndex(), 2);
}

TEST_F(Journey, TheBoardUnlocksNormalAndPremiumMilestonesAndThePowerRises) {
    // Level 9 is exactly where the third milestone opens, while the fourth needs 12.
    ReachLevel(9);
    ASSERT_TRUE(driver->Tap("btnCultivation"));
    driver->Run(0.3);
    CultivationMainView* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(driver->Tap("btnOverview"));
    driver->Run(0.4);
    auto* board = screen->overviewBoard;
    ASSERT_NE(board, nullptr);
    const auto& table = *cultivation->Table();
    // One row for each milestone in the table, which is what lets the test pick rows by position
    // below.
    ASSERT_EQ(board->Entries().size(), table.milestones.size());

    auto* attributes = Tolvo::AttributeManager::Instance();
    const double power0 = attributes->TotalPower().ToDouble();
    // The third milestone is reached at level 9: unlocking it brings the two before it.
    Tolvo::CultivationPremiumEntry* third = board->Entries()[2];
    // Guards the test against a change in the shipped table: if the third milestone moved, this
    // fails first and says why.
    ASSERT_EQ(third->Data()->unlockLevel, 9);
    ASSERT_TRUE(TapNode(third->btnUnlock->GetNode()));

    driver->Run(0.1);
    for (int id : {1, 2, 3}) {
        EXPECT_TRUE(cultivation->IsMilestoneUnlocked(id)) << id;
    }
    EXPECT_FALSE(cultivation->IsMilestoneUnlocked(4));
    const double power1 = attributes->TotalPower().ToDouble();
    EXPECT_GT(power1, power0);
    // The rebuilt board shows the ratios of all three and the unlock buttons gone.
    EXPECT_TRUE(board->Entries()[0]->ratio->GetNode().ActiveSelf());
    EXPECT_FALSE(board->Entries()[2]->btnUnlock->GetNode().ActiveSelf());
    EXPECT_TRUE(board->Entries()[3]->lockMask->ActiveSelf()) << "level 12 is out of reach";

    // A milestone without a premium unlock offers no advertisement at all.
    Tolvo::CultivationPremiumEntry* plain = board->Entries()[1];
    ASSERT_FALSE(plain->Data()->isPremium);
    EXPECT_FALSE(plain->btnPremium->GetNode().ActiveSelf());
    // In the place of premium stats it names the power its unlock granted.
    ASSERT_TRUE(plain->Data()->premiumStats.empty());
    ASSERT_NE(plain->freeInfo, nullptr);
    // The same sum the row shows: the step's power times the milestone's ratio, rounded down. A
    // power of 105 and a ratio of 0.1 would read 10.
    const double share = std::floor(cultivation->GetCurrentStepData()->power *
                                    static_cast<double>(plain->Data()->unlockRatio));
    EXPECT_TRUE(plain->freeInfo->GetNode().ActiveSelf());
    EXPECT_EQ(plain->freeInfo->Text(),
              Localization::Get("cv_milestone_free_done", base::FormatGeneral(share)));
    ASSERT_FALSE(board->Entries()[0]->Data()->premiumStats.empty());
    EXPECT_FALSE(board->Entries()[0]->freeInfo->GetNode().ActiveSelf()) << "it shows its stats";

    // The premium unlock after the advertisement adds the row's stats.
    Tolvo::CultivationPremiumEntry* first = board->Entries()[0];
    // A copy, because the purchase rebuilds the rows and a reference into the row's data might no
    // longer be valid.
    const Tolvo::CVStatEntry bonus = first->Data()->premiumStats.front();  // rows are re-bound
    // Taken after the normal unlocks, so the difference checked below comes from the premium
    // purchase alone.
    const double stat0 = attributes->GetStatValue(bonus.id).ToDouble();
    ASSERT_TRUE(TapNode(first->btnPremium->GetNode()));
    driver->Run(0.1);
    EXPECT_TRUE(cultivation->IsMilestonePremiumPurchased(1));
    EXPECT_DOUBLE_EQ(attributes->GetStatValue(bonus.id).ToDouble(), stat0 + bonus.value);
    // The row is fetched from the board again instead of through the earlier pointer, since the
    // purchase has rebuilt the entries.
    EXPECT_TRUE(board->Entries()[0]->lblPromoted->ActiveSelf());
    EXPECT_FALSE(board->Entries()[0]->btnPremium->GetNode().ActiveSelf());
    // Not strictly greater: the test claims only that the purchase costs no power.
    EXPECT_GE(attributes->TotalPower().ToDouble(), power1);
}

// The same journey on a platform whose advertisements stay open until the test calls one of the
// stored callbacks.
struct HeldAd : Journey {
    Tolvo::PlatformBuild Build() override {
        Tolvo::PlatformBuild build = Tolvo::EditorPlatformBuild();
        build.makeAdapter = [] { return std::make_unique<HeldAdAdapter>(); };
        return build;
    }
    void TearDown() override {
        // The callbacks may hold on to objects of this game, so they are released before the base
        // class tears it down. Clearing them also keeps one test's callback from satisfying the
        // checks of the next.
        HeldAdAdapter::reward = {};
        HeldAdAdapter::cancel = {};
        Journey::TearDown();
    }
};

TEST_F(HeldAd, ACancelledAdvertisementChangesNothingAndAWatchedOneOutlivesTheScreen) {
    ReachLevel(4);
    ASSERT_TRUE(driver->Tap("btnCultivation"));
    driver->Run(0.3);
    ASSERT_TRUE(driver->Tap("btnOverview"));
    driver->Run(0.4);
    Tolvo::CultivationPremiumEntry* row = Screen()->overviewBoard->Entries()[0];
    ASSERT_TRUE(TapNode(row->btnPremium->GetNode()));
    // A stored callback proves that the tap really asked for an advertisement. Calling an empty
    // one would throw or crash.
    ASSERT_TRUE(HeldAdAdapter::cancel);
    HeldAdAdapter::cancel();
    driver->Run(0.1);
    EXPECT_FALSE(cultivation->IsMilestonePremiumPurchased(1));
    // The offer is still there after a cancel, so the player can try again, as the next tap does.
    EXPECT_TRUE(row->btnPremium->GetNode().ActiveSelf());

    ASSERT_TRUE(TapNode(row->btnPremium->GetNode()));
    ASSERT_TRUE(HeldAdAdapter::reward);
    // The screen goes while the advertisement plays; the reward still reaches the player.
    Screen()->GetNode().Destroy();
    // A frame for the destruction to be carried out before the reward arrives.
    driver->Run(0.1);
    // The row, the board and the screen are gone by now, so the callback has to work through the
    // manager alone.
    HeldAdAdapter::reward();
    driver->Run(0.1);
    EXPECT_TRUE(cultivation->IsMilestonePremiumPurchased(1));
    EXPECT_FALSE(cultivation->TotalStats().empty());
}

}  // namespace
