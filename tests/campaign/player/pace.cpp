/*
 * Turns the raw seconds of a play report into a few figures and holds each against a range.
 * MeasurePace computes them, PaceGoals pairs them with their limits, and PaceMisses words those
 * that fail. NaN travels through all three as the mark of a part never reached.
 */
#include "campaign/player/pace.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "campaign/player_bot.h"

namespace campaign {

namespace {

// Levels of 600, 900 and 1500 s give 1500 / 3000 = 0.5. An empty list sums to 0 and gives 1, the
// worst share, without reading a largest element that is not there.
double LargestShare(const std::vector<double>& levels) {
    const double run = std::accumulate(levels.begin(), levels.end(), 0.0);
    return run > 0 ? *std::max_element(levels.begin(), levels.end()) / run : 1;
}

}  // namespace

// A figure of a part of the game the player never got through is not a number, so it meets no
// goal (a stuck run two would otherwise look short).
Pace MeasurePace(const PlayReport& report) {
    constexpr double kUnreached = std::numeric_limits<double>::quiet_NaN();
    const bool firstBoss = report.firstBossSeconds > 0;
    const bool runOne = report.firstRebirthSeconds > 0;
    // Run two counts only after run one, whose length is the divisor of the ratio below.
    const bool runTwo = runOne && report.secondRunSeconds > 0;
    Pace pace;
    pace.firstBossMinutes = firstBoss ? report.firstBossSeconds / 60 : kUnreached;
    pace.firstRebirthHours = runOne ? report.firstRebirthSeconds / 3600 : kUnreached;
    pace.largestLevelShare = runOne ? LargestShare(report.levelSeconds) : kUnreached;
    pace.largestLevelShareRunTwo = runTwo ? LargestShare(report.secondLevelSeconds) : kUnreached;
    pace.secondRunRatio =
        runTwo ? report.secondRunSeconds / report.firstRebirthSeconds : kUnreached;
    return pace;
}

// Both ends of a range are allowed: runs of 36000 s and 25200 s give a ratio of 0.7, right at the
// limit.
std::vector<PaceGoal> PaceGoals(const Pace& pace) {
    return {
        {"first_boss_minutes", pace.firstBossMinutes, 0, 3},
        {"first_rebirth_hours", pace.firstRebirthHours, 3, 10},
        {"largest_level_share", pace.largestLevelShare, 0, 0.2},
        {"largest_level_share_run2", pace.largestLevelShareRunTwo, 0, 0.2},
        {"second_run_ratio", pace.secondRunRatio, 0, 0.7},
    };
}

std::vector<std::string> PaceMisses(const Pace& pace) {
    std::vector<std::string> misses;
    for (const PaceGoal& goal : PaceGoals(pace)) {
        // This must come before Met, which is false for NaN too and would report it as a figure
        // out of range.
        if (std::isnan(goal.value)) {
            misses.push_back(fmt::format("{} was never reached", goal.figure));
        } else if (!goal.Met()) {
            misses.push_back(fmt::format("{} is {:.3f}, outside {} to {}", goal.figure, goal.value,
                                         goal.low, goal.high));
        }
    }
    return misses;
}

}  // namespace campaign
