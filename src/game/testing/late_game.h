#pragma once
// A first run brought to a level the way play gets there, for the pictures and the tests that need
// a player some way in: each boss before it beaten through the game's own win, the quest line
// claimed up to the quest that follows that boss (its gear worn, its skills, buildings, shop and
// bag raised as those quests ask), and the cultivation ladder climbed until the hero was as strong
// as each of those bosses asked. And the main screen late in a first run, with every entry the game
// can show at once: the last boss beaten, the rebirth open, the leaderboards and the tavern's skins
// open, the guide done.

namespace engine::testing {
class Driver;
}

namespace Tolvo {

// Taps a second apart, as the attack rate allows, during a boss challenge: `taps` of them, or
// fewer when the fight ends first.
void FightBoss(engine::testing::Driver& driver, int taps);

// The current level's boss beaten through the game's own win by a hero grown as strong as a
// player who dares it, its result pop-ups closed as their buttons do; false when the game did not
// advance.
bool WinBoss(engine::testing::Driver& driver);

// The current quest's goal raised as a player would have it by then, and the quest claimed.
void CompleteQuest(engine::testing::Driver& driver);

// Brings a playing first run, past the guide, to battle level `level` (at most the last), fighting
// its minions; false when the game did not get there.
bool ReachLevel(engine::testing::Driver& driver, int level);

// Starts the whole game on the desktop build in the driver's scene and brings it to the end of its
// first run, a minion in full view on the stage; false when the game did not reach that state.
bool StartLateGame(engine::testing::Driver& driver);

// The same, then reborn as the rebirth pop-up does it: the free relic taken, the run's reward
// claimed, the cut scene played; the talent choice of the second run waits. False when the game
// did not get there.
bool StartSecondRun(engine::testing::Driver& driver);

}  // namespace Tolvo
