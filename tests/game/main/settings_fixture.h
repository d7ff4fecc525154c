#pragma once
// A scene with the save store, the sound and text managers, the panel manager and its overlay on a
// data folder that outlives it, so a test can open the settings and restart the game.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/driver.h"
#include "game/audio/sfx_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/panels.h"
#include "game/ui/setting/ui_setting.h"
#include "game/ui/setting/ui_spec_book.h"
#include "support/temp_dir.h"

namespace settingstest {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }

    // The game's foundations as start-up makes them: settings loaded, then sound and language.
    void Boot() {
        driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = dir.Path()});
        auto& scene = driver->GetScene();
        Tolvo::RegisterGamePanels();
        save = &scene.CreateNode("save").AddComponent<Tolvo::SaveManager>();
        save->LoadSetting();
        sfx = &scene.CreateNode("sfx").AddComponent<Tolvo::SFXManager>();
        sfx->Init();
        text = &scene.CreateNode("localization")
                    .AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
        text->LoadSettingSave();
        manager = &scene.CreateNode("ui").AddComponent<Tolvo::UIManager>();
        manager->PreloadPanel(Tolvo::PanelID::UIOverlay);
        overlay = manager->Overlay();
        ASSERT_NE(overlay, nullptr);
        driver->Step();
    }
    void Restart() {
        setting = nullptr;
        driver.reset();
        Boot();
    }

    Tolvo::UISetting* OpenSettings(const std::any& args = {}) {
        setting = dynamic_cast<Tolvo::UISetting*>(manager->Show(Tolvo::PanelID::UISetting, args));
        driver->Run(0.3);
        return setting;
    }
    Tolvo::UISpecBook* Book() const {
        return dynamic_cast<Tolvo::UISpecBook*>(manager->Get(Tolvo::PanelID::UISpecBook));
    }
    bool MessageBoxShows() const { return driver->Find("msgBoxRoot") != nullptr; }
    // The toasts that have started, newest last, once the queue has drained.
    std::string LastToast() {
        driver->Run(0.3);
        return driver->Read("msg");
    }
    std::string Key(std::string_view key) const { return text->GetText(key); }

    testsupport::TempDir dir;
    std::unique_ptr<engine::testing::Driver> driver;
    Tolvo::SaveManager* save = nullptr;
    Tolvo::SFXManager* sfx = nullptr;
    Tolvo::LocalizationSystem::LocalizationManager* text = nullptr;
    Tolvo::UIManager* manager = nullptr;
    Tolvo::UIOverlay* overlay = nullptr;
    Tolvo::UISetting* setting = nullptr;
};

}  // namespace settingstest
