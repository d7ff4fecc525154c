// The fight as the game runs it: started at entry, ticked by the frame loop, kept over a restart
// and reset by a rebirth.

#include <gtest/gtest.h>

#include <limits>

#include "engine/testing/driver.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::BattleManager;
using Tolvo::GameState;
using Tolvo::LevelManager;

struct BattleInGame : testing::Test {
    testsupport::TempDir folder;

    std::unique_ptr<engine::testing::Driver> Start() {
        auto driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = folder.Path()});
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        auto& game = Tolvo::BuildGameScene(driver->GetScene());
        for (int i = 0; i < 600 && game.CurrentGameState() != GameState::Playing; ++i) {
            driver->Step();
        }
        EXPECT_EQ(game.CurrentGameState(), GameState::Playing);
        return driver;
    }
    void TearDown() override { Tolvo::PlatformSDK::Shutdown(); }
};

struct DamageCount {
    int hits = 0;
    void OnHit(Tolvo::EventArg) { ++hits; }
};

TEST_F(BattleInGame, AutoAttackRunsFromTheUnlockLevelAndTheLevelSurvivesARestart) {
    {
        auto driver = Start();
        auto* battle = BattleManager::Instance();
        auto* levels = LevelManager::Instance();
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(levels->CurrentLevel(), 1);
        EXPECT_GT(Tolvo::AttributeManager::Instance()->TotalPower(), 0);
        EXPECT_GT(battle->CurrentEnemy().MaxHP, 0);

        DamageCount count;
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnEnemyDamaged, &count,
                                            &DamageCount::OnHit);
        driver->Run(3.0);
        EXPECT_EQ(count.hits, 0);  // level 1: taps only
        battle->DebugSetLevel(levels->Table()->autoAtkUnlock);
        driver->Run(3.0);
        EXPECT_GE(count.hits, 2);
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnEnemyDamaged, &count,
                                           &DamageCount::OnHit);
    }
    auto driver = Start();
    EXPECT_EQ(LevelManager::Instance()->CurrentLevel(), 3);
}

TEST_F(BattleInGame, ARebirthWaitsForTheLastLevelAndStartsTheNextRunAtLevelOne) {
    auto driver = Start();
    auto* game = Tolvo::Game::Instance();
    auto* levels = LevelManager::Instance();
    auto* battle = BattleManager::Instance();
    EXPECT_EQ(game->Rebirth(), Tolvo::RebirthRsp::NotReachMaxLevel);

    levels->SetLevel(levels->Table()->maxLevel);
    levels->AdvanceLevel();
    ASSERT_TRUE(levels->CanRebirth());
    const int firstRunMinionHP = levels->Table()->GetMinionHP(1, 1).ToInt();
    EXPECT_EQ(game->Rebirth(), Tolvo::RebirthRsp::Success);
    EXPECT_TRUE(battle->IsPausing());
    driver->Run(1.0);
    EXPECT_FALSE(game->IsRebirthRunning());
    EXPECT_EQ(levels->NGCount(), 2);
    EXPECT_EQ(levels->CurrentLevel(), 1);
    EXPECT_FALSE(battle->IsPausing());
    EXPECT_GT(battle->CurrentEnemy().MaxHP, firstRunMinionHP);  // the second run is tougher
    EXPECT_EQ(Tolvo::SaveManager::Instance()->Data()->ng->ng_count, 2);
}

TEST_F(BattleInGame, APowerPastTheDoubleRangeIsStoredAsTheLargestFiniteValue) {
    auto driver = Start();
    auto* attributes = Tolvo::AttributeManager::Instance();
    attributes->AuthorizedMods([](Tolvo::StatCollection& stats) {
        stats.AddModifier(Tolvo::StatID::Attack, *base::BigDouble::TryParse("1E+400"),
                          Tolvo::StatModType::Flat, "GM");
    });
    auto* save = Tolvo::SaveManager::Instance();
    EXPECT_EQ(save->Data()->ng->highest_power, std::numeric_limits<double>::max());
    save->ForceSave();
    driver.reset();
    driver = Start();
    EXPECT_EQ(Tolvo::SaveManager::Instance()->Data()->ng->highest_power,
              std::numeric_limits<double>::max());
}

}  // namespace
