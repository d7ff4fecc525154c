// Tweens outlive neither their targets nor their handles' expectations: callbacks may kill,
// complete, restart and create tweens, and may destroy the object being animated.

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "tween_fixture.h"

namespace engine::testing {
namespace {

// A property that reads and writes through a raw pointer, guarded only by the target token;
// it counts its uses outside the box.
TweenProperty<float> RawAlpha(const std::shared_ptr<Box>& box, int* uses = nullptr) {
    Box* raw = box.get();
    // Both lambdas below hold a copy, so it outlives this function. A null `uses` turns the
    // counting off.
    const auto use = [uses] {
        if (uses) {
            ++*uses;
        }
    };
    return Property([raw, use] { return use(), raw->alpha; },
                    [raw, use](float v) {
                        use();
                        raw->SetAlpha(v);
                    },
                    box);
}

TEST_F(TweenTest, KillByTargetWithCompleteRunsOnCompleteOnceAtTheEnd) {
    auto other = std::make_shared<Box>();
    box->alpha = 0;
    int completions = 0;
    int kills = 0;
    float alphaAtCompletion = -1;
    runner.To(Alpha(), 0.7f, 1.0).OnComplete([&] {
        ++completions;
        alphaAtCompletion = box->alpha;
    });
    // Its delay keeps this tween waiting at 0.3 s, yet the kill must count it and bring it to its
    // end.
    runner.To(Position(), {5, 0, 0}, 1.0).SetDelay(3).OnKill([&] { ++kills; });
    runner.To(Bind(other, &Box::Alpha, &Box::SetAlpha), 0.f, 1.0).SetEase(Ease::Linear);
    Run(0.3);

    // Two tweens belong to `box`; the one on `other` is not counted and runs on to 0 by itself.
    EXPECT_EQ(runner.Kill(box, true), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(alphaAtCompletion, 0.7f);
    EXPECT_EQ(box->position.x, 5);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(runner.IsTweening(box));
    Run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(other->alpha, 0);
}

TEST_F(TweenTest, KillWithoutCompleteStopsWhereItIs) {
    box->alpha = 0;
    bool completed = false;
    runner.To(Alpha(), 1.f, 1.0).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Run(0.5);
    // Without the second argument the value stays where half a second of linear motion left it.
    EXPECT_EQ(runner.Kill(box), 1);
    Run(1);
    EXPECT_NEAR(box->alpha, 0.5f, 1e-4f);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, TargetThatDiesStopsTheTweenWithoutTouchingIt) {
    int calls = 0;
    // Updates and kills go into the same counter, so an unchanged count shows that a dying target
    // triggers neither callback.
    auto tween =
        runner.To(RawAlpha(box), 0.f, 1.0).OnUpdate([&] { ++calls; }).OnKill([&] { ++calls; });
    Run(0.2);
    const int callsBefore = calls;
    box.reset();  // a raw write now would be a use after free
    Run(1);
    EXPECT_EQ(calls, callsBefore);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(TweenTest, KillByTargetLeavesTweensInsideASequenceToTheSequence) {
    box->alpha = 0;
    auto sequence =
        runner.CreateSequence().Append(runner.To(Alpha(), 1.f, 1.0).SetEase(Ease::Linear));
    // A tween inside a sequence is not found by its own target, neither before the first step nor
    // while it plays. Killing it alone would leave a hole in the sequence's timeline.
    EXPECT_EQ(runner.Kill(box), 0);
    Run(0.2);
    EXPECT_EQ(runner.Kill(box), 0);
    Run(0.3);
    EXPECT_NEAR(box->alpha, 0.5f, 1e-4f);
    // Once the sequence has the target itself, the kill finds it and stops it as a whole.
    sequence.SetTarget(box);
    EXPECT_EQ(runner.Kill(box), 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, TargetDestroyedInsideItsOwnCallbacks) {
    // Inside OnUpdate of a tween, then inside OnComplete of a sequence's first tween.
    auto second = std::make_shared<Box>();
    bool completed = false;
    // The box dies during the first update, so after the callback returns the tween must neither
    // touch it nor complete.
    runner.To(RawAlpha(box), 0.f, 1.0).OnUpdate([&] { box.reset(); }).OnComplete([&] {
        completed = true;
    });
    bool later = false;
    // `second` dies when the first part completes. The next part would write through a raw pointer
    // to it, so the whole sequence has to stop there, and the closing callback never runs.
    runner.CreateSequence()
        .Append(runner.To(RawAlpha(second), 0.f, 0.2).OnComplete([&] { second.reset(); }))
        .Append(runner.To(RawAlpha(second), 1.f, 0.2))
        .AppendCallback([&] { later = true; })
        .SetTarget(second);
    Run(1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(later);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrStartNewOnes) {
    box->alpha = 0;
    int kills = 0;
    bool completed = false;
    // Declared before the tween is made, so that the callback can capture it; the handle is
    // assigned before the first step runs the callback.
    TweenHandle self;
    self = runner.To(Alpha(), 1.f, 1.0)
               .SetEase(Ease::Linear)
               .OnUpdate([&] {
                   if (box->alpha >= 0.5f) {
                       self.Kill();
                   }
               })
               .OnComplete([&] { completed = true; })
               .OnKill([&] { ++kills; });
    // Each completion starts the next move from inside the step; it first moves a step later.
    int moves = 0;
    // The first completion starts a move to x 1 and the second a move to x 2. The third raises
    // `moves` to 3 and starts nothing, so x ends at 2.
    std::function<void()> next = [&] {
        if (++moves < 3) {
            runner.To(Position(), {static_cast<float>(moves), 0, 0}, 0.1).OnComplete(next);
        }
    };
    runner.To(Position(), {0, 0, 0}, 0.1).OnComplete(next);
    Run(1);
    EXPECT_NEAR(box->alpha, 0.5f, 1e-4f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(box->position.x, 2);

    // A tween that, on completing, stops every tween of its own target, itself included.
    int ownKills = 0;
    // The tween is already finishing when it is killed here, and OnKill must still fire once, not
    // twice. The sibling loops endlessly, so only this kill can end it.
    runner.To(Size(), {1, 1}, 0.2).OnComplete([&] { runner.Kill(box); }).OnKill([&] {
        ++ownKills;
    });
    auto sibling = runner.To(Alpha(), 0.f, 0.5).SetLoops(-1, LoopType::Yoyo);
    Run(0.5);
    EXPECT_EQ(ownKills, 1);
    EXPECT_FALSE(sibling.IsActive());
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(TweenTest, RestartOrCompleteFromInsideACallbackIsSafe) {
    box->alpha = 0;
    int completions = 0;
    TweenHandle tween;
    // The first two completions restart the tween and the third lets it end: three runs of 0.3 s,
    // well within the 2 s below.
    tween = runner.To(Alpha(), 1.f, 0.3).SetEase(Ease::Linear).OnComplete([&] {
        if (++completions < 3) {
            tween.Restart();
        }
    });
    TweenHandle rushed;
    bool rushedDone = false;
    // This tween lasts 5 s, longer than the run, so only the Complete call made inside OnStart can
    // bring it to x 1.
    rushed =
        runner.To(Position(), {1, 0, 0}, 5.0).OnStart([&] { rushed.Complete(); }).OnComplete([&] {
            rushedDone = true;
        });
    Run(2);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(box->alpha, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(rushedDone);
    EXPECT_EQ(box->position.x, 1);
}

TEST_F(TweenTest, HandlesOfFinishedTweensAreHarmless) {
    auto tween = runner.To(Alpha(), 0.f, 0.1);
    Run(0.5);
    // The tween ended at 0.1 s. From here on its handle must do nothing: Restart must not replay
    // it, and the callback set below would fail the test if it ran.
    tween.Kill(true);
    tween.Complete();
    tween.Restart();
    tween.SetEase(Ease::InBack).SetLoops(3).OnComplete([] { FAIL(); });
    Run(0.5);
    // A handle that never had a tween behaves the same way.
    EXPECT_FALSE(TweenHandle().IsActive());
    TweenHandle().Kill();
    EXPECT_EQ(box->alpha, 0);
}

TEST_F(TweenTest, SequenceRefusesATweenThatHasAlreadyRun) {
    testsupport::LogCapture log;
    box->alpha = 0;
    auto running = runner.To(Alpha(), 1.f, 1.0).SetEase(Ease::Linear);
    Run(0.1);
    // The tween is already 0.1 s in, so the sequence turns it down with a warning. It stays with
    // the runner and goes on undisturbed to 0.5 at half a second.
    auto sequence = runner.CreateSequence().Append(running);
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "joins one sequence only"));
    // A sequence inside itself would have no end to its timeline; the run that follows has to
    // carry on normally after the attempt.
    sequence.Append(sequence);
    Run(0.4);
    EXPECT_NEAR(box->alpha, 0.5f, 1e-4f);
    EXPECT_TRUE(running.IsPlaying());
}

}  // namespace
}  // namespace engine::testing
