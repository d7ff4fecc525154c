/*
 * Plays sequences at a hundred frames a second and checks when their parts start, which way the
 * timeline runs and which callbacks fire. RunTimed keeps a clock beside the runner so that
 * callbacks can note when they ran; time spent through the base fixture's Run would not reach that
 * clock. Callbacks fire on whole frames, so noted times are compared with a tolerance of one
 * frame. Looping, nesting and killing are checked at moments where the expected value can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tween_fixture.h"

namespace engine::testing {
namespace {

class SequenceTest : public TweenTest {
protected:
    // Seconds since the fixture started stepping, for callbacks that note when they ran.
    double Now() const { return mNow; }
    void RunTimed(double seconds) {
        // Rounding keeps a quotient that falls just below a whole number from losing a frame.
        for (auto frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            // The clock moves before the step, so a callback sees the time at the end of its
            // frame.
            mNow += kFrame;
            runner.Step(kFrame, kFrame);
        }
    }

private:
    double mNow = 0;
};

TEST_F(SequenceTest, GrowWaitFadeReachesEachPhaseOnTime) {
    box->size = {0, 0};
    box->alpha = 1;
    double finishedAt = -1;
    // The box grows until 0.2 s, waits until 1.4 s and fades until 1.8 s.
    runner.CreateSequence()
        .Append(runner.To(Size(), {600, 80}, 0.2).SetEase(Ease::OutQuad))
        .AppendInterval(1.2)
        .Append(runner.To(Alpha(), 0.f, 0.4).SetEase(Ease::InOutSine))
        .OnComplete([&] { finishedAt = Now(); })
        .SetTarget(box);
    RunTimed(0.1);
    // OutQuad is at 0.75 halfway through, and 600 * 0.75 = 450.
    EXPECT_NEAR(box->size.x, 450, 0.5f);
    RunTimed(0.1);
    EXPECT_EQ(box->size, (base::Vec2{600, 80}));
    RunTimed(1.2);
    EXPECT_EQ(box->alpha, 1);
    RunTimed(0.2);
    EXPECT_NEAR(box->alpha, 0.5f, 1e-3f);
    RunTimed(0.19);
    // At 1.79 s the fade is one frame short of its end, and finishedAt still holds its initial -1.
    EXPECT_GT(box->alpha, 0);
    EXPECT_LT(finishedAt, 0);
    RunTimed(0.02);
    EXPECT_EQ(box->alpha, 0);
    EXPECT_NEAR(finishedAt, 1.8, kFrame + 1e-9);
    EXPECT_FALSE(runner.IsTweening(box));
}

TEST_F(SequenceTest, JoinInsertAndCallbacksStartAtTheirTimes) {
    std::vector<std::pair<std::string, double>> events;
    const auto note = [&](const std::string& name) {
        // `name` is copied because the parameter is gone by the time the callback runs; `events`
        // is captured by reference and outlives the run.
        return [&, name] { events.emplace_back(name, Now()); };
    };
    // PrependInterval is called late but shifts everything by 0.3 s: "c" goes from 0.25 to 0.55
    // and the callback at 0.6 to 0.9. The end is 0.3 + 1.0 + 0.5 = 1.8, since Join runs "b" beside
    // "a" and adds no length.
    runner.CreateSequence()
        .Append(runner.To(Alpha(), 0.f, 1.0).OnStart(note("a")))
        .Join(runner.To(Size(), {1, 1}, 0.5).OnStart(note("b")))
        .Insert(0.25, runner.To(Position(), {1, 0, 0}, 0.25).OnStart(note("c")))
        .InsertCallback(0.6, note("call 0.6"))
        .AppendInterval(0.5)
        .AppendCallback(note("end"))
        .PrependInterval(0.3)
        .OnComplete(note("done"));
    RunTimed(2);
    const std::vector<std::pair<std::string, double>> expected = {
        {"a", 0.3}, {"b", 0.3}, {"c", 0.55}, {"call 0.6", 0.9}, {"end", 1.8}, {"done", 1.8}};
    // Stops the test on a mismatch, because the loop below uses the index of one list in the
    // other.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].first, expected[i].first);
        EXPECT_NEAR(events[i].second, expected[i].second, kFrame + 1e-9) << events[i].first;
    }
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    std::vector<float> shown;
    float alpha = 0;
    // The setter keeps each value written, so a flash between two checks cannot go unnoticed.
    auto property = Property([&] { return alpha; }, [&](float v) { shown.push_back(alpha = v); });
    int midCalls = 0;
    int endCalls = 0;
    int completions = 0;
    runner.CreateSequence()
        .Append(runner.To(property, 1.f, 1.0).SetEase(Ease::Linear))
        .AppendCallback([&] { ++endCalls; })
        .InsertCallback(0.5, [&] { ++midCalls; })
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    RunTimed(0.75);
    EXPECT_NEAR(alpha, 0.75f, 1e-4f);
    EXPECT_EQ(midCalls, 1);
    // At 1.25 s the second loop has come 0.25 back from 1, which gives 0.75 again.
    RunTimed(0.5);
    EXPECT_NEAR(alpha, 0.75f, 1e-4f);
    RunTimed(0.5);
    EXPECT_NEAR(alpha, 0.25f, 1e-4f);
    // The middle callback is passed once on the way up, at 0.5 s, and once on the way down, at 1.5
    // s. The one at the turn fires only once.
    EXPECT_EQ(midCalls, 2);
    RunTimed(0.5);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(endCalls, 1);
    // The turn is smooth: nothing flashes back to the start on the way.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        // A linear tween over one second moves by at most one frame's length per step; a rewind at
        // the turn would show as a jump of about 1.
        EXPECT_LE(std::abs(shown[i] - shown[i - 1]), kFrame + 1e-4f) << i;
    }
}

TEST_F(SequenceTest, EndlessRestartRewindsEveryLoop) {
    // Fill up, flip, empty, flip back; forever.
    box->alpha = 0;
    int flips = 0;
    auto loop = runner.CreateSequence()
                    .Append(runner.To(Alpha(), 1.f, 1.0).SetEase(Ease::Linear))
                    .AppendCallback([&] { ++flips; })
                    .Append(runner.To(Alpha(), 0.f, 1.0).SetEase(Ease::Linear))
                    .AppendCallback([&] { ++flips; })
                    .SetLoops(-1);
    // One loop lasts 2 s. At 1.5 s the box is half emptied after one flip; at 2.25 s it is a
    // quarter full again after two.
    RunTimed(1.5);
    EXPECT_NEAR(box->alpha, 0.5f, 1e-4f);
    EXPECT_EQ(flips, 1);
    RunTimed(0.75);
    EXPECT_NEAR(box->alpha, 0.25f, 1e-4f);
    EXPECT_EQ(flips, 2);
    // Twenty seconds are ten whole loops, so alpha returns to 0.25 and flips grow by 20.
    RunTimed(20);
    EXPECT_NEAR(box->alpha, 0.25f, 1e-3f);
    EXPECT_EQ(flips, 22);
    loop.Kill();
    EXPECT_FALSE(loop.IsActive());
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    box->alpha = 1;
    box->position = {};
    auto inner = runner.CreateSequence()
                     .Append(runner.To(Alpha(), 0.f, 0.5).SetEase(Ease::Linear))
                     .Append(runner.To(Alpha(), 1.f, 0.5).SetEase(Ease::Linear));
    // One loop takes 0.5 s for the move and 1 s for `inner`. At 0.75 s alpha is halfway down, at
    // 1.25 s halfway up, and at 1.75 s the second loop is halfway through its move.
    runner.CreateSequence()
        .Append(runner.To(Position(), {1, 0, 0}, 0.5).SetEase(Ease::Linear))
        .Append(inner)
        .SetLoops(2);
    RunTimed(0.75);
    EXPECT_NEAR(box->alpha, 0.5f, 1e-4f);
    EXPECT_EQ(box->position.x, 1);
    RunTimed(0.5);
    EXPECT_NEAR(box->alpha, 0.5f, 1e-4f);
    RunTimed(0.5);
    EXPECT_NEAR(box->position.x, 0.5f, 1e-4f);
    EXPECT_EQ(box->alpha, 1);
    // Only the outer sequence counts with the runner; what it holds does not.
    EXPECT_EQ(runner.Count(), 1u);
}

TEST_F(SequenceTest, KillStopsWithoutCallbacksAndCompleteRunsTheRest) {
    // Close a circle, call the middle, wait, open it again.
    for (const bool complete : {false, true}) {
        float radius = 1.2f;
        int middles = 0;
        int ends = 0;
        auto radiusProperty = Property([&] { return radius; }, [&](float r) { radius = r; });
        auto iris = runner.CreateSequence()
                        .Append(runner.To(radiusProperty, 0.f, 0.6).SetEase(Ease::InOutSine))
                        .AppendCallback([&] { ++middles; })
                        .AppendInterval(0.2)
                        .Append(runner.To(radiusProperty, 1.2f, 0.6).SetEase(Ease::InOutSine))
                        .OnComplete([&] { ++ends; });
        // Halfway through closing, InOutSine puts the radius at 0.6, before the middle callback is
        // due.
        RunTimed(0.3);
        // Kill(true) plays out what is left: the middle callback, the opening back to 1.2 and
        // OnComplete. Kill(false) runs none of them and leaves the radius where it is.
        iris.Kill(complete);
        // Runs longer than the whole sequence, so a callback firing late or twice would show in
        // the counts.
        RunTimed(2);
        EXPECT_FALSE(iris.IsActive());
        EXPECT_EQ(middles, complete ? 1 : 0);
        EXPECT_EQ(ends, complete ? 1 : 0);
        if (complete) {
            EXPECT_EQ(radius, 1.2f);
        } else {
            EXPECT_NEAR(radius, 0.6f, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace engine::testing
