#include "campaign/player/pace.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "campaign/player_bot.h"

namespace campaign {

namespace {

double LargestShare(const std::vector<double>& levels) {
    const double run = std::accumulate(levels.begin(), levels.end(), 0.0);
    return run > 0 ? *std::max_element(levels.begin(), levels.end()) / run : 1;
}

}  // namespace

Pace MeasurePace(const PlayReport& report) {
    Pace pace;
    pace.firstBossMinutes = report.firstBossSeconds / 60;
    pace.firstRebirthHours = report.firstRebirthSeconds / 3600;
    pace.largestLevelShare = LargestShare(report.levelSeconds);
    pace.largestLevelShareRunTwo = LargestShare(report.secondLevelSeconds);
    pace.secondRunRatio =
        report.firstRebirthSeconds > 0 ? report.secondRunSeconds / report.firstRebirthSeconds : 1;
    return pace;
}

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
        if (!goal.Met()) {
            misses.push_back(fmt::format("{} is {:.3f}, outside {} to {}", goal.figure, goal.value,
                                         goal.low, goal.high));
        }
    }
    return misses;
}

}  // namespace campaign
