/*
 * Builds scenes through a test Driver and checks how templates become node trees, how ids and
 * designer values reach C++, how clones carry state, and how the camera, the HTTP client and the
 * canvas size answer the scene. The template tests instantiate one of two QML sources, kCard or
 * kDesignerValues, in a Driver of their own, so no node is shared between tests. Where a result
 * depends on the scene having run, such as label text or an HTTP answer, the test steps the driver
 * before reading it. The global gCloneTrace carries hook calls out of cloned components and must
 * point at a live vector before a CloneProbe runs a hook.
 */
#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/ui/item_properties.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"
#include "support/log_capture.h"

namespace {

using engine::testing::Driver;

// `body` is hidden while `inner` sets no flag, which lets a test tell a node's own flag from the
// one it inherits. There is no id `btnMissing`, and the failing bind relies on that.
constexpr const char* kCard = R"(
import QtQuick
import Moxian.Kit
Item {
    width: 200; height: 100
    Label { id: title; text: "卡" }
    Item { id: body; visible: false
        Item { id: inner }
    }
    Component { id: rowTemplate; Label { text: "行" } }
}
)";

// Maps the ids of kCard to fields. With requireMissing the absent id makes binding fail; without
// it the pointer just stays null. The switch must be set before AddComponent binds the view, so a
// derived type sets it in its constructor.
struct CardView : engine::View {
    engine::Label* title = nullptr;
    engine::Node* body = nullptr;
    engine::Node* missing = nullptr;
    engine::Template rowTemplate;
    bool requireMissing = false;
    void Bind(engine::Binder& b) override {
        b.Required(title, "title");
        b.Required(body, "body");
        b.Required(rowTemplate, "rowTemplate");
        if (requireMissing) {
            b.Required(missing, "btnMissing");
        } else {
            b.Optional(missing, "btnMissing");
        }
    }
};

TEST(Templates, ViewBindsIdsAndKeepsTheirOwnActiveFlags) {
    Driver driver;
    auto* card = driver.GetScene().InstantiateSource(kCard, "card");
    ASSERT_NE(card, nullptr);
    auto& view = card->AddComponent<CardView>();
    ASSERT_TRUE(view.Bound());
    EXPECT_EQ(view.missing, nullptr);
    // `visible: false` in the source arrives as the node's own active flag.
    EXPECT_FALSE(view.body->ActiveSelf());
    // A child under a hidden parent still reports its own flag.
    auto* inner = view.body->Find("inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->ActiveSelf());
    EXPECT_FALSE(inner->ActiveInHierarchy());
    // Only the parent changes here. The flag of `inner` was true all along, so its answer for the
    // hierarchy flips at once, without a step.
    view.body->SetActive(true);
    EXPECT_TRUE(inner->ActiveInHierarchy());
    // The content of a Component is no node until it is instantiated; this call makes the row
    // under `body`. The text is then looked up by the name the new node was given.
    auto* row = view.rowTemplate.Instantiate(*view.body);
    ASSERT_NE(row, nullptr);
    driver.Step();
    EXPECT_EQ(driver.Read(row->Name()), "行");
}

TEST(Templates, MissingRequiredIdIsALoadErrorNamingTemplateAndId) {
    Driver driver;
    testsupport::LogCapture log;
    auto* card = driver.GetScene().InstantiateSource(kCard, "card");
    ASSERT_NE(card, nullptr);
    // The constructor runs before binding, so Bind takes the required branch. Setting the flag on
    // the reference that AddComponent returns would come too late.
    struct Strict : CardView {
        Strict() { requireMissing = true; }
    };
    auto& strict = card->AddComponent<Strict>();
    // AddComponent still returns a component when binding fails; the failure shows in Bound() and
    // in the log.
    EXPECT_FALSE(strict.Bound());
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "template 'card' has no id 'btnMissing'"));
}

TEST(Templates, MissingOrBrokenTemplateGivesNothingAndAnError) {
    Driver driver;
    testsupport::LogCapture log;
    EXPECT_EQ(driver.GetScene().Instantiate("NoSuchPanel"), nullptr);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "NoSuchPanel"));
    // The source breaks off after `width:` and cannot be parsed. The second argument is the name
    // by which the error refers to it.
    EXPECT_EQ(driver.GetScene().InstantiateSource("Item { width: ", "broken"), nullptr);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "broken"));
}

// A component takes part in cloning through CopyTo, which adds its own type to the copy and
// carries its state over. Without the assignment the copy would hold the default 0 instead of the
// original's value.
struct Counter : engine::Component {
    int value = 0;
    void CopyTo(engine::Node& copy) const override { copy.AddComponent<Counter>().value = value; }
};

TEST(Templates, CloneCopiesStateAndCopyableComponents) {
    Driver driver;
    auto* card = driver.GetScene().InstantiateSource(kCard, "card");
    ASSERT_NE(card, nullptr);
    // Position, flag and counter are all changed after instantiation. A clone that merely built
    // the template again would have `body` hidden and no Counter, and would fail below.
    card->SetLocalPosition({10, 20});
    card->Find("body")->SetActive(true);
    card->AddComponent<Counter>().value = 7;
    auto* copy = driver.GetScene().Clone(*card);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, card);
    EXPECT_EQ(copy->LocalPosition(), (base::Vec2{10, 20}));
    EXPECT_TRUE(copy->Find("body")->ActiveSelf());
    ASSERT_NE(copy->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Counter>()->value, 7);
    // A node made in code copies with its children.
    auto& plain = driver.GetScene().CreateNode("plain");
    // The second argument is the parent, so `kid` hangs under `plain` and has to come along in the
    // clone.
    driver.GetScene().CreateNode("kid", &plain);
    auto* plainCopy = driver.GetScene().Clone(plain);
    ASSERT_NE(plainCopy->Find("kid"), nullptr);
}

TEST(Camera, ProjectsWorldPointsOntoTheUi) {
    Driver driver;
    auto& scene = driver.GetScene();
    auto& world = scene.CreateNode("world");
    world.SetSize({700, 1500});
    auto& cameraNode = scene.CreateNode("camera");
    auto& camera = cameraNode.AddComponent<engine::Camera>();
    camera.SetWorld(&world);
    // With the camera node at the origin, world point (0, 0) lands in the middle of the 700 by
    // 1500 world: (350, 750).
    const base::Vec2 before = camera.WorldToScene({0, 0});
    EXPECT_NEAR(before.x, 350, 1e-3);
    EXPECT_NEAR(before.y, 750, 1e-3);
    cameraNode.SetLocalPosition({100, 0});  // the camera moves right, the world slides left
    driver.Step();
    // The camera's position is subtracted: 350 + 0 - 100 = 250.
    EXPECT_NEAR(camera.WorldToScene({0, 0}).x, 250, 1e-3);
    auto& ui = scene.CreateNode("ui");
    ui.SetSize({100, 100});
    ui.SetWorldPosition({350, 750});
    // World x 100 less camera x 100 gives scene point (350, 750), which is just where `ui` stands,
    // so its local coordinates are zero.
    const base::Vec2 local = camera.WorldToLocal({100, 0}, ui);
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    // Nothing above names a main camera; the only one in the scene is returned.
    EXPECT_EQ(engine::Camera::Main(), &camera);
}

}  // namespace

#include "engine/http/http_client.h"
#include "support/loopback_server.h"
#include "support/qt_pump.h"

namespace {

TEST(SceneServices, HttpAnswersArriveInsideAStepThroughTheHostMap) {
    testsupport::LoopbackServer server;
    server.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("道友好", "text/plain");
    });
    server.Start();
    engine::testing::Driver driver;
    auto& http = driver.GetScene().Http();
    // The host map sends requests for this host to the loopback server, even though the URL says
    // https. The entry has to exist before Send, and the server has to be started before its Url()
    // is used.
    ASSERT_TRUE(http.Hosts().Add("api.example.org", server.Url()));
    std::string body;
    // The callback writes `body` and `calls` by reference, so both must live until the answer has
    // arrived.
    int calls = 0;
    http.Send({.method = engine::HttpMethod::Get, .url = "https://api.example.org/hello"},
              [&](engine::HttpResponse response) {
                  ++calls;
                  body = response.body;
              });
    // Each check of the condition steps the scene first, which gives the client a step to deliver
    // the answer in. The wait ends on the first call.
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        driver.Step();
        return calls > 0;
    }));
    EXPECT_EQ(body, "道友好");
}

}  // namespace

namespace {

// CopyTo adds the probe without arguments, so the copy finds its trace through this global. The
// hooks use it without a null check.
std::vector<std::string>* gCloneTrace = nullptr;

struct CloneProbe : engine::Component {
    void OnCreate() override { gCloneTrace->push_back("create"); }
    void OnEnable() override { gCloneTrace->push_back("enable"); }
    void OnDisable() override { gCloneTrace->push_back("disable"); }
    void CopyTo(engine::Node& copy) const override { copy.AddComponent<CloneProbe>(); }
};

TEST(Templates, CopyOfAnInactiveCodeNodeRunsNoHooks) {
    std::vector<std::string> trace;
    gCloneTrace = &trace;
    // The driver is declared after the trace and so is destroyed before it. A hook that runs
    // during the scene's teardown still has a vector to write to.
    engine::testing::Driver driver;
    auto& scene = driver.GetScene();
    auto& original = scene.CreateNode("original");
    scene.CreateNode("kid", &original).AddComponent<CloneProbe>();
    original.SetActive(false);
    // Drops what the original's own probe has recorded, so that anything found later comes from
    // the copy.
    trace.clear();
    auto* copy = scene.Clone(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(trace.empty());
    // The probe sits on the kid, yet activating the copied root is enough. Creation was held back
    // until now and comes before enabling.
    copy->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"create", "enable"}));
}

TEST(Camera, WorldDestroyedUnderItIsForgotten) {
    engine::testing::Driver driver;
    auto& world = driver.GetScene().CreateNode("world");
    auto& camera = driver.GetScene().CreateNode("camera").AddComponent<engine::Camera>();
    camera.SetWorld(&world);
    world.Destroy();
    // Two whole steps run after the destroy, and the camera has to get through both with its world
    // gone.
    driver.Step();
    driver.Step();
    EXPECT_EQ(camera.World(), nullptr);
}

}  // namespace

#include <QQuickWindow>

namespace {

// The canvas height stays 1500 and the width follows the window's shape, held between 700 and 896.
// A 1200 by 1500 window would want 1200 and gets 896; 600 by 1500 gets 700; 350 by 750 has half
// the height, so its 350 counts as 700.
TEST(SceneCanvas, WidensWithTheWindowUpToTheWidestCanvasThenLetterboxes) {
    engine::testing::Driver driver;
    auto& scene = driver.GetScene();
    struct Case {
        int width;
        int height;
        float canvasWidth;
    };
    for (const Case& c :
         {Case{800, 1500, 800}, Case{1200, 1500, 896}, Case{600, 1500, 700}, Case{350, 750, 700}}) {
        scene.Window().resize(c.width, c.height);
        EXPECT_FLOAT_EQ(scene.DesignSize().x, c.canvasWidth) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(scene.DesignSize().y, 1500);
        // Scene and window coordinates stay each other's inverse.
        const base::Vec2 w = scene.SceneToWindow({100, 200});
        const base::Vec2 back = scene.WindowToScene(w);
        EXPECT_NEAR(back.x, 100, 1e-3);
        EXPECT_NEAR(back.y, 200, 1e-3);
    }
}

}  // namespace

namespace {

// Holds one property for each kind of value the readers know. `notAColour` is a valid string but
// no colour, and `absent` must stay undeclared, since the tests use it as the missing name.
constexpr const char* kDesignerValues = R"(
import QtQuick
Item {
    property real delay: 0.25
    property int count: 3
    property bool shown: true
    property string title: "墨"
    property color tint: "#ff0000"
    property point anchor: Qt.point(4, -2)
    property vector2d drift: Qt.vector2d(1.5, 2)
    property var steps: [1, 2.5, 4]
    property var names: ["甲", "乙"]
    property var colours: ["#00ff00", "gold"]
    property string notAColour: "ink"
    property real offset: 0
}
)";

// Designer values read as plain data, and none for what the template leaves out, so the code's
// default stays.
TEST(Templates, DesignerValuesReadAsPlainDataAndMissingOnesAsNone) {
    Driver driver;
    const auto* node = driver.GetScene().InstantiateSource(kDesignerValues, "values");
    ASSERT_NE(node, nullptr);
    // The readers return optionals. Comparing one with a plain value also fails when it is empty,
    // so no separate check is needed.
    EXPECT_EQ(engine::NumberProperty(*node, "delay"), 0.25);
    EXPECT_EQ(engine::NumberProperty(*node, "count"), 3);
    EXPECT_EQ(engine::FlagProperty(*node, "shown"), true);
    EXPECT_EQ(engine::TextProperty(*node, "title"), "墨");
    const auto tint = engine::ColorProperty(*node, "tint");
    ASSERT_TRUE(tint);
    EXPECT_FLOAT_EQ(tint->r, 1);
    EXPECT_FLOAT_EQ(tint->g, 0);
    const auto anchor = engine::PointProperty(*node, "anchor");
    ASSERT_TRUE(anchor);
    EXPECT_FLOAT_EQ(anchor->x, 4);
    EXPECT_FLOAT_EQ(anchor->y, -2);
    // The point reader takes a vector2d as well as a point.
    EXPECT_FLOAT_EQ(engine::PointProperty(*node, "drift").value_or(base::Vec2{}).x, 1.5f);
    EXPECT_EQ(engine::NumberListProperty(*node, "steps"), (std::vector<double>{1, 2.5, 4}));
    EXPECT_EQ(engine::TextListProperty(*node, "names"), (std::vector<std::string>{"甲", "乙"}));
    const auto colours = engine::ColorListProperty(*node, "colours");
    ASSERT_TRUE(colours && colours->size() == 2);
    EXPECT_FLOAT_EQ((*colours)[0].g, 1);
    // Colour names work next to hex notation; gold has full red.
    EXPECT_GT((*colours)[1].r, 0.9f);
    EXPECT_FALSE(engine::NumberProperty(*node, "absent"));
    EXPECT_FALSE(engine::FlagProperty(*node, "absent"));
    EXPECT_FALSE(engine::TextProperty(*node, "absent"));
    EXPECT_FALSE(engine::ColorProperty(*node, "absent"));
    EXPECT_FALSE(engine::PointProperty(*node, "absent"));
    EXPECT_FALSE(engine::TextListProperty(*node, "absent"));
    // A text is no number, and a text that names no colour is none.
    EXPECT_FALSE(engine::NumberProperty(*node, "title"));
    EXPECT_FALSE(engine::ColorProperty(*node, "notAColour"));
    EXPECT_TRUE(engine::HasProperty(*node, "title"));
    EXPECT_FALSE(engine::HasProperty(*node, "absent"));
}

// A number the template reads back is written through.
TEST(Templates, ANumberPropertyIsWrittenBack) {
    Driver driver;
    auto* node = driver.GetScene().InstantiateSource(kDesignerValues, "values");
    ASSERT_NE(node, nullptr);
    // `offset` starts at 0 in the template, so a 12.5 read back can only come from this write.
    engine::SetNumberProperty(*node, "offset", 12.5);
    EXPECT_EQ(engine::NumberProperty(*node, "offset"), 12.5);
}

}  // namespace
