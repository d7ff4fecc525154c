// A player turns the music down, the effects half down and vibration off, switches to traditional
// characters, and finds all of it as left after the game has started again.

#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/main/settings_fixture.h"

namespace {

using SettingsJourney = settingstest::SettingsTest;

TEST_F(SettingsJourney, VolumesVibrationAndLanguageSurviveARestart) {
    ASSERT_NE(OpenSettings(), nullptr);
    // Music all the way down, by dragging its knob past the left end.
    ASSERT_TRUE(driver->Drag("slider", {-1000, 0}));
    setting->sfxSetting->slider.lock()->SetValue(0.5f);
    ASSERT_TRUE(driver->Tap("trigger"));
    ASSERT_TRUE(driver->Tap("btnBack"));

    ASSERT_NE(OpenSettings(), nullptr);
    ASSERT_TRUE(driver->Tap("languageSelection"));
    driver->Step();
    ASSERT_TRUE(driver->Tap("option1"));
    driver->Step();
    ASSERT_TRUE(driver->Tap("msgBoxBtnOK"));

    Restart();
    EXPECT_FLOAT_EQ(sfx->BgmGlobalFactor(), 0.f);
    EXPECT_FLOAT_EQ(sfx->SfxGlobalFactor(), 0.5f);
    EXPECT_FALSE(sfx->VibrateOn());
    EXPECT_EQ(text->CurrentLanguage(), Tolvo::Language::ZhHant);

    ASSERT_NE(OpenSettings(), nullptr);
    EXPECT_EQ(setting->bgmSetting->value.lock()->ShownText(), "0%");
    EXPECT_EQ(setting->sfxSetting->value.lock()->ShownText(), "50%");
    EXPECT_FALSE(setting->vibrateSetting->On());
    EXPECT_EQ(setting->languageSelection->Value(), 1);
    EXPECT_EQ(driver->Read("title"), Key("common_setting"));
    EXPECT_NE(driver->Read("title"), "设置") << "in traditional characters";
}

}  // namespace
