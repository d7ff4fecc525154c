#pragma once
// One element of animation time: a value tween, a delayed call or a sequence. It waits its delay,
// plays its loops and fires its callbacks as the runner or an enclosing sequence moves it along.
// Every callback may kill, complete or restart any tween, this one included, and may destroy the
// target: the element checks after each call and stops touching anything once it is gone.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/tween_target.h"

namespace engine {

enum class LoopType {
    Restart,      // each loop plays from the start again
    Yoyo,         // every second loop plays backwards
    Incremental,  // each loop continues from where the previous one ended
};

enum class TweenEvent { Start, Update, StepComplete, Complete, Kill };

class Tween {
public:
    using Callback = std::function<void()>;

    explicit Tween(double duration);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Options; timing options take effect when set before the tween is added to a sequence.
    void SetDelay(double seconds);
    void SetLoops(int loops, LoopType type);  // loops -1: endless
    void SetEase(Easing ease) { mEase = std::move(ease); }
    void SetUnscaled(bool unscaled) { mUnscaled = unscaled; }
    void SetAutoKill(bool autoKill) { mAutoKill = autoKill; }
    void SetRelative(bool relative) { mRelative = relative; }
    void SetSnapping(bool snapping) { mSnapping = snapping; }
    void SetTarget(TweenTarget target) { mTarget = std::move(target); }
    void SetCallback(TweenEvent event, Callback callback);

    const TweenTarget& Target() const { return mTarget; }
    bool IsUnscaled() const { return mUnscaled; }
    bool IsNested() const { return mNested; }
    bool HasBeenStepped() const { return mStepped; }
    bool HasStarted() const { return mStarted; }
    // Neither killed nor bereft of its target.
    bool IsAlive() const { return !mKilled && !mTarget.IsExpired() && !mGuard.IsExpired(); }
    bool IsKilled() const { return mKilled; }
    bool IsComplete() const { return mComplete; }
    bool IsPaused() const { return mPaused; }

    // Control of a top-level element (from the runner or a handle).
    void Step(double dt);
    // Jumps to the end, firing what lies on the way; an endless tween ends with its current
    // loop (a backward yoyo loop runs on to the end value first).
    void Complete();
    // Completes first when asked; then stops and fires OnKill (unless the target has gone).
    void Kill(bool complete);
    void Restart();
    void SetPaused(bool paused) { mPaused = paused; }

    // Placement inside a sequence.
    void MarkNested() { mNested = true; }
    void MarkStepped() { mStepped = true; }
    // Delay plus every loop; an endless element counts one loop inside a sequence.
    double Span() const;
    // Moves forward to a position of the span, firing events unless silent.
    void AdvanceTo(double position, bool silent);
    // Moves back to a position of the span without firing anything.
    void SeekBack(double position);
    // Back before the start, showing the start values.
    void Rewind();
    // Back before the start, leaving the values as they are.
    void ResetPlayhead();
    // Stops without firing anything, as when the enclosing sequence dies.
    virtual void MarkKilled() { mKilled = true; }
    // True for this element and, in a sequence, for anything nested in it.
    virtual bool Contains(const Tween& other) const { return this == &other; }

protected:
    // Called once, when the element first leaves its delay.
    virtual void Startup() {}
    // Shows the element at content time `to` of the current loop (yoyo already applied), having
    // been at `from`; `entering` is set when the loop has just begun.
    virtual void Sweep(double from, double to, bool entering, bool silent) = 0;
    // Silently shows the values of the very start.
    virtual void RenderStart() {}
    // A restart or incremental loop begins.
    virtual void BeginLoop() {}
    virtual double Duration() const { return mDuration; }

    const Easing& GetEase() const { return mEase; }
    LoopType GetLoopType() const { return mLoopType; }
    std::int64_t Loop() const { return mLoop; }
    bool IsRelative() const { return mRelative; }
    bool IsSnapping() const { return mSnapping; }
    // A second lifetime that ends the tween, kept when the target is replaced.
    void SetGuard(TweenTarget guard) { mGuard = std::move(guard); }
    std::uint32_t Version() const { return mVersion; }
    // True when a callback has moved, killed or orphaned the element since `version`.
    bool Interrupted(std::uint32_t version) const { return mVersion != version || !IsAlive(); }

    double mDuration;

private:
    void Advance(double dt, bool silent);
    void RunLoops(double dt, bool entering, bool silent, std::uint32_t version);
    void SweepLoop(double from, double to, bool entering, bool silent);
    void SkipWholeLoops(double& dt);
    void Finish(bool silent, std::uint32_t version);
    bool Fire(TweenEvent event, std::uint32_t version);
    std::int64_t LoopCount() const;  // -1: endless
    bool IsLastLoop() const;

    double mDelay = 0;
    int mLoops = 1;
    LoopType mLoopType = LoopType::Restart;
    Easing mEase;
    bool mUnscaled = false;
    bool mAutoKill = true;
    bool mRelative = false;
    bool mSnapping = false;
    TweenTarget mTarget;
    TweenTarget mGuard;
    std::array<std::shared_ptr<const Callback>, 5> mCallbacks;

    double mPosition = 0;  // within the span, delay included
    std::int64_t mLoop = 0;
    double mLocal = 0;  // within the current loop
    std::int64_t mStopAfterLoop = -1;
    std::uint32_t mVersion = 0;
    bool mStarted = false;
    bool mEntered = false;
    bool mComplete = false;
    bool mKilled = false;
    bool mPaused = false;
    bool mNested = false;
    bool mStepped = false;
};

}  // namespace engine
