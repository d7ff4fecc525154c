/*
 * Fights for the scripted player: it taps the battle, judges when a boss is worth trying, sees
 * that fight to its result and notes level times. Game state is read from the managers, while
 * actions go through the player's hands. TryBoss opens the preview and hands over to BossFight,
 * whose result sets powerAfterLoss, the bar that StrongEnough checks before the next try.
 */
#include "campaign/player/battle.h"

#include <algorithm>

#include "campaign/player/habits.h"
#include "campaign/player/player.h"
#include "campaign/player/trace.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/progression/quest/quest_manager.h"

namespace campaign {

using namespace Tolvo;

namespace {

constexpr double kTapsPerSecond = 5;
constexpr double kBossTapsPerSecond = 5;
// The share of the preview's power estimate at which the player tries the boss.
constexpr double kBossCourage = 0.85;
// A boss lost to is tried again once the hero's power grew by this much.
constexpr double kPowerGrowthAfterLoss = 1.15;
// Without an estimate, a boss whose felling takes a little past its time limit is still tried.
constexpr double kBossTimeSlack = 1.2;
constexpr double kDefaultBossTimeLimit = 30.0;

double Power() {
    return AttributeManager::Instance()->TotalPower().ToDouble();
}

// The bar from a lost fight comes first, so it holds with or without an estimate: after a loss at
// power 1000, the next try waits for 1150. An estimate of 2000 is then met at 1700.
bool StrongEnough(const Player& player) {
    const double power = Power();
    if (power < player.powerAfterLoss * kPowerGrowthAfterLoss) {
        return false;
    }
    const double needed = Levels().GetEstimatePowerNeededForBoss().ToDouble();
    if (needed > 0) {
        return power >= needed * kBossCourage;
    }
    // With power 100, a boss of 12000 HP and 4 blows a second, the fight takes 30 s, inside 30 *
    // 1.2 = 36 s. Zero power counts as 1e9 seconds, which avoids dividing by it.
    auto* battle = BattleManager::Instance();
    const double bossHp = Levels().GetCurrentBossHP().ToDouble();
    const double rate =
        std::clamp(AttributeManager::Instance()->GetMaxAtkSpeed(), 1.0, kBossTapsPerSecond);
    // A blow deals the hero's power, as its damage number shows.
    const double seconds = power > 0 ? bossHp / power / rate : 1e9;
    const double limit =
        battle->BossTimeLimit() > 0 ? battle->BossTimeLimit() : kDefaultBossTimeLimit;
    return seconds <= limit * kBossTimeSlack;
}

}  // namespace

void Fight(Player& player, double seconds) {
    const double step = 1.0 / kTapsPerSecond;
    for (double t = 0; t < seconds; t += step) {
        // A tap that fails still uses up its step, so the loop ends even if the battle stays out
        // of reach.
        if (!player.hands.Tap("battleTouch")) {
            player.hands.Wait(step, kFightFrame);
            ClearTheScreen(player);
            BackToBattle(player);
            continue;
        }
        player.hands.Wait(step, kFightFrame);
    }
    NoteLevel(player);
}

void NoteLevel(Player& player) {
    // Note must stay the first operand: it has to run when tracing is off too, or the level's time
    // would go unrecorded.
    if (player.pace.Note(player.Now()) && Tracing()) {
        Trace("level {} after {:.0f} s (run {}, power {:.4g}, coin {:.4g}, quest {}{})",
              Levels().CurrentLevel(), player.Now(), Levels().NGCount(), Power(), Coin(),
              Quests().CurrentQuestID, Quests().IsQuestClaimable ? " to claim" : "");
    }
}

void TryBoss(Player& player) {
    Hands& hands = player.hands;
    if (!hands.Visible("btnBoss") ||
        BattleManager::Instance()->CurrentStageState() == BattleStageMode::BossChallenge ||
        !StrongEnough(player)) {
        return;
    }
    if (!hands.Press("btnBoss", 0.4)) {
        ClearTheScreen(player);
        return;
    }
    // Without the confirm button there is no preview to fight from, so whatever did open is
    // cleared away.
    if (hands.Visible("btnConfirm")) {
        BossFight(player);
    } else {
        ClearTheScreen(player);
    }
}

void BossFight(Player& player) {
    Hands& hands = player.hands;
    ++player.report.bossAttempts;
    hands.Press("btnConfirm", 0.2);
    const double step = 1.0 / kBossTapsPerSecond;
    // The bound ends a fight that never shows a result, after 4000 waits of 0.2 s, or 800 s.
    // Neither branch below then runs, and powerAfterLoss keeps its value.
    for (int i = 0; i < 4000; ++i) {
        if (hands.Visible("btnWinContinue") || hands.Visible("btnFailContinue")) {
            break;
        }
        hands.Tap("battleTouch");
        hands.Wait(step, kFightFrame);
    }
    if (hands.Visible("btnWinContinue")) {
        ++player.report.bossWins;
        // Zero lifts the bar, leaving the next boss to be judged by the estimate or the fight's
        // length alone.
        player.powerAfterLoss = 0;
        hands.Press("btnWinContinue", 0.6);
        if (hands.Visible("btnNext")) {
            hands.Press("btnNext", 0.6);
        }
    } else if (hands.Visible("btnFailContinue")) {
        player.powerAfterLoss = Power();
        hands.Press("btnFailContinue", 0.6);
    }
    ClearTheScreen(player);
    NoteLevel(player);
}

}  // namespace campaign
