/*
 * Sends taps through a loaded QML scene and checks which node takes the press and whether its
 * click fires. The two are separate results: Tap reports whether the named node took the press,
 * while counters connected to onClick show who was clicked. The last test leaves taps aside and
 * checks how a label treats tags in its text.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace {

using engine::testing::Driver;

// The order of the items matters, since later siblings lie on top: cover, at 150 to 550 by 550 to
// 750, lies over below at (200, 600), and sheet lies over underPanel. Moving one of them changes
// what the taps hit.
constexpr const char* kTwoButtons = R"(
import QtQuick
import Moxian.Kit
Item {
    width: 700; height: 1500
    Button { id: below; x: 200; y: 600; text: "下" }
    Rectangle { id: cover; x: 150; y: 550; width: 400; height: 200; visible: false; color: "#80000000"
        Button { id: blocker; anchors.fill: parent; text: "" } }
    Button { id: hidden; x: 200; y: 900; text: "隐"; visible: false }
    Button { id: underPanel; x: 200; y: 1200; text: "板下" }
    Panel { id: sheet; x: 100; y: 1150; width: 500; height: 200 }
    Label { id: caption; x: 20; y: 20; text: "" }
}
)";

struct Input : testing::Test {
    Driver driver;
    engine::Node* root = nullptr;
    void SetUp() override {
        root = driver.GetScene().InstantiateSource(kTwoButtons, "two_buttons");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use root
        // without checking it.
        ASSERT_NE(root, nullptr);
    }
    engine::Button& ButtonOf(const char* name) {
        return root->FindRecursive(name)->GetOrAddComponent<engine::Button>();
    }
};

TEST_F(Input, TapReachesAVisibleButtonButNotACoveredOrHiddenOne) {
    int clicks = 0;
    int blocked = 0;
    ButtonOf("below").onClick.Connect([&] { ++clicks; });
    ButtonOf("blocker").onClick.Connect([&] { ++blocked; });
    // Makes sure the hidden node has a Button, so that the missed tap below is not due to a
    // missing component.
    ButtonOf("hidden");
    EXPECT_TRUE(driver.Tap("below"));
    EXPECT_EQ(clicks, 1);
    root->FindRecursive("cover")->SetActive(true);
    EXPECT_FALSE(driver.Tap("below"));
    EXPECT_EQ(clicks, 1);
    // The failed tap was still a real press: it landed on blocker and clicked it.
    EXPECT_EQ(blocked, 1);
    EXPECT_FALSE(driver.Tap("hidden"));
    // A panel drawn over a button takes the press although nothing listens to the panel.
    int under = 0;
    ButtonOf("underPanel").onClick.Connect([&] { ++under; });
    EXPECT_FALSE(driver.Tap("underPanel"));
    EXPECT_EQ(under, 0);
    root->FindRecursive("sheet")->SetActive(false);
    EXPECT_TRUE(driver.Tap("underPanel"));
    EXPECT_EQ(under, 1);
}

// A node in hand is tapped where it is, and the tap counts only when that node took the press;
// a tap at its place counts whatever took it.
TEST_F(Input, ATapOnANodeInHandMissesWhenSomethingElseTakesThePress) {
    int clicks = 0;
    int blocked = 0;
    ButtonOf("below").onClick.Connect([&] { ++clicks; });
    ButtonOf("blocker").onClick.Connect([&] { ++blocked; });
    engine::Node& below = *root->FindRecursive("below");
    EXPECT_TRUE(driver.Tap(below));
    EXPECT_EQ(clicks, 1);
    root->FindRecursive("cover")->SetActive(true);
    EXPECT_FALSE(driver.Tap(below));
    EXPECT_TRUE(driver.TapAt(below.LocalToScene({0, 0})));
    EXPECT_EQ(clicks, 1);
    // One click comes from the tap aimed at below, which counted as a miss, and one from the tap
    // at its place, which counted.
    EXPECT_EQ(blocked, 2);
}

// Destroying the node in the first listener does not cut the signal short, so the second still
// runs. The node is gone only after the step, and a tap on a name that is not found returns false.
TEST_F(Input, ButtonThatDestroysItselfInItsClick) {
    auto& button = ButtonOf("below");
    int later = 0;
    button.onClick.Connect([&] { root->FindRecursive("below")->Destroy(); });
    button.onClick.Connect([&] { ++later; });
    EXPECT_TRUE(driver.Tap("below"));
    EXPECT_EQ(later, 1);
    driver.Step();
    EXPECT_EQ(root->FindRecursive("below"), nullptr);
    EXPECT_FALSE(driver.Tap("below"));
}

// A disabled button still takes the press, so the tap counts as a hit, but onClick stays silent.
TEST_F(Input, NonInteractableButtonSwallowsTheClick) {
    auto& button = ButtonOf("below");
    int clicks = 0;
    button.onClick.Connect([&] { ++clicks; });
    button.SetInteractable(false);
    EXPECT_TRUE(driver.Tap("below"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Input, RichTextLabelShowsTextWithoutTags) {
    auto& label = root->FindRecursive("caption")->GetOrAddComponent<engine::Label>();
    label.SetText("<color=#FF0000>红</color>字<size=40>大</size>");
    EXPECT_EQ(driver.Read("caption"), "红字大");
    // The closed color tag becomes a span, while the b tag without an end is escaped and shown as
    // typed.
    EXPECT_EQ(engine::RichTextToMarkup("<color=green>a</color><b>"),
              "<span style=\"white-space:pre-wrap\"><span "
              "style=\"color:green\">a</span>&lt;b&gt;</span>");
    // Plain text skips tag handling, so even a well-formed color tag is read back literally.
    label.SetPlainText("<color=red>x</color>");
    EXPECT_EQ(driver.Read("caption"), "<color=red>x</color>");
}

}  // namespace
