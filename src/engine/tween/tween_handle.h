#pragma once
// Weak handles to tweens and sequences. Setting options and controlling through a handle whose
// tween has finished or been killed does nothing. A tween inside a sequence takes options but
// is controlled (killed, paused, completed) through its sequence only, and fires no OnKill.

#include <memory>
#include <utility>

#include "base/log.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tween.h"

namespace engine {

template <class Self>
class BasicTweenHandle {
public:
    using Callback = Tween::Callback;

    BasicTweenHandle() = default;
    explicit BasicTweenHandle(std::weak_ptr<Tween> tween) : mTween(std::move(tween)) {}

    Self SetEase(Easing ease) {
        return With([&](Tween& t) { t.SetEase(std::move(ease)); });
    }
    Self SetDelay(double seconds) {
        return With([&](Tween& t) { t.SetDelay(seconds); });
    }
    Self SetLoops(int loops, LoopType type = LoopType::Restart) {
        return With([&](Tween& t) { t.SetLoops(loops, type); });
    }
    // The end value counts from the start value.
    Self SetRelative(bool relative = true) {
        return With([&](Tween& t) { t.SetRelative(relative); });
    }
    // Advances on unscaled time, untouched by the time scale.
    Self SetUnscaled(bool unscaled = true) {
        return With([&](Tween& t) { t.SetUnscaled(unscaled); });
    }
    // When false the finished tween stays (complete) until killed, and can restart.
    Self SetAutoKill(bool autoKill) {
        return With([&](Tween& t) { t.SetAutoKill(autoKill); });
    }
    Self SetSnapping(bool snapping = true) {
        return With([&](Tween& t) { t.SetSnapping(snapping); });
    }
    Self SetTarget(TweenTarget target) {
        return With([&](Tween& t) { t.SetTarget(std::move(target)); });
    }
    // Starts from this value instead of the current one.
    template <class T>
    Self SetFrom(T from) {
        return With([&](Tween& t) {
            if (auto* value = dynamic_cast<ValueTween<T>*>(&t)) {
                value->SetFrom(std::move(from));
            } else {
                base::LogWarning("tween: SetFrom with a value of another type is ignored");
            }
        });
    }

    Self OnStart(Callback callback) { return On(TweenEvent::Start, std::move(callback)); }
    // After every step that moved the tween.
    Self OnUpdate(Callback callback) { return On(TweenEvent::Update, std::move(callback)); }
    // At the end of every loop.
    Self OnStepComplete(Callback callback) {
        return On(TweenEvent::StepComplete, std::move(callback));
    }
    Self OnComplete(Callback callback) { return On(TweenEvent::Complete, std::move(callback)); }
    // When the tween goes, killed or finished; not when its target has gone.
    Self OnKill(Callback callback) { return On(TweenEvent::Kill, std::move(callback)); }

    // Not killed (a finished tween is, unless auto-kill is off) and its target still there.
    bool IsActive() const {
        const auto tween = mTween.lock();
        return tween && tween->IsAlive();
    }
    bool IsPlaying() const {
        const auto tween = mTween.lock();
        return tween && tween->IsAlive() && !tween->IsPaused() && !tween->IsComplete();
    }
    bool IsComplete() const {
        const auto tween = mTween.lock();
        return tween && tween->IsComplete();
    }

    void Kill(bool complete = false) {
        Control([&](Tween& t) { t.Kill(complete); });
    }
    void Complete() {
        Control([](Tween& t) { t.Complete(); });
    }
    void Pause() {
        Control([](Tween& t) { t.SetPaused(true); });
    }
    void Play() {
        Control([](Tween& t) { t.SetPaused(false); });
    }
    // Back to the start values and playing from the beginning, delay included.
    void Restart() {
        Control([](Tween& t) { t.Restart(); });
    }

    std::shared_ptr<Tween> Lock() const { return mTween.lock(); }

protected:
    template <class F>
    Self With(F&& apply) {
        if (const auto tween = mTween.lock()) {
            apply(*tween);
        }
        return static_cast<Self&>(*this);
    }
    template <class F>
    void Control(F&& apply) {
        // Held while it runs: a callback may drop the runner's last reference.
        if (const auto tween = mTween.lock(); tween && !tween->IsNested()) {
            apply(*tween);
        }
    }
    Self On(TweenEvent event, Callback callback) {
        return With([&](Tween& t) { t.SetCallback(event, std::move(callback)); });
    }

    std::weak_ptr<Tween> mTween;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;
};

// Builds a sequence; the tweens given must come straight from the runner (see sequence.h).
class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<Sequence>& sequence)
        : BasicTweenHandle(sequence) {}

    operator TweenHandle() const { return TweenHandle(mTween); }  // NOLINT: a sequence is a tween

    SequenceHandle Append(const TweenHandle& tween) {
        return Build([&](Sequence& s) { s.Append(tween.Lock()); });
    }
    SequenceHandle Prepend(const TweenHandle& tween) {
        return Build([&](Sequence& s) { s.Prepend(tween.Lock()); });
    }
    // At the start of the element added last.
    SequenceHandle Join(const TweenHandle& tween) {
        return Build([&](Sequence& s) { s.Join(tween.Lock()); });
    }
    SequenceHandle Insert(double at, const TweenHandle& tween) {
        return Build([&](Sequence& s) { s.Insert(at, tween.Lock()); });
    }
    SequenceHandle AppendInterval(double seconds) {
        return Build([&](Sequence& s) { s.AppendInterval(seconds); });
    }
    SequenceHandle PrependInterval(double seconds) {
        return Build([&](Sequence& s) { s.PrependInterval(seconds); });
    }
    SequenceHandle AppendCallback(Callback callback) {
        return Build([&](Sequence& s) { s.AppendCallback(std::move(callback)); });
    }
    SequenceHandle InsertCallback(double at, Callback callback) {
        return Build([&](Sequence& s) { s.InsertCallback(at, std::move(callback)); });
    }

private:
    template <class F>
    SequenceHandle Build(F&& apply) {
        return With([&](Tween& t) { apply(static_cast<Sequence&>(t)); });
    }
};

}  // namespace engine
