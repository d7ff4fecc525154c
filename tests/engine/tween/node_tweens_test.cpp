/*
 * Runs node tweens through the scene's step and checks that they follow its clock, stop with their
 * node, and heed or ignore the time scale.
 */
#include "engine/tween/node_tweens.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace {

TEST(NodeTweens, MoveAndFadeFollowTheSceneStep) {
    engine::testing::Driver driver;
    auto& node = driver.GetScene().CreateNode("toast");
    engine::MoveTo(node, {0, 100}, 1.0).SetEase(engine::Ease::Linear);
    engine::FadeTo(node, 0.f, 0.5).SetEase(engine::Ease::Linear);
    driver.Run(0.5, 0.1);
    EXPECT_NEAR(node.LocalPosition().y, 50, 1e-3);
    EXPECT_NEAR(node.Opacity(), 0, 1e-4);
    // Passing true finishes the move instead of leaving it halfway, so y goes from 50 to 100.
    EXPECT_EQ(engine::KillTweens(node, true), 1);  // the finished fade is gone already
    EXPECT_NEAR(node.LocalPosition().y, 100, 1e-3);
}

TEST(NodeTweens, TweenOfADestroyedNodeStopsQuietly) {
    engine::testing::Driver driver;
    auto& node = driver.GetScene().CreateNode("doomed");
    bool completed = false;
    engine::ScaleTo(node, 2.f, 1.0).OnComplete([&] { completed = true; });
    driver.Run(0.3, 0.1);
    node.Destroy();
    // Runs past the tween's natural end at 1.0 s, where a surviving tween would have completed.
    driver.Run(1.0, 0.1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(driver.GetScene().Tweens().Count(), 0u);
}

TEST(NodeTweens, UnscaledTweenMovesWhileTheGameIsPaused) {
    engine::testing::Driver driver;
    // Scale 0 stops scaled time altogether, so `still` must stay at exactly 0 while the unscaled
    // tween arrives.
    driver.GetScene().SetTimeScale(0);
    auto& node = driver.GetScene().CreateNode("duck");
    engine::MoveTo(node, {10, 0}, 0.5).SetUnscaled();
    engine::MoveTo(driver.GetScene().CreateNode("still"), {10, 0}, 0.5);
    driver.Run(0.6, 0.1);
    EXPECT_NEAR(node.LocalPosition().x, 10, 1e-3);
    EXPECT_EQ(driver.Find("still")->LocalPosition().x, 0);
}

}  // namespace
