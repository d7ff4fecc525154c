#include "game/testing/stage_screens.h"

#include <fmt/format.h>

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/combat/stage/loot.h"
#include "game/core/game.h"
#include "game/economy/inventory/inventory.h"
#include "game/testing/boot_game.h"
#include "game/testing/late_game.h"

namespace Tolvo {

namespace {

// The stage pictures are taken a little sooner after entering; the plain ones with the guide still
// running.
constexpr double kStageEnterSeconds = 2.5;
constexpr BootOptions kOnStage{.enterSeconds = kStageEnterSeconds, .guideDone = false};

bool Playing() {
    return Game::Instance() && Game::Instance()->CurrentGameState() == GameState::Playing;
}

// The boss of `level` (0: the first) on the stage a few taps into its challenge, fought by a hero
// who has come that far.
bool FightBossAt(engine::testing::Driver& driver, int level) {
    auto* battle = BootGame(driver, {.enterSeconds = kStageEnterSeconds, .level = level})
                       ? BattleManager::Instance()
                       : nullptr;
    if (!battle) {
        return false;
    }
    battle->StartBossChallenge();
    FightBoss(driver, 3);
    return Playing();
}

// The whole game fighting with the first weapon of a family in hand: a few taps, caught
// mid-flight.
bool StageWithWeapon(engine::testing::Driver& driver, ItemSubType kind) {
    const bool playing = BootGame(driver, kOnStage) != nullptr;
    auto* battle = BattleManager::Instance();
    auto* inventory = Inventory::Instance();
    if (!playing || !battle || !inventory || !inventory->Table()) {
        return false;
    }
    for (const ItemData* item : inventory->Table()->AllItems()) {
        const auto* weapon = dynamic_cast<const EquipmentItem*>(item);
        if (weapon && item->subType == kind && inventory->AddItem(item, 0, true)) {
            inventory->EquipItem(inventory->GetItems(item->ID).back(), *weapon, false, true);
            break;
        }
    }
    driver.Run(0.7);
    // Taps a second apart, as the attack rate allows; the picture is taken just after the last.
    for (int i = 0; i < 3; ++i) {
        battle->PlayerAttack();
        driver.Run(i < 2 ? 1.05 : 0.12);
    }
    return Playing();
}

}  // namespace

void RegisterStageScreens() {
    engine::testing::RegisterScreen("stage_swords", [](engine::testing::Driver& driver) {
        return StageWithWeapon(driver, ItemSubType::Sword);
    });
    engine::testing::RegisterScreen("stage_fists", [](engine::testing::Driver& driver) {
        return StageWithWeapon(driver, ItemSubType::Fist);
    });
    engine::testing::RegisterScreen("stage_spells", [](engine::testing::Driver& driver) {
        return StageWithWeapon(driver, ItemSubType::Artifact);
    });
    // The level's boss on the stage a few taps into its challenge, and a boss of each stretch of
    // the campaign on its own landscape.
    engine::testing::RegisterScreen(
        "stage_boss", [](engine::testing::Driver& driver) { return FightBossAt(driver, 0); });
    for (const int level : {4, 9, 16, 21, 24}) {
        engine::testing::RegisterScreen(
            fmt::format("stage_boss_level_{:02d}", level),
            [level](engine::testing::Driver& driver) { return FightBossAt(driver, level); });
    }
    // A slain minion's loot in the air, as the kill's reward lines make it fly.
    engine::testing::RegisterScreen("stage_loot", [](engine::testing::Driver& driver) {
        auto* stage = BootGame(driver, kOnStage) ? BattleScene::Instance() : nullptr;
        if (!stage) {
            return false;
        }
        const int coin = static_cast<int>(CurrencyID::Coin);
        for (const ResourceEntry& line :
             {ResourceEntry(ResourceType::Currency, coin, 120),
              ResourceEntry(ResourceType::Currency, coin, 80),
              ResourceEntry(ResourceType::Treasure, 1, 1),
              ResourceEntry(ResourceType::Currency, static_cast<int>(CurrencyID::ShopVipToken),
                            1)}) {
            stage->GetLootController()->SpawnLoot(line);
            driver.Run(0.05);
        }
        driver.Run(0.25);
        return Playing();
    });
}

}  // namespace Tolvo
