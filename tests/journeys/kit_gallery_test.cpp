// A player's first minute with the kit page: taps, a slider drag, a drop-down choice and a name
// typed through the input method.

#include <gtest/gtest.h>

#include "engine/kit/gallery.h"
#include "engine/testing/driver.h"
#include "engine/ui/controls.h"

namespace {

struct KitGallery : testing::Test {
    engine::testing::Driver driver;
    void SetUp() override {
        ASSERT_NE(engine::BuildKitGallery(driver.GetScene()), nullptr);
        driver.Run(0.2);
    }
};

TEST_F(KitGallery, ButtonsCountAndResetTheBreaths) {
    EXPECT_EQ(driver.Read("progressLabel"), "吐纳 3 / 10");
    ASSERT_TRUE(driver.Tap("btnCultivate"));
    ASSERT_TRUE(driver.Tap("btnCultivate"));
    EXPECT_EQ(driver.Read("progressLabel"), "吐纳 5 / 10");
    ASSERT_TRUE(driver.Tap("btnSeal"));
    EXPECT_EQ(driver.Read("progressLabel"), "吐纳 0 / 10");
    EXPECT_EQ(driver.Read("greeting"), "封印已落。修为归零，再来一次。");
    ASSERT_TRUE(driver.Tap("btnLocked"));  // reached, but locked buttons do nothing
    EXPECT_EQ(driver.Read("progressLabel"), "吐纳 0 / 10");
}

TEST_F(KitGallery, DraggingTheSliderChangesTheVolumeText) {
    EXPECT_EQ(driver.Read("volumeLabel"), "乐声 70%");
    ASSERT_TRUE(driver.Drag("volume", {-400, 0}));
    EXPECT_EQ(driver.Read("volumeLabel"), "乐声 0%");
}

TEST_F(KitGallery, DropDownOpensAndChoosesAnOption) {
    ASSERT_TRUE(driver.Tap("language"));
    driver.Step();
    ASSERT_TRUE(driver.Tap("option1"));
    driver.Step();
    EXPECT_EQ(driver.Read("greeting"), "已切換為繁體中文。");
    EXPECT_EQ(driver.Find("option1"), nullptr);  // the list closed
    // The open list lies above the controls below the box, so its first row is reachable too.
    ASSERT_TRUE(driver.Tap("language"));
    driver.Step();
    ASSERT_TRUE(driver.Tap("option0"));
    driver.Step();
    EXPECT_EQ(driver.Read("greeting"), "已切换为简体中文。");
}

TEST_F(KitGallery, NameTypedThroughTheInputMethodIsGreetedAsPlainText) {
    ASSERT_TRUE(driver.Tap("nameField"));
    driver.Step();
    ASSERT_TRUE(driver.Type("青云<子>", "qingyun"));
    driver.Step();
    ASSERT_TRUE(driver.Tap("btnCultivate"));  // focus leaves the field
    driver.Step();
    EXPECT_EQ(driver.Read("greeting"), "见过青云<子>道友。");
}

}  // namespace

#include <QQuickItem>

namespace {

TEST_F(KitGallery, DraggingTheListUpScrollsItsLowerRowsIntoView) {
    auto* list = driver.Find("scroll");
    ASSERT_NE(list, nullptr);
    auto& view = list->GetOrAddComponent<engine::ScrollView>();
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 1.f);  // at the top
    ASSERT_TRUE(driver.Drag("scroll", {0, 200}, 20));
    driver.Run(0.5);
    EXPECT_LT(view.VerticalPosition(), 1.f);
    EXPECT_GT(list->Item()->property("contentY").toDouble(), 100);
}

}  // namespace
