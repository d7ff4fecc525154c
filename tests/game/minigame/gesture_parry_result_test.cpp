#include <gtest/gtest.h>

#include "game/minigame/minigame_fixture.h"

namespace {

using namespace Tolvo;
using minigametest::MiniGameAdapter;
using minigametest::MiniGameTest;

class GestureParryResultTest : public MiniGameTest {
protected:
    // A play of `score` points that ends by time after `seconds`, its result shown.
    void PlayTo(int score, float seconds = 0.5f) {
        EnterByTaps();
        Config().gameTime = seconds;
        StartByTap();
        runtime->Score = score;
        driver->Run(seconds + 1.2);
        ASSERT_TRUE(Shown(Board().resultPanel->root));
    }
    MiniGameAdapter& Adapter() { return *dynamic_cast<MiniGameAdapter*>(PlatformSDK::Current()); }
    bool ChallengeEnabled() { return Board().resultPanel->btnChallenge->GetNode().Interactable(); }
};

TEST_F(GestureParryResultTest, ShowsThePlayAndLeavesForTheMainScreen) {
    PlayTo(1234, 2.5f);
    EXPECT_EQ(driver->Read("resultPlayTime"), "鏖战时长：3秒");  // 2.5 rounds away from zero
    EXPECT_EQ(driver->Read("resultScore"), "总分 1234");
    EXPECT_EQ(driver->Read("resultCombo"), "最高连挡：0");
    EXPECT_EQ(Record().today_high_score, 1234);
    ASSERT_TRUE(Tap(*Board().resultPanel->btnContinue));
    driver->Step();
    EXPECT_FALSE(manager->IsMiniGameRunning());
    EXPECT_TRUE(ui->GetNode().ActiveSelf());
    driver->Step();
    EXPECT_FALSE(runtime->IsViewLoaded());
}

// Below the threshold the challenge only says so; at it, the report is sent and the desktop's
// refusal shows the unavailable tip and enables the button again.
TEST_F(GestureParryResultTest, AChallengeNeedsEnoughPointsAndSurvivesARefusal) {
    PlayTo(999);
    ASSERT_TRUE(Tap(*Board().resultPanel->btnChallenge));
    EXPECT_NE(LatestToast().find("1000"), std::string::npos);
    EXPECT_EQ(MiniGameAdapter::scoreReports, 0);
    EXPECT_TRUE(ChallengeEnabled());

    runtime->Score = 1000;
    driver->Run(3);  // the first tip has gone
    ASSERT_TRUE(Tap(*Board().resultPanel->btnChallenge));
    EXPECT_EQ(MiniGameAdapter::scoreReports, 1);
    EXPECT_EQ(LatestToast(), "擂台暂未开放");
    EXPECT_TRUE(ChallengeEnabled());
    EXPECT_TRUE(manager->IsMiniGameRunning());
}

// A play opened from an invitation reports itself 1.5 s after the result shows, unless the player
// has left before.
TEST_F(GestureParryResultTest, AnInvitedPlayReportsItselfUnlessThePlayerLeavesFirst) {
    Adapter().SetFromTournamentInvitation(true);
    PlayTo(500);
    EXPECT_TRUE(Board().resultPanel->HasPendingReport());
    driver->Run(1.6);
    EXPECT_EQ(MiniGameAdapter::scoreReports, 1);
    EXPECT_FALSE(ChallengeEnabled());
    ASSERT_TRUE(Tap(*Board().resultPanel->btnContinue));

    PlayTo(600);
    driver->Run(0.5);
    ASSERT_TRUE(Tap(*Board().resultPanel->btnContinue));
    driver->Run(2);
    EXPECT_EQ(MiniGameAdapter::scoreReports, 1);
}

}  // namespace
