// The pace goals judge a played game's figures: a game inside every goal misses none, a figure
// past its goal is named, and a part of the game the player never got through (a run two it got
// stuck in) misses its goals instead of looking quick.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/player/pace.h"
#include "campaign/player_bot.h"

namespace {

// Two runs of ten levels, run one five hours with its first boss at two minutes, run two three.
campaign::PlayReport OnPace() {
    campaign::PlayReport report;
    report.firstBossSeconds = 120;
    report.firstRebirthSeconds = 5 * 3600;
    report.secondRunSeconds = 3 * 3600;
    report.levelSeconds.assign(10, 1800);
    report.secondLevelSeconds.assign(10, 1080);
    return report;
}

TEST(Pace, EachGoalMissedOrNeverReachedIsNamed) {
    struct Case {
        const char* what;
        void (*change)(campaign::PlayReport&);
        std::vector<std::string> misses;
    };
    const Case cases[] = {
        {"on pace", [](campaign::PlayReport&) {}, {}},
        {"a slow first boss",
         [](campaign::PlayReport& r) { r.firstBossSeconds = 200; },
         {"first_boss_minutes is 3.333, outside 0 to 3"}},
        {"one level a quarter of run two",
         [](campaign::PlayReport& r) { r.secondLevelSeconds[3] = 3600; },
         {"largest_level_share_run2 is 0.270, outside 0 to 0.2"}},
        {"stuck in run two",
         [](campaign::PlayReport& r) {
             r.secondRunSeconds = 0;
             r.secondLevelSeconds.resize(2);
         },
         {"largest_level_share_run2 was never reached", "second_run_ratio was never reached"}},
        {"stuck in the guide",
         [](campaign::PlayReport& r) { r = campaign::PlayReport{}; },
         {"first_boss_minutes was never reached", "first_rebirth_hours was never reached",
          "largest_level_share was never reached", "largest_level_share_run2 was never reached",
          "second_run_ratio was never reached"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        campaign::PlayReport report = OnPace();
        c.change(report);
        EXPECT_EQ(campaign::PaceMisses(campaign::MeasurePace(report)), c.misses);
    }
}

}  // namespace
