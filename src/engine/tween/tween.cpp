/*
 * Tracks where an element stands in its delay, its loops and the current loop, and turns elapsed
 * time into sweeps and events. Step, Complete and AdvanceTo all feed Advance, which uses up the
 * delay, runs Startup once and lets RunLoops cut the remaining time at loop ends. SeekBack is the
 * separate way backwards. Every move raises mVersion, so code that has just run a callback can
 * tell that its own position is out of date and stop.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

// Stays infinite whatever is subtracted from it, so a step of this length ends only at the last
// loop.
constexpr double kForever = std::numeric_limits<double>::infinity();
// A step that crosses more loops than this skips the rest without firing their events, so a
// long frame cannot stall on a very short endless loop.
constexpr int kMaxLoopCrossingsPerStep = 1000;

std::size_t Index(TweenEvent event) {
    return static_cast<std::size_t>(event);
}

// Negative and NaN times count as none.
double NonNegative(double seconds) {
    return seconds > 0 ? seconds : 0;
}

}  // namespace

Tween::Tween(double duration) : mDuration(NonNegative(duration)) {}

void Tween::SetDelay(double seconds) {
    mDelay = NonNegative(seconds);
}

void Tween::SetLoops(int loops, LoopType type) {
    mLoops = loops;
    mLoopType = type;
}

void Tween::SetCallback(TweenEvent event, Callback callback) {
    mCallbacks[Index(event)] =
        callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
}

double Tween::Span() const {
    const std::int64_t loops = LoopCount();
    return mDelay + Duration() * static_cast<double>(loops < 0 ? 1 : loops);
}

// Content without length counts as one loop, since more loops would use up no time and an endless
// one would never finish.
std::int64_t Tween::LoopCount() const {
    if (Duration() <= 0 || mLoops == 0) {
        return 1;
    }
    if (mLoops < 0) {
        return mNested ? 1 : -1;
    }
    return mLoops;
}

bool Tween::IsLastLoop() const {
    if (mStopAfterLoop >= 0) {
        return mLoop >= mStopAfterLoop;
    }
    const std::int64_t loops = LoopCount();
    return loops >= 0 && mLoop >= loops - 1;
}

void Tween::Step(double dt) {
    if (!mPaused) {
        Advance(NonNegative(dt), false);
    }
}

void Tween::Complete() {
    if (mComplete || !IsAlive()) {
        return;
    }
    ++mVersion;
    if (LoopCount() < 0) {
        // In an endless yoyo, loop 3 runs backwards, so it stops after loop 4, at the end value;
        // loop 2 already runs forwards and stops there.
        const bool backward = mLoopType == LoopType::Yoyo && mLoop % 2 == 1;
        mStopAfterLoop = backward ? mLoop + 1 : mLoop;
    }
    Advance(kForever, false);
}

void Tween::Kill(bool complete) {
    if (mKilled) {
        return;
    }
    if (complete) {
        Complete();
        // Completing may already have killed the tween through auto-kill or a callback, and the
        // Kill event must not fire twice.
        if (mKilled) {
            return;
        }
    }
    // Read before MarkKilled, after which IsAlive is false in any case.
    const bool targetGone = !IsAlive();
    MarkKilled();
    ++mVersion;
    if (const auto callback = mCallbacks[Index(TweenEvent::Kill)]; callback && !targetGone) {
        (*callback)();
    }
}

void Tween::Restart() {
    if (IsAlive()) {
        Rewind();
        mPaused = false;
    }
}

void Tween::Rewind() {
    if (mStarted && mEntered && IsAlive()) {
        RenderStart();
    }
    ResetPlayhead();
}

// Leaves mStarted set, so a replay waits the delay again but does not repeat Startup or the Start
// event.
void Tween::ResetPlayhead() {
    ++mVersion;
    mPosition = 0;
    mLoop = 0;
    mLocal = 0;
    mStopAfterLoop = -1;
    mEntered = false;
    mComplete = false;
}

void Tween::AdvanceTo(double position, bool silent) {
    if (mComplete) {
        return;
    }
    if (position >= Span()) {
        // The end of the span is the end, whatever rounding the steps on the way collected.
        Advance(kForever, silent);
    } else if (position > mPosition) {
        Advance(position - mPosition, silent);
    } else if (!mEntered && position >= mDelay) {
        // A step of no length still enters the content, so a child shows its first values as soon
        // as the sequence reaches its start.
        Advance(0, silent);
    }
}

void Tween::SeekBack(double position) {
    const double duration = Duration();
    const double inLoops = position - mDelay;
    // With delay 0.5, duration 2 and 3 loops, position 4.5 lies in loop 2. The end, 6.5, would
    // give 3 and is capped to 2. This relies on a finite LoopCount, which nesting ensures.
    const std::int64_t loop =
        duration > 0 ? std::min(static_cast<std::int64_t>(inLoops / duration), LoopCount() - 1) : 0;
    if (!mEntered || inLoops < 0 || loop != mLoop || !IsAlive()) {
        // Across loops or into the delay: from the start again, silently.
        Rewind();
        AdvanceTo(position, true);
        return;
    }
    // Within the loop the values move straight back, without passing through the start.
    ++mVersion;
    const double from = mLocal;
    mPosition = position;
    mLocal = inLoops - static_cast<double>(loop) * duration;
    mComplete = false;
    SweepLoop(from, mLocal, false, true);
}

void Tween::Advance(double dt, bool silent) {
    if (mComplete || !IsAlive() || (dt <= 0 && mEntered)) {
        return;
    }
    const std::uint32_t version = ++mVersion;
    if (mPosition < mDelay) {
        const double wait = mDelay - mPosition;
        // A step that exactly uses up the delay goes on with dt 0 and enters the content at once.
        if (dt < wait) {
            mPosition += dt;
            return;
        }
        dt -= wait;
        mPosition = mDelay;
    }
    mPosition += dt;
    if (!mStarted) {
        mStarted = true;
        Startup();
        if (!silent && !Fire(TweenEvent::Start, version)) {
            return;
        }
    }
    const bool entering = !mEntered;
    mEntered = true;
    RunLoops(dt, entering, silent, version);
}

// Each pass plays up to the end of a loop or uses up dt. With duration 1, mLocal 0.8 and dt 0.5,
// it sweeps 0.8 to 1, fires StepComplete, then sweeps 0 to 0.3 in the next loop.
void Tween::RunLoops(double dt, bool entering, bool silent, std::uint32_t version) {
    const double duration = Duration();
    for (int crossings = 0;; ++crossings) {
        const double room = duration - mLocal;
        if (dt < room) {
            const double from = mLocal;
            mLocal += dt;
            SweepLoop(from, mLocal, entering, silent);
            if (!silent && !Interrupted(version)) {
                Fire(TweenEvent::Update, version);
            }
            return;
        }
        SweepLoop(mLocal, duration, entering, silent);
        mLocal = duration;
        dt -= room;
        if (Interrupted(version)) {
            return;
        }
        if (IsLastLoop()) {
            Finish(silent, version);
            return;
        }
        if (!silent && !Fire(TweenEvent::StepComplete, version)) {
            return;
        }
        ++mLoop;
        mLocal = 0;
        // A yoyo loop carries on from the turning point, so it does not enter afresh and instants
        // there are not passed again.
        entering = mLoopType != LoopType::Yoyo;
        if (entering) {
            BeginLoop();
        }
        if (crossings >= kMaxLoopCrossingsPerStep) {
            SkipWholeLoops(dt);
        }
    }
}

void Tween::SweepLoop(double from, double to, bool entering, bool silent) {
    if (mLoopType == LoopType::Yoyo && mLoop % 2 == 1) {
        const double duration = Duration();
        Sweep(duration - from, duration - to, entering, silent);
    } else {
        Sweep(from, to, entering, silent);
    }
}

void Tween::SkipWholeLoops(double& dt) {
    const double duration = Duration();
    std::int64_t last = std::numeric_limits<std::int64_t>::max() / 2;
    if (mStopAfterLoop >= 0) {
        last = mStopAfterLoop;
    } else if (LoopCount() >= 0) {
        last = LoopCount() - 1;
    }
    // The cap leaves the last loop to be played normally, with its events. For a yoyo, 7 whole
    // loops become 6, and the remaining one is still played.
    double whole = std::min(std::floor(dt / duration), static_cast<double>(last - mLoop));
    if (mLoopType == LoopType::Yoyo) {
        whole -= std::fmod(whole, 2.0);  // keeps the direction of play
    }
    if (whole > 0) {
        mLoop += static_cast<std::int64_t>(whole);
        dt -= whole * duration;
    }
}

void Tween::Finish(bool silent, std::uint32_t version) {
    mComplete = true;
    // Replaces the infinite position that a jump to the end leaves behind.
    if (LoopCount() >= 0) {
        mPosition = Span();
    }
    if (!silent) {
        if (!Fire(TweenEvent::Update, version) || !Fire(TweenEvent::StepComplete, version) ||
            !Fire(TweenEvent::Complete, version)) {
            return;
        }
    }
    // A nested element stays alive, because its sequence may rewind and play it again.
    if (mAutoKill && !mNested) {
        Kill(false);
    }
}

// False tells the caller to return at once, as the callback or something before it has moved or
// ended the element.
bool Tween::Fire(TweenEvent event, std::uint32_t version) {
    if (Interrupted(version)) {
        return false;
    }
    // Held while it runs, so a callback may replace itself.
    if (const auto callback = mCallbacks[Index(event)]) {
        (*callback)();
    }
    return !Interrupted(version);
}

}  // namespace engine
