#pragma once
// The battle as the player fights it: taps a few times a second, the boss when the hero looks
// strong enough, and the level noted as it changes.

namespace campaign {

struct Player;

// A stretch of fighting steps at a coarser pace than the screens (still finer than the quickest
// attack and the respawn wait), which keeps a long run quick to play.
inline constexpr double kFightFrame = 0.2;

// Taps the battle for a while, a few taps a second as a player does.
void Fight(Player& player, double seconds);
// The level's time, noted once it changed.
void NoteLevel(Player& player);
// The boss, when the hero looks strong enough: the preview's power estimate when it gives one,
// else the time the hero's blows take to fell the boss against its time limit. A lost fight
// waits for more power.
void TryBoss(Player& player);
// From the boss preview: its challenge button, taps until the result, and the result's way on.
void BossFight(Player& player);

}  // namespace campaign
