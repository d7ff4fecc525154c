// The treasure hall, when its badge shows and its shelf of stones is full or a while has passed:
// the stones the battle found, scratched open and sold, then every find the collection marks as
// ready, claimed.

#include <vector>

#include "campaign/player/errands.h"
#include "campaign/player/habits.h"
#include "campaign/player/player.h"
#include "game/economy/treasure/scratch/scratch_card_mask.h"
#include "game/economy/treasure/treasure_manager.h"
#include "game/economy/treasure/view/treasure_collection_view.h"
#include "game/economy/treasure/view/treasure_scratch_view.h"
#include "game/ui/main/ui_game.h"

namespace campaign {

using namespace Tolvo;

namespace {

constexpr double kTreasuresEvery = 1200;
constexpr int kMostStonesAVisit = 5;

// Back and forth over the cover, row by row, until it is worn away; then the plain sale.
bool ScratchOpen(Player& player, TreasureScratchView& scratch) {
    if (!Shown(&scratch) || !scratch.faceController) {
        return false;
    }
    for (float y = -190; y <= 190 && scratch.IsScratching(); y += 40) {
        std::vector<base::Vec2> stroke;
        for (float x = -205; x <= 205; x += 25) {
            stroke.push_back(scratch.faceController->GetNode().LocalToScene({x, y}));
        }
        player.hands.Drag(stroke);
    }
    for (int i = 0; i < 20 && !(scratch.IsDone() && !scratch.ResultPlaying()); ++i) {
        player.hands.Wait(0.5);
    }
    return player.hands.Visible("btnSell") && player.hands.Press("btnSell", 0.5);
}

bool OpenStones(Player& player, TreasureCollectionView& hall) {
    auto* treasures = TreasureManager::Instance();
    bool acted = false;
    for (int i = 0; i < kMostStonesAVisit && treasures->GetRawCount() > 0 &&
                    Coin() >= treasures->GetStartCost() && player.hands.Visible("btnRawClick");
         ++i) {
        player.hands.Press("btnRawClick", 0.3);
        if (!ScratchOpen(player, *hall.scratchView)) {
            break;
        }
        acted = true;
    }
    return acted;
}

bool ClaimFinds(Player& player, TreasureCollectionView& hall) {
    bool acted = false;
    for (const TreasureCollectionView::TabEntry& tab : hall.typedItems) {
        if (!tab.btnTab || !Shown(tab.btnTab) || !player.hands.Press(*tab.btnTab, 0.2)) {
            continue;
        }
        for (TreasureItemView* card : hall.Items()) {
            if (card && Shown(card->btnClaim) && player.hands.Press(*card->btnClaim, 0.2)) {
                acted = true;
            }
        }
    }
    return acted;
}

}  // namespace

bool OpenTreasures(Player& player) {
    Hands& hands = player.hands;
    const bool wanted =
        TreasureManager::Instance()->IsCapacityFull() || player.Now() >= player.next.treasures;
    if (!wanted || !hands.Lit("treasureAlert") || !hands.Visible("btnTreasures") ||
        !hands.Press("btnTreasures", 0.5)) {
        return false;
    }
    player.next.treasures = player.Now() + kTreasuresEvery;
    TreasureCollectionView* hall = player.ui->treasureView;
    if (!Shown(hall)) {
        return false;
    }
    const bool opened = OpenStones(player, *hall);
    const bool claimed = ClaimFinds(player, *hall);
    ClearTheScreen(player);
    return opened || claimed;
}

}  // namespace campaign
