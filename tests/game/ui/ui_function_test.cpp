/*
 * Exercises the UI helper functions in scenes built from plain nodes: scale, fade, breathing and
 * counting-text tweens, the pool flush, the overlap test, sibling sorting and the conversion
 * between world and UI positions. Tweens advance when a test steps or runs the driver, so values
 * along the way can be checked at chosen moments. The Effects fixture supplies builders for nodes
 * and labels; the last test has its own driver and no camera.
 */
#include "game/ui/framework/ui_function.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/ui/framework/ui_item_pool.h"
#include "support/log_capture.h"

namespace {

namespace UI = Tolvo::UIFunction;
using engine::Node;
using engine::testing::Driver;

struct Effects : testing::Test {
    Driver driver;
    engine::Scene& scene = driver.GetScene();

    Node& Box(const char* name, Node* parent, base::Vec2 position, base::Vec2 size = {100, 100}) {
        Node& node = scene.CreateNode(name, parent);
        node.SetSize(size);
        node.SetLocalPosition(position);
        return node;
    }
    engine::Label& MakeLabel() {
        Node* page = scene.InstantiateSource(
            "import QtQuick\nimport Moxian.Kit\nLabel { id: counter; text: \"\" }", "counter");
        return page->GetOrAddComponent<engine::Label>();
    }
};

TEST_F(Effects, GrowInCalledAgainRestartsFromTheInitialScale) {
    Node& panel = Box("panel", nullptr, {0, 0});
    UI::GrowIn(&panel, 0.25f, 0.75f, engine::Ease::OutCirc);
    driver.Step(0.2);
    EXPECT_GT(panel.LocalScale().x, 0.75f);
    EXPECT_LT(panel.LocalScale().x, 1.f);
    UI::GrowIn(&panel, 0.25f, 0.75f, engine::Ease::OutCirc);
    // The new call sets the start scale at once, before any step, and replaces the running tween
    // instead of adding a second.
    EXPECT_EQ(panel.LocalScale(), (base::Vec2{0.75f, 0.75f}));
    EXPECT_EQ(scene.Tweens().Count(), 1u);
    // The first tween would be 0.3 s old after this step, past its 0.25 s, and would have brought
    // the scale to 1; the second is only 0.1 s old.
    driver.Step(0.1);
    EXPECT_LT(panel.LocalScale().x, 1.f) << "the first tween does not finish";
    driver.Step(0.2);
    EXPECT_EQ(panel.LocalScale(), (base::Vec2{1, 1}));
    UI::GrowIn(nullptr, 0.25f, 0.75f, engine::Ease::OutCirc);
}

TEST_F(Effects, FadeInAndBreathing) {
    Node& veil = Box("veil", nullptr, {0, 0});
    auto& group = veil.AddComponent<engine::CanvasGroup>();
    UI::FadeIn(&group, 0.3f, engine::Ease::Linear);
    EXPECT_EQ(group.Alpha(), 0.f);
    driver.Run(0.3);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.f);

    Node& orb = Box("orb", nullptr, {0, 0});
    EXPECT_FALSE(UI::DoBreathLoop(nullptr, 1.2f, 0.5f).IsActive());
    engine::TweenHandle breath = UI::DoBreathLoop(&orb, 1.2f, 0.5f);
    // One swing takes the given 0.5 s: up to 1.2 after the first half second and back to 1 after
    // the next.
    driver.Run(0.5);
    EXPECT_NEAR(orb.LocalScale().x, 1.2f, 0.01f);
    driver.Run(0.5);
    EXPECT_NEAR(orb.LocalScale().x, 1.f, 0.01f);
    driver.Run(5);
    EXPECT_TRUE(breath.IsPlaying()) << "endless";
    breath.Kill();
    EXPECT_FALSE(engine::IsTweening(orb));
}

TEST_F(Effects, TextCountsThroughWholeNumbersAndEndsOnTheTarget) {
    engine::Label& label = MakeLabel();
    std::vector<std::string> shown;
    int done = 0;
    UI::DoTextAnimation(&label, 0, 3, 1.f, [&] { ++done; });
    // 70 frames are about 1.17 s, so the loop runs on past the 1 s tween and would catch a late
    // change of text or a second call of the callback. A text is recorded only when it differs
    // from the last one.
    for (int i = 0; i < 70; ++i) {
        driver.Step(1.0 / 60);
        if (shown.empty() || shown.back() != label.ShownText()) {
            shown.push_back(label.ShownText());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(done, 1);
}

TEST_F(Effects, TextRoundsHalvesToEvenOnTheWayButNotAtTheEnd) {
    engine::Label& label = MakeLabel();
    // Start and end are both 2.5, so the value never moves and only the rounding differs: 2 while
    // the tween runs, 3 once it has ended.
    UI::DoTextAnimation(&label, 2.5f, 2.5f, 0.5f, nullptr);
    driver.Step(0.1);
    EXPECT_EQ(label.ShownText(), "2");
    driver.Run(0.5);
    EXPECT_EQ(label.ShownText(), "3");
}

TEST_F(Effects, FlushStopsItemAndFaderTweensAndReturnsEveryItem) {
    Node& list = Box("list", nullptr, {0, 0});
    Node& row = Box("row", &list, {0, 0});
    Box("fader", &row, {0, 0});
    row.SetActive(false);
    Tolvo::UIItemPool pool;
    pool.SetTemplate(row);
    pool.SetRoot(&list);
    std::vector<Node*> items;
    for (int i = 0; i < 3; ++i) {
        Node* item = pool.Get();
        // Each item carries two tweens of 1 s, one on itself and one on its fader, all still
        // running when the flush comes after 0.1 s.
        auto& group = item->Find("fader")->AddComponent<engine::CanvasGroup>();
        UI::GrowIn(item, 1.f, 0.5f, engine::Ease::Linear);
        UI::FadeIn(&group, 1.f, engine::Ease::Linear);
        items.push_back(item);
    }
    // A fader that is inactive must lose its tween as well.
    items[1]->Find("fader")->SetActive(false);
    driver.Step(0.1);
    UI::FlushAndKillTweens(&pool);
    EXPECT_TRUE(pool.GetActiveItems().empty());
    EXPECT_EQ(pool.Repo().size(), 3u);
    for (Node* item : items) {
        EXPECT_FALSE(engine::IsTweening(*item));
        EXPECT_FALSE(engine::IsTweening(*item->Find("fader")));
    }
    UI::FlushAndKillTweens(nullptr);
}

TEST_F(Effects, RectanglesOverlapOnlyStrictly) {
    Node& parent = Box("parent", nullptr, {0, 0}, {700, 700});
    Node& a = Box("a", &parent, {0, 0});
    struct Case {
        base::Vec2 position;
        bool overlap;
    };
    // The boxes are 100 by 100, so they overlap when their positions differ by less than 100 on
    // both axes: 99 leaves a strip 1 wide, while 100 only makes the edges touch.
    const Case cases[] = {
        {{100, 0}, false},  {{99, 0}, true},     {{50, 100}, false}, {{50, 50}, true},
        {{-100, 0}, false}, {{0, -99.5f}, true}, {{150, 0}, false},  {{100, 100}, false},
    };
    for (const Case& c : cases) {
        Node& b = Box("b", &parent, c.position);
        EXPECT_EQ(UI::IsRectOverlap(a, b), c.overlap) << c.position.x << "," << c.position.y;
        EXPECT_EQ(UI::IsRectOverlap(b, a), c.overlap);
        // Leaves only a under the parent before the next case adds its own b.
        b.SetParent(scene.Root());
    }
}

TEST_F(Effects, SiblingsSortHighestFirstAndLevelOnesKeepTheirOrder) {
    Node& parent = Box("parent", nullptr, {0, 0}, {700, 700});
    // a and c share the height 10 and show that ties keep their order: d at 50, b at 30, then a
    // before c.
    const std::pair<const char*, float> rows[] = {{"a", 10}, {"b", 30}, {"c", 10}, {"d", 50}};
    for (const auto& [name, y] : rows) {
        Box(name, &parent, {0, y});
    }
    UI::SortSiblingByAnchorPosY(&parent);
    std::string order;
    for (const auto& child : parent.Children()) {
        order += child->Name();
    }
    EXPECT_EQ(order, "dbac");
}

TEST_F(Effects, WorldAndUiPositionsMeetThroughTheMainCamera) {
    Node& world = Box("world", nullptr, {0, 0}, {700, 1500});
    Node& eye = scene.CreateNode("eye");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetWorld(&world);
    camera.SetZoom(2);
    eye.SetLocalPosition({50, -20});
    camera.Apply();
    Node& hud = Box("hud", nullptr, {0, 0}, {700, 1500});
    Node& marker = Box("marker", &hud, {0, 0}, {20, 20});
    scene.Layout();

    UI::ConvertWposToUIPos(&marker, {30, 40});
    const base::Vec2 expected = camera.WorldToScene({30, 40});
    EXPECT_NEAR(marker.WorldPosition().x, expected.x, 0.01);
    EXPECT_NEAR(marker.WorldPosition().y, expected.y, 0.01);
    const base::Vec2 back = UI::ConvertUIPosToWpos(&marker);
    EXPECT_NEAR(back.x, 30, 0.01);
    EXPECT_NEAR(back.y, 40, 0.01);

    // Capture starts only here, so the warning must come from the call on the root, which has no
    // parent to be placed in and stays put.
    testsupport::LogCapture log;
    const base::Vec2 rootPlace = scene.Root().LocalPosition();
    UI::ConvertWposToUIPos(&scene.Root(), {30, 40});
    EXPECT_EQ(scene.Root().LocalPosition(), rootPlace);
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "has no parent rectangle"));
}

TEST(EffectsWithoutCamera, ConversionsWarnAndLeaveThingsAlone) {
    Driver driver;
    Node& marker = driver.GetScene().CreateNode("marker");
    marker.SetLocalPosition({5, 6});
    testsupport::LogCapture log;
    UI::ConvertWposToUIPos(&marker, {30, 40});
    // Without a camera the marker is left in place, and the reverse conversion returns the zero
    // vector, as it does for null.
    EXPECT_EQ(marker.LocalPosition(), (base::Vec2{5, 6}));
    EXPECT_EQ(UI::ConvertUIPosToWpos(&marker), (base::Vec2{}));
    EXPECT_EQ(UI::ConvertUIPosToWpos(nullptr), (base::Vec2{}));
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "no main camera"));
}

}  // namespace
