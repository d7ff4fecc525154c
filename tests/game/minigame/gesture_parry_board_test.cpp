// The play screen's board and head-up display in a running duel: strokes from the pointer, the
// hearts, the score pops and the short labels, and the table's font on every text.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/tween/node_tweens.h"
#include "engine/ui/label.h"
#include "game/minigame/minigame_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace Tolvo;
using minigametest::MiniGameTest;

constexpr base::Color kWhiteHeart{1, 1, 1, 1};
constexpr base::Color kBlackHeart{0, 0, 0, 1};

class GestureParryBoard : public MiniGameTest {
protected:
    // A point of the drawing surface, from its lower left corner, in scene coordinates.
    base::Vec2 OnBoard(base::Vec2 local) {
        engine::Node& line = *Board().lineRenderer;
        driver->GetScene().Layout();
        return line.LocalToScene(local - line.Size() / 2);
    }
    // The text of the score pop on show.
    std::string ShownPop() {
        const auto pops = Board().scorePopPool.GetActiveItems();
        if (pops.size() != 1) {
            return "pops: " + std::to_string(pops.size());
        }
        const auto* pop = pops.front()->GetComponent<GestureScoreItem>();
        return pop && pop->txt ? pop->txt->Text() : std::string();
    }
};

// Points closer than ten units to the last recorded one are dropped; a stroke of three points or
// fewer (a tap records one) is not matched, four are.
TEST_F(GestureParryBoard, StrokesKeepPointsTenUnitsApartAndNeedFourOfThem) {
    EnterByTaps();
    StillBulletsOf("horizontal");
    StartByTap();
    driver->Run(0.3);
    const std::vector<base::Vec2>& stroke = Board().currentStroke;
    driver->Press(OnBoard({100, 700}));
    for (const float x : {113.f, 119.f, 122.5f, 123.5f, 128.f}) {
        driver->Move(OnBoard({x, 700}));
    }
    ASSERT_EQ(stroke.size(), 3u);
    EXPECT_NEAR(stroke[1].x, 113.f, 1e-3);
    EXPECT_NEAR(stroke[2].x, 123.5f, 1e-3);

    testsupport::LogCapture logs;
    driver->Release(OnBoard({128, 700}));
    driver->Step();
    EXPECT_TRUE(stroke.empty());
    EXPECT_TRUE(logs.Contains(base::LogLevel::Warning, "Gesture Match Ignored"));
    logs.Clear();
    ASSERT_TRUE(driver->TapAt(OnBoard({300, 700})));
    driver->Step();
    EXPECT_TRUE(logs.Contains(base::LogLevel::Warning, "Gesture Match Ignored"));
    logs.Clear();
    const std::vector<base::Vec2> four = {OnBoard({100, 700}), OnBoard({250, 700}),
                                          OnBoard({400, 700}), OnBoard({550, 700})};
    driver->DragPath(four);
    driver->Step();
    EXPECT_FALSE(logs.Contains(base::LogLevel::Warning, "Gesture Match Ignored"));
    EXPECT_EQ(runtime->TotalParries, 1);
}

// Each hit punches every heart already lost: after three hits the fifth heart has punched three
// times, the fourth twice and the third once; a revive refills them all.
TEST_F(GestureParryBoard, EveryHitPunchesEachLostHeartAgain) {
    EnterByTaps();
    StartByTap();
    std::vector<GestureHpItem*>& hearts = Board().mHps;
    ASSERT_EQ(hearts.size(), 5u);
    std::vector<int> punches(hearts.size(), 0);
    for (const int hp : {4, 3, 2}) {
        EventManager::TriggerEvent(GameEvent::GP_OnHit, EventArg::Int(hp));
        for (std::size_t i = 0; i < hearts.size(); ++i) {
            punches[i] += engine::IsTweening(*hearts[i]->animRT) ? 1 : 0;
        }
        driver->Run(0.6);
    }
    EXPECT_EQ(punches, (std::vector<int>{0, 0, 1, 2, 3}));
    // The two left are white, the three lost black.
    for (std::size_t i = 0; i < hearts.size(); ++i) {
        EXPECT_EQ(hearts[i]->icon.Color(), i < 2 ? kWhiteHeart : kBlackHeart) << i;
    }
    EventManager::TriggerEvent(GameEvent::GP_OnHit, EventArg::Int(5));
    for (GestureHpItem* heart : hearts) {
        EXPECT_FALSE(engine::IsTweening(*heart->animRT));
        EXPECT_EQ(heart->animRT->LocalPosition(), (base::Vec2{0, 0}));
        EXPECT_EQ(heart->icon.Color(), kWhiteHeart);
    }
}

// The play shows as many hearts as it has hit points, but never more than the display holds.
TEST_F(GestureParryBoard, HeartsShownAreTheHitPointsCappedByTheDisplay) {
    for (const auto& [maxHP, shown] : {std::pair{3, 3u}, std::pair{8, 5u}}) {
        Config().maxHP = maxHP;
        EnterByTaps();
        ASSERT_EQ(Board().maxHpDisplay, 5);
        EXPECT_EQ(Board().mHps.size(), shown) << maxHP;
        for (const GestureHpItem* heart : Board().mHps) {
            EXPECT_EQ(heart->icon.Color(), kWhiteHeart);
        }
        runtime->FinishMiniGame();
        driver->Run(0.5);
        ASSERT_FALSE(manager->IsMiniGameRunning());
    }
}

// A pop shows the base points, and above a factor of 1.01 the factor in the colour and size of
// the highest step of the template it reaches, or plain below the first step.
TEST_F(GestureParryBoard, ScorePopsColourTheFactorByTheTemplatesSteps) {
    EnterByTaps();
    StartByTap();
    struct Row {
        int base;
        float factor;
        const char* text;
    };
    const Row rows[] = {
        {100, 1.0f, "+100"},
        {100, 1.1f, "+100 <size=32>(x1.1)</size>"},
        {100, 1.5f, "+100 <color=#EDC75CFF><size=34>(x1.5)</size></color>"},
        {200, 2.25f, "+200 <color=#5CC799FF><size=38>(x2.3)</size></color>"},
        {300, 3.f, "+300 <color=#DB3D29FF><size=44>(x3.0)</size></color>"},
    };
    for (const Row& row : rows) {
        EvtArg_MiniGame_ScoreChange change{MiniGameID::GestureParry, 1000, row.base, row.factor};
        EventManager::TriggerEvent(GameEvent::MiniGame_OnScoreChange, &change);
        EXPECT_EQ(ShownPop(), row.text);
        driver->Run(1.1);  // the pop has risen, faded and gone back to its pool
        EXPECT_TRUE(Board().scorePopPool.GetActiveItems().empty());
    }
    EXPECT_EQ(driver->Read("scoreText"), "1000");
}

// The perfect and multiple labels hide by themselves after the template's time; the combo label
// stays while the combo lasts and hides when it breaks.
TEST_F(GestureParryBoard, ParryLabelsHideByThemselvesAndTheComboLabelWithItsCombo) {
    EnterByTaps();
    StartByTap();
    GesturePlayBoard& board = Board();
    EvtArg_GP_Combo combo{4, true};
    EventManager::TriggerEvent(GameEvent::GP_OnCombo, &combo);
    EventManager::TriggerEvent(GameEvent::GP_OnPerfectParry);
    EventManager::TriggerEvent(GameEvent::GP_OnMultiParry, EventArg::Int(3));
    driver->Step();
    EXPECT_TRUE(board.combo->IsShowing());
    EXPECT_TRUE(board.prefectParry->IsShowing());
    ASSERT_TRUE(board.multiParry->IsShowing());
    EXPECT_NE(board.multiParry->info->ShownText().find('3'), std::string::npos);
    driver->Run(1.4);
    EXPECT_TRUE(board.combo->IsShowing());
    EXPECT_FALSE(board.prefectParry->IsShowing());
    EXPECT_FALSE(board.multiParry->IsShowing());
    combo = {0, false};
    EventManager::TriggerEvent(GameEvent::GP_OnCombo, &combo);
    EXPECT_FALSE(board.combo->IsShowing());
}

// Every text of the screen, hidden ones included, takes the table's main font.
TEST_F(GestureParryBoard, EveryTextTakesTheTablesMainFont) {
    TableManager::Instance()->table_params.mainFont = "Moxian Test Brush";
    EnterByTaps();
    GesturePlayBoard& board = Board();
    for (engine::Label* text : {board.scoreText, board.countDownTime, board.reviveQueryMsg,
                                board.resultPanel->finalScore, board.resultPanel->playTime}) {
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->FontFamily(), "Moxian Test Brush") << text->GetNode().Name();
    }
}

}  // namespace
