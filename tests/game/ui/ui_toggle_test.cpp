/*
 * Drives a UIToggle on a small scene page through simulated taps and direct calls, and checks its
 * state, fill, knob and label together. The fixture builds the page, attaches the toggle to the
 * node "music" and gathers the values the toggle hands to its callback in `reported`. Taps are
 * expected to land in that list, while TurnOn and TurnOff from code are not. The last two tests
 * cover lifetime: a callback cleared during its own call, and a trigger that outlives its toggle.
 */
#include "game/ui/framework/ui_toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/ui/localization/localization.h"

namespace {

using engine::Node;
using engine::testing::Driver;
using Tolvo::Localization;
using Tolvo::UIToggle;

constexpr const char* kPage = R"(
import QtQuick
import Moxian.Kit
Item {
    width: 700; height: 1500
    Toggle { id: music; x: 100; y: 400; text: "乐声" }
}
)";

struct ToggleTest : testing::Test {
    Driver driver;
    Node* page = nullptr;
    UIToggle* toggle = nullptr;
    std::vector<bool> reported;

    void SetUp() override {
        page = driver.GetScene().InstantiateSource(kPage, "toggle_page");
        ASSERT_NE(page, nullptr);
        toggle = &page->Find("music")->AddComponent<UIToggle>();
        toggle->OnValueChanged = [this](bool on) { reported.push_back(on); };
        driver.Step();
    }
    bool KnobAt(const engine::NodeRef& anchor) {
        // Layout runs first so that both positions are current after a flip; a gap under 0.01
        // counts as the same place.
        driver.GetScene().Layout();
        const base::Vec2 knob = toggle->handle.lock()->WorldPosition();
        const base::Vec2 place = anchor.lock()->WorldPosition();
        return (knob - place).Length() < 0.01f;
    }
    std::string KnobText() const { return toggle->handleText.lock()->ShownText(); }
};

TEST_F(ToggleTest, TapsFlipTheSwitchAndReportTheNewState) {
    ASSERT_FALSE(toggle->On());
    EXPECT_TRUE(driver.Tap("trigger"));
    EXPECT_TRUE(toggle->On());
    EXPECT_TRUE(toggle->fill.lock()->ActiveInHierarchy());
    EXPECT_TRUE(KnobAt(toggle->anchorOn));
    EXPECT_EQ(KnobText(), Localization::Get("common_toggle_on"));
    EXPECT_TRUE(driver.Tap("trigger"));
    EXPECT_FALSE(toggle->On());
    EXPECT_FALSE(toggle->fill.lock()->ActiveSelf());
    EXPECT_TRUE(KnobAt(toggle->anchorOff));
    EXPECT_EQ(KnobText(), Localization::Get("common_toggle_off"));
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, CodeShowsAStoredStateWithoutReporting) {
    toggle->TurnOn();
    EXPECT_TRUE(toggle->On());
    EXPECT_TRUE(KnobAt(toggle->anchorOn));
    toggle->TurnOff();
    EXPECT_FALSE(toggle->On());
    EXPECT_TRUE(reported.empty());
}

TEST_F(ToggleTest, OwnerMayClearItsCallbackFromInsideIt) {
    int calls = 0;
    toggle->OnValueChanged = [this, &calls](bool) {
        // Counting comes before the clearing, since the assignment may destroy this lambda and its
        // captures. The second tap still flips the switch, so two taps end at off with `calls` at
        // 1.
        ++calls;
        toggle->OnValueChanged = nullptr;
    };
    EXPECT_TRUE(driver.Tap("trigger"));
    EXPECT_TRUE(driver.Tap("trigger"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(toggle->On());
}

TEST_F(ToggleTest, DestroyedToggleLeavesItsTriggerWithoutListeners) {
    // The locked pointer keeps the trigger alive for the checks made after the toggle is gone.
    const auto trigger = toggle->trigger.lock();
    ASSERT_NE(trigger, nullptr);
    EXPECT_FALSE(trigger->onClick.Empty());
    toggle->Destroy();
    driver.Step();
    EXPECT_TRUE(trigger->onClick.Empty());
    EXPECT_TRUE(driver.Tap("trigger"));
    EXPECT_TRUE(reported.empty());
}

}  // namespace
