// The duel's screen at a phone's 700x1500 and in a 3:4 window: the introduction, the head-up
// display with its labels and a rising score, the revive query and the result lie on the canvas,
// clear of each other, their dimming layers cover the whole canvas, the duellist stands in its
// middle, and real taps on the buttons start, decline, finish and quit the duel.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/label.h"
#include "game/minigame/minigame_fixture.h"
#include "game/ui/framework/ui_button.h"
#include "support/scene_boxes.h"

namespace {

using testsupport::ExpectInsideAndApart;
using testsupport::NamedBox;
using testsupport::SceneBox;

using namespace Tolvo;
using minigametest::MiniGameTest;

using Named = std::pair<std::string, const engine::Node*>;

Named Of(std::string name, const engine::Component* control) {
    return {std::move(name), control ? &control->GetNode() : nullptr};
}

class ParryScreenSizes : public MiniGameTest, public testing::WithParamInterface<base::Vec2> {
protected:
    ParryScreenSizes() { windowSize = GetParam(); }

    base::Vec2 Canvas() { return driver->GetScene().DesignSize(); }

    // Each node shows, lies on the canvas and overlaps none of the others.
    void ExpectLaidOut(const std::vector<Named>& nodes) {
        driver->GetScene().Layout();
        std::vector<NamedBox> boxes;
        for (const auto& [name, node] : nodes) {
            SCOPED_TRACE(name);
            ASSERT_NE(node, nullptr);
            EXPECT_TRUE(Shown(node));
            boxes.push_back({name, SceneBox(*node)});
            EXPECT_GT(boxes.back().box.width, 0.f);
        }
        const base::Vec2 canvas = Canvas();
        ExpectInsideAndApart(boxes, {0, 0, canvas.x, canvas.y});
    }
    static void ExpectTouchSized(const UIButton* button) {
        ASSERT_NE(button, nullptr);
        const engine::Rect r = SceneBox(button->GetNode());
        EXPECT_GE(std::min(r.width, r.height), 72.f) << button->GetNode().Name();
    }
    // A score pop, all the way it rises, keeps clear of the head-up display, the labels and the
    // guard ring around the duellist, the field the runes are drawn over.
    void ExpectScoreRisesClear(const std::vector<Named>& hud) {
        // The labels as they stand, before the parry labels fade on their own.
        driver->GetScene().Layout();
        std::vector<NamedBox> boxes;
        boxes.reserve(hud.size());
        for (const auto& [name, node] : hud) {
            boxes.push_back({name, SceneBox(*node)});
        }
        EvtArg_MiniGame_ScoreChange score{MiniGameID::GestureParry, 200, 200, 2.25f};
        EventManager::TriggerEvent(GameEvent::MiniGame_OnScoreChange, &score);
        const auto pops = Board().scorePopPool.GetActiveItems();
        ASSERT_EQ(pops.size(), 1u);
        driver->GetScene().Layout();
        const engine::Rect start = SceneBox(*pops.front());
        driver->Run(0.95);
        driver->GetScene().Layout();
        const engine::Rect end = SceneBox(*pops.front());
        const float x0 = std::min(start.xMin, end.xMin), y0 = std::min(start.yMin, end.yMin);
        const engine::Rect rise{x0, y0, std::max(start.xMax(), end.xMax()) - x0,
                                std::max(start.yMax(), end.yMax()) - y0};
        EXPECT_GT(rise.height, start.height + 50) << "the pop rises";
        // The ring's radius from the duellist's middle.
        constexpr float kRing = 200;
        const base::Vec2 middle = SceneBox(*View()->spawnOrigin).Center();
        boxes.push_back({"score pop", rise});
        boxes.push_back({"guard ring", {middle.x - kRing, middle.y - kRing, 2 * kRing, 2 * kRing}});
        const base::Vec2 canvas = Canvas();
        ExpectInsideAndApart(boxes, {0, 0, canvas.x, canvas.y});
    }
    // A layer that dims the duel leaves no strip of it bright.
    void ExpectCoversCanvas(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        driver->GetScene().Layout();
        const engine::Rect r = SceneBox(*node);
        SCOPED_TRACE(node->Name());
        EXPECT_LE(r.xMin, 0.f);
        EXPECT_LE(r.yMin, 0.f);
        EXPECT_GE(r.xMax(), Canvas().x);
        EXPECT_GE(r.yMax(), Canvas().y);
    }
};

TEST_P(ParryScreenSizes, EveryControlLiesOnTheCanvasClearOfTheOthersAndAnswersARealTap) {
    EnterByTaps();
    GesturePlayBoard& board = Board();
    ExpectCoversCanvas(View()->uiRoot);
    ExpectCoversCanvas(board.introductionRoot);
    ExpectLaidOut({{"introPanel", board.introPanel}});
    ExpectLaidOut({Of("btnStart", board.btnStart), Of("btnQuit", board.btnQuit)});
    ExpectTouchSized(board.btnStart);
    ExpectTouchSized(board.btnQuit);
    // The duellist stands where the bullets fly, in the middle of the field.
    EXPECT_NEAR(View()->spawnOrigin->WorldPosition().x, Canvas().x / 2, 1.f);

    Config().gameTime = 3;
    StartByTap();
    // The head-up display with all three labels up.
    EvtArg_GP_Combo combo{12, true};
    EventManager::TriggerEvent(GameEvent::GP_OnCombo, &combo);
    EventManager::TriggerEvent(GameEvent::GP_OnPerfectParry);
    EventManager::TriggerEvent(GameEvent::GP_OnMultiParry, EventArg::Int(3));
    driver->Run(0.3);
    std::vector<Named> hud = {
        Of("scoreText", board.scoreText),       Of("countDownTime", board.countDownTime),
        Of("btnQuitGame", board.btnQuitGame),   Of("combo", board.combo),
        Of("prefectParry", board.prefectParry), Of("multiParry", board.multiParry)};
    ASSERT_EQ(board.mHps.size(), 5u);
    for (std::size_t i = 0; i < board.mHps.size(); ++i) {
        hud.push_back(Of("heart " + std::to_string(i), board.mHps[i]));
    }
    ExpectLaidOut(hud);
    ExpectTouchSized(board.btnQuitGame);
    ExpectScoreRisesClear(hud);
    for (const GestureInfoPop* label : {board.combo, board.prefectParry, board.multiParry}) {
        ASSERT_NE(label->info, nullptr);
        EXPECT_FALSE(label->info->ShownText().empty());
        const engine::Rect text = SceneBox(label->info->GetNode());
        const engine::Rect box = SceneBox(label->GetNode());
        EXPECT_GE(text.xMin, box.xMin) << label->info->ShownText();
        EXPECT_LE(text.xMax(), box.xMax()) << label->info->ShownText();
    }

    // The revive query, declined by a tap.
    EventManager::TriggerEvent(GameEvent::GP_OnRevive);
    driver->Run(0.6);
    ExpectCoversCanvas(board.revivePopRoot);
    ExpectLaidOut({Of("reviveQueryMsg", board.reviveQueryMsg),
                   Of("btnReviveConfirm", board.btnReviveConfirm),
                   Of("btnReviveContinue", board.btnReviveContinue)});
    ExpectTouchSized(board.btnReviveConfirm);
    ExpectTouchSized(board.btnReviveContinue);
    ASSERT_TRUE(Tap(*board.btnReviveContinue));
    driver->Step();
    EXPECT_FALSE(Shown(board.revivePopRoot));

    // The result when the incense burns out, left by a tap.
    driver->Run(4.5);
    GestureParryResult& result = *board.resultPanel;
    ASSERT_TRUE(Shown(result.root));
    ExpectCoversCanvas(result.bg);
    ExpectLaidOut({Of("playTime", result.playTime), Of("parrys", result.parrys),
                   Of("perfectParrys", result.perfectParrys),
                   Of("highestCombos", result.highestCombos), Of("finalScore", result.finalScore),
                   Of("btnContinue", result.btnContinue), Of("btnChallenge", result.btnChallenge)});
    ExpectTouchSized(result.btnContinue);
    ExpectTouchSized(result.btnChallenge);
    ASSERT_TRUE(Tap(*result.btnContinue));
    driver->Run(0.3);
    EXPECT_FALSE(manager->IsMiniGameRunning());
    EXPECT_TRUE(ui->GetNode().ActiveSelf());

    // Quitting in the middle of a play.
    EnterByTaps();
    StartByTap();
    ASSERT_TRUE(Tap(*Board().btnQuitGame));
    driver->Run(0.3);
    EXPECT_FALSE(manager->IsMiniGameRunning());
    EXPECT_TRUE(ui->GetNode().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ParryScreenSizes, testsupport::LayoutSizes(),
                         testsupport::LayoutSizeName);

}  // namespace
