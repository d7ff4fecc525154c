/*
 * Plays the passage from run one to run two in three ordered stages: a relic, then the tokens and
 * the rebirth, then a talent. Each stage presses widgets by name through the player's hands and
 * asks the game's managers whether the presses had their effect. A stage that fails notes its
 * reason through Stuck and returns false, which keeps the later ones from starting. The relic and
 * the talent are drawn from player.random.
 */
#include "campaign/player/rebirth.h"

#include <fmt/format.h>

#include <random>
#include <string>

#include "campaign/player/habits.h"
#include "campaign/player/player.h"
#include "game/combat/level/level_manager.h"
#include "game/core/game.h"
#include "game/progression/rebirth/rebirth_confirm_panel.h"
#include "game/progression/relic/relic_manager.h"
#include "game/progression/relic/view/relic_view.h"
#include "game/progression/talent/talent_manager.h"
#include "game/progression/talent/view/talent_entry_view.h"
#include "game/progression/talent/view/talent_view.h"
#include "game/ui/main/ui_game.h"

namespace campaign {

using namespace Tolvo;

namespace {

// Names count from node0, so the draw below runs from 0 to 11.
constexpr int kRelicNodes = 12;

// The free relic, from the board the rebirth's pop-up leads to.
bool TakeTheFreeRelic(Player& player) {
    Hands& hands = player.hands;
    if (!hands.Press("btnGotoRelicView", 0.5) || !player.ui->relics ||
        !player.ui->relics->IsShown()) {
        return player.Stuck("the relic board did not open");
    }
    std::uniform_int_distribution<int> pick(0, kRelicNodes - 1);
    const std::string node = fmt::format("node{}", pick(player.random));
    // node1 is tried only when the drawn node could not be pressed.
    if (!hands.Press(node, 0.2) && !hands.Press("node1", 0.2)) {
        return player.Stuck("no relic to pick");
    }
    hands.Press("btnCreate", 0.3);
    // Ownership decides here; the result of the btnCreate press is not looked at.
    if (RelicManager::Instance()->GetOwnedRelics().empty()) {
        return player.Stuck("the free relic was not made");
    }
    hands.Press("btnBack", 0.3);
    ClearTheScreen(player);
    return true;
}

bool BeReborn(Player& player) {
    Hands& hands = player.hands;
    // Clearing the screen after the relic may have closed the pop-up, so it is opened again when
    // needed.
    if (!Shown(player.ui->rebirthPop)) {
        hands.Press("btnRebirth", 0.5);
    }
    hands.Press("btnGetReward", 0.3);
    if (!Levels().HasClaimedNGReward()) {
        return player.Stuck("the run's tokens were not claimed");
    }
    if (!hands.Press("btnConfirm", 0.1) || !player.game->IsRebirthRunning()) {
        return player.Stuck("the rebirth did not start");
    }
    // At most 60 waits of 0.5, so 30 seconds, and fewer once the rebirth ends.
    for (int i = 0; i < 60 && player.game->IsRebirthRunning(); ++i) {
        hands.Wait(0.5);
    }
    // The fixed 2 ties this function to the first rebirth.
    if (Levels().NGCount() != 2) {
        return player.Stuck("the rebirth did not end in run two");
    }
    return true;
}

bool PickATalent(Player& player) {
    TalentView* pop = player.ui->talentPop;
    for (int i = 0; i < 10 && !Shown(pop); ++i) {
        player.hands.Wait(0.5);
    }
    if (!Shown(pop) || pop->candidates.empty()) {
        return player.Stuck("no talent to choose");
    }
    // The bounds include both ends, and the empty check above keeps size() - 1 from wrapping
    // round.
    std::uniform_int_distribution<std::size_t> card(0, pop->candidates.size() - 1);
    player.hands.Press(*pop->candidates[card(player.random)], 0.3);
    player.hands.Press(*pop->btnConfirm, 0.4);
    if (!TalentManager::Instance()->HasCurrentTalent()) {
        return player.Stuck("the talent was not taken");
    }
    player.report.talent = static_cast<int>(TalentManager::Instance()->CurrentTalent()->id);
    ClearTheScreen(player);
    return true;
}

}  // namespace

bool Rebirth(Player& player) {
    ClearTheScreen(player);
    if (!Shown(player.ui->rebirthPop)) {
        if (!player.hands.Visible("btnRebirth")) {
            return player.Stuck("no way to the rebirth");
        }
        // The press goes unchecked: if no pop-up opens, the first stage reports that the relic
        // board did not open.
        player.hands.Press("btnRebirth", 0.5);
    }
    return TakeTheFreeRelic(player) && BeReborn(player) && PickATalent(player);
}

}  // namespace campaign
