#include "game/testing/late_game.h"

#include "engine/testing/driver.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/building/building.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

bool StartLateGame(engine::testing::Driver& driver) {
    PlatformSDK::SetBuild(EditorPlatformBuild());
    Game& game = BuildGameScene(driver.GetScene());
    for (int i = 0; i < 600 && game.CurrentGameState() != GameState::Playing; ++i) {
        driver.Step();
    }
    driver.Run(1.0);
    auto* guide = GuideManager::Instance();
    auto* levels = LevelManager::Instance();
    auto* buildings = SimulationManager::Instance();
    UIGame* ui = UIManager::Instance() ? UIManager::Instance()->GameUI() : nullptr;
    if (game.CurrentGameState() != GameState::Playing || !guide || !levels || !buildings || !ui) {
        return false;
    }
    guide->CompleteAllGuides();
    const auto tavern = buildings->GetBuildingByType(BuildingType::Tavern);
    if (!tavern || !buildings->DebugSetBuildingLevel(tavern->ID(), 1)) {
        return false;
    }
    auto* battle = BattleManager::Instance();
    if (!battle) {
        return false;
    }
    battle->DebugSetLevel(levels->Table()->maxLevel);
    levels->AdvanceLevel();
    ui->HandleLevelHooks(false);
    // The toasts of the cleared run go by first.
    driver.Run(3.0);
    return levels->HasClearedMaxLevel();
}

}  // namespace Tolvo
