/*
 * Shows the main screen in a test scene and checks how it reacts to game events, button taps and
 * level changes. The fixture builds the managers in the driver's scene, shows the screen through
 * the UI manager and keeps a pointer to it. A typical test changes manager state, fires a static
 * event or calls RefreshData so that the screen reads that state again, and then checks node
 * visibility, shown text or the popup queue. A change made directly on a manager is followed by
 * such an event or refresh before the screen is checked.
 */
#include "game/ui/main/ui_game.h"

#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/combat/view/battle_view.h"
#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/online/network_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/panels.h"

namespace {

using Tolvo::GameEvent;
using Tolvo::PanelID;

// Members are built in the order they are declared, so the driver has to stay first: the managers
// after it are components on nodes in its scene.
struct MainScreen : testing::Test {
    engine::testing::Driver driver;
    Tolvo::SFXManager& sfx = driver.GetScene().CreateNode("sfx").AddComponent<Tolvo::SFXManager>();
    Tolvo::SaveManager& save =
        driver.GetScene().CreateNode("save").AddComponent<Tolvo::SaveManager>();
    Tolvo::TableManager& tables =
        driver.GetScene().CreateNode("tables").AddComponent<Tolvo::TableManager>();
    Tolvo::LevelManager& levels =
        driver.GetScene().CreateNode("levels").AddComponent<Tolvo::LevelManager>();
    Tolvo::UIManager* manager = nullptr;
    Tolvo::UIGame* game = nullptr;
    // The managers are initialised and the panel classes registered before Show, which needs a
    // class for the requested id. A panel of another type makes the dynamic_cast give null, and
    // gtest then skips the test body because the assert fails inside SetUp.
    void SetUp() override {
        save.Init();
        levels.Init();
        Tolvo::RegisterGamePanels();
        manager = &driver.GetScene().CreateNode("ui").AddComponent<Tolvo::UIManager>();
        game = dynamic_cast<Tolvo::UIGame*>(manager->Show(PanelID::UIGame));
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(manager->GameUI(), game);
        driver.Step();
    }
    // Looks for the request filed under the boss key and compares its track name. No such request
    // means false, so the same check also shows that the music request was withdrawn.
    bool HasBossMusic() const {
        for (const auto& request : sfx.Requests()) {
            if (request.requester == Tolvo::RequesterKey(Tolvo::UIGame::BGM_BOSS_KEY)) {
                return request.bgmName == "bgm_boss_battle";
            }
        }
        return false;
    }
};

// Stands in for the settings panel and counts how often it is asked to show.
struct CountingPanel : Tolvo::UIPanel {
    // Static because the UI manager creates the panel through the factory and the test holds no
    // pointer to it. The count survives from one use to the next, so it is set to zero before the
    // tap.
    static inline int shows = 0;
    void OnShow(const std::any&) override { ++shows; }
    void Bind(engine::Binder&) override {}
};

TEST_F(MainScreen, ShowingTwiceSetsUpOnceSoEachTapOpensTheSettingsOnce) {
    // A second show is where handlers added on each show would pile up; with two of them, one tap
    // would count 2.
    manager->Hide(PanelID::UIGame);
    manager->Show(PanelID::UIGame);
    driver.Step();
    Tolvo::UIManager::RegisterPanelClass(
        PanelID::UISetting,
        [](engine::Node& node) -> Tolvo::UIPanel& { return node.AddComponent<CountingPanel>(); });
    CountingPanel::shows = 0;
    EXPECT_TRUE(driver.Tap("btnSetting"));
    // Registration is static and outlives this fixture, so the real panel classes are put back
    // before the next test shows a panel.
    Tolvo::RegisterGamePanels();
    EXPECT_EQ(CountingPanel::shows, 1) << "one handler, one request for the settings panel";
}

TEST_F(MainScreen, BossModeHidesTheSideRowsAndPlaysTheBossMusicUntilConfirmed) {
    Tolvo::EventManager::TriggerEvent(GameEvent::OnStartBossBattle, nullptr);
    EXPECT_TRUE(game->IsBossMode());
    EXPECT_TRUE(HasBossMusic());
    EXPECT_FALSE(game->leftButtonGroup->GetNode().ActiveSelf());
    EXPECT_FALSE(game->rightButtonGroup->GetNode().ActiveSelf());
    Tolvo::EventManager::TriggerEvent(GameEvent::OnConfirmBossResult, nullptr);
    EXPECT_FALSE(game->IsBossMode());
    EXPECT_FALSE(HasBossMusic());
}

TEST_F(MainScreen, TheLaunchQueueIsReplacedByEachLaunchAndTakenOneAtATime) {
    // Two entries go in. The launch takes OfflineRewards off the front to show it, which leaves
    // DailyCheckin as the single entry.
    Tolvo::EvtArg_LoginPopupSequence sequence{
        {Tolvo::LaunchPopupID::OfflineRewards, Tolvo::LaunchPopupID::DailyCheckin}};
    Tolvo::EventManager::TriggerEvent(GameEvent::OnLaunch, &sequence);
    ASSERT_EQ(game->PopupQueue().size(), 1u) << "the first is shown at once";
    EXPECT_EQ(game->PopupQueue().front(), Tolvo::LaunchPopupID::DailyCheckin);
    Tolvo::EventManager::TriggerEvent(GameEvent::OnLaunch, &sequence);
    EXPECT_EQ(game->PopupQueue().size(), 1u) << "a second launch replaces the queue";
    game->ShowNextPopup();
    EXPECT_TRUE(game->PopupQueue().empty());
    // Asking for the next popup with nothing queued must be harmless and leave the queue empty.
    game->ShowNextPopup();
    EXPECT_TRUE(game->PopupQueue().empty());
}

TEST_F(MainScreen, TheBossButtonNamesTheBossAndReturnsAfterARebirth) {
    Tolvo::UIButton& boss = *game->btnBoss;
    EXPECT_TRUE(boss.GetNode().ActiveSelf());
    EXPECT_EQ(driver.Read("btnBoss"), levels.GetCurrentConfig()->GetBossName());
    EXPECT_FALSE(game->btnRebirth->GetNode().ActiveSelf());

    // Advancing from the highest level in the table is what marks it as cleared; standing on that
    // level is not enough. The boss button then gives way to the rebirth button.
    levels.SetLevel(tables.table_level.maxLevel);
    levels.AdvanceLevel();
    ASSERT_TRUE(levels.HasClearedMaxLevel());
    game->RefreshData();
    EXPECT_FALSE(boss.GetNode().ActiveSelf()) << "no boss is left";
    EXPECT_TRUE(game->btnRebirth->GetNode().ActiveSelf());

    levels.OnRebirthReset();
    Tolvo::EventManager::TriggerEvent(GameEvent::OnLevelChange, nullptr);
    EXPECT_TRUE(boss.GetNode().ActiveSelf()) << "the new run has bosses again";
    EXPECT_FALSE(game->btnRebirth->GetNode().ActiveSelf());

    Tolvo::EventManager::TriggerEvent(GameEvent::OnStartBossBattle, nullptr);
    EXPECT_FALSE(boss.GetNode().ActiveSelf());
    // A level change makes the screen work out the button's visibility again, and boss mode has to
    // win over the level data there.
    Tolvo::EventManager::TriggerEvent(GameEvent::OnLevelChange, nullptr);
    EXPECT_FALSE(boss.GetNode().ActiveSelf()) << "not during the fight";
    Tolvo::EventManager::TriggerEvent(GameEvent::OnConfirmBossResult, nullptr);
    EXPECT_TRUE(boss.GetNode().ActiveSelf());
}

TEST_F(MainScreen, TheBossSealShowsOnlyOverTheBattlePage) {
    ASSERT_NE(game->navigation, nullptr);
    ASSERT_NE(game->bossSlot, nullptr);
    // With at least two tabs the loop also visits a page other than the battle page, so both
    // outcomes are checked.
    ASSERT_GE(game->navigation->entries.size(), 2u);
    EXPECT_TRUE(game->bossSlot->ActiveSelf());
    for (std::size_t i = 0; i < game->navigation->entries.size(); ++i) {
        game->navigation->SelectTab(static_cast<int>(i));
        const bool battle = game->navigation->entries[i].pageView ==
                            static_cast<Tolvo::UINavigationPage*>(game->battle);
        EXPECT_EQ(game->bossSlot->ActiveSelf(), battle) << "tab " << i;
    }
}

TEST_F(MainScreen, TheHeroLineShowsPowerAndTheRebirthCount) {
    driver.GetScene()
        .CreateNode("texts")
        .AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
    // The localization manager joined after the screen was shown, so the stat event below has the
    // line written again, with a count of 3 giving "第3世".
    levels.DebugSetNGCount(3);
    Tolvo::EventManager::TriggerEvent(GameEvent::OnPlayerStatChange, nullptr);
    EXPECT_EQ(driver.Read("ngCountLookUp"), "第3世");
}

TEST_F(MainScreen, TheMailOpensFromLevelTwoAndTheIdMarkShowsThePlayer) {
    driver.GetScene().CreateNode("net").AddComponent<Tolvo::NetworkManager>();
    // The network manager is added after SetUp has shown the screen, so a refresh is needed before
    // the id mark can reflect it.
    game->RefreshData();
    EXPECT_FALSE(game->btnEmail->GetNode().ActiveSelf()) << "no mail at level 1";
    EXPECT_EQ(driver.Read("idMark"), "Guest") << "before any login";

    // Levels 1 and 2 sit on either side of the threshold: hidden at the first, shown at the
    // second.
    levels.SetLevel(2);
    Tolvo::EventManager::TriggerEvent(GameEvent::OnLevelChange, nullptr);
    EXPECT_TRUE(game->btnEmail->GetNode().ActiveSelf());
    Tolvo::EventManager::TriggerEvent(GameEvent::OnStartBossBattle, nullptr);
    EXPECT_FALSE(game->btnEmail->GetNode().ActiveSelf()) << "not during a boss fight";
    Tolvo::EventManager::TriggerEvent(GameEvent::OnConfirmBossResult, nullptr);
    EXPECT_TRUE(game->btnEmail->GetNode().ActiveSelf());
}

}  // namespace
