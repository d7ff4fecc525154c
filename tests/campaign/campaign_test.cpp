// The whole game played by a seeded player from a fresh install: the guide by taps, the run to
// its last boss, the free relic, the rebirth, a talent and run two to its last boss. Each seed
// plays a different game (drops, crits, the relic and the talent it picks); none may get stuck,
// show a text key raw, log an error or raise a template warning, and each keeps the pace the
// game is tuned for, in game time (so the same on every machine).

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <utility>

#include "campaign/player/pace.h"
#include "campaign/player_bot.h"
#include "support/temp_dir.h"

namespace {

struct Campaign : testing::TestWithParam<int> {};

TEST_P(Campaign, ASeededPlayerPlaysFromTheGuideThroughRunTwoAtThePaceOfTheTables) {
    testsupport::TempDir folder;
    campaign::PlayOptions options;
    options.seed = static_cast<std::uint64_t>(GetParam());
    options.dataDir = folder.Path();
    const campaign::PlayReport report = campaign::PlayCampaign(options);
    EXPECT_TRUE(report.stuck.empty()) << report.stuck;
    for (const std::string& fault : report.faults) {
        ADD_FAILURE() << fault;
    }
    EXPECT_TRUE(report.finished);
    EXPECT_GT(report.firstBossSeconds, 0);
    EXPECT_GT(report.talent, 0) << "run two began with a talent";
    // Each run has a time for every one of its levels, its last boss's too.
    EXPECT_GE(report.runLevels, 24);
    EXPECT_EQ(report.levelSeconds.size(), static_cast<std::size_t>(report.runLevels));
    EXPECT_EQ(report.secondLevelSeconds.size(), static_cast<std::size_t>(report.runLevels))
        << "run two's level times";
    for (const char* feature :
         {"check-in", "buildings", "shop", "bag size", "treasures", "merchants", "mini-game"}) {
        EXPECT_GT(report.errands.count(feature), 0u) << "the player never used the " << feature;
    }
    const campaign::Pace pace = campaign::MeasurePace(report);
    for (const std::string& miss : campaign::PaceMisses(pace)) {
        ADD_FAILURE() << miss;
    }
    const std::pair<const char*, double> figures[] = {
        {"first_boss_minutes", pace.firstBossMinutes},
        {"first_rebirth_hours", pace.firstRebirthHours},
        {"largest_level_share", pace.largestLevelShare},
        {"largest_level_share_run2", pace.largestLevelShareRunTwo},
        {"second_run_ratio", pace.secondRunRatio},
    };
    for (const auto& [figure, value] : figures) {
        RecordProperty(figure, fmt::format("{:.3f}", value));
    }
}

// The seeds this program plays (one program plays seed 1, another the rest).
INSTANTIATE_TEST_SUITE_P(Seeds, Campaign, testing::Values(CAMPAIGN_SEEDS),
                         [](const testing::TestParamInfo<int>& seed) {
                             return "Seed" + std::to_string(seed.param);
                         });

}  // namespace
