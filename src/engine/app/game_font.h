#pragma once
// The game's font for every text of a program: registered and made the application's font. Needs
// the Qt application.

namespace engine {

// The font cut to the characters of the game's texts, with the whole font as the fallback for
// any other character (a player's name); the whole font alone when the cut is missing.
void UseGameFont();

}  // namespace engine
