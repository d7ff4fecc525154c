// A player may leave anywhere in the new-player guide: as a step comes, after the first tap on
// it, or while it waits for the player to get somewhere; by a quit, or by an end no quit wrote
// (the program killed); and come back seconds or hours later, to the time-away reward. Each next
// start resumes the guide where it stopped and shows the way on, so no leaving can strand the
// player, and the guide is then finished by taps (a step whose screen is closed after the start
// points at the way back in).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include "campaign/player_bot.h"
#include "support/temp_dir.h"

namespace {

using campaign::Absence;
using campaign::GuideQuit;
using campaign::Leaving;

struct Way {
    const char* name;
    Absence absence;
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

struct GuideRestart : testing::TestWithParam<Way> {};

TEST_P(GuideRestart, LeavingAnywhereOnAStepResumesThereAndTheGuideIsFinishedByTaps) {
    testsupport::TempDir folder;
    campaign::PlayOptions options;
    options.dataDir = folder.Path();
    options.restartAtEveryGuideStep = GetParam().absence;
    options.guideOnly = true;
    const campaign::PlayReport report = campaign::PlayCampaign(options);
    EXPECT_TRUE(report.stuck.empty()) << report.stuck;
    for (const std::string& fault : report.faults) {
        ADD_FAILURE() << fault;
    }
    EXPECT_TRUE(report.finished);

    // Every step of the shipped guide was left as it came. Each resumes on itself, except a
    // step that waits for a screen to show or hide while a fresh start already has it so (the
    // battle page shows, the shop is closed), and a step that waits for a quest the player has
    // already claimed: those are passed, since their event can no longer come. A step that goes
    // on after its first tap was quit on then too, and one that waits (for coin, a kill, a boss,
    // a book) also while it waited: such a quit resumes on the very step. A step that waits for
    // a quest is not come to at all when the player has done that quest on the way (the step
    // before then leads past it); when it is come to, a quit on it resumes there.
    struct Case {
        int step;
        std::vector<int> arrivalResumesOn;
        bool afterFirstTap = false;
        bool whileWaiting = false;
        bool passedWhenItsQuestIsDone = false;
    };
    const Case cases[] = {
        {0, {0}},
        {1000, {1000}},
        {1500, {1500}, true},
        {2000, {2000}},
        {3000, {3000}},
        {4000, {4000}, true, true},
        {4500, {5000}},
        {5000, {5000}},
        {6000, {6000}},
        {7000, {8000}},
        {8000, {8000}},
        {9000, {9000}},
        {10000, {10000}, true, true},
        {11000, {11000}, true},
        {11500, {12000}},
        {12000, {12000}, true, true},
        {13000, {13000}, true},
        {14000, {15000, 16000}},
        {15000, {15000}, true, false, true},
        {16000, {16000}, true},
        {17000, {17000}, true, true},
    };
    std::map<std::pair<int, GuideQuit>, int> resumed;
    for (const auto& restart : report.guideRestarts) {
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases),
                                [&](const Case& c) { return c.step == restart.quitOn; }))
            << "step " << restart.quitOn << " has no row here";
        resumed.emplace(std::make_pair(restart.quitOn, restart.when), restart.resumedOn);
        EXPECT_TRUE(restart.shownTheWay)
            << "a start after a quit on step " << restart.quitOn << " (" << int(restart.when)
            << ") showed no hand, instruction, tip or claim";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const auto arrival = resumed.find({c.step, GuideQuit::OnArrival});
        if (arrival == resumed.end() && c.passedWhenItsQuestIsDone) {
            continue;
        }
        ASSERT_NE(arrival, resumed.end()) << "never quit on this step";
        EXPECT_NE(std::find(c.arrivalResumesOn.begin(), c.arrivalResumesOn.end(), arrival->second),
                  c.arrivalResumesOn.end())
            << "resumed on " << arrival->second;
        const std::pair<GuideQuit, bool> middles[] = {{GuideQuit::AfterFirstTap, c.afterFirstTap},
                                                      {GuideQuit::WhileWaiting, c.whileWaiting}};
        for (const auto& [when, expected] : middles) {
            const auto middle = resumed.find({c.step, when});
            ASSERT_EQ(middle != resumed.end(), expected)
                << (expected ? "never quit " : "quit ") << "on this step at " << int(when);
            if (expected) {
                EXPECT_EQ(middle->second, c.step)
                    << "a quit at " << int(when) << " resumed on " << middle->second;
            }
        }
    }
}

constexpr double kHours = 3600;

INSTANTIATE_TEST_SUITE_P(Ways, GuideRestart,
                         testing::Values(Way{"QuitForSeconds", {Leaving::Quit, 5}},
                                         Way{"QuitForHours", {Leaving::Quit, 6 * kHours}},
                                         Way{"KilledForSeconds", {Leaving::Killed, 5}}),
                         [](const testing::TestParamInfo<Way>& way) { return way.param.name; });

}  // namespace
