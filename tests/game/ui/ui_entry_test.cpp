/*
 * Shows the title panel through a UIManager and checks its buttons and translated labels. The
 * fixture registers the game's panels before it adds the manager, and each test steps the driver
 * once after Show before it taps a button or reads a label.
 */
#include "game/ui/ui_entry.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/panels.h"

namespace {

struct EntryTest : testing::Test {
    engine::testing::Driver driver;
    Tolvo::UIManager* manager = nullptr;
    void SetUp() override {
        Tolvo::RegisterGamePanels();
        manager = &driver.GetScene().CreateNode("ui").AddComponent<Tolvo::UIManager>();
    }
};

TEST_F(EntryTest, TheTitlePanelShowsItsButtonsAndSettingsOpensTheSettingsPanel) {
    EXPECT_EQ(manager->EntryUI(), nullptr) << "not made until shown";
    auto* shown = manager->Show(Tolvo::PanelID::UIEntry);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(manager->EntryUI(), shown);
    driver.Step();

    EXPECT_TRUE(driver.Tap("btnStart")) << "starting needs no game behind it";
    EXPECT_TRUE(manager->EntryUI()->IsShowing());

    EXPECT_TRUE(driver.Tap("btnSetting"));
    // The test never shows this panel itself; the tap on btnSetting is what brings it up.
    auto* setting = manager->Get(Tolvo::PanelID::UISetting);
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->IsShowing());
    EXPECT_TRUE(manager->EntryUI()->IsShowing()) << "the settings lie above the title";
}

TEST_F(EntryTest, StaticLabelsOfAPanelFollowTheLanguage) {
    using Tolvo::LocalizationSystem::Language;
    auto& texts = driver.GetScene()
                      .CreateNode("texts")
                      .AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
    // The language is set before the panel is made, so its first texts must be looked up without
    // any change of language to trigger them.
    texts.SetLanguage(Language::ZhHant);
    manager->Show(Tolvo::PanelID::UIEntry);
    driver.Step();
    EXPECT_EQ(driver.Read("title"), "墨\n仙\n錄") << "the template's text is replaced by its key's";
    EXPECT_EQ(driver.Read("btnSetting"), "設定");
    texts.SetLanguage(Language::ZhCN);
    // No step runs between SetLanguage and this read, so the label must change within the call
    // itself.
    EXPECT_EQ(driver.Read("title"), "墨\n仙\n录") << "and follows a change at once";
}

}  // namespace
