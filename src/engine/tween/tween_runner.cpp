/*
 * Owns the tweens through two lists and moves them from one to the other. New tweens and sequences
 * wait in mPending until the next Step, which takes over the live ones that no sequence has
 * adopted, advances the active list and then drops what has died. Operations by target or on
 * everything look at both lists, so a tween can be found and stopped before its first step.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"

#include <limits>

namespace engine {

void TweenRunner::Step(double scaledDt, double unscaledDt) {
    // A callback that steps the runner again would move pending tweens into mActive while the
    // outer pass iterates over it, so the inner call returns without advancing anything.
    if (mStepping) {
        base::LogWarning("tween: the runner was stepped from inside its own step");
        return;
    }
    mStepping = true;
    for (auto& tween : mPending) {
        // A nested tween belongs to its sequence; a dead one goes at once.
        if (!tween->IsNested() && tween->IsAlive()) {
            tween->MarkStepped();
            mActive.push_back(std::move(tween));
        }
    }
    // Releases the runner's references to the nested and dead tweens that were skipped above.
    mPending.clear();
    // Callbacks only append to mPending and kill by flag, so the active list keeps its shape
    // and every tween in it stays alive during the pass.
    for (const auto& tween : mActive) {
        tween->Step(tween->IsUnscaled() ? unscaledDt : scaledDt);
    }
    // Dead tweens leave only after the pass, because erasing earlier would invalidate the loop's
    // iterators.
    std::erase_if(mActive, [](const auto& tween) { return !tween->IsAlive(); });
    mStepping = false;
}

TweenHandle TweenRunner::DelayedCall(double seconds, std::function<void()> call) {
    auto tween = std::make_shared<IntervalTween>(seconds);
    tween->SetCallback(TweenEvent::Complete, std::move(call));
    return Add(std::move(tween));
}

SequenceHandle TweenRunner::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    mPending.push_back(sequence);
    return SequenceHandle(sequence);
}

TweenHandle TweenRunner::Add(std::shared_ptr<Tween> tween) {
    // The handle is made first because the next line moves the pointer away.
    TweenHandle handle(tween);
    mPending.push_back(std::move(tween));
    return handle;
}

template <class F>
int TweenRunner::ForTarget(const TweenTarget& target, F&& apply) {
    // A snapshot: completion callbacks may create or kill tweens meanwhile.
    std::vector<std::shared_ptr<Tween>> matches;
    for (const auto* list : {&mActive, &mPending}) {
        for (const auto& tween : *list) {
            // An unbound target matches nothing, since SameAs needs both sides to be bound.
            if (!tween->IsNested() && !tween->IsKilled() && tween->Target().SameAs(target)) {
                matches.push_back(tween);
            }
        }
    }
    for (const auto& tween : matches) {
        apply(*tween);
    }
    return static_cast<int>(matches.size());
}

int TweenRunner::Kill(const TweenTarget& target, bool complete) {
    return ForTarget(target, [complete](Tween& tween) { tween.Kill(complete); });
}

int TweenRunner::Complete(const TweenTarget& target) {
    return ForTarget(target, [](Tween& tween) { tween.Complete(); });
}

void TweenRunner::KillAll(bool complete) {
    std::vector<std::shared_ptr<Tween>> all;
    for (const auto* list : {&mActive, &mPending}) {
        for (const auto& tween : *list) {
            if (!tween->IsNested()) {
                all.push_back(tween);
            }
        }
    }
    // Works on a copy because completing a tween can run callbacks that append to mPending; tweens
    // they create are not in the copy and survive this call.
    for (const auto& tween : all) {
        tween->Kill(complete);
    }
}

bool TweenRunner::IsTweening(const TweenTarget& target) const {
    for (const auto* list : {&mActive, &mPending}) {
        for (const auto& tween : *list) {
            if (!tween->IsNested() && tween->IsAlive() && tween->Target().SameAs(target)) {
                return true;
            }
        }
    }
    return false;
}

std::size_t TweenRunner::Count() const {
    std::size_t count = 0;
    for (const auto* list : {&mActive, &mPending}) {
        count +=
            static_cast<std::size_t>(std::count_if(list->begin(), list->end(), [](const auto& t) {
                return !t->IsNested() && t->IsAlive();
            }));
    }
    return count;
}

std::uint64_t TweenRunner::NextSeed() {
    // Each call starts a new generator from the next value of mSeed, so the n-th result depends
    // only on the constructor's seed and on n.
    base::Random random(mSeed++);
    return random.Below(std::numeric_limits<std::uint64_t>::max());
}

}  // namespace engine
