/*
 * Builds a small settings-like page from QML source, adds the button, toggle and slider components
 * to its nodes, and checks their inner parts and touch sizes. The components are added first, then
 * one step and a layout pass run, and the part handles and measured sizes are read after that.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_toggle.h"
#include "game/ui/framework/ui_value_slider.h"

namespace {

using engine::Node;

constexpr const char* kSettings = R"(
import QtQuick
import Moxian.Kit
Item {
    width: 700; height: 1500
    Column {
        x: 40; y: 100; spacing: 20
        Button { id: btnClose; text: "关" }
        Toggle { id: vibrate; text: "震动" }
        ValueSlider { id: music; width: 620; text: "乐声"; iconSource: "qrc:/art/bg/mountains.svg" }
    }
}
)";

TEST(KitControls, PartsAreFoundAndEveryTouchTargetIsAtLeast72) {
    engine::testing::Driver driver;
    Node* page = driver.GetScene().InstantiateSource(kSettings, "settings_like");
    ASSERT_NE(page, nullptr);
    auto& slider = page->FindRecursive("music")->AddComponent<Tolvo::UIValueSlider>();
    auto& toggle = page->FindRecursive("vibrate")->AddComponent<Tolvo::UIToggle>();
    auto& button = page->FindRecursive("btnClose")->AddComponent<Tolvo::UIButton>();
    driver.Step();
    driver.GetScene().Layout();

    ASSERT_FALSE(slider.slider.expired());
    ASSERT_FALSE(slider.value.expired());
    EXPECT_EQ(slider.title.lock()->GetNode().Name(), "title");
    EXPECT_EQ(slider.icon.Source(), "qrc:/art/bg/mountains.svg");
    slider.value.lock()->SetText("70%");
    EXPECT_EQ(driver.Read("value"), "70%");

    const auto trigger = toggle.trigger.lock();
    ASSERT_NE(trigger, nullptr);
    // The toggle is measured by its trigger and the slider by its inner slider part, not by the
    // nodes that carry the components, and both width and height must reach 72.
    for (const Node* target :
         {&button.GetNode(), &trigger->GetNode(), &slider.slider.lock()->GetNode()}) {
        EXPECT_GE(target->Size().y, 72.f) << target->Name();
        EXPECT_GE(target->Size().x, 72.f) << target->Name();
    }
}

}  // namespace
