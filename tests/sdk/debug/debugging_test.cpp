/*
 * Covers the debugging switches and the panel that sets them. The switches work across runs: a
 * call writes marks into the preferences, and the next start reads, obeys and removes them. The
 * tests of the switches therefore build worlds in a row over one TempDir, each destroyed before
 * the next opens. The last test works the panel with taps and typed text, without starting the
 * SDK, and looks at the marks it leaves.
 */
#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"
#include "engine/scene/node.h"
#include "engine/testing/driver.h"
#include "engine/ui/controls.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/abstract_implementation.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/debug/debugging_features.h"
#include "sdk/debug/debugging_ui.h"
#include "sdk/support/sdk_world.h"
#include "support/temp_dir.h"

namespace {

using Veltra::DebuggingFeatures;
using Veltra::DebuggingUI;
using Veltra::Vlt;
using Impl = Veltra::Impl::AbstractImplementation;

// Each call makes a new HTTP script and only the install directory is shared, so a value seen in a
// later world must have come from disk.
sdktest::SdkOptions On(const testsupport::TempDir& install) {
    return {.http = std::make_shared<sdktest::ScriptedHttp>(), .dataDir = install.Path()};
}

TEST(DebuggingFeaturesTest, TheTrackingTestLastsForTheNextRunOnly) {
    testsupport::TempDir install;
    {
        sdktest::SdkWorld world(On(install));
        ASSERT_TRUE(world.Start());
        EXPECT_FALSE(DebuggingFeatures::IsDebuggingIaaTracking());
        DebuggingFeatures::DebugIaaTracking("qyr-42");
    }
    {
        sdktest::SdkWorld world(On(install));
        ASSERT_TRUE(world.Start());
        EXPECT_TRUE(DebuggingFeatures::IsDebuggingIaaTracking());
        EXPECT_EQ(DebuggingFeatures::DebuggingQyrId(), "qyr-42");
        // Start keeps the values in memory and erases the marks, which is why the getters still
        // answer here and the third run finds nothing.
        EXPECT_FALSE(world.Prefs().HasKey(DebuggingFeatures::KeyDebugIaaTracking));
        EXPECT_FALSE(world.Prefs().HasKey(DebuggingFeatures::KeyDebugQyrId));
    }
    sdktest::SdkWorld world(On(install));
    ASSERT_TRUE(world.Start());
    EXPECT_FALSE(DebuggingFeatures::IsDebuggingIaaTracking());
}

TEST(DebuggingFeaturesTest, AskingForAWipeWithoutAGameDataManagerOnlyMarksTheNextStart) {
    testsupport::TempDir install;
    std::string userId;
    {
        sdktest::SdkWorld world(On(install));
        ASSERT_TRUE(world.Start());
        userId = Vlt::UserId();
        world.Prefs().SetString("Game.Save", "realm=7");
        DebuggingFeatures::ClearData();
        EXPECT_EQ(world.Prefs().GetInt(DebuggingFeatures::KeyClearData), 1);
        EXPECT_FALSE(world.Prefs().HasPendingChanges()) << "the mark is on disk at once";
        EXPECT_EQ(world.Prefs().GetString("Game.Save"), "realm=7") << "nothing goes yet";
        EXPECT_TRUE(Vlt::IsInitialized());
    }
    sdktest::SdkWorld world(On(install));
    ASSERT_TRUE(world.Start());
    EXPECT_NE(Vlt::UserId(), userId) << "the wipe ran before the user id was read";
    EXPECT_FALSE(world.Prefs().HasKey("Game.Save"));
    EXPECT_FALSE(world.Prefs().HasKey(DebuggingFeatures::KeyClearData));
    // The wipe comes before the ids are settled, so the open id of this start is stored after it
    // and survives.
    EXPECT_EQ(world.Prefs().GetString(Impl::KeyOpenId), Vlt::OpenId());
}

TEST(DebuggingFeaturesTest, ThePanelShowsOnlyWhenTheConfigurationAllowsItAndOnlyOnce) {
    {
        sdktest::SdkWorld world({.http = std::make_shared<sdktest::ScriptedHttp>()});
        ASSERT_TRUE(world.Start());
        EXPECT_EQ(DebuggingUI::Instance(), nullptr) << "the shipped configuration turns it off";
    }
    sdktest::SdkWorld world({.http = std::make_shared<sdktest::ScriptedHttp>()});
    // Start decides whether to build the panel, so the switch has to be changed before it.
    Veltra::RemoteConfig::Instance()->disableDebuggingFeatures = false;
    ASSERT_TRUE(world.Start());
    DebuggingUI* panel = DebuggingUI::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(panel->container->ActiveSelf()) << "it starts folded";
    DebuggingUI::Disable();
    EXPECT_FALSE(panel->GetNode().ActiveSelf());
    DebuggingUI::Enable();
    // Disable only deactivates the node, so Enable brings back the same panel rather than building
    // another.
    EXPECT_EQ(DebuggingUI::Instance(), panel);
    EXPECT_TRUE(panel->GetNode().ActiveSelf());
}

// The panel driven by real pointer events and the input method.
TEST(DebuggingPanelJourney, ATesterArmsTheTrackingTestAndAsksForAWipe) {
    engine::testing::Driver driver;
    Veltra::Environment env;
    env.scene = &driver.GetScene();
    // The environment is given only a scene, and the marks the panel writes are read from that
    // scene's own preferences below.
    Veltra::Runtime runtime(env);
    DebuggingUI::Enable();
    // Gives the panel frames to appear before it is searched; the same wait follows each toggle.
    driver.Run(0.2);
    EXPECT_FALSE(driver.Find("btnDebugIaaTracking")) << "folded";
    ASSERT_TRUE(driver.Tap("btnToggle"));
    driver.Run(0.2);
    ASSERT_TRUE(driver.Find("btnDebugIaaTracking"));
    ASSERT_TRUE(driver.Tap("qyrId"));
    ASSERT_TRUE(driver.Type("qyr-from-panel", "qyr"));
    ASSERT_TRUE(driver.Tap("btnDebugIaaTracking"));
    auto& prefs = driver.GetScene().Preferences();
    EXPECT_EQ(prefs.GetInt(DebuggingFeatures::KeyDebugIaaTracking), 1);
    EXPECT_EQ(prefs.GetString(DebuggingFeatures::KeyDebugQyrId), "qyr-from-panel");
    ASSERT_TRUE(driver.Tap("btnClearData"));
    EXPECT_EQ(prefs.GetInt(DebuggingFeatures::KeyClearData), 1);
    ASSERT_TRUE(driver.Tap("btnToggle"));
    driver.Run(0.2);
    EXPECT_FALSE(driver.Find("btnClearData"));
}

}  // namespace
