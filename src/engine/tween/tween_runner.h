#pragma once
// The scene's tweens: it creates them, steps them all from one deterministic Step and stops
// them by target. A tween created during a step (from a callback) first moves on the next one.
// Main thread only.
//
//     auto size = Property([&] { return root.Size(); }, [&](Vec2 v) { root.SetSize(v); }, item);
//     tweens.CreateSequence()
//         .Append(tweens.To(size, {600, 80}, 0.2).SetEase(Ease::OutQuad))
//         .AppendInterval(1.2)
//         .Append(tweens.To(alpha, 0.f, 0.4).SetEase(Ease::InOutSine))
//         .OnComplete(onHide);

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/interval_tween.h"
#include "engine/tween/jump_motion.h"
#include "engine/tween/path_motion.h"
#include "engine/tween/punch_motion.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shake_motion.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_property.h"
#include "engine/tween/value_tween.h"

namespace engine {

class TweenRunner {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x7477'6565'6e21ULL;

    explicit TweenRunner(std::uint64_t seed = kDefaultSeed) : mSeed(seed) {}
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Advances every tween by the scaled time, or the unscaled time for those that ignore the
    // time scale.
    void Step(double scaledDt, double unscaledDt);

    // From the current value to `end`.
    template <class T>
    TweenHandle To(TweenProperty<T> property, std::type_identity_t<T> end, double duration) {
        return AddValue(std::move(property), std::move(end), duration, nullptr);
    }
    // From `from` to `to`, handing every value to `onValue`.
    template <class T>
    TweenHandle Value(T from, T to, double duration,
                      std::type_identity_t<std::function<void(const T&)>> onValue) {
        auto handle = AddValue(TweenProperty<T>{nullptr, std::move(onValue), {}}, std::move(to),
                               duration, nullptr);
        return handle.SetFrom(std::move(from));
    }
    // Kicks the value by `punch` and swings it back to where it started.
    template <class T>
    TweenHandle Punch(TweenProperty<T> property, std::type_identity_t<T> punch, double duration,
                      PunchOptions options = {}) {
        return AddValue(std::move(property), T{}, duration,
                        std::make_unique<PunchMotion<T>>(punch, options))
            .SetRelative();
    }
    // Jolts the value around where it started, each component within the strength's.
    template <SpatialTweenValue T>
    TweenHandle Shake(TweenProperty<T> property, double duration, std::type_identity_t<T> strength,
                      ShakeOptions options = {}) {
        auto motion = std::make_unique<ShakeMotion<T>>(strength, duration, options, NextSeed());
        return AddValue(std::move(property), T{}, duration, std::move(motion))
            .SetRelative()
            .SetSnapping(options.snapping);
    }
    // Travels to `end` in `jumps` hops of height `power`.
    template <SpatialTweenValue T>
    requires(!std::is_same_v<T, float>) TweenHandle
        Jump(TweenProperty<T> property, std::type_identity_t<T> end, float power, int jumps,
             double duration) {
        return AddValue(std::move(property), std::move(end), duration,
                        std::make_unique<JumpMotion<T>>(power, jumps));
    }
    // Through the points in order, from the first to the last, at an even speed.
    template <SpatialTweenValue T>
    requires(!std::is_same_v<T, float>) TweenHandle
        Path(TweenProperty<T> property, const std::vector<T>& points, double duration,
             PathOptions options = {}) {
        const T end = points.empty() ? T{} : points.back();
        return AddValue(std::move(property), end, duration,
                        std::make_unique<PathMotion<T>>(points, options));
    }
    // Calls `call` once `seconds` have passed.
    TweenHandle DelayedCall(double seconds, std::function<void()> call);
    SequenceHandle CreateSequence();

    // Kills the tweens and sequences bound to the target (not those nested in a sequence);
    // with `complete` they first jump to their end and run OnComplete. Returns how many.
    int Kill(const TweenTarget& target, bool complete = false);
    int Complete(const TweenTarget& target);
    void KillAll(bool complete = false);
    bool IsTweening(const TweenTarget& target) const;
    // Live tweens and sequences, not counting those nested in a sequence.
    std::size_t Count() const;

    // The ease of tweens that set none (sequences and delayed calls stay linear).
    void SetDefaultEase(Easing ease) { mDefaultEase = std::move(ease); }

private:
    template <class T>
    TweenHandle AddValue(TweenProperty<T> property, std::type_identity_t<T> end, double duration,
                         std::type_identity_t<std::unique_ptr<Motion<T>>> motion) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(property), std::move(end), duration,
                                                     std::move(motion));
        tween->SetEase(mDefaultEase);
        return Add(std::move(tween));
    }
    TweenHandle Add(std::shared_ptr<Tween> tween);
    template <class F>
    int ForTarget(const TweenTarget& target, F&& apply);
    std::uint64_t NextSeed();

    std::vector<std::shared_ptr<Tween>> mActive;
    // Created since the last step began; a sequence may still adopt them.
    std::vector<std::shared_ptr<Tween>> mPending;
    Easing mDefaultEase = Ease::OutQuad;
    std::uint64_t mSeed;
    bool mStepping = false;
};

}  // namespace engine
