#pragma once
// The end of a run: the free relic from the rebirth's board, the run's tokens, the rebirth and a
// talent for the next run, all picked by the player's dice.

namespace campaign {

struct Player;

// False (with the reason noted) when the way through stops anywhere.
bool Rebirth(Player& player);

}  // namespace campaign
