/*
 * Plays the guide to its end in rounds. Each round reads the current step, may quit and restart
 * the game, checks that the step has not gone on too long, then does one thing that fits what the
 * screen shows. Follow drives this, QuitPoint and StillLed decide whether to go on, and Act picks
 * the routine. mOn holds the times and counts of the present step and starts afresh when the step
 * changes, while mQuitOn is kept across steps. A routine need not finish a step, since the next
 * round looks again.
 */
#include "campaign/player/guide_follower.h"

#include <fmt/format.h>

#include "campaign/player/battle.h"
#include "campaign/player/errands.h"
#include "campaign/player/habits.h"
#include "campaign/player/player.h"
#include "campaign/player/trace.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/skill/skill.h"
#include "game/progression/skill/skill_manager.h"

namespace campaign {

using namespace Tolvo;

namespace {
// The skill the guide has the player upgrade first.
constexpr int kFistSkill = 8;
}  // namespace

bool GuideFollower::Follow() {
    for (int round = 0; round < kMostRounds && !Guide().IsComplete(); ++round) {
        const int step = Guide().CurrentStepID;
        if (step != mOn.step) {
            Arrive(step);
        }
        if (const auto when = QuitPoint(step)) {
            // Moving the start forward by the time away keeps the step's own age: begun at 100,
            // quit at 104 and back at 704, it then starts at 700 and is still 4 s old.
            const double before = mPlayer.Now();
            if (!QuitAndResume(step, *when)) {
                return false;
            }
            // The time away is not time spent on the step.
            mOn.started += mPlayer.Now() - before;
            mOn.lastLook = mPlayer.Now();
            continue;
        }
        ++mOn.rounds;
        if (!StillLed()) {
            return false;
        }
        Act(step);
    }
    if (!Guide().IsComplete()) {
        return mPlayer.Stuck(fmt::format("the guide never ended (step {})", Guide().CurrentStepID));
    }
    ClearTheScreen(mPlayer);
    BackToBattle(mPlayer);
    return true;
}

void GuideFollower::Arrive(int step) {
    mOn = OnStep{.step = step, .started = mPlayer.Now(), .lastLook = mPlayer.Now()};
}

bool GuideFollower::StillLed() {
    const double now = mPlayer.Now();
    if (Guide().hand && !Guide().hand->IsShowing && !Guide().IsScreenTipShowing() &&
        !Quests().IsQuestClaimable) {
        // Only the time since the last look is added, and one look that finds a hand, a tip or a
        // claim sets the sum back to 0, so the limit means 120 s without a break. Passing it notes
        // a fault but does not end the play.
        mOn.handless += now - mOn.lastLook;
        if (mOn.handless > kLongestHandless) {
            mPlayer.hands.Fault(fmt::format("the guide shows no hand on step {}", mOn.step));
        }
    } else {
        mOn.handless = 0;
    }
    mOn.lastLook = now;
    // The count is checked before the next act, so the 41st press is still made and the round
    // after it gives up.
    if (mOn.presses > kMostPressesOnAStep) {
        return mPlayer.Stuck(
            fmt::format("tapping where the hand points does not end step {}", mOn.step));
    }
    if (now - mOn.started > kLongestStep) {
        return mPlayer.Stuck(fmt::format("the guide stayed on step {}", mOn.step));
    }
    return true;
}

// The order matters: a tip or a claim is dealt with before the target is read, and the quest wait
// comes before the names and the plain press, so that btnQuestDetail is not pressed while its
// quest is undone.
void GuideFollower::Act(int step) {
    if (Guide().IsScreenTipShowing()) {
        return CloseTip();
    }
    // The guide's claim and the quest line's other asks.
    if (Quests().IsQuestClaimable) {
        return Claim();
    }
    Pointed pointed{.step = step, .target = Guide().EffectiveTarget()};
    pointed.name = pointed.target ? pointed.target->Name() : std::string();
    if (WaitsOnTheQuest(pointed)) {
        return PlayForTheQuest();
    }
    if (pointed.name == "battleTouch") {
        return Fight(mPlayer, 1);
    }
    // A name matches only when there is a target, as the name stays empty without one, so the
    // target can be dereferenced in these branches.
    if (pointed.name == "btnUpgrade") {
        return UpgradeTheFist(*pointed.target);
    }
    if (pointed.name == "btnBoss") {
        return ChallengeTheBoss(*pointed.target);
    }
    if (pointed.target && pointed.target->ActiveInHierarchy()) {
        return PressWhereTheHandPoints(*pointed.target);
    }
    if (BossPreviewOpen()) {
        return BossFight(mPlayer);
    }
    PlayOn();
}

void GuideFollower::CloseTip() {
    mPlayer.hands.Wait(0.6);
    mPlayer.hands.Press("btnScreenClose");
}

void GuideFollower::Claim() {
    if (!ClaimQuest(mPlayer)) {
        // The claim sits on the battle page.
        BackToBattle(mPlayer);
        // Gives the round some game time even when nothing could be pressed, so that the time
        // limit in StillLed can run out.
        mPlayer.hands.Wait(0.2);
    }
}

bool GuideFollower::WaitsOnTheQuest(const Pointed& pointed) {
    return pointed.step == kLastStep || (pointed.name == "btnQuestDetail" &&
                                         Quests().CurrentQuest() && !Quests().IsQuestClaimable);
}

// The guide waits on what the quest asks: the bag's finds, skills, a fight.
void GuideFollower::PlayForTheQuest() {
    if (!OnBattlePage(mPlayer)) {
        BackToBattle(mPlayer);
    }
    if (UseTheBag(mPlayer) || UpgradeSkills(mPlayer)) {
        return;
    }
    BackToBattle(mPlayer);
    Fight(mPlayer, 3);
    TryBoss(mPlayer);
}

// The skill page is open on the fist: upgrade it once it is affordable.
void GuideFollower::UpgradeTheFist(engine::Node& button) {
    // Short of coin, or without the skill, it fights on the battle page and returns to the skill
    // tab for the next round. These presses are not counted in mOn.presses, so the wait is bounded
    // by the step's time and the rounds.
    const auto skill = SkillManager::Instance()->GetSkill(kFistSkill);
    if (skill && Coin() >= skill->UpgradeCost().ToDouble()) {
        mPlayer.hands.Press(button);
        return;
    }
    mPlayer.hands.Press("tabBattle", 0.5);
    Fight(mPlayer, 5);
    mPlayer.hands.Press("tabSkill", 0.5);
}

void GuideFollower::ChallengeTheBoss(engine::Node& button) {
    if (!mPlayer.hands.Press(button, 0.4)) {
        ClearTheScreen(mPlayer);
    }
}

void GuideFollower::PressWhereTheHandPoints(engine::Node& target) {
    ++mOn.presses;
    if (!mPlayer.hands.Press(target, 0.5)) {
        ClearTheScreen(mPlayer);
        Fight(mPlayer, 0.5);
    }
}

// A boss preview the guide opened.
bool GuideFollower::BossPreviewOpen() const {
    // Both nodes are needed, since ClaimQuest meets a btnConfirm as well.
    return mPlayer.hands.Visible("btnConfirm") && mPlayer.hands.Visible("bossDetailPop");
}

void GuideFollower::PlayOn() {
    ClearTheScreen(mPlayer);
    BackToBattle(mPlayer);
    Fight(mPlayer, 1);
}

// Whether to quit on this step now: as it comes, after the first thing done on it, and once it
// has gone on for a while; each once.
std::optional<GuideQuit> GuideFollower::QuitPoint(int step) {
    if (!mPlayer.options.restartAtEveryGuideStep) {
        return std::nullopt;
    }
    std::optional<GuideQuit> when;
    // Follow counts a round only after asking here, so 0 means nothing was done yet. A quit leaves
    // the count alone.
    if (mOn.rounds == 0) {
        when = GuideQuit::OnArrival;
    } else if (mOn.rounds == 1) {
        when = GuideQuit::AfterFirstTap;
    } else if (mPlayer.Now() - mOn.started >= kWaitingQuitAfter) {
        when = GuideQuit::WhileWaiting;
    }
    // The pair is refused the second time, which lets play move on after a quit, even when the
    // restart falls back to an earlier step.
    if (!when || !mQuitOn.insert({step, *when}).second) {
        return std::nullopt;
    }
    return when;
}

// The guide's hand, its line of instruction or its tip, or a quest to claim.
bool GuideFollower::ShowsTheWay() {
    const GuideInstruction* line = Guide().instruction;
    return Guide().IsComplete() || (Guide().hand && Guide().hand->IsShowing) ||
           (line && line->root && line->root->ActiveInHierarchy()) ||
           Guide().IsScreenTipShowing() || Quests().IsQuestClaimable;
}

bool GuideFollower::QuitAndResume(int step, GuideQuit when) {
    if (!mRestart(*mPlayer.options.restartAtEveryGuideStep)) {
        return mPlayer.Stuck(fmt::format("no start after a quit on step {}", step));
    }
    GuideRestart restart{step, when, Guide().CurrentStepID, false};
    // At most six looks, from 0 to 2.5 s after the start. A way not shown is recorded in the
    // report and does not end the play; a failed start does.
    for (double t = 0; t < kWayShownWithin && !restart.shownTheWay; t += 0.5) {
        restart.shownTheWay = ShowsTheWay();
        if (!restart.shownTheWay) {
            mPlayer.hands.Wait(0.5);
        }
    }
    mPlayer.report.guideRestarts.push_back(restart);
    Trace("quit on step {} ({}), resumed on {}{}", step, static_cast<int>(when), restart.resumedOn,
          restart.shownTheWay ? "" : ", no way shown");
    return true;
}

}  // namespace campaign
