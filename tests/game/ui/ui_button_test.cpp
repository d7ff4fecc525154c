/*
 * Drives a UIButton on a small test page through simulated presses, moves, releases and taps, and
 * checks which callbacks run and how the node looks. The fixture builds the page, adds the
 * component to the kit button and records the time of each click in fired. Hold advances the
 * driver and the test clock together, so those times can be compared with the hold-fire timing.
 * Later tests cover callback lifetime and the setters, on a button with the kit's parts and on a
 * bare pointer area.
 */
#include "game/ui/framework/ui_button.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/ui/framework/control_parts.h"

namespace {

using engine::Node;
using engine::testing::Driver;
using Tolvo::UIButton;

// btnForge gets its parts from the kit's Button; plain is a bare pointer area with no label or
// icon for the setters to find.
constexpr const char* kPage = R"(
import QtQuick
import Moxian.Engine
import Moxian.Kit
Item {
    width: 700; height: 1500
    Button { id: btnForge; x: 200; y: 600; text: "炼器" }
    PointerArea { id: plain; x: 200; y: 900; width: 200; height: 80 }
}
)";

constexpr double kFrame = 1.0 / 60;

struct ButtonTest : testing::Test {
    Driver driver;
    Node* page = nullptr;
    Node* node = nullptr;
    UIButton* button = nullptr;
    std::vector<double> fired;
    double now = 0;

    void SetUp() override {
        page = driver.GetScene().InstantiateSource(kPage, "button_page");
        ASSERT_NE(page, nullptr);
        node = page->Find("btnForge");
        button = &node->AddComponent<UIButton>();
        button->AddCallback([this] { fired.push_back(now); });
        driver.Step();
        driver.GetScene().Layout();
    }
    base::Vec2 Centre() const { return node->WorldPosition(); }
    // Steps whole frames, so the time is rounded to the nearest one: 0.75 s is 45 steps. The clock
    // moves after each step, so a callback that runs inside a step records the time at which that
    // frame began.
    void Hold(double seconds) {
        for (long i = 0; i < std::lround(seconds / kFrame); ++i) {
            driver.Step(kFrame);
            now += kFrame;
        }
    }
};

TEST_F(ButtonTest, HoldFireRepeatsAfterTheDelayAndStopsWhenThePointerLeaves) {
    button->enableHoldFire = true;
    driver.Press(Centre());
    // Clicks fall due near 0.5, 0.6 and 0.7 s, and the next at 0.8 s is past the 0.75 s held,
    // which leaves three. The tolerance of one and a half frames absorbs the rounding to frame
    // times.
    Hold(0.75);
    ASSERT_EQ(fired.size(), 3u);
    for (std::size_t i = 0; i < fired.size(); ++i) {
        EXPECT_NEAR(fired[i], 0.5 + 0.1 * static_cast<double>(i), 1.5 * kFrame);
    }
    driver.Move(Centre() + base::Vec2{0, 300});
    Hold(0.5);
    driver.Release(Centre() + base::Vec2{0, 300});
    EXPECT_EQ(fired.size(), 3u) << "leaving ends the hold, and a release outside is no click";
}

TEST_F(ButtonTest, HoldFireFollowsTheScaledFrameTime) {
    button->enableHoldFire = true;
    driver.GetScene().SetTimeScale(0.5);
    driver.Press(Centre());
    // At half speed 0.9 s of frames counts as 0.45 s, short of the 0.5 s delay. The next 0.2 s
    // brings it to 0.55 s: past the first repeat, before the second at 0.6 s.
    Hold(0.9);
    EXPECT_TRUE(fired.empty());
    Hold(0.2);
    EXPECT_EQ(fired.size(), 1u);
    driver.Release(Centre());
    EXPECT_EQ(fired.size(), 2u) << "the ordinary click on release comes on top";
}

TEST_F(ButtonTest, WithoutHoldFireOnlyTheReleaseOverItClicks) {
    driver.Press(Centre());
    Hold(1.0);
    EXPECT_TRUE(fired.empty());
    driver.Release(Centre());
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(ButtonTest, PressShrinksUntilThePointerGoesUp) {
    driver.Press(Centre());
    EXPECT_EQ(node->LocalScale(), (base::Vec2{0.9f, 0.9f}));
    EXPECT_TRUE(button->IsPointerDown());
    // IsPointerDown turns false as soon as the pointer leaves, while the scale returns only on
    // release.
    driver.Move(Centre() + base::Vec2{0, 300});
    EXPECT_EQ(node->LocalScale(), (base::Vec2{0.9f, 0.9f})) << "leaving keeps the shrink";
    EXPECT_FALSE(button->IsPointerDown());
    driver.Release(Centre() + base::Vec2{0, 300});
    EXPECT_EQ(node->LocalScale(), (base::Vec2{1, 1}));

    button->enableShrinkEffect = false;
    driver.Press(Centre());
    EXPECT_EQ(node->LocalScale(), (base::Vec2{1, 1}));
    driver.Release(Centre());
}

TEST_F(ButtonTest, CallbacksComeAndGo) {
    int second = 0;
    base::Connection extra = button->AddCallback([&] { ++second; });
    EXPECT_TRUE(driver.Tap("btnForge"));
    button->RemoveCallback(extra);
    EXPECT_TRUE(driver.Tap("btnForge"));
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_EQ(second, 1);
    button->SetInteractable(false);
    EXPECT_TRUE(driver.Tap("btnForge"));
    EXPECT_EQ(fired.size(), 2u) << "a button that is not interactable calls nobody";
    button->SetInteractable(true);
    // ClearCallback also drops the callback the fixture added in SetUp, so the count stays at 2
    // although the button is interactable again.
    button->ClearCallback();
    EXPECT_TRUE(driver.Tap("btnForge"));
    EXPECT_EQ(fired.size(), 2u);
}

// A view wires its buttons to its own handlers; the button may outlive it.
struct ClickCounter : engine::Component {
    // Points at an int in the test body, so the count can still be read once the component is
    // destroyed.
    int* clicks = nullptr;
    void OnClick() { ++*clicks; }
};

TEST_F(ButtonTest, AnOwnersHandlerRunsWhileTheOwnerLivesAndNotAfter) {
    int clicks = 0;
    auto& owner = page->AddComponent<ClickCounter>();
    owner.clicks = &clicks;
    button->AddCallback(owner, &ClickCounter::OnClick);
    EXPECT_TRUE(driver.Tap("btnForge"));
    EXPECT_EQ(clicks, 1);
    owner.Destroy();
    driver.Step();
    EXPECT_TRUE(driver.Tap("btnForge"));
    EXPECT_EQ(clicks, 1) << "a click after the owner is gone runs nothing";
    EXPECT_EQ(fired.size(), 2u) << "the button's other callbacks still run";
}

TEST_F(ButtonTest, PartsOfTheKitButtonTakeTheSetters) {
    const auto label = button->label.lock();
    ASSERT_NE(label, nullptr);
    button->SetText("<color=#B5392A>封</color>印");
    EXPECT_EQ(label->ShownText(), "封印");
    button->SetIcon(":/art/bg/mountains.svg");
    EXPECT_EQ(button->icon.Source(), ":/art/bg/mountains.svg");
    button->SetMainTexture(":/art/bg/mountains.svg");
    button->SetMainColor({1, 0, 0, 1});
    // Both setters act on the sprite of the face node, and setting the colour keeps the texture.
    const engine::Sprite face = Tolvo::ControlParts::SpriteOf(node->FindRecursive("face"));
    EXPECT_EQ(face.Source(), ":/art/bg/mountains.svg");
    EXPECT_EQ(face.Color(), (base::Color{1, 0, 0, 1}));

    const auto mask = button->lockMask.lock();
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->ActiveSelf());
    button->ToggleLockMask(true);
    EXPECT_TRUE(mask->ActiveInHierarchy());
    EXPECT_TRUE(driver.Tap("btnForge")) << "a locked button still takes the tap";
    button->ToggleLockMask(false);
    EXPECT_FALSE(mask->ActiveSelf());
}

TEST_F(ButtonTest, AButtonWithoutPartsIgnoresTheSetters) {
    auto& plain = page->Find("plain")->AddComponent<UIButton>();
    plain.SetText("无");
    plain.SetTextColor({1, 0, 0, 1});
    plain.SetIcon(":/art/bg/mountains.svg");
    plain.SetMainTexture(":/art/bg/mountains.svg");
    plain.ToggleLockMask(true);
    EXPECT_TRUE(plain.label.expired());
    EXPECT_FALSE(plain.icon.IsValid());
    int clicks = 0;
    plain.AddCallback([&] { ++clicks; });
    EXPECT_TRUE(driver.Tap("plain"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
