/*
 * Tests the UIManager's stacking and full-screen rules, the pop page's show and close events, and
 * the tab switching of the navigation group. In the Panels fixture, panels made by registered
 * factories write their hook calls into a shared trace, so the order of init, show and hide can be
 * compared as a list. The other tests put a ChangeSpy on the OnUIChange event. Listeners go
 * through the static EventManager calls, so each of these tests removes its spy before the spy
 * goes out of scope.
 */
#include "game/ui/framework/ui_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/core/event_manager.h"
#include "game/ui/framework/ui_pop_page.h"
#include "game/ui/subui/navigation.h"
#include "support/log_capture.h"

namespace {

using Tolvo::PanelID;
using Tolvo::UILayer;
using Tolvo::UIManager;
using Tolvo::UIPanel;

// Points at the running fixture's trace from SetUp to TearDown. The probe panels follow it without
// a check, so they may only be driven in between.
std::vector<std::string>* gTrace = nullptr;

struct ProbePanel : UIPanel {
    explicit ProbePanel(UILayer l, std::string n) : name(std::move(n)) { layer = l; }
    std::string name;
    void Bind(engine::Binder&) override {}
    void Init() override { gTrace->push_back(name + ".init"); }
    void OnShow(const std::any&) override {
        // Records the node's state as well, which shows that a panel is activated before OnShow
        // runs.
        gTrace->push_back(name + ".show" + (GetNode().ActiveSelf() ? "(active)" : "(inactive)"));
    }
    void OnHide() override { gTrace->push_back(name + ".hide"); }
};

struct Panels : testing::Test {
    std::vector<std::string> trace;
    engine::testing::Driver driver;
    UIManager* manager = nullptr;
    void SetUp() override {
        gTrace = &trace;
        auto& scene = driver.GetScene();
        // UITutorial is not among these, and the preload test relies on that to get the
        // missing-template error.
        for (auto [id, name, layer] :
             {std::tuple{PanelID::UIGame, "UIGame", UILayer::FullScreen},
              std::tuple{PanelID::UIEntry, "UIEntry", UILayer::FullScreen},
              std::tuple{PanelID::UISetting, "UISetting", UILayer::Popup},
              std::tuple{PanelID::UISpecBook, "UISpecBook", UILayer::Popup}}) {
            scene.RegisterTemplateSource(name, "import QtQuick\nItem { width: 700; height: 1500 }");
            // The factory runs later, when a panel is first shown or preloaded, so it keeps its
            // own copies of the name and layer instead of referring to the loop's.
            UIManager::RegisterPanelClass(
                id, [name = std::string(name), layer = layer](engine::Node& n) -> UIPanel& {
                    return n.AddComponent<ProbePanel>(layer, name);
                });
        }
        manager = &scene.CreateNode("ui").AddComponent<UIManager>();
    }
    void TearDown() override { gTrace = nullptr; }
};

TEST_F(Panels, PopupsStackWithRisingOrdersAndShowingAgainLiftsToTheTop) {
    auto* a = manager->Show(PanelID::UISetting);
    auto* b = manager->Show(PanelID::UISpecBook);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->SortingOrder(), 50);
    EXPECT_EQ(b->SortingOrder(), 51);
    manager->Show(PanelID::UISetting);
    // 51 again, not 52: the panel takes the top place in a stack of two, so orders do not climb
    // with repeated showings.
    EXPECT_EQ(a->SortingOrder(), 51);
    EXPECT_EQ(manager->GetTopPanel(UILayer::Popup), a);
    EXPECT_EQ(manager->GetTopPanel(UILayer::Default), nullptr);
}

TEST_F(Panels, FullScreenPanelsReplaceEachOther) {
    manager->Show(PanelID::UIGame);
    manager->Show(PanelID::UIEntry);
    manager->Show(PanelID::UIEntry);  // showing again does not hide it
    EXPECT_FALSE(manager->Get(PanelID::UIGame)->IsShowing());
    manager->Hide(PanelID::UIEntry);
    EXPECT_FALSE(manager->Get(PanelID::UIGame)->IsShowing());  // not brought back
    // UIEntry is initialised before UIGame is hidden, and UIGame is hidden before UIEntry shows.
    // The repeated Show adds only another show entry, with no init or hide.
    EXPECT_EQ(trace, (std::vector<std::string>{"UIGame.init", "UIGame.show(active)", "UIEntry.init",
                                               "UIGame.hide", "UIEntry.show(active)",
                                               "UIEntry.show(active)", "UIEntry.hide"}));
}

TEST_F(Panels, PreloadCreatesHiddenAndMissingTemplatesAreReported) {
    manager->PreloadPanel(PanelID::UISetting);
    auto* panel = manager->Get(PanelID::UISetting);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShowing());
    manager->PreloadPanel(PanelID::UISetting);  // exists: nothing
    // Preloading ends in a hide with no show before it, and the second preload adds nothing.
    EXPECT_EQ(trace, (std::vector<std::string>{"UISetting.init", "UISetting.hide"}));
    testsupport::LogCapture log;
    EXPECT_EQ(manager->Show(PanelID::UITutorial), nullptr);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "no panel resource named UITutorial"));
}

struct Page : Tolvo::UIPopPage {
    void Bind(engine::Binder& b) override { UIPopPage::Bind(b); }
};

struct ChangeSpy {
    std::vector<std::pair<engine::Node*, bool>> seen;
    void Hear(Tolvo::EventArg arg) {
        auto* change = arg.As<Tolvo::EvtArg_UIChange>();
        // Reads the active flag while the event is being delivered, so a test can tell whether the
        // node was switched before or after the announcement. If As yields null, null and false
        // are stored.
        seen.emplace_back(change ? change->ui : nullptr, change && change->ui->ActiveSelf());
    }
};

TEST_F(Panels, PopPageAnnouncesShowAfterActivationAndCloseAfterDeactivation) {
    auto* node = driver.GetScene().InstantiateSource(R"(
import QtQuick
import Moxian.Kit
Item { width: 700; height: 1500
    Button { id: btnX; x: 500; y: 100; text: "关" }
    Item { id: contentRoot; width: 400; height: 400 } }
)",
                                                     "page");
    auto& page = node->AddComponent<Page>();
    ChangeSpy spy;
    Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnUIChange, &spy, &ChangeSpy::Hear);
    page.Show();
    // The content is set to 0.75 within Show itself, and the growth is over by 0.3 s.
    EXPECT_FLOAT_EQ(page.contentRoot->LocalScale().x, 0.75f);
    driver.Run(0.3);
    EXPECT_FLOAT_EQ(page.contentRoot->LocalScale().x, 1.f);
    ASSERT_TRUE(driver.Tap("btnX"));
    EXPECT_FALSE(node->ActiveSelf());
    Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnUIChange, &spy, &ChangeSpy::Hear);
    ASSERT_EQ(spy.seen.size(), 2u);
    EXPECT_EQ(spy.seen[0], std::make_pair(node, true));
    EXPECT_EQ(spy.seen[1], std::make_pair(node, false));
}

struct CountingPage : Tolvo::UINavigationPage {};

TEST(Navigation, SelectingATabShowsOnePageAndHidesTheRestOnce) {
    engine::testing::Driver driver;
    auto& group = driver.GetScene().CreateNode("nav").AddComponent<Tolvo::UINavigationGroup>();
    for (int i = 0; i < 5; ++i) {
        auto& page = driver.GetScene().CreateNode("page" + std::to_string(i), &group.GetNode());
        group.entries.push_back({nullptr, &page.AddComponent<CountingPage>()});
    }
    ChangeSpy spy;
    Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnUIChange, &spy, &ChangeSpy::Hear);
    int changed = 0;
    group.OnTabChanged.Connect([&](Tolvo::UINavigationPage*) { ++changed; });
    // The first call tells all five pages, one shown and four hidden, and signals one change.
    // Selecting the same tab again does nothing, and neither does index 9, past the last entry.
    group.SelectTab(2);
    group.SelectTab(2);
    group.SelectTab(9);
    Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnUIChange, &spy, &ChangeSpy::Hear);
    EXPECT_EQ(spy.seen.size(), 5u);
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(group.IsPageActive(group.entries[2].pageView));
    EXPECT_FALSE(group.entries[1].pageView->GetNode().ActiveSelf());
}

// Pages 1 and 2 are made on their first showing; until then an inactive place under the page's
// name stands for each.
TEST(Navigation, APageMadeOnItsFirstShowingIsMadeOnceAndItsPlaceIsHiddenUntilThen) {
    engine::testing::Driver driver;
    auto& scene = driver.GetScene();
    auto& group = scene.CreateNode("nav").AddComponent<Tolvo::UINavigationGroup>();
    auto& first = scene.CreateNode("page0", &group.GetNode());
    group.entries.push_back({.pageView = &first.AddComponent<CountingPage>()});
    std::array<Tolvo::UINavigationPage*, 3> made{};
    std::array<int, 3> makes{};
    for (std::size_t i = 1; i < 3; ++i) {
        auto& place = scene.CreateNode("page" + std::to_string(i), &group.GetNode());
        // Starts active, so finding it inactive after SelectTab(0) proves that the group hid it.
        place.SetActive(true);
        // lazyPage makes the page only when make is set, and otherwise returns what exists,
        // possibly null. i is captured by value because the loop variable is gone by the time the
        // group calls this.
        group.entries.push_back(
            {.lazyPage = [&, i](bool make) -> Tolvo::UINavigationPage* {
                 if (make && !made[i]) {
                     ++makes[i];
                     made[i] = &scene.CreateNode("page" + std::to_string(i), &group.GetNode())
                                    .AddComponent<CountingPage>();
                 }
                 return made[i];
             },
             .place = place.Ref()});
    }
    const auto place1 = group.entries[1].place.lock();
    ChangeSpy spy;
    Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnUIChange, &spy, &ChangeSpy::Hear);
    group.SelectTab(0);
    EXPECT_EQ(makes, (std::array<int, 3>{0, 0, 0})) << "a page is not made to be hidden";
    EXPECT_FALSE(place1->ActiveSelf());
    ASSERT_EQ(spy.seen.size(), 3u) << "each tab's page is told, made or not";
    EXPECT_EQ(spy.seen[1], std::make_pair(place1.get(), false));

    group.SelectTab(1);
    group.SelectTab(0);
    group.SelectTab(1);
    Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnUIChange, &spy, &ChangeSpy::Hear);
    EXPECT_EQ(makes, (std::array<int, 3>{0, 1, 0}));
    EXPECT_TRUE(group.IsPageActive(made[1]));
    EXPECT_EQ(group.entries[2].Page(), nullptr);
    // Four selections with three events each, in tab order. Events 3 to 5 belong to the first
    // SelectTab(1) and 6 to 8 to the return to tab 0, so 4 and 7 concern page 1.
    ASSERT_EQ(spy.seen.size(), 12u);
    EXPECT_EQ(spy.seen[4], std::make_pair(&made[1]->GetNode(), true)) << "the page itself shows";
    EXPECT_EQ(spy.seen[7], std::make_pair(&made[1]->GetNode(), false)) << "and hides";
}

}  // namespace
