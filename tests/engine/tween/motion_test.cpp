/*
 * Records the position on the updates of punch, shake and path motions and checks the shape of the
 * whole movement as well as where it ends; the jump is read at chosen times instead. Most tests
 * use the fixture's runner, while ShakeTrace builds its own because the seed is given at
 * construction. Path, jump and shake set linear easing, so that elapsed time maps straight to
 * progress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tween_fixture.h"

namespace engine::testing {
namespace {

TEST_F(TweenTest, PunchSwingsAroundTheStartAndSettlesOnIt) {
    for (const float elasticity : {1.f, 0.f}) {
        box->position = {1, 1, 1};
        std::vector<float> trace;
        runner.Punch(Position(), {0.1f, 0.1f, 0.1f}, 0.5, {.vibrato = 10, .elasticity = elasticity})
            .OnUpdate([&] { trace.push_back(box->position.x); });
        // Steps of a millisecond give some 500 updates over the half second, dense enough to catch
        // the peak between 1.08 and 1.1. The extra 0.1 s lets the punch finish.
        Run(0.6, 0.001);
        ASSERT_GE(trace.size(), 500u);
        const auto [lowest, highest] = std::minmax_element(trace.begin(), trace.end());
        EXPECT_GT(*highest, 1.08f);
        EXPECT_LE(*highest, 1.1f);
        // Full elasticity swings to the far side of the start as well; with none the value never
        // falls below it.
        if (elasticity > 0) {
            EXPECT_LT(*lowest, 0.93f);
        } else {
            EXPECT_GE(*lowest, 1.f);
        }
        // Update 400 is about 0.4 s into 0.5 s. By then the swing must be within a tenth of the
        // punch's 0.1.
        for (std::size_t i = 400; i < trace.size(); ++i) {
            EXPECT_NEAR(trace[i], 1, 0.01f) << "still swinging wide at step " << i;
        }
        EXPECT_EQ(box->position, (base::Vec3{1, 1, 1}));
    }
}

// Runs one shake of a second and returns its offsets from the start, so callers can compare them
// directly with the strength {2, 1, 0}. The 100 steps cover the whole duration, and the position
// must then be back exactly at the start.
std::vector<base::Vec3> ShakeTrace(std::uint64_t seed, ShakeOptions options = {}) {
    TweenRunner runner(seed);
    base::Vec3 position{10, 20, 0};
    std::vector<base::Vec3> trace;
    runner
        .Shake(Property([&] { return position; }, [&](base::Vec3 v) { position = v; }), 1.0,
               {2, 1, 0}, options)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            trace.push_back(position - base::Vec3{10, 20, 0});
        });
    for (int i = 0; i < 100; ++i) {
        runner.Step(0.01, 0.01);
    }
    EXPECT_EQ(position, (base::Vec3{10, 20, 0}));
    return trace;
}

// The largest squared offset among the updates in [from, to).
float Peak(const std::vector<base::Vec3>& trace, std::size_t from, std::size_t to) {
    float peak = 0;
    // `to` is cut to the length of the trace, and an empty range gives 0.
    for (std::size_t i = from; i < std::min(to, trace.size()); ++i) {
        peak = std::max(peak, trace[i].x * trace[i].x + trace[i].y * trace[i].y);
    }
    return peak;
}

TEST(ShakeTest, FadesOutStaysInBoundsAndRepeatsBySeed) {
    const auto trace = ShakeTrace(7);
    EXPECT_EQ(trace, ShakeTrace(7));
    EXPECT_NE(trace, ShakeTrace(8));
    for (const auto& offset : trace) {
        EXPECT_LE(std::abs(offset.x), 2.f);
        EXPECT_LE(std::abs(offset.y), 1.f);
        EXPECT_EQ(offset.z, 0);
    }
    const float late = Peak(trace, 70, 100);
    EXPECT_GT(Peak(trace, 0, 30), late);
    // The same seed without fading differs only in that option, so its last 30 updates must stay
    // wilder than the faded ones.
    EXPECT_GT(Peak(ShakeTrace(7, {.fadeOut = false}), 70, 100), late);
}

TEST(ShakeTest, SnappingKeepsWholeNumbers) {
    // The start (10, 20) is whole too, so subtracting it leaves a snapped offset whole.
    for (const auto& offset : ShakeTrace(3, {.snapping = true})) {
        EXPECT_EQ(offset.x, std::round(offset.x));
        EXPECT_EQ(offset.y, std::round(offset.y));
    }
}

TEST_F(TweenTest, PathsPassThroughTheirPointsAndBendAsAsked) {
    // Halfway to the top, a Catmull-Rom curve through these points (ends mirrored) lies at
    // (2.5, 3.125); a straight path at (2.5, 2.5).
    const std::vector<base::Vec2> points = {{0, 0}, {5, 5}, {10, 0}};
    const std::pair<PathType, base::Vec2> cases[] = {{PathType::CatmullRom, {2.5f, 3.125f}},
                                                     {PathType::Linear, {2.5f, 2.5f}}};
    for (const auto& [type, expectedBend] : cases) {
        // A plain copy can be captured by the lambda below; C++17 does not allow that for a
        // structured binding.
        const base::Vec2 bend = expectedBend;
        base::Vec2 position;
        float closestToTop = 100;
        float closestToBend = 100;
        float highest = 0;
        runner
            .Path(Property([&] { return position; }, [&](base::Vec2 v) { position = v; }), points,
                  1.0, {.type = type, .resolution = 10})
            .SetEase(Ease::Linear)
            .OnUpdate([&] {
                closestToTop = std::min(closestToTop, (position - points[1]).Length());
                closestToBend = std::min(closestToBend, (position - bend).Length());
                highest = std::max(highest, position.y);
            });
        // The straight path is about 14.1 long, so one step of 0.0005 s moves about 0.007. That
        // keeps this first position near the start, and later samples close enough to each point
        // for the 0.02 limit.
        runner.Step(0.0005, 0.0005);
        EXPECT_LT((position - points[0]).Length(), 0.02f);
        Run(1.1, 0.0005);
        EXPECT_LT(closestToTop, 0.02f);
        EXPECT_LT(closestToBend, 0.02f);
        EXPECT_NEAR(highest, 5, 0.02f);  // through the top, not past it
        EXPECT_EQ(position, points[2]);
    }
}

TEST_F(TweenTest, JumpHopsAndLandsOnTheEnd) {
    box->position = {};
    // Two hops of height 2 share one second. The first peaks at 0.25 s, at x 2.5 and y 2, and
    // lands at 0.5 s.
    runner.Jump(Position(), {10, 0, 0}, 2, 2, 1.0).SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_NEAR(box->position.x, 2.5f, 1e-3f);
    EXPECT_NEAR(box->position.y, 2, 1e-3f);
    Run(0.25);
    EXPECT_NEAR(box->position.y, 0, 1e-3f);
    Run(0.6);
    EXPECT_EQ(box->position, (base::Vec3{10, 0, 0}));
}

}  // namespace
}  // namespace engine::testing
