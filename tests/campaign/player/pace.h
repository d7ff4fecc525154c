#pragma once
// The pace of a played game, in game time, and the goals it must meet: the first boss within 3
// minutes; the first rebirth after 3 to 10 hours of play; no level over a fifth of its run; run
// two at least 30 % shorter than run one.

#include <string>
#include <vector>

namespace campaign {

struct PlayReport;

struct Pace {
    double firstBossMinutes = 0;
    double firstRebirthHours = 0;
    double largestLevelShare = 1;        // the longest level of run one over the run
    double largestLevelShareRunTwo = 1;  // the same for run two
    double secondRunRatio = 1;           // run two's length over run one's
};
Pace MeasurePace(const PlayReport& report);

// A goal of the pace: its figure's name, the figure and the range it must keep.
struct PaceGoal {
    const char* figure;
    double value;
    double low;
    double high;
    bool Met() const { return value >= low && value <= high; }
};
std::vector<PaceGoal> PaceGoals(const Pace& pace);
// One line per goal the pace misses, naming its figure; empty when it meets them all.
std::vector<std::string> PaceMisses(const Pace& pace);

}  // namespace campaign
