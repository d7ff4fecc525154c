// The cultivation screen: a breakthrough whenever the qi is full, and the milestones.

#include "campaign/player/errands.h"
#include "campaign/player/habits.h"
#include "campaign/player/player.h"
#include "game/progression/cultivation/cultivation_manager.h"

namespace campaign {

using namespace Tolvo;

namespace {

constexpr int kMostBreakthroughsAVisit = 10;
constexpr int kMostMilestonesAVisit = 8;
// A breakthrough's show, waited out before the next.
constexpr double kBreakthroughShow = 4.5;

// CheckCanUpgrade is asked again each round, so qi enough for several levels gives several
// breakthroughs in one visit. A failed press on either button ends the loop.
void BreakThrough(Player& player) {
    auto* cultivation = CultivationManager::Instance();
    for (int i = 0; i < kMostBreakthroughsAVisit && cultivation->CheckCanUpgrade(); ++i) {
        if (!player.hands.Press("btnUpgrade", 0.3) || !player.hands.Press("btnUCConfirm", 0.2)) {
            break;
        }
        // Ten rounds spend 45 s here at most.
        player.hands.Wait(kBreakthroughShow);
    }
}

void UnlockMilestones(Player& player) {
    Hands& hands = player.hands;
    if (!CultivationManager::Instance()->CheckMilestoneUnlockable() ||
        !hands.Press("btnOverview", 0.4)) {
        return;
    }
    // The screen is cleared after each unlock, so whatever it brought up does not cover the next
    // button.
    for (int i = 0; i < kMostMilestonesAVisit && hands.Visible("btnUnlock"); ++i) {
        if (!hands.Press("btnUnlock", 0.2)) {
            break;
        }
        ClearTheScreen(player);
    }
    if (hands.Visible("btnBoardBack")) {
        hands.Press("btnBoardBack", 0.3);
    }
}

}  // namespace

void Cultivate(Player& player) {
    auto* cultivation = CultivationManager::Instance();
    if (!cultivation || !cultivation->IsCultivationUnlocked()) {
        return;
    }
    // With nothing waiting, the screen is never opened.
    if (!cultivation->CheckCanUpgrade() && !cultivation->CheckMilestoneUnlockable()) {
        return;
    }
    if (!player.hands.Press("btnCultivation", 0.5)) {
        return;
    }
    // Breakthroughs go first: UnlockMilestones asks the manager afresh, so a milestone that a
    // breakthrough has just made ready is taken on the same visit.
    BreakThrough(player);
    UnlockMilestones(player);
    if (player.hands.Visible("btnBack")) {
        player.hands.Press("btnBack", 0.3);
    }
}

}  // namespace campaign
