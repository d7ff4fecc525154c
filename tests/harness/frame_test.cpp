// The bench's frame: the menu's order, switching panels, a title used twice, buttons that carry
// only a click, the modal's two forms and the ticking wait indicator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "harness/bench_world.h"
#include "harness/test_frame.h"

namespace {

using Veltra::Demo::Modal;
using Veltra::Demo::Spinner;
using Veltra::Demo::TestManager;

std::vector<std::string> MenuLabels(const TestManager& manager) {
    std::vector<std::string> labels;
    for (const auto& child : manager.MenuContainer().Children()) {
        if (!child->IsDestroyed()) {
            labels.push_back(child->Name());
        }
    }
    return labels;
}

TEST(BenchFrame, TheMenuListsPanelsInCreationOrderWithTheFirstPlacedOnTopAndShowsOneAtATime) {
    harnesstest::BenchWorld world;
    TestManager* manager = world.Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->Menu().ActiveSelf());

    // A late panel registered to come first goes to the top; one registered after follows the
    // others.
    ASSERT_NE(manager->CreateTest("Late First", true), nullptr);
    ASSERT_NE(manager->CreateTest("Late Last", false), nullptr);
    // A title already taken is refused: no second menu item, and the refused copy stays in the
    // scene, hidden.
    EXPECT_EQ(manager->CreateTest("IAA Test", false), nullptr);
    world.Driver().Step();
    engine::Node* registered = manager->Tests().at("IAA Test").lock().get();
    std::vector<engine::Node*> copies;
    for (const auto& child : registered->Parent()->Children()) {
        if (!child->IsDestroyed() && child->Name() == "IAA Test") {
            copies.push_back(child.get());
        }
    }
    ASSERT_EQ(copies.size(), 2u);
    for (engine::Node* copy : copies) {
        EXPECT_FALSE(copy->ActiveSelf());
    }
    const auto labels = MenuLabels(*manager);
    ASSERT_EQ(labels.size(), 16u);
    EXPECT_EQ(labels.front(), "menu-Late First");
    EXPECT_EQ(labels[1], "menu-Native SDK Test");
    EXPECT_EQ(labels[2], "menu-Analytics Test");
    EXPECT_EQ(labels.back(), "menu-Late Last");

    ASSERT_TRUE(world.OpenPanel("IAP Test"));
    EXPECT_FALSE(manager->Menu().ActiveSelf());
    // Choosing the same panel again leaves it shown and the menu hidden.
    ASSERT_TRUE(world.OpenPanel("IAP Test"));
    EXPECT_TRUE(manager->CurrentTest()->ActiveSelf());
    EXPECT_FALSE(manager->Menu().ActiveSelf());
    engine::Node* iap = manager->CurrentTest();
    ASSERT_TRUE(world.OpenPanel("Misc Test"));
    EXPECT_FALSE(iap->ActiveSelf());
    EXPECT_TRUE(manager->CurrentTest()->ActiveSelf());

    // The menu button toggles the menu.
    ASSERT_TRUE(world.Driver().Tap("btnMenu"));
    world.Driver().Step();
    EXPECT_TRUE(manager->Menu().ActiveSelf());
    ASSERT_TRUE(world.Driver().Tap("btnMenu"));
    world.Driver().Step();
    EXPECT_FALSE(manager->Menu().ActiveSelf());
}

TEST(BenchFrame, ButtonsWithOnlyAClickIgnorePressAndCancelAndTheModalsFormsShowTheirButtons) {
    harnesstest::BenchWorld world;
    TestManager* manager = world.Manager();
    ASSERT_NE(manager, nullptr);
    Veltra::Demo::Panel* panel = manager->CreateTest("Frame Check", false);
    ASSERT_NE(panel, nullptr);
    int clicks = 0;
    int presses = 0;
    int cancels = 0;
    Veltra::Demo::ControlRow* row = panel->AddControlRow("Counters");
    ASSERT_NE(row, nullptr);
    Veltra::Demo::ControlButton* onlyClick = row->AddButton("Click", [&] { ++clicks; });
    Veltra::Demo::ControlButton* all = row->AddButton(
        "All", [&] { ++clicks; }, [&] { ++presses; }, [&] { ++cancels; });
    ASSERT_NE(onlyClick, nullptr);
    ASSERT_NE(all, nullptr);
    onlyClick->OnPress();
    onlyClick->OnCancel();
    EXPECT_EQ(presses + cancels, 0);
    manager->ShowTest("Frame Check");
    world.Driver().Step();
    ASSERT_TRUE(world.Driver().Tap("Counters:Click"));
    ASSERT_TRUE(world.Driver().Tap("Counters:All"));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(cancels, 0);
    // Rows keep their call order in the layout.
    EXPECT_EQ(panel->Layout().Child(0)->Name(), "Counters");

    Modal* modal = Modal::Instance();
    ASSERT_NE(modal, nullptr);
    EXPECT_FALSE(modal->Shown());
    modal->Show("Two", "With a cancel button", "OK", "Cancel");
    world.Driver().Step();
    EXPECT_NE(world.Driver().Find("btnModalCancel"), nullptr);
    modal->Show("One", "Only confirm", "OK");
    world.Driver().Step();
    EXPECT_EQ(world.Driver().Find("btnModalCancel"), nullptr);
    EXPECT_EQ(world.Read("modalTitle"), "One");
    ASSERT_TRUE(world.Driver().Tap("btnModalConfirm"));
    world.Driver().Step();
    EXPECT_FALSE(modal->Shown());
}

TEST(BenchSpinner, TicksThirtyDegreesClockwisePerIntervalAndWrapsBelowAFullTurn) {
    engine::testing::Driver driver;
    struct Case {
        const char* what;
        float startAngle;
        float interval;
        std::vector<double> frames;
        float angle;
    };
    const Case cases[] = {
        // A tick falls in the frame after the time it needs has passed.
        {"one tick a tenth", 0, 0.1f, {0.1, 0.0}, -30},
        {"a long frame holds three ticks", 0, 0.1f, {0.35, 0.0}, -90},
        {"-350 wraps to -20", -350, 0.1f, {0.1, 0.0}, -20},
        {"no interval keeps still", 0, 0, {1.0, 1.0}, 0},
    };
    for (const Case& c : cases) {
        engine::Node& node = driver.GetScene().CreateNode(c.what);
        auto& spinner = node.AddComponent<Spinner>();
        spinner.eulerAngles[2] = c.startAngle;
        spinner.interval = c.interval;
        for (const double dt : c.frames) {
            spinner.Advance(dt);
        }
        EXPECT_FLOAT_EQ(spinner.eulerAngles[2], c.angle) << c.what;
        EXPECT_FLOAT_EQ(node.LocalRotation(), c.angle == 0 ? 0 : c.angle) << c.what;
        if (c.interval == 0) {
            // It starts turning as soon as the interval is positive.
            spinner.interval = 0.1f;
            spinner.Advance(0.1);
            spinner.Advance(0);
            EXPECT_FLOAT_EQ(spinner.eulerAngles[2], -30);
        }
    }
}

}  // namespace
