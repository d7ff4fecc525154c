#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/label.h"
#include "game/core/game_utils.h"
#include "game/minigame/minigame_fixture.h"
#include "game/ui/framework/ui_button.h"
#include "support/log_capture.h"

namespace {

using namespace Tolvo;
using minigametest::Heard;
using minigametest::MiniGameAdapter;
using minigametest::MiniGameTest;
using State = GestureParryRuntime::State;

class GestureParryPlay : public MiniGameTest {};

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

    // A stroke of three points is ignored; one without extent scores 0 against every template
    // and fails under the top name; neither costs anything.
    testsupport::LogCapture logs;
    runtime->OnGestureMatch({{0, 0}, {100, 0}, {200, 0}});
    EXPECT_TRUE(logs.Contains(base::LogLevel::Warning, "Gesture Match Ignored"));
    runtime->OnGestureMatch({{50, 50}, {50, 50}, {50, 50}, {50, 50}, {50, 50}});
    EXPECT_TRUE(logs.Contains("Match Failed (Low Score):</color> Name: horizontal, Score: 0.00"));
    EXPECT_EQ(runtime->Score, 450);
    EXPECT_EQ(runtime->HP, runtime->MaxHP());
}

// A shape whose every entry lacks extent has no template, so it is never sent: no stroke could
// parry it.
TEST_F(GestureParryPlay, AShapeWithoutATemplateIsNeverSpawned) {
    EnterByTaps();
    StillBullets();
    OnlyGestures({"vertical", "horizontal"});
    for (Tolvo::GestureEntry& entry : View()->gestures->gestures) {
        if (entry.name == "vertical") {
            entry.points = {{5, 5}, {5, 5}, {5, 5}};
        }
    }
    StartByTap();
    int spawned = 0;
    for (int i = 0; i < 20; ++i) {
        driver->Run(0.5);
        for (const GestureParryBullet* bullet : runtime->ActiveBullets()) {
            ++spawned;
            EXPECT_NE(bullet->BindingData.name, "vertical");
        }
    }
    EXPECT_GT(spawned, 0);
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
    EXPECT_NE(driver->Read("reviveQueryMsg").find("秒"), std::string::npos);
    {
        // Both values of the query, the score and the time left, are written in green.
        const std::string query = Board().reviveQueryMsg->Text();
        const std::string greenScore =
            GameUtils::ColorByTag(std::to_string(runtime->Score), "green");
        EXPECT_NE(query.find(greenScore), std::string::npos) << query;
        const std::string greenOpen = GameUtils::ColorByTag("", "green");
        const std::string open = greenOpen.substr(0, greenOpen.find('>') + 1);
        const std::size_t second = query.find(open, query.find(greenScore) + greenScore.size());
        ASSERT_NE(second, std::string::npos) << query;
        EXPECT_NE(query.find("秒</color>", second), std::string::npos) << query;
    }

    MiniGameAdapter::cancel = true;
    ASSERT_TRUE(Tap(*Board().btnReviveConfirm));
    driver->Step();
    EXPECT_TRUE(Shown(Board().revivePopRoot));  // a cancelled advertisement keeps the query
    MiniGameAdapter::cancel = false;
    const double atRevive = runtime->PlayTime;
    ASSERT_TRUE(Tap(*Board().btnReviveConfirm));
    driver->Step();
    EXPECT_FALSE(Shown(Board().revivePopRoot));
    EXPECT_EQ(runtime->CurrentState(), State::Playing);
    EXPECT_EQ(runtime->HP, 5);
    EXPECT_EQ(hits.ints.back(), 5);
    // The play goes on from where it stood, its clock not restarted.
    EXPECT_GT(atRevive, 1);
    EXPECT_GT(runtime->PlayTime, atRevive);
    EXPECT_LT(runtime->PlayTime, atRevive + 0.1);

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

// Quitting from the play finishes the game without a game over: no result, no best score; the
// exit is reported as a success with the points of the moment, as is leaving the introduction.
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

    driver->Run(0.3);
    EnterByTaps();
    ASSERT_TRUE(Tap(*Board().btnQuit));
    driver->Step();
    EXPECT_FALSE(manager->IsMiniGameRunning());
    const auto& events = MiniGameAdapter::events;
    ASSERT_EQ(events.size(), 4u);
    const std::pair<const char*, int> expected[] = {
        {"Enter", 0}, {"Success", 9000}, {"Enter", 0}, {"Success", 0}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].name, "GestureParry");
        EXPECT_EQ(events[i].action, expected[i].first) << i;
        EXPECT_EQ(events[i].score, expected[i].second) << i;
    }
}

// The spawn interval falls and the acceleration climbs with the play time, and a combo shortens
// the interval down to its floor; an empty field is refilled within a tenth of a second.
TEST_F(GestureParryPlay, TheDifficultyFollowsThePlayTimeAndTheCombo) {
    EnterByTaps();
    GestureParryConfig& config = Config();
    config.spawnInterval = 1.5f;
    config.minSpawnInterval = 0.4f;
    config.bulletAcceleration = 2;
    config.maxBulletAcceleration = 8;
    config.gameTime = 120;
    StartByTap();
    double first = 0;
    while (runtime->ActiveBullets().empty() && first < 1) {
        driver->Step();
        first += 1.0 / 60;
    }
    EXPECT_NEAR(first, 0.1, 0.02);

    struct Row {
        double playTime;
        int combo;  // the shipped steps: 0.95 from 1, 0.9 from 3, 0.85 from 8
        float interval;
        float acceleration;
    };
    const Row rows[] = {{0, 0, 1.5f, 2},     {60, 0, 0.95f, 5},   {119.9, 0, 0.4f, 8},
                        {60, 1, 0.9025f, 5}, {60, 8, 0.8075f, 5}, {119.9, 8, 0.4f, 8}};
    for (const Row& row : rows) {
        runtime->PlayTime = row.playTime;
        config.combo->ComboCount = row.combo;
        config.combo->ContinueTimer = 100;
        driver->Step();
        EXPECT_NEAR(runtime->RealtimeSpawnInterval, row.interval, 2e-3) << row.playTime;
        EXPECT_NEAR(runtime->CurrentAcceleration(), row.acceleration, 2e-2) << row.playTime;
    }
}

// A gesture at its cap of flying bullets gives way to another; when every gesture is at its cap
// the spawn still comes, from all of them.
TEST_F(GestureParryPlay, AGestureAtItsCapGivesWayUnlessAllAreAtIt) {
    EnterByTaps();
    StillBullets();
    OnlyGestures({"horizontal", "vertical"});
    Config().maxAmountForSameGesture = 1;
    StartByTap();
    while (runtime->ActiveBullets().size() < 3 && runtime->PlayTime < 3) {
        driver->Step();
    }
    const auto bullets = runtime->ActiveBullets();
    ASSERT_EQ(bullets.size(), 3u);
    EXPECT_NE(bullets[0]->BindingData.name, bullets[1]->BindingData.name);
    const std::string third = bullets[2]->BindingData.name;
    EXPECT_TRUE(third == "horizontal" || third == "vertical") << third;
}

// A burst spawns its bullets in one frame, at least one; a gesture without a glyph never flies.
TEST_F(GestureParryPlay, BurstsSpawnTogetherAndAGestureWithoutGlyphNever) {
    struct Row {
        int burstAmount;
        std::size_t spawned;
    };
    for (const Row row : {Row{3, 3}, Row{0, 1}}) {
        EnterByTaps();
        StillBullets();
        Config().burstPossibility = 1;
        Config().burstAmount = row.burstAmount;
        StartByTap();
        while (runtime->ActiveBullets().empty() && runtime->PlayTime < 1) {
            driver->Step();
        }
        EXPECT_EQ(runtime->ActiveBullets().size(), row.spawned) << row.burstAmount;
        manager->FinishCurrentMiniGame();
        driver->Run(0.3);
    }

    EnterByTaps();
    for (GestureEntry& entry : View()->gestures->gestures) {
        entry.name = "unwritten";
    }
    runtime->LoadTrainingSet();
    StartByTap();
    driver->Run(2);
    EXPECT_TRUE(runtime->ActiveBullets().empty());
}

// The nearest bullets are deflected first, the older of two at one distance; with multiple
// parries off only that one goes.
TEST_F(GestureParryPlay, WithMultipleParriesOffOnlyTheNearestIsDeflected) {
    EnterByTaps();
    StillBulletsOf("horizontal");
    Config().multiParry->enable = false;
    StartByTap();
    driver->Run(0.7);
    const auto before = Flying();
    ASSERT_EQ(before.size(), 2u);
    Heard multi(GameEvent::GP_OnMultiParry);
    Heard scores(GameEvent::MiniGame_OnScoreChange);
    DrawGesture("horizontal");
    EXPECT_EQ(runtime->TotalParries, 1);
    EXPECT_EQ(multi.count, 0);
    ASSERT_EQ(scores.scores.size(), 1u);
    EXPECT_EQ(scores.scores[0].basicDelta, 100);
    EXPECT_EQ(before[0]->State, GestureParryBullet::BulletState::Deflected);
    EXPECT_EQ(before[1]->State, GestureParryBullet::BulletState::Flying);
}

// A runner-up within the falloff of the best is parried when the best has no bullet on the field;
// outside it, or below the threshold, the stroke fails for want of a target.
TEST_F(GestureParryPlay, ACloseRunnerUpIsParriedWhenTheBestHasNoBullet) {
    EnterByTaps();
    StillBullets();
    Config().spawnInterval = 0.2f;
    Config().minSpawnInterval = 0.2f;
    // The horizontal stroke is recognised as "flat", which has no glyph and so no bullets: only
    // vertical ones fly.
    OnlyGestures({"horizontal", "vertical"});
    for (GestureEntry& entry : View()->gestures->gestures) {
        if (entry.name == "horizontal") {
            entry.name = "flat";
        }
    }
    runtime->LoadTrainingSet();
    StartByTap();

    struct Row {
        float falloff;
        float threshold;
        bool parried;
    };
    const Row rows[] = {{1, 0, true}, {0, 0, false}, {1, 0.9f, false}};
    for (const Row& row : rows) {
        Config().recognizeScoreFalloff = row.falloff;
        Config().recognizeScoreThreshold = row.threshold;
        for (int i = 0; i < 180 && !runtime->HasFlyingBulletOfGesture("vertical"); ++i) {
            driver->Step();
        }
        ASSERT_TRUE(runtime->HasFlyingBulletOfGesture("vertical"));
        const int parries = runtime->TotalParries;
        testsupport::LogCapture logs;
        DrawGesture("flat");
        EXPECT_EQ(runtime->TotalParries > parries, row.parried) << row.falloff << row.threshold;
        EXPECT_EQ(logs.Contains("Match Failed (No Target On Field):</color> Name: flat"),
                  !row.parried);
    }
}

// Ten thousand points record their achievement at the game over, once; 9999 do not.
TEST_F(GestureParryPlay, TenThousandPointsRecordTheirAchievementOnce) {
    for (const int score : {9999, 10000, 12000}) {
        PlayTo(score);
        runtime->TriggerGameOver(true);  // a second game over changes nothing
        ASSERT_TRUE(Tap(*Board().resultPanel->btnContinue));
        driver->Run(0.3);
        EXPECT_EQ(SaveManager::Instance()->IsAchievementUnlocked(AchievementID::GP_Score_1W),
                  score > 9999);
    }
    EXPECT_EQ(MiniGameAdapter::achievements,
              std::vector<AchievementID>{AchievementID::GP_Score_1W});
}

}  // namespace
