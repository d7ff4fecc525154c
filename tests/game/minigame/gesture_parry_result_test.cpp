#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/minigame/minigame_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace Tolvo;
using minigametest::MiniGameAdapter;
using minigametest::MiniGameTest;

class GestureParryResultTest : public MiniGameTest {
protected:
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
    {
        // The threshold stands out in red in the tip.
        engine::Node* toast = driver->Find("msg");
        const auto* text = toast ? toast->GetComponent<engine::Label>() : nullptr;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Text(), "至少需<color=red>1000</color>分方可下战书");
    }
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

// A reported score opens a challenge; whether the platform makes it or not, the panel hides and
// the mini game finishes, a refused one with the unavailable tip.
TEST_F(GestureParryResultTest, AReportedScoreCreatesAChallengeAndLeaves) {
    MiniGameAdapter::tournamentAnswer = true;
    for (const bool created : {true, false}) {
        MiniGameAdapter::challengeAnswer = created;
        PlayTo(4200);
        testsupport::LogCapture logs;
        ASSERT_TRUE(Tap(*Board().resultPanel->btnChallenge));
        EXPECT_TRUE(logs.Contains("[Result] Score Reported. Ready for Tournament."));
        EXPECT_FALSE(manager->IsMiniGameRunning()) << created;
        EXPECT_TRUE(ui->GetNode().ActiveSelf());
        EXPECT_EQ(LatestToast() == "擂台暂未开放", !created);
        driver->Run(3);  // the tip has gone
    }
    EXPECT_EQ(MiniGameAdapter::scoreReports, 2);
    EXPECT_EQ(MiniGameAdapter::challenges, (std::vector<int>{4200, 4200}));
}

// A play opened from an invitation reports itself 1.5 s after the result shows, and a refused
// report shows the unavailable tip; a player who leaves first sends nothing.
TEST_F(GestureParryResultTest, AnInvitedPlayReportsItselfUnlessThePlayerLeavesFirst) {
    Adapter().SetFromTournamentInvitation(true);
    MiniGameAdapter::tournamentAnswer = false;
    PlayTo(500);
    EXPECT_TRUE(Board().resultPanel->HasPendingReport());
    driver->Run(1.6);
    EXPECT_EQ(MiniGameAdapter::scoreReports, 1);
    EXPECT_FALSE(ChallengeEnabled());
    EXPECT_EQ(LatestToast(), "擂台暂未开放");
    EXPECT_TRUE(MiniGameAdapter::challenges.empty());
    ASSERT_TRUE(Tap(*Board().resultPanel->btnContinue));

    PlayTo(600);
    driver->Run(0.5);
    ASSERT_TRUE(Tap(*Board().resultPanel->btnContinue));
    driver->Run(2);
    EXPECT_EQ(MiniGameAdapter::scoreReports, 1);
}

}  // namespace
