#pragma once
// A scene with a save store on a data folder that outlives it, so a test can restart the game.

#include <memory>
#include <string>

#include "base/clock.h"
#include "engine/prefs/preference_store.h"
#include "engine/testing/driver.h"
#include "game/save/save_manager.h"
#include "support/temp_dir.h"

namespace savetest {

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }

    // A new scene on the same folder, `later` after the current clock.
    void Restart(base::Ticks later = 0) {
        const base::Ticks start = driver->Clock().UtcNow() + later;
        save = nullptr;
        driver.reset();
        Boot(start);
    }
    void Boot(base::Ticks start = engine::testing::DriverOptions{}.start) {
        driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.start = start, .dataDir = dir.Path()});
        save = &driver->GetScene().CreateNode("save").AddComponent<Tolvo::SaveManager>();
    }

    engine::PreferenceStore& Prefs() { return driver->GetScene().Preferences(); }
    std::string Stored(std::string_view key) { return Prefs().GetString(key); }
    void AdvanceSeconds(double seconds) { driver->Clock().AdvanceSeconds(seconds); }

    testsupport::TempDir dir;
    std::unique_ptr<engine::testing::Driver> driver;
    Tolvo::SaveManager* save = nullptr;
};

}  // namespace savetest
