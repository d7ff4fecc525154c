#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/label.h"
#include "game/minigame/minigame_fixture.h"
#include "game/ui/framework/ui_button.h"

namespace {

using namespace Tolvo;
using minigametest::Heard;
using minigametest::MiniGameAdapter;
using minigametest::MiniGameTest;
using State = GestureParryRuntime::State;

class GestureParryPlay : public MiniGameTest {
protected:
    // Runs until the state is reached or the time is up; true when it was reached.
    bool RunUntil(State state, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (runtime->CurrentState() == state) {
                return true;
            }
            driver->Step();
        }
        return runtime->CurrentState() == state;
    }
    // Still bullets of the one gesture, half a unit above the player: close enough for a perfect
    // deflection, out of reach of a hit.
    void StillBulletsOf(const std::string& name) {
        GestureParryConfig& config = Config();
        config.bulletSpeed = 0;
        config.bulletAcceleration = 0;
        config.maxBulletAcceleration = 0;
        config.spawnAngleRange = {90, 90};
        config.spawnBoundary = {0, 1};
        config.boundaryOffet = {0, 0};
        config.colliderRadius = 0.3f;
        config.burstPossibility = 0;
        config.maxAmountForSameGesture = 10;
        config.spawnInterval = 0.5f;
        config.minSpawnInterval = 0.5f;
        std::erase_if(View()->gestures->gestures,
                      [&name](const GestureEntry& entry) { return entry.name != name; });
        runtime->LoadTrainingSet();
    }
};

// Two still bullets of the drawn rune, a combo already at its 0.5 step: both are deflected
// perfectly, and the parry scores (1 + 0.5 combo + 0.5 perfect + 0.25 for two) x 200 = 450.
TEST_F(GestureParryPlay, ADrawnRuneDeflectsEveryBulletOfItWithCombinedBonuses) {
    EnterByTaps();
    StillBulletsOf("horizontal");
    StartByTap();
    Config().combo->ComboCount = 8;
    Config().combo->ContinueTimer = 100;
    driver->Run(0.7);
    ASSERT_EQ(runtime->ActiveBullets().size(), 2u);
    Heard scores(GameEvent::MiniGame_OnScoreChange);
    Heard perfect(GameEvent::GP_OnPerfectParry);
    Heard multi(GameEvent::GP_OnMultiParry);
    DrawGesture("horizontal");
    ASSERT_EQ(scores.scores.size(), 1u);
    EXPECT_EQ(scores.scores[0].basicDelta, 200);
    EXPECT_FLOAT_EQ(scores.scores[0].bonusFactor, 2.25f);
    EXPECT_EQ(scores.scores[0].currentTotal, 450);
    EXPECT_EQ(runtime->TotalParries, 2);
    EXPECT_EQ(runtime->TotalPerfects, 2);
    EXPECT_EQ(perfect.count, 1);
    EXPECT_EQ(multi.ints, std::vector<int>{2});
    EXPECT_EQ(Config().combo->ComboCount, 9);
    for (const GestureParryBullet* bullet : runtime->ActiveBullets()) {
        EXPECT_EQ(bullet->State, GestureParryBullet::BulletState::Deflected);
    }
    driver->Run(0.3);
    EXPECT_EQ(driver->Read("scoreText"), "450");
    EXPECT_TRUE(Board().prefectParry->IsShowing());
    EXPECT_TRUE(Board().multiParry->IsShowing());
    EXPECT_TRUE(Board().combo->IsShowing());
    // Deflected bullets go back to the pool after their flight.
    driver->Run(1.0);
    EXPECT_LE(runtime->ActiveBullets().size(), 2u);

    // A stroke of three points is ignored; a rune without a bullet on the field costs nothing.
    runtime->OnGestureMatch({{0, 0}, {100, 0}, {200, 0}});
    EXPECT_EQ(runtime->Score, 450);
    EXPECT_EQ(runtime->HP, runtime->MaxHP());
}

// The factor is taken in single precision: 1.2 x 100 ceils to 121.
TEST_F(GestureParryPlay, ScoresAreCeiledInSinglePrecision) {
    EnterByTaps();
    StillBulletsOf("vertical");
    Config().perfectParry.reset();
    Config().multiParry.reset();
    Config().combo->ddaConfigs = {{0, 1, 0.2f}};
    Config().combo->triggerCount = 0;
    StartByTap();
    driver->Run(0.2);
    ASSERT_EQ(runtime->ActiveBullets().size(), 1u);
    DrawGesture("vertical");
    EXPECT_EQ(runtime->Score, 121);
    EXPECT_EQ(runtime->TotalPerfects, 0);
}

// Five hits open the revive offer a second later; the advertisement restores the hearts and the
// play goes on; five more end it with no second offer.
TEST_F(GestureParryPlay, OneReviveByAdvertisementThenTheNextFiveHitsEndThePlay) {
    EnterByTaps();
    StartByTap();
    Heard hits(GameEvent::GP_OnHit);
    Heard revive(GameEvent::GP_OnRevive);
    Heard finished(GameEvent::MiniGame_OnFinish);
    ASSERT_TRUE(RunUntil(State::Revive, 60));
    EXPECT_EQ(hits.ints, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(revive.count, 0);
    EXPECT_LT(driver->GetScene().TimeScale(), 1);
    driver->Run(1.1);
    EXPECT_EQ(revive.count, 1);
    EXPECT_TRUE(runtime->ActiveBullets().empty());
    ASSERT_TRUE(Shown(Board().revivePopRoot));
    EXPECT_NE(driver->Read("reviveQueryMsg").find("s"), std::string::npos);

    MiniGameAdapter::cancel = true;
    ASSERT_TRUE(Tap(*Board().btnReviveConfirm));
    driver->Step();
    EXPECT_TRUE(Shown(Board().revivePopRoot));  // a cancelled advertisement keeps the query
    MiniGameAdapter::cancel = false;
    ASSERT_TRUE(Tap(*Board().btnReviveConfirm));
    driver->Step();
    EXPECT_FALSE(Shown(Board().revivePopRoot));
    EXPECT_EQ(runtime->CurrentState(), State::Playing);
    EXPECT_EQ(runtime->HP, 5);
    EXPECT_EQ(hits.ints.back(), 5);

    ASSERT_TRUE(RunUntil(State::GameOver, 90));
    driver->Run(1.2);
    EXPECT_EQ(revive.count, 1);
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(Shown(Board().revivePopRoot));
    EXPECT_TRUE(Shown(Board().resultPanel->root));
    EXPECT_DOUBLE_EQ(driver->GetScene().TimeScale(), 1);
}

TEST_F(GestureParryPlay, DecliningTheReviveEndsThePlayAtOnce) {
    EnterByTaps();
    StartByTap();
    ASSERT_TRUE(RunUntil(State::Revive, 60));
    driver->Run(1.1);
    Heard finished(GameEvent::MiniGame_OnFinish);
    ASSERT_TRUE(Tap(*Board().btnReviveContinue));
    EXPECT_EQ(runtime->CurrentState(), State::GameOver);
    EXPECT_EQ(finished.count, 1);
}

// Leaving in the game over's slow motion: no finish follows, time runs at full speed, and the
// next play starts clean.
TEST_F(GestureParryPlay, LeavingDuringTheGameOverSlowMotionCancelsTheFinish) {
    EnterByTaps();
    Config().gameTime = 0.5f;
    StartByTap();
    Heard finished(GameEvent::MiniGame_OnFinish);
    ASSERT_TRUE(RunUntil(State::GameOver, 2));
    EXPECT_LT(driver->GetScene().TimeScale(), 1);
    EXPECT_TRUE(manager->FinishCurrentMiniGame());
    driver->Run(2);
    EXPECT_EQ(finished.count, 0);
    EXPECT_DOUBLE_EQ(driver->GetScene().TimeScale(), 1);
    EXPECT_TRUE(ui->GetNode().ActiveSelf());
}

// Quitting from the play finishes the game without a game over: no result, no best score.
TEST_F(GestureParryPlay, QuittingDuringPlayRecordsNoBestScore) {
    EnterByTaps();
    StartByTap();
    runtime->Score = 9000;
    ASSERT_TRUE(Tap(*Board().btnQuitGame));
    driver->Step();
    EXPECT_FALSE(manager->IsMiniGameRunning());
    EXPECT_EQ(Record().today_high_score, 0);
    EXPECT_EQ(Record().last_high_record_time, 0);
    EXPECT_GT(Record().basic->last_play_time, 0);
}

}  // namespace
