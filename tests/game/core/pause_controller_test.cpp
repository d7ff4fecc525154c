/*
 * Checks that PauseController keeps a count per requester, identified by address or by string, and
 * stays paused while one of them still holds a request. Listeners hear the change into and out of
 * pause, not the requests in between.
 */
#include "game/core/pause_controller.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

TEST(PauseController, CountsRequestsPerRequesterAndAnnouncesOnlyTheEdges) {
    Tolvo::PauseController pause;
    std::vector<bool> changes;
    pause.OnPauseChanged.Connect([&](bool paused) { changes.push_back(paused); });
    int ad = 0;
    // The address stands at 2 and the string at 1 after these three requests, so three resumes are
    // needed before the pause ends.
    pause.RequestPause(&ad);
    pause.RequestPause(&ad);
    pause.RequestPause("rebirth_pause");
    pause.Resume(&ad);
    pause.Resume("rebirth_pause");
    EXPECT_TRUE(pause.IsPaused());  // the second request of &ad still holds
    pause.Resume(&ad);
    EXPECT_FALSE(pause.IsPaused());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    pause.RequestPause(&ad);
    pause.RequestPause(&ad);
    // Drops both requests at once, where Resume takes back one per call.
    pause.ClearRequester(&ad);
    EXPECT_FALSE(pause.IsPaused());
}

TEST(PauseController, RefusesNullAndWarnsOnAnUnbalancedResume) {
    testsupport::LogCapture log;
    Tolvo::PauseController pause;
    pause.RequestPause(static_cast<const void*>(nullptr));
    EXPECT_FALSE(pause.IsPaused());
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "requester is null"));
    pause.Resume("never_paused");
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "never_paused was not in pause list"));
    {
        // The handle holds its request for the block and gives it back when destroyed.
        auto handle = pause.GetHandle("scoped");
        EXPECT_TRUE(pause.IsPaused());
    }
    EXPECT_FALSE(pause.IsPaused());
}

}  // namespace
