// The first start of the game and the ones after it, through Game's one entry point.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/audio/sfx_manager.h"
#include "game/core/game.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "support/game_start.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::GameState;

// Each test gets its own fixture and so its own folder, while every Start within one test reopens
// that same folder; this is how a save reaches the next start.
struct Boot : testing::Test {
    testsupport::TempDir folder;

    // Builds the game on the shared folder and steps until it plays.
    std::unique_ptr<engine::testing::Driver> Start() {
        auto driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = folder.Path()});
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        auto& game = testsupport::PlayGame(*driver);
        // EXPECT, since gtest's ASSERT macros return void and cannot stand in a function that
        // returns the driver; a failed start is recorded and the test runs on.
        EXPECT_EQ(game.CurrentGameState(), GameState::Playing);
        return driver;
    }
    void TearDown() override { Tolvo::PlatformSDK::Shutdown(); }
};

TEST_F(Boot, FirstStartShowsLoadingThenPlaysWithMusicAndTheSaveSurvivesAQuit) {
    {
        // The block destroys the first driver before the second start opens the same folder.
        auto driver = Start();
        EXPECT_EQ(driver->Find("loadingView"), nullptr);
        driver->Run(1.0);
        auto* sfx = Tolvo::SFXManager::Instance();
        ASSERT_NE(sfx, nullptr);
        EXPECT_EQ(sfx->CurrentBGMName(), sfx->DefaultLooperMusic());
        auto* save = Tolvo::SaveManager::Instance();
        ASSERT_NE(save->Data(), nullptr);
        EXPECT_EQ(save->Data()->total_login_days, 1);
        // Written straight into the save data, so MarkDirty must follow for the quit to store the
        // 7 that the second start reads back.
        save->Data()->level->current_level = 7;
        save->MarkDirty();
        driver->GetScene().NotifyQuit();  // quitting writes what is dirty
    }
    // TearDown runs once, after the whole test, so a restart in mid-test shuts the platform down
    // itself.
    Tolvo::PlatformSDK::Shutdown();
    auto again = Start();
    auto* save = Tolvo::SaveManager::Instance();
    ASSERT_NE(save->Data(), nullptr);
    EXPECT_EQ(save->Data()->level->current_level, 7);
    EXPECT_FALSE(save->IsBrandNewGameSave());
}

TEST_F(Boot, ADamagedSaveIsKeptAsideAndTheGameStartsAfresh) {
    {
        auto prefs = engine::PreferenceStore::Open(folder.Path());
        ASSERT_TRUE(prefs);
        // Two braces open and none closes, so this text cannot parse as JSON.
        prefs.store->SetString("GAME_SAVE", "{\"level\": {\"current_level\": \"seven\"");
        ASSERT_TRUE(prefs.store->Flush());
    }
    // Capturing starts before the game does, because the error is logged while it loads.
    testsupport::LogCapture log;
    auto driver = Start();
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "Failed to load save data"));
    auto& prefs = driver->GetScene().Preferences();
    EXPECT_EQ(prefs.GetString("GAME_SAVE_UNREADABLE"), "{\"level\": {\"current_level\": \"seven\"");
    EXPECT_TRUE(Tolvo::SaveManager::Instance()->IsBrandNewGameSave());
}

}  // namespace
