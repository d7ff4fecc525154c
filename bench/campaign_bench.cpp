// The pace of the game, in game time, as the seeded player plays it: minutes to the first boss,
// hours of active play to the first rebirth, the largest share of each run that a single level
// takes, and run two's length against run one's. One play of both runs (seed 1, or the one of
// --pace-seed) serves every figure; with --pace-csv it also writes the minutes of each level of
// both runs. A stuck player and each missed goal are flagged on the error stream (the bench
// judges no figure by its exit status).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "campaign/player/pace.h"
#include "campaign/player_bot.h"
#include "figure.h"
#include "perf_support.h"

namespace bench {
std::string& PaceCsvPath();
int& PaceSeed();
}  // namespace bench

namespace {

void WriteCsv(const campaign::PlayReport& played, const std::string& path) {
    std::ofstream out(path);
    out << "level,run_one_minutes,run_two_minutes\n";
    const std::size_t rows = std::max(played.levelSeconds.size(), played.secondLevelSeconds.size());
    for (std::size_t i = 0; i < rows; ++i) {
        out << i + 1 << ',';
        if (i < played.levelSeconds.size()) {
            out << played.levelSeconds[i] / 60;
        }
        out << ',';
        if (i < played.secondLevelSeconds.size()) {
            out << played.secondLevelSeconds[i] / 60;
        }
        out << '\n';
    }
}

// A player that got stuck, and each goal the pace misses, stand out beside the figures; a figure
// the stuck player never reached prints as nan.
void Flag(const campaign::PlayReport& played, const campaign::Pace& pace) {
    if (!played.stuck.empty()) {
        std::fprintf(stderr, "PACE STUCK: the player stopped: %s\n", played.stuck.c_str());
    }
    for (const auto& fault : played.faults) {
        std::fprintf(stderr, "PACE FAULT: %s\n", fault.c_str());
    }
    for (const std::string& miss : campaign::PaceMisses(pace)) {
        std::fprintf(stderr, "PACE MISSED: %s\n", miss.c_str());
    }
}

const campaign::PlayReport& Play() {
    static const campaign::PlayReport report = [] {
        perf::EnsureApplication();
        campaign::PlayOptions options;
        options.seed = static_cast<std::uint64_t>(bench::PaceSeed());
        campaign::PlayReport played = campaign::PlayCampaign(options);
        if (const std::string& path = bench::PaceCsvPath(); !path.empty()) {
            WriteCsv(played, path);
        }
        Flag(played, campaign::MeasurePace(played));
        return played;
    }();
    return report;
}

const campaign::Pace& Pace() {
    static const campaign::Pace pace = campaign::MeasurePace(Play());
    return pace;
}

double FirstBossMinutes() {
    return Pace().firstBossMinutes;
}
double FirstRebirthHours() {
    return Pace().firstRebirthHours;
}
double LargestLevelShare() {
    return Pace().largestLevelShare;
}
double LargestLevelShareRunTwo() {
    return Pace().largestLevelShareRunTwo;
}
double SecondRunRatio() {
    return Pace().secondRunRatio;
}

const bench::Register kFirstBoss(10, "first_boss_minutes", FirstBossMinutes);
const bench::Register kFirstRebirth(11, "first_rebirth_hours", FirstRebirthHours);
const bench::Register kLevelShare(12, "largest_level_share", LargestLevelShare);
const bench::Register kLevelShareRunTwo(13, "largest_level_share_run2", LargestLevelShareRunTwo);
const bench::Register kSecondRun(14, "second_run_ratio", SecondRunRatio);

}  // namespace
