// A player may quit on any step of the new-player guide. Each next start resumes the guide where
// it stopped, so no quit can leave the player without the way on, and the guide is then finished
// by taps (a step whose screen is closed after the start points at the way back in).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "campaign/player_bot.h"
#include "support/temp_dir.h"

namespace {

TEST(GuideRestart, AQuitOnEveryStepResumesThereAndTheGuideIsFinishedByTaps) {
    testsupport::TempDir folder;
    campaign::PlayOptions options;
    options.dataDir = folder.Path();
    options.restartAtEveryGuideStep = true;
    options.guideOnly = true;
    const campaign::PlayReport report = campaign::PlayCampaign(options);
    EXPECT_TRUE(report.stuck.empty()) << report.stuck;
    for (const std::string& fault : report.faults) {
        ADD_FAILURE() << fault;
    }
    EXPECT_TRUE(report.finished);

    // Every step of the shipped guide was quit on. Each resumes on itself, except a step that
    // waits for a screen to show or hide while a fresh start already has it so (the battle page
    // shows, the shop is closed), and a step that waits for a quest the player has already
    // claimed: those are passed, since their event can no longer come.
    struct Case {
        int quitOn;
        std::vector<int> resumesOn;
    };
    const Case cases[] = {
        {0, {0}},         {1000, {1000}},          {1500, {1500}},   {2000, {2000}},
        {3000, {3000}},   {4000, {4000}},          {4500, {5000}},   {5000, {5000}},
        {6000, {6000}},   {7000, {8000}},          {8000, {8000}},   {9000, {9000}},
        {10000, {10000}}, {11000, {11000}},        {11500, {12000}}, {12000, {12000}},
        {13000, {13000}}, {14000, {15000, 16000}}, {16000, {16000}}, {17000, {17000}},
    };
    std::map<int, int> resumed;
    for (const auto& restart : report.guideRestarts) {
        resumed.emplace(restart.quitOn, restart.resumedOn);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quitOn);
        ASSERT_TRUE(resumed.count(c.quitOn)) << "never quit on this step";
        EXPECT_NE(std::find(c.resumesOn.begin(), c.resumesOn.end(), resumed[c.quitOn]),
                  c.resumesOn.end())
            << "resumed on " << resumed[c.quitOn];
    }
}

}  // namespace
