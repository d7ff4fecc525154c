// The launch pop-ups the game queues at start: always raised, in the order the main screen opens
// them, and only those that are due.

#include <gtest/gtest.h>

#include <vector>

#include "game/combat/battle/battle_manager.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/progression/game_screen_fixture.h"
#include "game/save/save_manager.h"

namespace {

using Tolvo::LaunchPopupID;

struct LaunchSpy {
    std::vector<std::vector<LaunchPopupID>> raised;
    void OnLaunch(Tolvo::EventArg arg) {
        const auto* sequence = arg.As<Tolvo::EvtArg_LoginPopupSequence>();
        raised.push_back(sequence ? sequence->ids : std::vector<LaunchPopupID>{});
    }
};

struct LaunchQueue : progressiontest::GameScreenTest {
    LaunchSpy spy;
    void SetUp() override {
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnLaunch, &spy, &LaunchSpy::OnLaunch);
        GameScreenTest::SetUp();
    }
    void TearDown() override {
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnLaunch, &spy, &LaunchSpy::OnLaunch);
        GameScreenTest::TearDown();
    }
};

TEST_F(LaunchQueue, TheOfflineEarningsComeBeforeTheCheckInAndAnEmptyQueueIsStillRaised) {
    // A fresh player: neither pop-up is open at level 1, yet the queue is raised.
    ASSERT_EQ(spy.raised.size(), 1u);
    EXPECT_TRUE(spy.raised[0].empty());

    // Past level 1 and an hour away, with today's check-in still open: both, offline first.
    Tolvo::BattleManager::Instance()->DebugSetLevel(2);
    Tolvo::SaveManager::Instance()->ForceSave();
    Start(3600);
    ASSERT_EQ(spy.raised.size(), 2u);
    EXPECT_EQ(spy.raised[1], (std::vector<LaunchPopupID>{LaunchPopupID::OfflineRewards,
                                                         LaunchPopupID::DailyCheckin}));
}

}  // namespace
