#include <gtest/gtest.h>

#include "game/minigame/gesture/gesture_parry_runtime.h"
#include "game/minigame/mini_game_manager.h"
#include "game/minigame/minigame_fixture.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"

namespace {

using namespace Tolvo;
using minigametest::Heard;
using minigametest::MiniGameTest;

// A view from the table's template starts in the same frame; a second start is refused while one
// runs; finishing shows the main screen again, once.
TEST_F(MiniGameTest, StartsRunsAndFinishesOneGameAtATime) {
    EXPECT_FALSE(manager->StartMiniGame(MiniGameID::None));
    Heard started(GameEvent::MiniGame_OnStart);
    ASSERT_TRUE(manager->StartMiniGame(MiniGameID::GestureParry));
    EXPECT_FALSE(manager->IsLoadingMiniGame());
    EXPECT_EQ(manager->CurrentMiniGameID(), MiniGameID::GestureParry);
    EXPECT_EQ(started.count, 1);
    EXPECT_FALSE(ui->GetNode().ActiveSelf());
    EXPECT_FALSE(manager->StartMiniGame(MiniGameID::GestureParry));
    driver->Step();
    EXPECT_TRUE(Shown(View()->uiRoot));
    EXPECT_TRUE(Shown(View()->sceneRoot));

    EXPECT_TRUE(manager->FinishCurrentMiniGame());
    EXPECT_FALSE(manager->FinishCurrentMiniGame());
    EXPECT_EQ(manager->CurrentMiniGame(), nullptr);
    EXPECT_TRUE(ui->GetNode().ActiveSelf());
    driver->Step();
    EXPECT_FALSE(runtime->IsViewLoaded());  // unloaded with its play field
}

TEST_F(MiniGameTest, HideAndReuseKeepsTheViewForTheNextStart) {
    manager->exitMode = MiniGameExitMode::HideAndReuse;
    ASSERT_TRUE(manager->StartMiniGame(MiniGameID::GestureParry));
    GestureParryVeiw* first = View();
    manager->FinishCurrentMiniGame();
    driver->Step();
    ASSERT_EQ(View(), first);
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    ASSERT_TRUE(manager->StartMiniGame(MiniGameID::GestureParry));
    EXPECT_EQ(View(), first);
    EXPECT_TRUE(first->GetNode().ActiveSelf());
}

// Without settings the game cannot be played: nothing is entered and nothing crashes.
TEST_F(MiniGameTest, WithoutSettingsNoViewIsMadeAndNoPlayStarts) {
    TableManager::Instance()->table_minigames.configGP.reset();
    GestureParryRuntime bare;
    bare.InternalInit(manager, "minigame/GestureParryView");
    EXPECT_TRUE(bare.IsInitialized());
    manager->StartRoutine(bare.LoadView());
    driver->Step();
    EXPECT_FALSE(bare.IsViewLoaded());
    bare.InternalEnter();
    bare.StartGame();
    bare.InternalUpdate(1);
    bare.OnGestureMatch({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}});
    EXPECT_EQ(bare.Score, 0);
    bare.InternalUnInit();
}

TEST_F(MiniGameTest, DaysAreCalendarDatesAndZeroIsNoDay) {
    const base::Ticks now = MiniGameManager::GetCurrentRewardTime();
    EXPECT_GT(now, 0);
    EXPECT_FALSE(MiniGameManager::IsSameDay(0, now));
    EXPECT_FALSE(MiniGameManager::IsSameDay(now, 0));
    const base::Ticks midnight = now - now % base::kTicksPerDay;
    EXPECT_FALSE(MiniGameManager::IsSameDay(midnight - 1, midnight));
    EXPECT_TRUE(MiniGameManager::IsSameDay(midnight, midnight + base::kTicksPerDay - 1));
}

}  // namespace
