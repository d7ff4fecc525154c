// What the seeded player watches must see what it looks for: a label that still shows its text
// key, and a screen template's warning, each caught; a shown text and a hidden key are not.

#include "campaign/screen_watch.h"

#include <gtest/gtest.h>

#include "engine/testing/driver.h"

namespace {

TEST(ScreenWatch, ARawKeyAndATemplateWarningAreSeen) {
    engine::testing::Driver driver;
    campaign::TemplateWarningWatch warnings;
    engine::Scene& scene = driver.GetScene();
    ASSERT_NE(scene.InstantiateSource(R"(
        import QtQuick
        Item {
            width: 200; height: 100
            Text { text: "boss_fight_title" }
            Text { y: 30; text: "青锋剑诀" }
            Text { y: 60; text: "hidden_key"; visible: false }
            Component.onCompleted: console.warn("a broken binding")
        }
    )",
                                      "WatchProbe", &scene.Root()),
              nullptr);
    driver.Step();
    EXPECT_EQ(campaign::RawKeysOnScreen(scene), std::vector<std::string>{"boss_fight_title"});
    const auto lines = warnings.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.front().find("a broken binding"), std::string::npos);
    EXPECT_TRUE(warnings.Take().empty()) << "taken once";
}

}  // namespace
