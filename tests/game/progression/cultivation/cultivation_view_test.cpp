// The displays of the cultivation screen and its step labels over a small ladder.

#include "game/progression/cultivation/view/cultivation_main_view.h"

#include <memory>
#include <string>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/ui/label.h"
#include "game/core/game_utils.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/cultivation/cultivation_fixture.h"
#include "game/progression/cultivation/view/cultivation_bubble.h"
#include "game/progression/cultivation/view/cultivation_step_label.h"
#include "game/testing/late_game.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/panels.h"
#include "game/ui/widgets/ui_loop_scroller.h"
#include "support/scene_boxes.h"

namespace {

using namespace cultivationtest;

struct View : CultivationTest {
    Tolvo::CultivationMainView* screen = nullptr;
    Tolvo::UIOverlay* overlay = nullptr;
    void SetUp() override {
        CultivationTest::SetUp();
        Tolvo::RegisterGamePanels();
        auto& ui = driver.GetScene().CreateNode("ui").AddComponent<Tolvo::UIManager>();
        ui.PreloadPanel(Tolvo::PanelID::UIOverlay);
        overlay = ui.Overlay();
        ASSERT_NE(overlay, nullptr);
        overlay->SetPopTipsToggle(true);
        Ladder({Step(101001, 1000, 10), Step(101002, 1000, 10, 3), Step(101003, 1000, 10, 888)});
        engine::Node* node = driver.GetScene().Instantiate("cultivation/CultivationView");
        ASSERT_NE(node, nullptr);
        screen = &node->AddComponent<Tolvo::CultivationMainView>();
        ASSERT_TRUE(screen->Bound());
        screen->Init();
        screen->Show();
        driver.Step();
    }
};

using Tolvo::CultivationStepLabel;

// The texts of the toasts on show.
std::vector<std::string> ToastTexts(engine::Node& overlay) {
    std::vector<engine::Label*> labels;
    overlay.GetComponentsInChildren(labels, false);
    std::vector<std::string> texts;
    for (const auto* label : labels) {
        if (label->GetNode().ActiveInHierarchy() && !label->Text().empty()) {
            texts.push_back(label->Text());
        }
    }
    return texts;
}

bool Shows(engine::Node& overlay, const std::string& text) {
    for (const auto& shown : ToastTexts(overlay)) {
        if (shown.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST_F(View, TheBarFillsTowardsTheNeedAndTurnsToTheFullColourPastIt) {
    Record().accumulated_exp = 500;
    screen->UpdateProgress();
    EXPECT_FLOAT_EQ(screen->progressBar.FillAmount(), 0.5f);
    const base::Color half = base::Color::Lerp(screen->commonEmpty, screen->commonFill, 0.5f);
    const base::Color shown = screen->progressBar.Color();
    EXPECT_NEAR(shown.r, half.r, 0.01);
    EXPECT_NEAR(shown.g, half.g, 0.01);
    EXPECT_NEAR(shown.b, half.b, 0.01);
    EXPECT_EQ(screen->expProgress->Text(), "500 / 1000");

    Record().accumulated_exp = 1200;
    screen->UpdateProgress();
    EXPECT_FLOAT_EQ(screen->progressBar.FillAmount(), 1.f);
    EXPECT_NEAR(screen->progressBar.Color().g, screen->surplused.g, 0.01);
}

TEST_F(View, TheFullSignAndTheQuietGainsBelongToAFullReserveWithNoWayUp) {
    // An open step (the third life opens the next): full or not, gains pop a bubble and show
    // their tip.
    SetRun(1, 3);
    Record().accumulated_exp = 100000;
    screen->UpdateProgress();
    EXPECT_FALSE(screen->btnFull->GetNode().ActiveSelf());
    screen->ShowExpGain(10);
    EXPECT_TRUE(screen->expGainPopTips->ActiveSelf());
    int hiding = 0;
    for (const auto* bubble : screen->bubbles) {
        hiding += bubble->IsHiding() ? 1 : 0;
    }
    EXPECT_EQ(hiding, 1);

    // The last step with the reserve full: the sign shows and gains stay silent.
    Record().current_step_id = 101003;
    screen->Refresh();
    EXPECT_TRUE(screen->btnFull->GetNode().ActiveSelf());
    EXPECT_TRUE(screen->upgradeLock->ActiveSelf());
    driver.Run(1.2);  // the earlier tip fades out
    screen->ShowExpGain(10);
    EXPECT_FALSE(screen->expGainPopTips->ActiveSelf());
}

TEST_F(View, AStepLabelShowsTheRebirthTagOnlyForGatesALaterRunOpens) {
    engine::Node* node = driver.GetScene().Instantiate("cultivation/CultivationStepLabel");
    ASSERT_NE(node, nullptr);
    auto& label = node->AddComponent<CultivationStepLabel>();
    ASSERT_TRUE(label.Bound());
    const auto& steps = cultivation->Table()->Steps();
    struct Case {
        int ng;
        std::size_t step;
        bool tagged;
    };
    for (const Case& c : {Case{1, 1, true}, Case{2, 1, true}, Case{3, 1, false}, Case{1, 2, false},
                          Case{1, 0, false}}) {
        SetRun(1, c.ng);
        label.Init(&steps[c.step]);
        EXPECT_EQ(label.limit->GetNode().ActiveSelf(), c.tagged) << c.ng << "/" << c.step;
    }
    SetRun(1, 1);
    label.Init(&steps[1]);
    EXPECT_EQ(label.limit->Text(), Tolvo::Localization::Get("ng_name_2") + "3");
    // The current step stands full size with its ring; the others are smaller and dimmer.
    EXPECT_FALSE(label.ring->ActiveSelf());
    EXPECT_FLOAT_EQ(node->LocalScale().x, label.inactiveScale);
    label.Init(&steps[0]);
    EXPECT_TRUE(label.ring->ActiveSelf());
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.f);
    EXPECT_EQ(label.title->Text(), Tolvo::Localization::Get("cv_level_1"));
}

// The current step's ring, grown to its full size, stays within the ladder's list, which clips,
// and the top bar's buttons stay over the list for the touch.
TEST_F(View, TheCurrentStepsRingAtItsWidestStaysInsideTheLadder) {
    std::vector<CultivationStepLabel*> labels;
    screen->GetNode().GetComponentsInChildren(labels, false);
    CultivationStepLabel* current = nullptr;
    for (auto* label : labels) {
        if (label->ring != nullptr && label->ring->ActiveInHierarchy()) {
            current = label;
        }
    }
    ASSERT_NE(current, nullptr);
    current->StopRingAnim();
    current->ring->SetLocalScale(2.f);
    const engine::Rect ring = testsupport::SceneBox(*current->ring);
    const engine::Rect list = testsupport::SceneBox(screen->stepScroller->GetNode());
    EXPECT_GE(ring.yMin, list.yMin);
    EXPECT_LE(ring.yMax(), list.yMax());
    // The grown ring reaches the stage's name; a plate drawn over the ring carries the name.
    driver.GetScene().Layout();
    const engine::Node* plate = current->GetNode().FindRecursive("stagePlate");
    ASSERT_NE(plate, nullptr);
    const engine::Rect plateBox = testsupport::SceneBox(*plate);
    for (const engine::Label* text : {current->stage, current->order}) {
        ASSERT_NE(text, nullptr);
        const engine::Rect box = testsupport::SceneBox(text->GetNode());
        EXPECT_TRUE(testsupport::Overlap(box, ring));
        EXPECT_TRUE(testsupport::Inside(box, plateBox)) << text->Text();
    }
    EXPECT_TRUE(driver.Tap("btnBack"));
    EXPECT_FALSE(screen->GetNode().ActiveSelf());
}

TEST_F(View, ARefusedBreakthroughSaysWhyAndOpensNoBox) {
    using Tolvo::Localization;
    using Tolvo::GameUtils::ColorByTag;
    Record().accumulated_exp = 5000;
    screen->OnClickStartUpgrade();  // the next step needs the third life
    driver.Run(0.2);
    const std::string name = cultivation->Table()->GetFullName(101002);
    EXPECT_TRUE(Shows(overlay->GetNode(),
                      Localization::Get("cv_upgrade_need_ng", ColorByTag(name, "yellow"),
                                        ColorByTag("3", "red"))));
    EXPECT_FALSE(screen->upgradeConfirmBox->ActiveSelf());

    Record().current_step_id = 101002;  // the next step is a later version's
    SetRun(1, 3);
    screen->OnClickStartUpgrade();
    driver.Run(0.3);
    EXPECT_TRUE(Shows(overlay->GetNode(), Localization::Get("cv_version_max")));
    EXPECT_TRUE(Shows(overlay->GetNode(), Localization::Get("cv_coming_soon")));
    EXPECT_FALSE(screen->upgradeConfirmBox->ActiveSelf());
}

// The ladder in the running game, at a phone's 700x1500 and a 3:4 window: at rest, each step on
// the band shows whole or not at all, when the screen opens and after a drag is let go.
class LadderEdges : public testing::TestWithParam<base::Vec2> {
protected:
    void TearDown() override {
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }

    // Every placed step lies wholly inside the band or wholly past one of its ends.
    void ExpectNoStepCut(const Tolvo::UIHorizontalLoopScroller& strip) {
        driver->GetScene().Layout();
        const engine::Rect band = testsupport::SceneBox(strip.GetNode());
        int whole = 0;
        for (const engine::Node* item : strip.ActiveItems()) {
            if (!item->ActiveSelf()) {
                continue;
            }
            const engine::Rect box = testsupport::SceneBox(*item);
            const bool inside = box.xMin >= band.xMin - 0.5f && box.xMax() <= band.xMax() + 0.5f;
            const bool past = box.xMax() <= band.xMin + 0.5f || box.xMin >= band.xMax() - 0.5f;
            EXPECT_TRUE(inside || past)
                << testsupport::Describe(box) << " cut by the band " << testsupport::Describe(band);
            whole += inside ? 1 : 0;
        }
        EXPECT_GE(whole, 3);  // the current step and one on each side
    }

    std::unique_ptr<engine::testing::Driver> driver;
};

TEST_P(LadderEdges, NoStepIsCutAtTheBandsEnds) {
    driver = std::make_unique<engine::testing::Driver>(
        engine::testing::DriverOptions{.windowSize = GetParam()});
    ASSERT_TRUE(Tolvo::StartLateGame(*driver));
    Tolvo::UIGame* ui = Tolvo::UIManager::Instance()->GameUI();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->subUIController, nullptr);
    ASSERT_TRUE(ui->ToggleSubUI(Tolvo::SUID::CultivationView, true));
    driver->Run(1.0);
    auto* view = ui->subUIController->GetSubUIInstance<Tolvo::CultivationMainView>(
        Tolvo::SUID::CultivationView);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->stepScroller, nullptr);
    ExpectNoStepCut(*view->stepScroller);
    for (const float along : {-250.f, 140.f}) {
        SCOPED_TRACE(testing::Message() << "dragged by " << along);
        ASSERT_TRUE(driver->Drag("stepScroller", {along, 0}));
        driver->Run(0.6);  // the strip settles
        ExpectNoStepCut(*view->stepScroller);
    }
}

// The progress line stands on the screen's middle however wide the window makes it, and the gain
// tip, at the top of its rise, stays below the current step's realm label.
TEST_P(LadderEdges, TheProgressLineIsCentredAndTheGainTipStopsBelowTheRealmLabel) {
    driver = std::make_unique<engine::testing::Driver>(
        engine::testing::DriverOptions{.windowSize = GetParam()});
    ASSERT_TRUE(Tolvo::StartLateGame(*driver));
    Tolvo::UIGame* ui = Tolvo::UIManager::Instance()->GameUI();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->ToggleSubUI(Tolvo::SUID::CultivationView, true));
    driver->Run(1.0);
    auto* view = ui->subUIController->GetSubUIInstance<Tolvo::CultivationMainView>(
        Tolvo::SUID::CultivationView);
    ASSERT_NE(view, nullptr);
    driver->GetScene().Layout();
    const engine::Node* progress = view->GetNode().FindRecursive("progressArea");
    ASSERT_NE(progress, nullptr);
    const engine::Rect page = testsupport::SceneBox(view->GetNode());
    const engine::Rect line = testsupport::SceneBox(*progress);
    EXPECT_NEAR(line.Center().x, page.Center().x, 1.0) << testsupport::Describe(line);

    std::vector<CultivationStepLabel*> labels;
    view->GetNode().GetComponentsInChildren(labels, false);
    const engine::Node* plate = nullptr;
    for (auto* label : labels) {
        if (label->ring != nullptr && label->ring->ActiveInHierarchy()) {
            plate = label->GetNode().FindRecursive("stagePlate");
        }
    }
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(view->expGainPopCount, nullptr);
    view->ShowExpGain(100);
    driver->Run(0.98);  // the tip's rise is all but over
    driver->GetScene().Layout();
    const engine::Rect tip = testsupport::SceneBox(view->expGainPopCount->GetNode());
    const engine::Rect realm = testsupport::SceneBox(*plate);
    EXPECT_FALSE(testsupport::Overlap(tip, realm))
        << testsupport::Describe(tip) << " over " << testsupport::Describe(realm);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LadderEdges, testsupport::LayoutSizes(),
                         testsupport::LayoutSizeName);

}  // namespace
