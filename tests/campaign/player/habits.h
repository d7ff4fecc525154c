#pragma once
// Small habits of a player, between everything else it does: clearing what stands over the
// battle, answering the game's questions, going back to the battle, claiming a quest.

namespace campaign {

struct Player;

// Closes what stands over the battle: a guide tip, a pop-up's cross, the time-away reward.
void ClearTheScreen(Player& player);
// A question of the game: what it offers for an advertisement is declined, a notice is read.
void AnswerMessageBox(Player& player);
bool OnBattlePage(const Player& player);
void BackToBattle(Player& player);
// The quest shown on the battle page, claimed when it is done; true when the quest line moved.
bool ClaimQuest(Player& player);

}  // namespace campaign
