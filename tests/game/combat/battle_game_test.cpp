// The fight as the game runs it: started at entry, ticked by the frame loop, kept over a restart
// and reset by a rebirth.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/testing/driver.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/relic/relic_manager.h"
#include "game/save/save_manager.h"
#include "support/game_start.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::BattleManager;
using Tolvo::GameState;
using Tolvo::LevelManager;

// Runs the whole game on a data folder that lasts for one test, so a second Start in the same test
// reads what the first session saved. The driver is a local of the test body and is gone before
// TearDown shuts the platform down.
struct BattleInGame : testing::Test {
    testsupport::TempDir folder;

    // The caller owns the session: destroying the returned driver ends it. A later start time
    // stands for time spent away from the game.
    std::unique_ptr<engine::testing::Driver> Start(
        base::Ticks start = engine::testing::DriverOptions{}.start) {
        auto driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.start = start, .dataDir = folder.Path()});
        // Must come before PlayGame, since the game is started there and needs its platform by
        // then.
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        auto& game = testsupport::PlayGame(*driver);
        EXPECT_EQ(game.CurrentGameState(), GameState::Playing);
        return driver;
    }
    void TearDown() override { Tolvo::PlatformSDK::Shutdown(); }
};

// Listeners are registered by address, so an object of this type must stop listening before it
// goes out of scope.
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
        // No taps are made in these three seconds, so a hit could only come from the automatic
        // attack.
        driver->Run(3.0);
        EXPECT_EQ(count.hits, 0);  // level 1: taps only
        // Jumps straight to the level where automatic attacks begin, which is 3 in this table, as
        // the check after the restart shows.
        battle->DebugSetLevel(levels->Table()->autoAtkUnlock);
        driver->Run(3.0);
        EXPECT_GE(count.hits, 2);
        // Needed before the block ends: count is destroyed before the driver, and a hit reported
        // in between would reach a dead object.
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnEnemyDamaged, &count,
                                           &DamageCount::OnHit);
    }
    // The first driver died with its block, and the test never asked for a save, so ending the
    // session has to be enough to keep the level.
    auto driver = Start();
    EXPECT_EQ(LevelManager::Instance()->CurrentLevel(), 3);
}

TEST_F(BattleInGame, TappingAMinionDeadEarnsItsCoinWhichSurvivesARestart) {
    // Declared outside the block so that the second session can be compared with the first.
    base::BigDouble coin;
    {
        auto driver = Start();
        auto* battle = BattleManager::Instance();
        auto* wallet = Tolvo::WalletManager::Instance();
        // Read while this minion is still the current enemy; after its death CurrentEnemy can be
        // the next one.
        const base::BigDouble reward = battle->CurrentEnemy().Reward;
        // Taps are needed because nothing attacks by itself at level 1. The limit of 200 steps, 50
        // seconds of game time, makes a minion that won't die fail at the assertion below instead
        // of looping for ever.
        for (int i = 0; i < 200 && battle->CurrentStageState() != Tolvo::BattleStageMode::Waiting;
             ++i) {
            battle->PlayerAttack();
            driver->Step(0.25);
        }
        ASSERT_EQ(battle->CurrentStageState(), Tolvo::BattleStageMode::Waiting);
        // Short enough to stay within the respawn wait, which is over by 0.9 seconds in total.
        driver->Run(0.3);
        coin = wallet->GetBalance(Tolvo::CurrencyID::Coin);
        EXPECT_GE(coin, reward);
        driver->Run(0.6);  // the next minion after the respawn wait
        EXPECT_EQ(battle->CurrentStageState(), Tolvo::BattleStageMode::Farming);
        // Full health shows that this is a new minion and not the one just beaten.
        EXPECT_EQ(battle->CurrentEnemy().CurrentHP, battle->CurrentEnemy().MaxHP);
        Tolvo::WalletManager::Instance()->ForceSave();
    }
    auto driver = Start();
    EXPECT_EQ(Tolvo::WalletManager::Instance()->GetBalance(Tolvo::CurrencyID::Coin), coin);
}

TEST_F(BattleInGame, ARewardedAdvertisementHoldsTheFightAndItsTaps) {
    auto driver = Start();
    auto* battle = BattleManager::Instance();
    Tolvo::EvtArg_AdBegin begin;
    begin.has_ad = true;
    // Listeners run inside TriggerEvent, so the pause can be checked on the next line without a
    // frame, and begin only has to live for the call.
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnAdBegin, &begin);
    EXPECT_TRUE(battle->IsPausing());
    // No frame is stepped from here to the end, so only the two taps can change the health. The
    // same value serves for the tap that must do nothing and for the one that must hurt.
    const base::BigDouble hp = battle->CurrentEnemy().CurrentHP;
    battle->PlayerAttack();
    EXPECT_EQ(battle->CurrentEnemy().CurrentHP, hp);
    Tolvo::EvtArg_AdReturn back;
    back.result = Tolvo::AdPlayStage::Complete;
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnAdReturn, &back);
    EXPECT_FALSE(battle->IsPausing());
    battle->PlayerAttack();
    EXPECT_LT(battle->CurrentEnemy().CurrentHP, hp);
}

TEST_F(BattleInGame, ARebirthWaitsForTheLastLevelAndStartsTheNextRunAtLevelOne) {
    auto driver = Start();
    auto* game = Tolvo::Game::Instance();
    auto* levels = LevelManager::Instance();
    auto* battle = BattleManager::Instance();
    // Each refusal names the first condition not yet met. The test then meets them one by one: the
    // last level, the free relic, the reward.
    EXPECT_EQ(game->Rebirth(), Tolvo::RebirthRsp::NotReachMaxLevel);

    levels->SetLevel(levels->Table()->maxLevel);
    // The last level has to be finished, not just reached, so the level is advanced once more
    // before CanRebirth is asserted.
    levels->AdvanceLevel();
    ASSERT_TRUE(levels->CanRebirth());
    // Taken before the rebirth, because afterwards it serves as the first run's measure for the
    // tougher second run.
    const int firstRunMinionHP = levels->Table()->GetMinionHP(1, 1).ToInt();
    // The first run ends once its free relic is taken and its reward claimed.
    EXPECT_EQ(game->Rebirth(), Tolvo::RebirthRsp::NotUseFreeRelic);
    auto* relics = Tolvo::RelicManager::Instance();
    ASSERT_EQ(relics->TryPurchase(6001), Tolvo::RelicPurchaseRsp::SuccessFree);
    EXPECT_EQ(game->Rebirth(), Tolvo::RebirthRsp::NotClaimNGReward);
    ASSERT_EQ(levels->ClaimNGReward(), Tolvo::NGRewardRsp::Success);
    // Success means only that the rebirth has begun. Until the cut scene has played the fight is
    // paused and a second call gets AlreadyRunning.
    EXPECT_EQ(game->Rebirth(), Tolvo::RebirthRsp::Success);
    EXPECT_EQ(game->Rebirth(), Tolvo::RebirthRsp::AlreadyRunning) << "a second start is refused";
    EXPECT_TRUE(battle->IsPausing());
    driver->Run(5.0);  // both halves of the cut scene
    EXPECT_FALSE(game->IsRebirthRunning());
    EXPECT_EQ(levels->NGCount(), 2);
    EXPECT_EQ(levels->CurrentLevel(), 1);
    EXPECT_FALSE(battle->IsPausing());
    EXPECT_GT(battle->CurrentEnemy().MaxHP, firstRunMinionHP);  // the second run is tougher
    EXPECT_EQ(Tolvo::SaveManager::Instance()->Data()->ng->ng_count, 2);
}

TEST_F(BattleInGame, TimeAwayEarnsBattleCoinCollectedAtTheChosenRate) {
    base::Ticks quitAt = 0;
    {
        auto driver = Start();
        Tolvo::SaveManager::Instance()->ForceSave();
        // Read from the game's own clock just after the save, so the next session can start
        // exactly two hours later whatever the real time is.
        quitAt = driver->Clock().UtcNow();
    }
    auto driver = Start(quitAt + 2 * base::kTicksPerHour);
    auto* game = Tolvo::Game::Instance();
    auto* battle = BattleManager::Instance();
    ASSERT_GT(game->OfflineTimeSeconds, 0);
    const base::BigDouble earned = battle->CurrentOfflineEarnings();
    EXPECT_GT(earned, 0);
    // Has to be compared before collecting, since collecting sets the time away back to 0.
    EXPECT_EQ(earned, battle->CalculateOfflineEarnings(game->OfflineTimeSeconds));
    auto* wallet = Tolvo::WalletManager::Instance();
    const base::BigDouble before = wallet->GetBalance(Tolvo::CurrencyID::Coin);
    EXPECT_TRUE(game->CollectOfflineRewards(2));
    EXPECT_EQ(wallet->GetBalance(Tolvo::CurrencyID::Coin), before + earned * base::BigDouble(2));
    // The time is cleared both in the running game and in the save data, so neither a second call
    // nor a restart can pay for the same hours again.
    EXPECT_EQ(game->OfflineTimeSeconds, 0);
    EXPECT_EQ(Tolvo::SaveManager::Instance()->Data()->pending_offline_seconds, 0);
    EXPECT_EQ(battle->CurrentOfflineEarnings(), 0);
}

TEST_F(BattleInGame, APowerPastTheDoubleRangeIsStoredAsTheLargestFiniteValue) {
    auto driver = Start();
    auto* attributes = Tolvo::AttributeManager::Instance();
    attributes->AuthorizedMods([](Tolvo::StatCollection& stats) {
        // A double ends near 1.8E+308, so 1E+400 fits only in a BigDouble. The save field is a
        // double and takes the largest finite value where a plain conversion would overflow to
        // infinity.
        stats.AddModifier(Tolvo::StatID::Attack, *base::BigDouble::TryParse("1E+400"),
                          Tolvo::StatModType::Flat, "GM");
    });
    auto* save = Tolvo::SaveManager::Instance();
    EXPECT_EQ(save->Data()->ng->highest_power, std::numeric_limits<double>::max());
    save->ForceSave();
    // The old session must end before the new one begins. Assigning directly would run Start while
    // the first game was still alive.
    driver.reset();
    driver = Start();
    EXPECT_EQ(Tolvo::SaveManager::Instance()->Data()->ng->highest_power,
              std::numeric_limits<double>::max());
}

// Keeps the hits in order, so the first and the last can be told apart as the minion's and the
// boss's.
struct DamageSpy {
    std::vector<double> damage;
    void OnHit(Tolvo::EventArg arg) {
        if (const auto* hit = arg.As<Tolvo::EvtArg_EnemyDamaged>()) {
            damage.push_back(hit->damage.ToDouble());
        }
    }
};

TEST_F(BattleInGame, ABossWhollyResistantToTheWeaponInHandTakesNoDamage) {
    auto driver = Start();
    auto* inventory = Tolvo::Inventory::Instance();
    // A resistance applies to a weapon style, so the hero needs a sword in hand; bare hands would
    // not be covered by it.
    ASSERT_TRUE(inventory->AddItem(1001, 1, true));
    ASSERT_EQ(inventory->EquipItem(inventory->GetItems(1001).front()), Tolvo::ItemEquipRsp::None);
    // A reference into the running game's table, not a copy, so the change holds for the boss that
    // appears later.
    auto& config = Tolvo::TableManager::Instance()->table_level.levelConfigs.front();
    config.bossResistances = {{Tolvo::SkillStyle::Sword, 100}};
    driver->Step();

    DamageSpy spy;
    Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnEnemyDamaged, &spy, &DamageSpy::OnHit);
    auto* battle = BattleManager::Instance();
    battle->PlayerAttack();
    driver->Run(1.0);
    battle->StartBossChallenge();
    // Gives the boss time to appear before the tap. At level 1 there are no automatic attacks, so
    // this tap is the last hit recorded.
    driver->Run(1.0);
    battle->PlayerAttack();
    Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnEnemyDamaged, &spy, &DamageSpy::OnHit);
    // Guards front and back against an empty list. A fully resisted hit is still reported, with a
    // damage of 0, so it counts here.
    ASSERT_GE(spy.damage.size(), 2u);
    EXPECT_GT(spy.damage.front(), 0) << "the minion has no resistance";
    EXPECT_EQ(spy.damage.back(), 0) << "a resistance of 100 takes all the sword's damage";
}

}  // namespace
