/*
 * Runs the small UI widgets on one shared QML page and checks what they do to node state, opacity,
 * scale, rotation, outline and text as time passes. Each test attaches the widget it needs to a
 * node of that page, sets its fields, and then moves the clock with the driver, so timings are
 * exact and no real waiting is involved. Widgets that depend on managers get them as extra scene
 * nodes created inside the test. The last test leaves the page aside and walks a node tree built
 * by hand.
 */
#include <gtest/gtest.h>

// The save records first: one of their fields is named like a Qt keyword macro.
#include "game/save/save_manager.h"

#include <QQuickItem>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/combat/level/level_manager.h"
#include "game/core/component_extension.h"
#include "game/core/tables/table_manager.h"
#include "game/ui/widgets/ui_attention_effects.h"
#include "game/ui/widgets/ui_button_drawer.h"
#include "game/ui/widgets/ui_coin_tips.h"
#include "game/ui/widgets/ui_currency_item.h"
#include "game/ui/widgets/ui_pattern_move.h"

namespace {

using engine::Node;
using engine::testing::Driver;

constexpr const char* kPage = R"(
import QtQuick
import Moxian.Engine
import Moxian.Kit
Item {
    width: 700; height: 1500
    Item {
        id: drawer; x: 100; y: 200; width: 500; height: 400
        Button { id: btnToggle; x: 0; y: 0; text: "更多" }
        Column {
            id: buttonsRoot; x: 0; y: 100
            Button { id: btnMail; text: "邮件" }
            Button { id: btnRank; text: "排行" }
        }
    }
    Rectangle { id: glow; x: 100; y: 800; width: 100; height: 100 }
    Sprite { id: seal; x: 300; y: 800; width: 80; height: 80; source: "qrc:/art/vfx/coin.svg" }
    Label { id: coinCount; x: 100; y: 1000; text: "" }
    Pattern { id: pattern; y: 1200; width: 700; height: 200; source: "qrc:/art/vfx/ink_dot.svg" }
}
)";

// GoogleTest makes a new fixture for each test, so every one starts from an untouched page and a
// new driver.
struct Widgets : testing::Test {
    Driver driver;
    Node* page = nullptr;
    void SetUp() override {
        page = driver.GetScene().InstantiateSource(kPage, "widgets_page");
        ASSERT_NE(page, nullptr);
        driver.Step();
    }
    // The result is dereferenced unchecked, so the id has to exist in kPage.
    Node& Find(const char* id) const { return *page->FindRecursive(id); }
    Tolvo::UIButton& ButtonAt(const char* id) const {
        return Find(id).GetOrAddComponent<Tolvo::UIButton>();
    }
};

TEST_F(Widgets, TheDrawerTogglesByTapAndHidesWhenNoButtonIsShowing) {
    auto& drawer = Find("drawer").AddComponent<Tolvo::UIButtonDrawer>();
    drawer.buttonsRoot = &Find("buttonsRoot");
    // The null entry stands for an empty slot in the list, which the drawer has to pass over.
    drawer.buttons = {&ButtonAt("btnMail"), &ButtonAt("btnRank"), nullptr};
    drawer.btnDrawerToggle = &ButtonAt("btnToggle");
    // Set before the first frame after the drawer is added, so that the drawer finds it when it
    // starts.
    drawer.isExpandedOnAwake = true;
    driver.Step();
    EXPECT_TRUE(drawer.IsExpanded());
    EXPECT_TRUE(Find("buttonsRoot").ActiveSelf());

    EXPECT_TRUE(driver.Tap("btnToggle"));
    EXPECT_FALSE(drawer.IsExpanded());
    EXPECT_FALSE(Find("buttonsRoot").ActiveSelf());
    EXPECT_FALSE(driver.Tap("btnMail")) << "collapsed buttons take no touch";
    EXPECT_TRUE(driver.Tap("btnToggle"));
    EXPECT_TRUE(drawer.IsExpanded());

    // With both buttons hidden, asking for the drawer to be visible hides it instead; one active
    // button, btnRank, is enough to bring it back.
    drawer.SetChildrenVisible(false);
    drawer.SetVisibility(true);
    EXPECT_FALSE(Find("drawer").ActiveSelf()) << "nothing to show";
    Find("btnRank").SetActive(true);
    drawer.SetVisibility(true);
    EXPECT_TRUE(Find("drawer").ActiveSelf());
    drawer.SetVisibility(false);
    EXPECT_FALSE(Find("drawer").ActiveSelf());
}

TEST_F(Widgets, ABlinkClampsItsAlphasLoopsAndRestoresTheOpacity) {
    Node& glow = Find("glow");
    glow.SetOpacity(0.8f);
    auto& blink = glow.AddComponent<Tolvo::UIBlink>();
    blink.img = &glow;
    // Both limits lie outside the valid range: 1.2 is taken as 1 and -0.5 as 0. With a speed of
    // 0.5 a sweep lasts half a second, so the opacity reads 1 at the start, 0 after 0.5 s and 1
    // again after 1 s.
    blink.minAlpha = 1.2f;
    blink.maxAlpha = -0.5f;
    blink.speed = 0.5f;
    blink.ease = engine::Ease::Linear;
    // A step of zero seconds lets the effect start without any time passing, so its starting value
    // can be read.
    driver.Step(0);
    EXPECT_FLOAT_EQ(glow.Opacity(), 1.f);
    driver.Run(0.5, 0.05);
    EXPECT_NEAR(glow.Opacity(), 0.f, 0.01);
    driver.Run(0.5, 0.05);
    EXPECT_NEAR(glow.Opacity(), 1.f, 0.01) << "back and forth without end";
    driver.Run(0.25, 0.05);
    // Disabled in mid-sweep, the blink must give back the 0.8 set before it was added, not the
    // value it had reached.
    blink.SetEnabled(false);
    EXPECT_FLOAT_EQ(glow.Opacity(), 0.8f);
    driver.Run(0.3, 0.05);
    EXPECT_FLOAT_EQ(glow.Opacity(), 0.8f) << "the loop is gone";
}

TEST_F(Widgets, ABreathGrowsAndShrinksUntilDisabled) {
    Node& glow = Find("glow");
    auto& breathe = glow.AddComponent<Tolvo::UIBreathe>();
    breathe.target = &glow;
    breathe.amplify = 1.5f;
    breathe.ease = engine::Ease::Linear;
    driver.Step(0);
    // At the default pace the peak of 1.5 comes after 0.4 s. Another 0.2 s is half the way back to
    // 1, which gives 1.25.
    driver.Run(0.4, 0.05);
    EXPECT_NEAR(glow.LocalScale().x, 1.5f, 0.01);
    driver.Run(0.2, 0.05);
    EXPECT_NEAR(glow.LocalScale().y, 1.25f, 0.01);
    breathe.SetEnabled(false);
    EXPECT_EQ(glow.LocalScale(), (base::Vec2{1, 1}));
}

TEST_F(Widgets, SwingAndSpinnerPutTheRotationBack) {
    Node& glow = Find("glow");
    // The starting angle is not zero, so returning to it can be told apart from a plain reset to
    // 0.
    glow.SetLocalRotation(5);
    auto& remind = glow.AddComponent<Tolvo::UIRemind>();
    remind.interval = 0.5f;
    driver.Run(0.1, 0.05);
    EXPECT_NE(glow.LocalRotation(), 5.f);
    // The clock now stands at 0.75 s, between two swings; 0.4 s later, at 1.15 s, the node is
    // moving again.
    driver.Run(0.4 + 0.25, 0.05);
    EXPECT_FLOAT_EQ(glow.LocalRotation(), 5.f) << "at rest during the pause";
    driver.Run(0.4, 0.05);
    EXPECT_NE(glow.LocalRotation(), 5.f) << "the swing comes again";
    remind.SetEnabled(false);
    EXPECT_FLOAT_EQ(glow.LocalRotation(), 5.f);

    // The swing is removed before the spinner is added, so that only one component turns the node.
    remind.Destroy();
    auto& spin = glow.AddComponent<Tolvo::AutoRotate>();
    spin.speed = 100;
    driver.Run(0.5, 0.05);
    // Half a second at 100 degrees a second adds 50 to the resting 5. The tolerance leaves room
    // for one frame of 0.05 s, which is 5 degrees.
    EXPECT_NEAR(glow.LocalRotation(), 55.f, 5.1f);
    // Pausing the spinner turns the node to 0, not to the 5 degrees it started from.
    spin.TogglePause(true);
    driver.Run(0.6, 0.05);
    EXPECT_NEAR(glow.LocalRotation(), 0.f, 1e-3);
    spin.TogglePause(false);
    driver.Run(0.1, 0.05);
    EXPECT_GT(glow.LocalRotation(), 5.f);

    spin.speed = 720;
    // 720 degrees a second for 10.05 s makes 7236 degrees, a little over 20 turns, yet the stored
    // angle has to stay within 180 either way.
    driver.Run(10.05, 0.05);
    EXPECT_LE(std::abs(glow.LocalRotation()), 180.f) << "a long spin stays within one turn";
    spin.TogglePause(true);
    driver.Run(0.6, 0.05);
    EXPECT_NEAR(glow.LocalRotation(), 0.f, 1e-3);
}

TEST_F(Widgets, AnOutlinePhantomSweepsBetweenBothSidesAndRestsOnTheRightWhenDisabled) {
    Node& seal = Find("seal");
    engine::Sprite sprite = engine::Sprite::Of(seal);
    sprite.SetOutlineDistance({0, 3});
    auto& phantom = seal.AddComponent<Tolvo::UIOutlinePhantom>();
    // The sweep runs from -4 to 4 in half a second, so x passes 0 after 0.25 s on the way out and
    // again on the way back.
    phantom.xDist = 4;
    driver.Step(0);
    EXPECT_FLOAT_EQ(sprite.OutlineDistance().x, -4.f) << "starts on the left";
    driver.Run(0.25, 0.05);
    EXPECT_NEAR(sprite.OutlineDistance().x, 0.f, 0.01) << "linear by default";
    driver.Run(0.25, 0.05);
    EXPECT_NEAR(sprite.OutlineDistance().x, 4.f, 0.01);
    driver.Run(0.25, 0.05);
    EXPECT_NEAR(sprite.OutlineDistance().x, 0.f, 0.01) << "and back";
    EXPECT_FLOAT_EQ(sprite.OutlineDistance().y, 3.f) << "y is kept";
    // x is near 0 at this moment, so reading 4 shows that disabling moves the outline to its right
    // end instead of freezing it or restoring the x of 0 it had before.
    phantom.SetEnabled(false);
    EXPECT_FLOAT_EQ(sprite.OutlineDistance().x, 4.f);
    driver.Run(0.3, 0.05);
    EXPECT_FLOAT_EQ(sprite.OutlineDistance().x, 4.f) << "the loop is gone";
    phantom.SetEnabled(true);
    driver.Step(0);
    EXPECT_FLOAT_EQ(sprite.OutlineDistance().x, -4.f) << "enabled again, it starts over";
}

// The flag lasts for the run of the program, so one test walks the whole story.
TEST_F(Widgets, TheCoinHintShowsOnEarlyLevelsUntilTheAddCoinPopupWasOpened) {
    auto& tips = Find("glow").AddComponent<Tolvo::UICoinTips>();
    tips.Refresh();
    EXPECT_FALSE(Find("glow").ActiveSelf()) << "no level manager";
    auto& scene = driver.GetScene();
    scene.CreateNode("save").AddComponent<Tolvo::SaveManager>().Init();
    scene.CreateNode("tables").AddComponent<Tolvo::TableManager>();
    auto& levels = scene.CreateNode("levels").AddComponent<Tolvo::LevelManager>();
    levels.Init();
    // Levels 1 and 9 lie just outside the range that shows the hint, 2 and 8 on its edges.
    for (int l : {1, 2, 8, 9}) {
        levels.SetLevel(l);
        tips.Refresh();
        EXPECT_EQ(Find("glow").ActiveSelf(), l >= 2 && l <= 8) << "level " << l;
    }
    // Level 3 would show the hint, so from here on only the opened popup can be what hides it.
    levels.SetLevel(3);
    tips.Refresh();
    tips.OnAddCoinPanelOpened();
    EXPECT_FALSE(Find("glow").ActiveSelf());
    tips.Refresh();
    EXPECT_FALSE(Find("glow").ActiveSelf());
    EXPECT_TRUE(Tolvo::UICoinTips::HasBeenClickedInSession());
}

TEST_F(Widgets, TheCurrencyWidgetShowsTheWalletBalanceOfItsBoundCurrencyAsAWholeNumber) {
    auto& scene = driver.GetScene();
    auto& save = scene.CreateNode("save").AddComponent<Tolvo::SaveManager>();
    auto& tables = scene.CreateNode("tables").AddComponent<Tolvo::TableManager>();
    auto& wallet = scene.CreateNode("wallet").AddComponent<Tolvo::WalletManager>();
    save.Init();
    wallet.Init();
    auto& item = Find("coinCount").AddComponent<Tolvo::UICurrencyItem>();
    item.count = &Find("coinCount").GetOrAddComponent<engine::Label>();
    item.icon = engine::Sprite::Of(Find("seal"));
    wallet.SetBalance(Tolvo::CurrencyID::Coin, base::BigDouble(1234.5));
    // No currency is bound yet, so the event must leave the label empty even though the wallet
    // already holds coins.
    item.HandleCurrencyEvent({Tolvo::CurrencyID::Coin, base::BigDouble(1)});
    EXPECT_EQ(driver.Read("coinCount"), "") << "unbound";
    item.Init(Tolvo::CurrencyID::Coin, Tolvo::CommonOptionCMD::GetDailyCoin);
    // Shown without decimals, 1234.5 is rounded up to 1235.
    EXPECT_EQ(driver.Read("coinCount"), "1235");
    EXPECT_EQ(item.icon.Source(),
              tables.table_economy.GetCurrencyConfig(Tolvo::CurrencyID::Coin)->icon);
    // Changing the balance does not touch the label by itself. It keeps 1235 through the gem event
    // and moves to 99 only when an event for the bound currency arrives.
    wallet.SetBalance(Tolvo::CurrencyID::Coin, base::BigDouble(99));
    wallet.SetBalance(Tolvo::CurrencyID::Gem, base::BigDouble(7));
    item.HandleCurrencyEvent({Tolvo::CurrencyID::Gem, base::BigDouble(7)});
    EXPECT_EQ(driver.Read("coinCount"), "1235") << "another currency changes nothing";
    // The event carries the change, not the new total: 99 - 1234.5 = -1135.5.
    item.HandleCurrencyEvent({Tolvo::CurrencyID::Coin, base::BigDouble(-1135.5)});
    EXPECT_EQ(driver.Read("coinCount"), "99");
    EXPECT_EQ(item.BindingCMD(), Tolvo::CommonOptionCMD::GetDailyCoin);
}

TEST_F(Widgets, AScrollingPatternWrapsItsOffsetIntoOneTile) {
    Node& pattern = Find("pattern");
    auto& move = pattern.AddComponent<Tolvo::UIPatternMove>();
    move.speed = {1.25f, -0.5f};
    driver.Step(0);
    // One second moves the offset by the whole speed: x goes to 1.25 and wraps to 0.25, y goes to
    // -0.5 and wraps to 0.5.
    driver.Step(1.0);
    EXPECT_FLOAT_EQ(move.CurrentOffset().x, 0.25f);
    EXPECT_FLOAT_EQ(move.CurrentOffset().y, 0.5f);
    EXPECT_DOUBLE_EQ(pattern.Item()->property("offsetX").toDouble(), 0.25);
    // Wrapping keeps the fraction counted upwards from the whole number below: -2.75 lies 0.25
    // above -3, and a whole 3 becomes 0, never 1.
    EXPECT_FLOAT_EQ(Tolvo::UIPatternMove::Wrap({-2.75f, 3.f}).x, 0.25f);
    EXPECT_FLOAT_EQ(Tolvo::UIPatternMove::Wrap({-2.75f, 3.f}).y, 0.f);
}

TEST_F(Widgets, ChildWalksVisitInOrderAndFindTheFirstMatchDepthFirst) {
    auto& scene = driver.GetScene();
    Node& tree = scene.CreateNode("tree");
    Node& first = scene.CreateNode("first", &tree);
    // This "target" sits three levels down under "first", while another is a direct child of the
    // tree. Depth first, the deeper one is reached before its shallower namesake.
    Node& deep = scene.CreateNode("target", &scene.CreateNode("inner", &first));
    scene.CreateNode("second", &tree);
    scene.CreateNode("target", &tree);
    EXPECT_EQ(Tolvo::ComponentExtension::FindChildRecursive(tree, "target"), &deep);
    EXPECT_EQ(Tolvo::ComponentExtension::FindChildRecursive(tree, "missing"), nullptr);

    std::vector<std::string> names;
    const auto record = [&](Node& child) { names.push_back(child.Name()); };
    // False walks the children backwards, true forwards. Only direct children are visited, so
    // "inner" and the deep "target" do not appear.
    Tolvo::ComponentExtension::ForeachChildTransform(tree, record, false);
    EXPECT_EQ(names, (std::vector<std::string>{"target", "second", "first"}));
    names.clear();
    Tolvo::ComponentExtension::ForeachChildTransform(tree, record, true);
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "target"}));
    // A null callback has to be accepted and do nothing.
    Tolvo::ComponentExtension::ForeachChildTransform(tree, nullptr, true);
}

}  // namespace
