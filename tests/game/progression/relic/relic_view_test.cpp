/*
 * Checks what the relic board shows for a given run, wallet and set of owned relics. Each test
 * prepares the tables and calls StartRun before Build, which makes the view from its prefab and
 * opens it. The main screen that would pass events on is absent, so the tests call the view's
 * handlers themselves after changing tokens or relics. That also makes visible which parts of the
 * board wait for such a notice.
 */
#include "game/progression/relic/view/relic_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/progression/relic/view/relic_item_view.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/template_values.h"
#include "relic_fixture.h"
#include "support/log_capture.h"
#include "support/scene_boxes.h"

namespace relictest {
namespace {

// The board on its own, over the fixture's managers.
class RelicBoard : public RelicTest {
protected:
    // Steps the scene once after adding the component, so that it is bound before Init uses it,
    // and once more after Show. The managers must already hold the run, so StartRun comes first.
    Tolvo::RelicView* Build() {
        engine::Node* node = driver.GetScene().Instantiate("relic/RelicView");
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_NE(node, nullptr);
        auto* view = &node->AddComponent<Tolvo::RelicView>();
        driver.Step();
        EXPECT_TRUE(view->Bound());
        view->Init();
        view->Show();
        driver.Step();
        return view;
    }
    // Reads the colour from the label's template values, where it is kept as a hex string.
    static std::string PriceColour(Tolvo::RelicView& view) {
        return Tolvo::TemplateValues::String(view.priceDesc->GetNode(), "color");
    }
};

TEST_F(RelicBoard, RelicsBeyondTheBoardsPlacesAreLeftOffWithOneWarning) {
    auto& rows = tables->table_item.relics;
    // A copy of a shipped row under a new id, so that being one too many is the only thing that
    // sets it apart.
    Tolvo::RelicItem extra = rows.front();
    extra.ID = 9999;
    rows.push_back(extra);
    StartRun(2, false);
    testsupport::LogCapture log;
    Tolvo::RelicView* view = Build();
    ASSERT_EQ(view->nodes.size(), 12u);
    EXPECT_EQ(view->BoardItems().size(), 12u);
    int warnings = 0;
    for (const auto& line : log.Lines()) {
        // The comparison adds 1 for a line that holds the text and 0 otherwise, so the sum shows
        // one warning for the board.
        warnings += line.text.find("[RelicView] Not enough nodes") != std::string::npos;
    }
    EXPECT_EQ(warnings, 1);
    view->Init();  // the board is built once
    EXPECT_EQ(view->BoardItems().size(), 12u);
}

// Each relic's name lies wholly outside the trigram ring's outer line, so no line crosses it.
TEST_F(RelicBoard, EveryNameLiesOutsideTheRing) {
    StartRun(2, false);
    Tolvo::RelicView* view = Build();
    // The boxes are read from the scene, so the layout has to be worked out before they are
    // measured.
    driver.GetScene().Layout();
    const engine::Node* ring = view->GetNode().FindRecursive("baguaBg");
    ASSERT_NE(ring, nullptr);
    const engine::Rect r = testsupport::SceneBox(*ring);
    const base::Vec2 centre{r.xMin + r.width / 2, r.yMin + r.height / 2};
    // The outer line of the ring picture, with its stroke, as a share of the picture's size.
    constexpr float kOuterLine = 224.f / 460.f;
    const float outer = kOuterLine * r.width;
    ASSERT_FALSE(view->BoardItems().empty());
    for (const auto* item : view->BoardItems()) {
        const engine::Rect name = testsupport::SceneBox(item->nameText->GetNode());
        // Clamping the centre into the name's box gives the box's nearest point to it, so the
        // whole box is tested and not just its middle. A box from 230 to 300 right of the centre
        // gives dx = 230; one that spans the centre sideways gives dx = 0 and must clear the ring
        // by dy alone.
        const float dx = std::clamp(centre.x, name.xMin, name.xMax()) - centre.x;
        const float dy = std::clamp(centre.y, name.yMin, name.yMax()) - centre.y;
        EXPECT_GT(std::hypot(dx, dy), outer) << item->nameText->Text();
    }
}

TEST_F(RelicBoard, APriceAndItsButtonWakeWhenTokensArriveAndInTheFreeWindow) {
    StartRun(2, false);
    Tolvo::RelicView* view = Build();
    // The wallet is empty at this point, so the price of 6 shows in red and the button sleeps.
    view->SelectRelic(view->BoardItems()[2]->BindingData);  // the hammer, 6 tokens
    EXPECT_EQ(view->priceDesc->Text(), "6");
    EXPECT_EQ(PriceColour(*view), "#ff0000");
    EXPECT_FALSE(view->btnCreate->Interactable()) << "the purchase's own check refuses";
    GiveTokens(6);
    driver.Run(0.5);  // the wallet's notice reaches the board through the main screen
    view->HandleCurrencyEvent(Tolvo::EvtArg_CurrencyChange(Tolvo::CurrencyID::NgToken, 6));
    EXPECT_EQ(PriceColour(*view), "#00ff00");
    EXPECT_TRUE(view->btnCreate->Interactable());

    // The same save now becomes a cleared first run. No event tells the open board, so Refresh has
    // to be called before the free text can appear.
    StartRun(1, true);
    view->Refresh();
    EXPECT_EQ(view->priceDesc->Text(), Tolvo::Localization::Get("common_cost_free"));
    EXPECT_TRUE(view->btnCreate->Interactable());
    view->OnClickCreate();
    EXPECT_TRUE(relics->HasRelic(relictest::kHammer));
    // The 6 tokens would have paid for the hammer, so an unchanged balance proves that the free
    // window was used.
    EXPECT_DOUBLE_EQ(Tokens(), 6);
    view->HandleRelicEvent();
    EXPECT_TRUE(view->ownedLabel->ActiveSelf());
    EXPECT_FALSE(view->btnCreate->GetNode().ActiveSelf());
    // Only the bought relic loses its mask; its neighbour keeps it.
    EXPECT_FALSE(view->BoardItems()[2]->mask->ActiveSelf());
    EXPECT_TRUE(view->BoardItems()[3]->mask->ActiveSelf());
}

TEST_F(RelicBoard, AStorylessRelicIsAMysteryAndTheEffectListNeedsAnOwnedRelic) {
    // Cleared before the board is built, so the first item is bound to a row without a story.
    tables->table_item.relics[0].description.clear();
    StartRun(2, false);
    Tolvo::RelicView* view = Build();
    view->SelectRelic(view->BoardItems()[0]->BindingData);
    EXPECT_EQ(view->storyDesc->Text(), Tolvo::Localization::Get("relic_mystery"));
    view->OnClickEffectList();
    EXPECT_FALSE(view->effectSubPanel->ActiveSelf());
    EXPECT_TRUE(view->EffectLines().empty());
    relics->DebugAddRelic(relictest::kBag);
    relics->DebugAddRelic(relictest::kHourglass);
    // The second click must refill the list and not close it or add to it: two lines are expected,
    // not four. They follow the order in which the relics were gained, the bag before the
    // hourglass.
    view->OnClickEffectList();
    view->OnClickEffectList();  // lines are given back before the list is filled again
    EXPECT_TRUE(view->effectSubPanel->ActiveSelf());
    ASSERT_EQ(view->EffectLines().size(), 2u);
    EXPECT_EQ(view->EffectLines()[0]->Data()->ID, relictest::kBag);
    EXPECT_EQ(view->EffectLines()[1]->functionDesc->Text(),
              relics->GetRelicByID(relictest::kHourglass)->GetFunctionDesc());
    EXPECT_EQ(view->effectCount->Text(), "0") << "the count follows the relic notices";
    view->HandleRelicEvent();
    EXPECT_EQ(view->effectCount->Text(), "2");
}

}  // namespace
}  // namespace relictest
