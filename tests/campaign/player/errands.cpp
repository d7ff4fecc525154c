/*
 * Runs a fixed table of errands in order, one pass a call. Each that returns true is counted, and
 * the screen is reset before the next one starts.
 */
#include "campaign/player/errands.h"

#include "campaign/player/habits.h"
#include "campaign/player/player.h"

namespace campaign {

void RunErrands(Player& player) {
    struct Errand {
        const char* name;
        bool (*run)(Player&);
    };
    // The name is the key the report counts under.
    static constexpr Errand kErrands[] = {
        {"check-in", &ClaimCheckIn},        {"mail", &ReadTheMail},
        {"buildings", &TendBuildings},      {"shop", &VisitTheShop},
        {"bag size", &WidenTheBag},         {"treasures", &OpenTreasures},
        {"merchants", &TradeWithMerchants}, {"mini-game", &PlayMiniGame},
    };
    for (const Errand& errand : kErrands) {
        if (errand.run(player)) {
            ++player.report.errands[errand.name];
            ClearTheScreen(player);
            BackToBattle(player);
        }
    }
}

}  // namespace campaign
