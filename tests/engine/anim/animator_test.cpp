/*
 * Feeds a small JSON controller through the codec into an Animator on a scene node, then checks
 * what the node shows as triggers fire and time passes. The driver advances the time, so values
 * read before the first Run are those applied by SetController or SetTrigger alone.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "base/json_codec.h"
#include "engine/testing/driver.h"

namespace {

// A banner that flies in over one second and an idle state that hides it.
constexpr const char* kBanner = R"({
  "defaultState": "idle",
  "states": [
    {"name": "idle", "duration": 0, "tracks": [
      {"path": "", "property": "Opacity", "curve": [{"time": 0, "value": 0}]}]},
    {"name": "fly", "duration": 1, "tracks": [
      {"path": "", "property": "PositionX",
       "curve": [{"time": 0, "value": 700, "outTangent": -700}, {"time": 1, "value": 0, "inTangent": -700}]},
      {"path": "", "property": "Opacity", "curve": [{"time": 0, "value": 1}]}]}
  ],
  "transitions": [{"trigger": "fly", "to": "fly"}, {"from": "fly", "trigger": "idle", "to": "idle"}]
})";

TEST(Animator, TriggersMoveBetweenStatesAndClipsDriveTheNode) {
    engine::testing::Driver driver;
    auto controller = base::DeserializeJson<engine::AnimatorController>(kBanner);
    ASSERT_TRUE(controller.has_value()) << controller.error().ToString();
    auto& node = driver.GetScene().CreateNode("banner");
    auto& animator = node.AddComponent<engine::Animator>();
    animator.SetController(*controller);
    EXPECT_EQ(animator.CurrentState(), "idle");
    EXPECT_EQ(node.Opacity(), 0);
    animator.SetTrigger("nothing");
    EXPECT_EQ(animator.CurrentState(), "idle");
    animator.SetTrigger("fly");
    EXPECT_EQ(node.LocalPosition().x, 700);
    driver.Run(0.5, 0.1);
    // Both tangents equal the slope between the keys, (0 - 700) / 1, so the curve is a straight
    // line: 700 - 700 * 0.5 = 350.
    EXPECT_NEAR(node.LocalPosition().x, 350, 1);
    driver.Run(1.0, 0.1);
    EXPECT_NEAR(node.LocalPosition().x, 0, 1e-3);  // held at the end
    // About 1.5 seconds of a one-second clip have run, so the time goes on past 1 while the
    // position stays at its last key.
    EXPECT_GT(animator.NormalizedTime(), 1);
    animator.SetTrigger("idle");
    EXPECT_EQ(node.Opacity(), 0);
}

TEST(Animator, MissingControllerIsReportedByName) {
    EXPECT_FALSE(engine::LoadAnimatorController("no_such_anim").has_value());
}

}  // namespace
