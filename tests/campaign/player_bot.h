#pragma once
// A seeded player who plays the whole game from a fresh install, the way a person would: every
// action is a press on what the screen shows (through the driver's real hit-testing), and what it
// reads of the managers only decides where to press next. It follows the new-player guide, fights
// and challenges each boss, claims the quest line, spends its coin on skills and its finds in the
// bag, climbs the cultivation ladder, and at the end of the run takes the free relic, claims the
// run's tokens, is reborn and picks a talent. Meanwhile it watches the screen: a text key shown
// raw, an error in the log or a warning of the screen templates is a fault of the game.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace campaign {

// How the player leaves the game before starting it again: a quit, or an end that no clean
// quit wrote (the data folder as a killed program leaves it); and how long it stays away.
enum class Leaving { Quit, Killed };
struct Absence {
    Leaving leaving = Leaving::Quit;
    double seconds = 5;
};

struct PlayOptions {
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;  // a fresh folder when empty; restarts need one
    // The longest game time allowed per run, in hours; past it the run counts as stuck.
    double maxRunHours = 14;
    // When set, leave the game and start again on each step of the guide: as the step comes,
    // after the first thing done on it, and while it waits (a step still on after some play).
    std::optional<Absence> restartAtEveryGuideStep;
    // Stop once the guide ends.
    bool guideOnly = false;
};

// When on a guide step the player quits.
enum class GuideQuit { OnArrival, AfterFirstTap, WhileWaiting };

// A quit on a guide step, the step the next start resumed on, and whether that start showed the
// player the way on (the hand, the guide's tip or a quest to claim) within a few seconds.
struct GuideRestart {
    int quitOn = 0;
    GuideQuit when = GuideQuit::OnArrival;
    int resumedOn = 0;
    bool shownTheWay = false;
};

struct PlayReport {
    bool finished = false;
    std::string stuck;                 // why the bot stopped, when it did not finish
    std::vector<std::string> faults;   // raw keys, errors and template warnings seen
    double firstBossSeconds = 0;       // game time from the first start to the first boss win
    double firstRebirthSeconds = 0;    // game time of run one, start to rebirth
    double secondRunSeconds = 0;       // game time of run two, rebirth to its last boss
    std::vector<double> levelSeconds;  // run one: game time spent on each level
    std::vector<double> secondLevelSeconds;
    int runLevels = 0;  // the levels of a run, up to the last boss, as the last run ended on them
    int bossAttempts = 0;
    int bossWins = 0;
    int talent = 0;  // the talent picked for run two
    std::vector<GuideRestart> guideRestarts;
    double guideSeconds = 0;             // game time of the guide
    std::map<std::string, int> errands;  // the features used besides the battle, and how often
};

PlayReport PlayCampaign(const PlayOptions& options);

}  // namespace campaign
