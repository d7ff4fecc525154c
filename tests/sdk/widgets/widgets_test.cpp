// The small platform widgets and the iOS bridge outside an iOS player.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/main_thread_queue.h"
#include "sdk/core/runtime.h"
#include "sdk/ios/ios_manager.h"
#include "sdk/ui/sdk_texts.h"
#include "sdk/widgets/mini_game_safe_area.h"
#include "sdk/widgets/sidebar_guide.h"
#include "sdk/widgets/spinner.h"
#include "sdk/widgets/wx_buttons.h"

namespace {

using Veltra::Feedback::MiniGameSafeArea;

// The runtime is given a pointer to the driver's scene, so the driver is declared first and
// outlives it. Each test starts with a runtime built for outside the editor; a test that needs the
// editor calls Make(true) itself.
struct WidgetWorld : testing::Test {
    engine::testing::Driver driver;
    std::unique_ptr<Veltra::Runtime> runtime;

    WidgetWorld() { Make(false); }
    void Make(bool editor) {
        // The old runtime is gone before the next is constructed, so two never exist at once. The
        // driver and its scene carry over.
        runtime.reset();
        Veltra::Environment env;
        env.scene = &driver.GetScene();
        env.editor = editor;
        runtime = std::make_unique<Veltra::Runtime>(std::move(env));
    }
    ~WidgetWorld() override { runtime.reset(); }

    // A 700 x 1500 parent with a child that fills it.
    engine::Node* Panel() {
        engine::Node* page = driver.GetScene().InstantiateSource(
            "import QtQuick\nItem { width: 700; height: 1500\n"
            "Item { objectName: \"panel\"; width: 700; height: 1500 } }",
            "safe_area_page");
        // Null stands for a source that did not load as well as for a missing child, so callers
        // assert on the result before using it.
        return page != nullptr ? page->Find("panel") : nullptr;
    }
};

TEST_F(WidgetWorld, TheSafeAreaKeepsThePanelBelowTheHostsBar) {
    engine::Node* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto& safe = panel->AddComponent<MiniGameSafeArea>();
    driver.Step();

    // `applied` tells whether the anchors may change at all, and `upper` is the expected upper
    // anchor, a fraction of the screen's height.
    struct Case {
        base::Vec2 screen;
        bool applied;
        float upper;
    };
    // 44 points at 3 pixels each: 132 pixels stay free.
    const Case cases[] = {
        {{1080, 2400}, true, 1 - 132.f / 2400},
        {{1080, 132}, true, 0},
        {{1080, 100}, false, 0},
    };
    for (const Case& c : cases) {
        // Each round starts from fresh anchors and the full size. Because the pivot is multiplied,
        // a second pass over the first case's result would start from 0.4725 instead of 0.5.
        safe.Panel = {};
        panel->SetSize({700, 1500});
        driver.GetScene().Layout();
        safe.ApplySafeArea(MiniGameSafeArea::GetSafeArea(c.screen), c.screen);
        driver.GetScene().Layout();
        if (!c.applied) {
            EXPECT_FLOAT_EQ(safe.Panel.anchorMax.y, 1) << c.screen.y;
            EXPECT_FLOAT_EQ(panel->Size().y, 1500) << c.screen.y;
            continue;
        }
        EXPECT_FLOAT_EQ(safe.Panel.anchorMin.x, 0);
        EXPECT_FLOAT_EQ(safe.Panel.anchorMin.y, 0);
        EXPECT_FLOAT_EQ(safe.Panel.anchorMax.x, 1);
        EXPECT_NEAR(safe.Panel.anchorMax.y, c.upper, 1e-6);
        // The pivot is multiplied by the new upper anchor.
        EXPECT_NEAR(safe.Panel.pivot.y, 0.5f * c.upper, 1e-6);
        // The panel now spans the lower part of its parent, its top edge at the bar.
        EXPECT_NEAR(panel->Size().y, 1500 * c.upper, 0.01);
        const engine::Rect parent = panel->Parent()->LocalRect();
        // Half the height taken from the centre gives the panel's edge at the smaller y, which
        // must coincide with the parent's own.
        const base::Vec2 centre = panel->Parent()->SceneToLocal(panel->WorldPosition());
        EXPECT_NEAR(centre.y - panel->Size().y / 2, parent.yMin, 0.5);
    }
}

TEST_F(WidgetWorld, TheSpinnerTurnsClockwiseOnRealTimeWhileTheGameIsHeld) {
    engine::Node* node = Panel();
    ASSERT_NE(node, nullptr);
    // The speed is in degrees per second, so half a second turns the node by 45 degrees, and
    // clockwise counts as negative.
    node->AddComponent<Veltra::Spinner>().speed = 90;
    driver.Step();
    // The first frame may already have turned the node, so the test compares against this angle
    // and not against zero.
    const float start = node->LocalRotation();
    driver.GetScene().SetTimeScale(0);
    driver.Run(0.5);
    // The tolerance of 1.5 degrees is what the spinner turns in a sixtieth of a second.
    EXPECT_NEAR(node->LocalRotation() - start, -45, 1.5);
}

TEST_F(WidgetWorld, TheSidebarGuideShowsItsButtonsOnlyInTheEditor) {
    Veltra::SidebarGuide* hidden = Veltra::SidebarGuide::Build(driver.GetScene());
    ASSERT_NE(hidden, nullptr);
    driver.Step();
    EXPECT_FALSE(hidden->GetNode().ActiveSelf());

    Make(true);
    struct Case {
        bool showButton, gotoSidebar, go, gotIt;
    };
    // `showButton` decides whether there is a button at all, and `gotoSidebar` picks which of the
    // two. With `showButton` off, `gotoSidebar` has no effect.
    const Case cases[] = {
        {true, true, true, false},
        {true, false, false, true},
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        Veltra::SidebarGuide* guide = Veltra::SidebarGuide::Build(driver.GetScene());
        ASSERT_NE(guide, nullptr);
        // The flags are set between Build and the first frame, so the state checked after that
        // frame reflects them.
        guide->showButton = c.showButton;
        guide->gotoSidebar = c.gotoSidebar;
        driver.Step();
        ASSERT_TRUE(guide->GetNode().ActiveSelf());
        EXPECT_EQ(guide->GetNode().FindRecursive("gotoSidebarButton")->ActiveSelf(), c.go);
        EXPECT_EQ(guide->GetNode().FindRecursive("gotItButton")->ActiveSelf(), c.gotIt);
        int closed = 0;
        guide->Listen(guide->onClose, [&] { ++closed; });
        if (c.go) {
            ASSERT_TRUE(driver.Tap("gotoSidebarButton"));
        } else if (c.gotIt) {
            ASSERT_TRUE(driver.Tap("gotItButton"));
        }
        // Tapping either button closes the guide exactly once. The third case has nothing to tap,
        // so its count stays 0.
        EXPECT_EQ(closed, c.go || c.gotIt ? 1 : 0);
        // The guide goes before the next round builds another one with the same button names,
        // since Tap finds its target by name. It also goes while `closed`, which the listener
        // refers to, still exists.
        guide->GetNode().Destroy();
        driver.Step();
    }
}

// The configured name is the game's title, which the player's script writes differently; a text
// the game does not know stays as configured.
TEST_F(WidgetWorld, TheSidebarGuideWritesTheGamesNameInThePlayersScript) {
    using Veltra::Texts::Script;
    Make(true);
    const std::string configured = Veltra::RemoteConfig::Instance()->appName;
    const std::string title = "墨仙錄";
    for (const auto& [script, shown] :
         {std::pair{Script::Simplified, configured}, std::pair{Script::Traditional, title}}) {
        Veltra::Texts::SetScript(script);
        Veltra::SidebarGuide* guide = Veltra::SidebarGuide::Build(driver.GetScene());
        ASSERT_NE(guide, nullptr);
        driver.Step();
        EXPECT_EQ(driver.Read("gameNameText"), shown);
        guide->GetNode().Destroy();
        driver.Step();
    }
    // The loop ended on the traditional script, so this checks that an unknown text passes through
    // unchanged while a conversion is in force.
    EXPECT_EQ(Veltra::Texts::InScript("Pixel 8"), "Pixel 8");
    // The script is static state that outlives the fixture, so it is put back for the tests that
    // run later in the same process.
    Veltra::Texts::SetScript(Script::Simplified);
}

TEST_F(WidgetWorld, TheSubscribeButtonHidesOnOtherPlatformsWhenAskedTo) {
    engine::Node* node = Panel();
    ASSERT_NE(node, nullptr);
    node->AddComponent<Veltra::WxSubscribeButton>().hideOnOtherPlatforms = true;
    driver.Step();
    EXPECT_FALSE(node->ActiveSelf());
}

TEST_F(WidgetWorld, TheReviewFlagIsWrittenOnce) {
    engine::PreferenceStore& prefs = runtime->Prefs();
    Veltra::IOSManager::ShowReviewOnce();
    EXPECT_EQ(prefs.GetInt(Veltra::IOSManager::KeyReviewShown), 1);
    // 7 serves as a marker: had the second call written the flag again, it would read 1.
    prefs.SetInt(Veltra::IOSManager::KeyReviewShown, 7);
    Veltra::IOSManager::ShowReviewOnce();
    EXPECT_EQ(prefs.GetInt(Veltra::IOSManager::KeyReviewShown), 7);
}

TEST_F(WidgetWorld, NativeAnswersReachTheMainThreadOnlyOnceACallbackIsKept) {
    Veltra::MainThreadQueue::Initialize();
    std::vector<double> coordinates;
    std::vector<std::string> cities;
    // This answer comes before a callback is registered. It must neither fail nor be saved up for
    // the callback registered below.
    std::thread early([] { Veltra::IOSManager::OnTowNumCallMethod(1, 2); });
    early.join();
    driver.Step();
    EXPECT_TRUE(coordinates.empty());

    Veltra::IOSManager::GetIosLatitudeAndLongitude(
        [&](double longitude, double latitude) {
            coordinates = {longitude, latitude};
        },
        {});
    Veltra::IOSManager::GetIosCityName([&](const std::string& city) { cities.push_back(city); },
                                       {});
    // Both answers come from a thread of their own, as native code may deliver them. Joining it
    // first proves that the calls have finished before the checks.
    std::thread native([] {
        Veltra::IOSManager::OnTowNumCallMethod(121.47, 31.23);
        Veltra::IOSManager::OnStringCallMethod("上海");
    });
    native.join();
    // The answers have been given but only wait in the queue. The callbacks run during the next
    // step on the main thread, which is why they can fill these vectors without a lock.
    EXPECT_TRUE(coordinates.empty());
    driver.Step();
    EXPECT_EQ(coordinates, (std::vector<double>{121.47, 31.23}));
    EXPECT_EQ(cities, std::vector<std::string>{"上海"});
}

TEST_F(WidgetWorld, IdsAreFreshHyphenatedGuids) {
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    const std::string first = Veltra::IOSManager::GetIOSDeviceId();
    EXPECT_TRUE(std::regex_match(first, guid)) << first;
    // A second call answers with a different id, so a caller that needs a stable one has to keep
    // the first.
    EXPECT_NE(first, Veltra::IOSManager::GetIOSDeviceId());
    std::string user;
    // No frame is stepped before the check, so the callback has to run before GetUserID returns.
    Veltra::IOSManager::GetUserID([&](const std::string& id) { user = id; });
    EXPECT_TRUE(std::regex_match(user, guid)) << user;
}

}  // namespace
