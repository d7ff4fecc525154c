/*
 * Drives a BattleManager frame by frame and checks taps, auto-attack, crits, the speed buff, boss
 * challenges, loot and earnings. The tests act through calls on `battle`, move time with Tick, and
 * read the outcome from events caught by EventSpy as well as from the wallet, level and save
 * state. BattleTest starts the managers in SetUp, while AutoAttackRateTest leaves Start to the
 * test body because its minion HP and attack speed must be in the tables first. The expected
 * numbers follow from the fixture's small tables, so a change there shifts them here.
 */
#include "game/combat/battle/battle_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat_fixture.h"

namespace {

using Tolvo::BattleAttackMode;
using Tolvo::BattleStageMode;
using Tolvo::GameEvent;
using Tolvo::StatID;

// Power 100 against minions of 1000 HP: ten hits a kill; the maximum rate of 10 gives a cooldown
// of 0.1 s; attack speed 2.
class BattleTest : public combattest::CombatTest {
protected:
    // The base SetUp fills the tables that Start then reads, so the two calls cannot change
    // places. A test that has to alter a table before the managers initialise needs a fixture
    // without this Start.
    void SetUp() override {
        CombatTest::SetUp();
        Start();
    }
    // Taps once a cooldown apart until the current enemy dies or `taps` run out.
    void TapTimes(int taps) {
        // Each round costs 0.1 s whether or not its tap lands, so five taps take 0.5 s. The tick
        // after the last tap leaves the cooldown over for the caller's next tap.
        for (int i = 0; i < taps; ++i) {
            battle->PlayerAttack();
            Tick(0.1f);
        }
    }
};

// Follows one minion from the first tap to its successor. The first tap and the nine of TapTimes
// make ten hits of 100 against 1000 HP, so the last of them kills.
TEST_F(BattleTest, TapsHitWithinTheCooldownAndAKillWaitsForTheNextMinion) {
    combattest::EventSpy<Tolvo::EvtArg_EnemyDamaged> damaged(GameEvent::OnEnemyDamaged);
    combattest::EventSpy<Tolvo::EvtArg_EnemyDead> dead(GameEvent::OnEnemyDead);
    combattest::EventSpy<> spawned(GameEvent::OnEnemySpawn);
    TickFor(3);  // below the unlock level nothing attacks by itself
    EXPECT_EQ(damaged.count, 0);

    battle->PlayerAttack();
    battle->PlayerAttack();  // inside the cooldown: nothing
    Tick(0.05f);
    battle->PlayerAttack();
    ASSERT_EQ(damaged.count, 1);
    EXPECT_EQ(damaged.payloads[0].damage, 100);
    EXPECT_FALSE(damaged.payloads[0].isCrit);
    EXPECT_EQ(battle->CurrentAttackMode(), BattleAttackMode::Manual);
    // Together with the 0.05 s above this makes 0.11 s since the hit, just past the cooldown, so
    // the first tap of the next series lands.
    Tick(0.06f);

    TapTimes(9);
    EXPECT_EQ(damaged.count, 10);
    ASSERT_EQ(dead.count, 1);
    ASSERT_TRUE(dead.payloads[0].rewards.has_value());
    // The kill's coin comes first among its drops and reaches the wallet with its flush.
    const auto& drops = *dead.payloads[0].rewards;
    ASSERT_FALSE(drops.empty());
    EXPECT_EQ(drops[0].type, Tolvo::ResourceType::Currency);
    EXPECT_EQ(drops[0].id, static_cast<int>(Tolvo::CurrencyID::Coin));
    EXPECT_EQ(drops[0].amount, 10);
    EXPECT_EQ(wallet->GetBalance(Tolvo::CurrencyID::Coin), 10);
    EXPECT_EQ(battle->CurrentStageState(), BattleStageMode::Waiting);
    TapTimes(5);  // no hit lands while waiting
    EXPECT_EQ(damaged.count, 10);
    // The wait has run 0.1 s after the killing tap and 0.5 s over the five idle taps. Another 0.35
    // s makes 0.95 s, past the respawn interval of 0.8 s.
    Tick(0.35f);
    EXPECT_EQ(battle->CurrentStageState(), BattleStageMode::Farming);
    EXPECT_EQ(spawned.count, 1);
    EXPECT_EQ(battle->CurrentEnemy().CurrentHP, 1000);
}

// A refused tap must leave no trace: it deals no damage and does not turn the mode to Manual
// either. The resume names the same requester as the pause, and the next tap lands at once.
TEST_F(BattleTest, ATapDoesNothingWhilePaused) {
    combattest::EventSpy<> damaged(GameEvent::OnEnemyDamaged);
    battle->RequestPause("ad");
    battle->PlayerAttack();
    TickFor(1);
    EXPECT_EQ(damaged.count, 0);
    EXPECT_EQ(battle->CurrentAttackMode(), BattleAttackMode::Auto);
    battle->RequestResume("ad");
    battle->PlayerAttack();
    EXPECT_EQ(damaged.count, 1);
}

// A multiplier of 2 turns 100 into 200, and the bounds allow 5 % to either side. With 0.8 the
// product would be about 80, below a plain hit, so the damage is held at 100.
TEST_F(BattleTest, CritsSpreadTheirMultiplierAndNeverLowerAHit) {
    combattest::EventSpy<Tolvo::EvtArg_EnemyDamaged> damaged(GameEvent::OnEnemyDamaged);
    struct Case {
        double critDamage;
        double low, high;
    };
    for (const Case& c : {Case{2, 190, 210}, Case{0.8, 100, 100}}) {
        attributes->AuthorizedMods([&](Tolvo::StatCollection& stats) {
            stats.GetStat(StatID::CriticalChance)->SetBaseValue(1.5);  // above 1 reads as 1
            stats.GetStat(StatID::CriticalDamage)->SetBaseValue(c.critDamage);
        });
        for (int i = 0; i < 5; ++i) {
            // Five crits of up to 210 add up to 1050, enough to kill a minion of 1000 HP, and taps
            // in the wait after a kill would not be counted.
            battle->Minion().Reset();  // no kill, so every tap lands
            const int before = damaged.count;
            battle->PlayerAttack();
            Tick(0.1f);
            ASSERT_EQ(damaged.count, before + 1);
            const auto& hit = damaged.payloads.back();
            EXPECT_TRUE(hit.isCrit);
            EXPECT_GE(hit.damage, c.low);
            EXPECT_LE(hit.damage, c.high);
            EXPECT_GE(hit.angle, 0);
            EXPECT_LE(hit.angle, 360);
        }
    }
}

// Auto-attack at 2 a second would strike within 0.5 s, so 0.9 s without a hit shows that the
// manual mode suppresses it. After the switch back, 0.6 s has room for exactly one strike.
TEST_F(BattleTest, SwitchingTheModeByHandHoldsManualForItsFallBackTime) {
    battle->SetForceAutoAtk(true);
    combattest::EventSpy<> damaged(GameEvent::OnEnemyDamaged);
    battle->SwitchAttackMode(BattleAttackMode::Manual);
    TickFor(0.9f, 0.1f);
    EXPECT_EQ(damaged.count, 0);  // no auto-attack while manual holds
    battle->SwitchAttackMode(BattleAttackMode::Auto);
    EXPECT_EQ(battle->CurrentAttackMode(), BattleAttackMode::Auto);
    TickFor(0.6f, 0.1f);
    EXPECT_EQ(damaged.count, 1);
}

// Four taps in a window of 0.5 s are 8 hits a second. The shown rate moves a tenth of the way from
// 2 towards 8, which gives 2 + 0.6 = 2.6, and does not jump to the measured value.
TEST_F(BattleTest, ManualModeSmoothsTheRateAndFallsBackToAuto) {
    battle->SetForceAutoAtk(true);
    EXPECT_TRUE(battle->IsAutoAtkReady());
    EXPECT_FLOAT_EQ(battle->CurrentAPS(), 2);
    combattest::EventSpy<> damaged(GameEvent::OnEnemyDamaged);
    TapTimes(4);
    Tick(0.1f);  // the window of 0.5 s closes: 4 hits in it
    EXPECT_NEAR(battle->CurrentAPS(), 2.6, 1e-4);
    EXPECT_EQ(damaged.count, 4);
    TickFor(0.7f);  // 0.9 s after the last tap: still manual, no auto-attack
    EXPECT_EQ(damaged.count, 4);
    EXPECT_EQ(battle->CurrentAttackMode(), BattleAttackMode::Manual);
    // The last tap is now 1.1 s back. With the check before it at 0.9 s, this pins the fall-back
    // time between the two.
    TickFor(0.2f);
    EXPECT_EQ(battle->CurrentAttackMode(), BattleAttackMode::Auto);
    TickFor(0.6f);  // auto-attack at 2 a second
    EXPECT_EQ(damaged.count, 5);
}

// One case of the rate test: the frame length in seconds and the attack rate per second that must
// come out.
struct AutoAttackRow {
    float frame;
    double rate;
};

// Auto-attacks against a minion that never dies, at a set rate, counted over 30 s of frames of
// one length: the hits match the shown rate whatever the frame length, up to the maximum of 10.
class AutoAttackRateTest : public combattest::CombatTest,
                           public testing::WithParamInterface<AutoAttackRow> {};

// A frame can owe more than one hit: at 0.5 s and rate 10 it owes five, and at 0.2 s and rate 7 it
// owes 1.4, so the fraction has to carry over to later frames. Dropping it would give 150 hits in
// 30 s where 210 are due.
TEST_P(AutoAttackRateTest, TheHitsPerSecondAreTheShownRate) {
    constexpr float kSeconds = 30;
    const AutoAttackRow row = GetParam();
    // The HP is large enough that no kill happens in 30 s. A kill would bring in the respawn wait
    // and lower the count below the rate.
    tables->table_level.minionHPs = combattest::Curve({1e15});
    for (auto& stat : tables->table_stat.characterInitialStats) {
        if (stat->id == StatID::AttackSpeed) {
            // The list holds shared pointers, so this writes into the table itself, and it has to
            // happen before Start. For a rate of 4 the base becomes 3, and the speed row brings it
            // back to 4.
            stat->SetBaseValue(row.rate - 1);  // the level-1 speed row adds 1
        }
    }
    Start();
    battle->SetForceAutoAtk(true);
    combattest::EventSpy<> damaged(GameEvent::OnEnemyDamaged);
    TickFor(kSeconds, row.frame);
    EXPECT_FLOAT_EQ(battle->CurrentAPS(), static_cast<float>(row.rate));
    // The margin of 1.5 hits allows for a partial interval at the start and the end of the 30 s. A
    // rate that was wrong by 0.1 would already miss by 3 hits.
    EXPECT_NEAR(damaged.count, row.rate * kSeconds, 1.5);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, AutoAttackRateTest,
                         testing::Values(AutoAttackRow{1 / 60.f, 4}, AutoAttackRow{0.2f, 4},
                                         AutoAttackRow{0.5f, 4}, AutoAttackRow{1 / 60.f, 2.5},
                                         AutoAttackRow{0.2f, 7}, AutoAttackRow{0.5f, 3},
                                         AutoAttackRow{1 / 60.f, 10}, AutoAttackRow{0.2f, 10},
                                         AutoAttackRow{0.5f, 10}),
                         [](const auto& p) {
                             // GoogleTest accepts no dot in a test name, so both numbers are
                             // scaled and rounded: 1/60 s at rate 2.5 becomes Frame17msRate25. Two
                             // rows that round to the same name would clash.
                             return "Frame" + std::to_string(std::lround(p.param.frame * 1000)) +
                                    "msRate" + std::to_string(std::lround(p.param.rate * 10));
                         });

// The buff is run twice: once to its natural end, which is announced with isActive false, and once
// cut short by a rebirth, which raises no event.
TEST_F(BattleTest, TheSpeedBuffRunsAtTheMaximumRateAndARebirthEndsItSilently) {
    battle->SetForceAutoAtk(true);
    combattest::EventSpy<Tolvo::EvtArg_SpeedBuff> buff(GameEvent::OnMaxAtkSpeedBuffActive);
    combattest::EventSpy<> damaged(GameEvent::OnEnemyDamaged);
    battle->MaxAttackSpeedBuff();
    ASSERT_EQ(buff.count, 1);
    EXPECT_TRUE(buff.payloads[0].isActive);
    TickFor(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(battle->CurrentAPS(), 10);
    // At the normal rate of 2 a second, half a second gives one hit, so three or more can only
    // come from the buff.
    EXPECT_GE(damaged.count, 3);
    TickFor(60);
    EXPECT_EQ(buff.count, 2);
    EXPECT_FALSE(buff.payloads[1].isActive);
    EXPECT_FALSE(battle->IsMaxSpeedBuffActive());

    battle->MaxAttackSpeedBuff();
    battle->OnRebirthPrepare();
    // The count is taken after OnRebirthPrepare, so the comparison covers only the time the battle
    // spends paused. Reset and Renew follow in that order, and the pause is gone after them.
    const int hits = damaged.count;
    TickFor(1);
    EXPECT_EQ(damaged.count, hits);  // paused through the rebirth
    battle->OnRebirthReset();
    battle->OnRebirthRenew();
    EXPECT_FALSE(battle->IsMaxSpeedBuffActive());
    EXPECT_EQ(buff.count, 3);  // the start only; the end is not announced
    EXPECT_FALSE(battle->IsPausing());
}

// The boss of level 1 has 500 HP and falls to five taps. Rewards, achievement and the new level
// are in place as soon as the fight ends, while the level-change event is checked after the player
// confirms.
TEST_F(BattleTest, ABossWinAdvancesPausesAndConfirmsWithTheSameResult) {
    combattest::EventSpy<Tolvo::EvtArg_BossChallengeResult> ended(GameEvent::OnEndBossBattle);
    combattest::EventSpy<Tolvo::EvtArg_BossChallengeResult> confirmed(
        GameEvent::OnConfirmBossResult);
    combattest::EventSpy<Tolvo::EvtArg_EnemyDead> dead(GameEvent::OnEnemyDead);
    combattest::EventSpy<> levelChange(GameEvent::OnLevelChange);
    combattest::EventSpy<> packed(GameEvent::GrantResourcePacked);
    battle->StartBossChallenge();
    EXPECT_EQ(battle->CurrentStageState(), BattleStageMode::BossChallenge);
    EXPECT_EQ(battle->BossTimeLimit(), 20);
    EXPECT_EQ(battle->CurrentEnemy().MaxHP, 500);
    EXPECT_EQ(Data().level->total_boss_challenges, 1);
    battle->StartBossChallenge();  // one at a time
    EXPECT_EQ(Data().level->total_boss_challenges, 1);

    TapTimes(5);
    ASSERT_EQ(ended.count, 1);
    EXPECT_TRUE(ended.payloads[0].success);
    EXPECT_EQ(ended.payloads[0].levelID, 1);
    ASSERT_TRUE(ended.payloads[0].rewards.has_value());
    ASSERT_EQ(ended.payloads[0].rewards->size(), 2u);
    EXPECT_EQ((*ended.payloads[0].rewards)[0].amount, 100);
    EXPECT_EQ((*ended.payloads[0].rewards)[1].id, static_cast<int>(Tolvo::CurrencyID::BattleExp));
    EXPECT_EQ((*ended.payloads[0].rewards)[1].amount, 5);
    ASSERT_EQ(dead.count, 1);
    EXPECT_FALSE(dead.payloads[0].rewards.has_value());  // a boss drops nothing
    EXPECT_TRUE(save->IsAchievementUnlocked(Tolvo::AchievementID::BOSS_1));
    // Coin and battle exp go out together in one packed grant, not in one event for each line.
    EXPECT_EQ(packed.count, 1);
    EXPECT_EQ(wallet->GetBalance(Tolvo::CurrencyID::Coin), 100);
    EXPECT_EQ(wallet->GetBalance(Tolvo::CurrencyID::BattleExp), 5);
    EXPECT_EQ(levels->CurrentLevel(), 2);
    EXPECT_TRUE(battle->IsPausing());
    TapTimes(3);
    EXPECT_EQ(battle->CurrentEnemy().CurrentHP, 1000);  // paused on the result

    battle->PlayerConfirmBossResult();
    EXPECT_FALSE(battle->IsPausing());
    EXPECT_EQ(levelChange.count, 1);
    ASSERT_EQ(confirmed.count, 1);
    // The stored addresses are only compared, never read through. Equality shows that the
    // confirmation hands out the very result object of the fight's end, which LastBossResult still
    // holds.
    EXPECT_EQ(confirmed.addresses[0], ended.addresses[0]);
    EXPECT_EQ(battle->LastBossResult().get(), ended.addresses[0]);
    // Level 2 pays 20 coins where level 1 paid 10, so the minion now standing was set up from the
    // new level.
    EXPECT_EQ(battle->CurrentEnemy().Reward, 20);
}

TEST_F(BattleTest, ABossWithoutATimeGetsTheDefaultThirtySeconds) {
    // The managers have already started, so the fallback to 30 also shows that the time is read
    // from the table when the challenge begins. Entry 0 is level 1.
    tables->table_level.levelConfigs[0].bossBattleTime = 0;
    battle->StartBossChallenge();
    EXPECT_EQ(battle->BossTimeLimit(), 30);
}

// A fight can be lost in two ways, by running out of time and by giving up. Neither carries
// rewards nor moves the level, and each raises the end event once.
TEST_F(BattleTest, ABossFightLostOrGivenUpLeavesTheLevel) {
    combattest::EventSpy<Tolvo::EvtArg_BossChallengeResult> ended(GameEvent::OnEndBossBattle);
    battle->StartBossChallenge();
    TickFor(19.5f, 0.1f);
    EXPECT_EQ(ended.count, 0);
    // This brings the fight to 20.2 s against a limit of 20 s. No tap is made, and auto-attack is
    // still locked at level 1, so the boss cannot fall first.
    TickFor(0.7f, 0.1f);
    ASSERT_EQ(ended.count, 1);
    EXPECT_FALSE(ended.payloads[0].success);
    EXPECT_FALSE(ended.payloads[0].rewards.has_value());
    EXPECT_EQ(battle->CurrentStageState(), BattleStageMode::Farming);
    battle->PlayerConfirmBossResult();

    battle->StartBossChallenge();
    battle->PlayerImmediateBossFail();
    EXPECT_EQ(ended.count, 2);
    battle->PlayerConfirmBossResult();
    battle->OnBossFailed(true);  // outside a fight: nothing
    EXPECT_EQ(ended.count, 2);
    EXPECT_EQ(levels->CurrentLevel(), 1);

    // After the last boss there is none left to fight.
    levels->SetLevel(3);
    // Beating the top level leaves the level at 3 and sets the cleared flag, after which a
    // challenge is refused and the stage stays on farming.
    levels->AdvanceLevel();
    battle->StartBossChallenge();
    EXPECT_EQ(battle->CurrentStageState(), BattleStageMode::Farming);
}

// The boss of level 3 has 2000 HP, so twenty taps of 100 are exactly enough. Numbered achievements
// go up to 6, and a higher number gives no id instead of a wrong one.
TEST_F(BattleTest, TheLastBossGrantsOnceAndMarksTheFinalAchievement) {
    combattest::EventSpy<Tolvo::EvtArg_BossChallengeResult> ended(GameEvent::OnEndBossBattle);
    battle->DebugSetLevel(3);
    battle->StartBossChallenge();
    TapTimes(20);
    ASSERT_EQ(ended.count, 1);
    EXPECT_EQ(ended.payloads[0].rewards->size(), 2u);
    EXPECT_TRUE(levels->HasClearedMaxLevel());
    EXPECT_TRUE(save->IsAchievementUnlocked(Tolvo::AchievementID::BOSS_Final));
    EXPECT_EQ(battle->GetBossAchievementID(6), Tolvo::AchievementID::BOSS_6);
    EXPECT_EQ(battle->GetBossAchievementID(7), std::nullopt);
}

// The balance can be read right after Loot, but OnCurrencyChange waits for the wallet's own
// update, which the single tick of 0.25 s triggers.
TEST_F(BattleTest, ALootedCurrencyReachesTheWalletWithItsNextFlush) {
    combattest::EventSpy<> currency(GameEvent::OnCurrencyChange);
    Tolvo::ResourceEntry coin(Tolvo::ResourceType::Currency, 1, 25, true);
    EXPECT_TRUE(battle->Loot(&coin));
    EXPECT_EQ(wallet->GetBalance(Tolvo::CurrencyID::Coin), 25);  // hours are not applied here
    EXPECT_EQ(currency.count, 0);
    Tick(0.25f);
    EXPECT_EQ(currency.count, 1);
    Tolvo::ResourceEntry sword(Tolvo::ResourceType::Item, 1001, 1);
    inventory->DebugSetCapacityLevel(0);
    while (!inventory->IsFull()) {
        ASSERT_TRUE(inventory->AddItem(3001, 0, true));
    }
    EXPECT_TRUE(battle->Loot(&sword));  // forced past a full bag
    EXPECT_EQ(inventory->GetItemCount(1001), 1);
    // A stone looted into a full store is kept in the list with amount 0.
    Data().treasure->rawOwnAmount = treasure->GetRawCapacity();
    Tolvo::ResourceEntry stone(Tolvo::ResourceType::Treasure, 0, 1);
    EXPECT_TRUE(battle->Loot(&stone));
    // Loot takes the entry by pointer and writes back what was really stored. The call still
    // returns true, so a caller has to look at the amount to learn that nothing fitted.
    EXPECT_EQ(stone.amount, 0);
    Tolvo::ResourceEntry nothing;
    EXPECT_FALSE(battle->Loot(&nothing));
    EXPECT_FALSE(battle->Loot(nullptr));
}

// Ten hits at 2 a second take 5 s, and with the wait of 0.8 s a kill takes 5.8 s. The flag chooses
// whether that wait counts: without it 3600 / 5 gives 720 kills an hour.
TEST_F(BattleTest, KillRatesGiveTheHourlyProductionAndTheOfflineCoin) {
    EXPECT_DOUBLE_EQ(battle->GetHitsPerKill(), 10);
    EXPECT_NEAR(battle->GetKillPerSecond(true), 1 / 5.8, 1e-8);  // the wait is a float
    EXPECT_NEAR(battle->GetKillPerHour(false), 720, 1e-9);
    EXPECT_NEAR(battle->GetHourlyBattleProduction().ToDouble(), 10 * 3600 / 5.8, 1e-3);
    // The call also stores its result as pending: about 6206.9 coins an hour times 0.45 is about
    // 2793.1, which is claimed further down.
    EXPECT_NEAR(battle->CalculateOfflineEarnings(3600).ToDouble(), 10 * 3600 / 5.8 * 0.45, 1e-3);
    // A coin line counted in hours pays that many hours of the current production.
    const auto before = wallet->GetBalance(Tolvo::CurrencyID::Coin);
    game->GrantResource(
        {Tolvo::ResourceType::Currency, static_cast<int>(Tolvo::CurrencyID::Coin), 2, true},
        Tolvo::ResourceNotification::Silent);
    wallet->ForceSave();
    EXPECT_NEAR((wallet->GetBalance(Tolvo::CurrencyID::Coin) - before).ToDouble(),
                2 * battle->GetHourlyBattleProduction().ToDouble(), 1e-3);

    // Zero power earns nothing and keeps what was pending.
    attributes->AuthorizedMods([](Tolvo::StatCollection& stats) {
        stats.AddModifier(StatID::Attack, -100, Tolvo::StatModType::Flat, "GM");
        stats.AddModifier(StatID::AttackSpeed, -2, Tolvo::StatModType::Flat, "GM");
    });
    // Earnings use the real power of 0, whereas the kill rates raise power and speed to a minimum
    // and so never divide by zero.
    EXPECT_EQ(battle->CalculateOfflineEarnings(3600), 0);
    EXPECT_DOUBLE_EQ(battle->GetHitsPerKill(), 1000);                 // power counts as 1
    EXPECT_NEAR(battle->GetKillPerSecond(false), 0.1 / 1000, 1e-12);  // speed counts as 0.1
    const auto line = battle->ClaimOfflineEarnings();
    EXPECT_EQ(line.type, Tolvo::ResourceType::Currency);
    EXPECT_NEAR(line.amount.ToDouble(), 10 * 3600 / 5.8 * 0.45, 1e-3);
    // Claiming empties the pending amount, so a second claim finds 0 and cannot pay twice.
    EXPECT_EQ(battle->ClaimOfflineEarnings().amount, 0);
}

}  // namespace
