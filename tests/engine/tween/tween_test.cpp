/*
 * Drives tweens by hand through the fixture's runner and checks the values they write at chosen
 * times. Most tests follow one path: set a starting value on box, start a tween on one of its
 * properties, move time on with Run, then compare the value and the state the handle reports. Time
 * passes only through these calls, so expected values can be worked out on paper. Values on the
 * way are compared with a tolerance, while end values are mostly compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tween_fixture.h"

namespace engine::testing {
namespace {

// Halfway from 0.1 to 0.7 is 0.1 + 0.6 * 0.5 = 0.4. The end is compared with EXPECT_EQ, so a tween
// must write the target itself and not a blend that only comes close.
TEST_F(TweenTest, BlendsOnTheWayAndLandsExactlyOnTheEnd) {
    box->alpha = 0.1f;
    auto tween = runner.To(Alpha(), 0.7f, 1.0).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(box->alpha, 0.4f, 1e-4f);
    EXPECT_TRUE(tween.IsPlaying());
    Run(0.5);
    EXPECT_EQ(box->alpha, 0.7f);
    EXPECT_FALSE(tween.IsActive());
    // The write count shows that a finished tween leaves the property alone; comparing alpha would
    // miss repeated writes of the same value.
    const int writes = box->writes;
    Run(0.5);
    EXPECT_EQ(box->writes, writes);
    EXPECT_EQ(runner.Count(), 0u);
}

// Fifty steps of 0.01 cover half of the one-second tween, so with a linear ease the result is the
// midpoint. The getter and setter refer to the local value, which ends with this call.
template <class T>
T HalfwayBetween(TweenRunner& runner, T from, T to) {
    T value = from;
    runner.To(Property([&] { return value; }, [&](T v) { value = v; }), to, 1.0)
        .SetEase(Ease::Linear);
    for (int i = 0; i < 50; ++i) {
        runner.Step(0.01, 0.01);
    }
    runner.KillAll();  // it writes to this frame
    return value;
}

TEST_F(TweenTest, EveryValueTypeBlends) {
    EXPECT_NEAR(HalfwayBetween(runner, 0.f, 2.f), 1.f, 1e-5f);
    // Floats near 5e11 lie 32768 apart and the closest one is 2048 away, so the tolerance of 1000
    // fails a blend that is rounded to float.
    EXPECT_NEAR(HalfwayBetween(runner, 0.0, 1e12), 5e11, 1e3);
    EXPECT_NEAR(
        (HalfwayBetween(runner, base::Vec2{}, base::Vec2{2, 4}) - base::Vec2{1, 2}).Length(), 0,
        1e-5f);
    EXPECT_NEAR(Distance(HalfwayBetween(runner, base::Vec3{}, base::Vec3{2, 4, 6}), {1, 2, 3}), 0,
                1e-5f);
    const base::Color color = HalfwayBetween(runner, base::Color::Clear(), base::Color::White());
    EXPECT_NEAR(color.r + color.g + color.b + color.a, 2, 1e-5f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndStartOptionsApply) {
    struct Case {
        const char* name;
        std::function<TweenHandle(TweenRunner&, TweenProperty<base::Vec3>)> make;
        double at;
        base::Vec3 expected;
    };
    const Case cases[] = {
        {"default ease",
         [](TweenRunner& r, auto p) {
             // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, so x is 1 + 3 * 0.75 = 3.25.
             return r.To(p, {4, 0, 0}, 1.0);
         },
         0.5,
         {3.25f, 0, 0}},
        {"delay waits",
         [](TweenRunner& r, auto p) {
             return r.To(p, {4, 0, 0}, 1.0).SetEase(Ease::Linear).SetDelay(0.5);
         },
         0.4,
         {1, 0, 0}},
        {"delay then plays",
         [](TweenRunner& r, auto p) {
             // Of the 1.0 s run, 0.5 s goes to the delay and 0.5 s to the tween: 1 + 3 * 0.5 =
             // 2.5.
             return r.To(p, {4, 0, 0}, 1.0).SetEase(Ease::Linear).SetDelay(0.5);
         },
         1.0,
         {2.5f, 0, 0}},
        {"relative",
         [](TweenRunner& r, auto p) {
             // The target counts as an offset from the start: 1 + 2 = 3 for x and 0 + 1 = 1 for y.
             return r.To(p, {2, 1, 0}, 1.0).SetRelative();
         },
         1.0,
         {3, 1, 0}},
        {"from",
         [](TweenRunner& r, auto p) {
             return r.To(p, {4, 0, 0}, 1.0).SetEase(Ease::Linear).SetFrom(base::Vec3{2, 2, 2});
         },
         0.5,
         {3, 1, 1}},
    };
    for (const Case& c : cases) {
        // Some cases stop before their tween ends, and a tween left over would go on writing
        // position during the next case.
        runner.KillAll();
        box->position = {1, 0, 0};
        c.make(runner, Position());
        Run(c.at);
        EXPECT_NEAR(Distance(box->position, c.expected), 0, 1e-4f) << c.name;
    }
}

TEST_F(TweenTest, EndlessYoyoSwingsBackAndForth) {
    box->alpha = 0;
    int turns = 0;
    bool completed = false;
    auto tween = runner.To(Alpha(), 1.f, 0.5)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Yoyo)
                     .OnStepComplete([&] { ++turns; })
                     .OnComplete([&] { completed = true; });
    // Each pair is the time to advance and the alpha expected then. The 10 s step spans twenty
    // half-second loops, an even number, so direction and value come back to 0.2.
    const std::pair<double, float> expected[] = {{0.25, 0.5f}, {0.25, 1},  {0.25, 0.5f}, {0.25, 0},
                                                 {0.1, 0.2f},  {10, 0.2f}, {0.25, 0.7f}};
    for (const auto& [step, alpha] : expected) {
        Run(step);
        EXPECT_NEAR(box->alpha, alpha, 1e-4f);
    }
    // The steps add up to 11.35 s, which holds 22 whole loops of 0.5 s.
    EXPECT_EQ(turns, 22);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tween.IsPlaying());

    // Completing it on a way back runs on to the end value.
    Run(0.25);
    EXPECT_NEAR(box->alpha, 0.8f, 1e-4f);
    tween.Complete();
    EXPECT_EQ(box->alpha, 1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, RestartAndIncrementalLoops) {
    box->position = {0, 0, 0};
    runner.To(Position(), {1, 0, 0}, 1.0).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    box->alpha = 0;
    runner.To(Alpha(), 1.f, 1.0).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    Run(2.5);
    // After two and a half loops the incremental tween has added 1 twice and is half into the
    // third, while the restarting one is back at 0 + 0.5.
    EXPECT_NEAR(box->position.x, 2.5f, 1e-4f);
    EXPECT_NEAR(box->alpha, 0.5f, 1e-4f);
    Run(1);
    EXPECT_EQ(box->position.x, 3);
    EXPECT_EQ(box->alpha, 1);
}

TEST_F(TweenTest, UnscaledTweensAndCallsIgnoreTheTimeScale) {
    box->alpha = 0;
    box->position = {};
    runner.To(Alpha(), 1.f, 1.0).SetEase(Ease::Linear).SetUnscaled();
    runner.To(Position(), {1, 0, 0}, 1.0);
    bool called = false;
    runner.DelayedCall(0.5, [&] { called = true; }).SetUnscaled();
    for (int i = 0; i < 50; ++i) {
        // The first argument is the scaled time and the second the unscaled; zero for the first
        // stands for a stopped game.
        runner.Step(0, kFrame);
    }
    EXPECT_NEAR(box->alpha, 0.5f, 1e-4f);
    EXPECT_EQ(box->position.x, 0);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, ValueTweenHandsOutEveryStepThenTheEnd) {
    // A number counting up: each update shows the rounded value, completion shows the end.
    std::vector<std::string> shown;
    float current = 0;
    runner.Value(0.f, 3.f, 1.0, [&](float v) { current = v; })
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            const auto text = std::to_string(static_cast<int>(std::nearbyint(current)));
            // Only a changed text is added, so several updates that round to the same number leave
            // one entry. An update after completion would add another "3" behind the end text and
            // fail the comparison.
            if (shown.empty() || shown.back() != text) {
                shown.push_back(text);
            }
        })
        .OnComplete([&] { shown.push_back("end " + std::to_string(current)); });
    Run(1.5, 0.1);
    const std::vector<std::string> expected = {"0", "1", "2", "3", "end 3.000000"};
    EXPECT_EQ(shown, expected);
}

TEST_F(TweenTest, AutoKillOffKeepsTheFinishedTweenForRestart) {
    box->alpha = 0;
    int completions = 0;
    auto tween =
        runner.To(Alpha(), 1.f, 0.5).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] {
            ++completions;
        });
    Run(1);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    // Restart puts the start value back at once, before any time has passed.
    EXPECT_EQ(box->alpha, 0);
    Run(0.25);
    EXPECT_NEAR(box->alpha, 0.5f, 1e-4f);
    Run(0.5);
    EXPECT_EQ(completions, 2);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PausedTweenHoldsStill) {
    box->alpha = 0;
    auto tween = runner.To(Alpha(), 1.f, 1.0).SetEase(Ease::Linear);
    Run(0.25);
    tween.Pause();
    // This pause is long enough to finish the tween, so holding 0.25 shows that paused time is
    // neither played nor caught up later.
    Run(1);
    EXPECT_NEAR(box->alpha, 0.25f, 1e-4f);
    tween.Play();
    Run(0.25);
    EXPECT_NEAR(box->alpha, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
