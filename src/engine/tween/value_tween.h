#pragma once
// A tween of one value through its property: from the current value (or a given one) to an end
// value, along a motion.

#include <memory>
#include <optional>
#include <utility>

#include "engine/tween/motion.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_property.h"

namespace engine {

template <class T>
class ValueTween final : public Tween {
public:
    // A null motion is the straight blend.
    ValueTween(TweenProperty<T> property, T end, double duration,
               std::unique_ptr<Motion<T>> motion = nullptr)
        : Tween(duration),
          mProperty(std::move(property)),
          mEnd(std::move(end)),
          mMotion(std::move(motion)) {
        SetTarget(mProperty.target);
        SetGuard(mProperty.target);
    }

    // Starts from this value instead of the current one.
    void SetFrom(T from) { mFrom = std::move(from); }

protected:
    void Startup() override {
        mStart = mFrom ? *mFrom : (mProperty.get ? mProperty.get() : T{});
        mResolvedEnd = IsRelative() ? TweenMath<T>::Add(mStart, mEnd) : mEnd;
        if (mMotion) {
            mMotion->Prepare(mStart, mResolvedEnd);
        }
    }
    void Sweep(double, double to, bool, bool) override { Render(to, Loop()); }
    void RenderStart() override { Render(0, 0); }

private:
    void Render(double content, std::int64_t loop) {
        using Math = TweenMath<T>;
        const double duration = Duration();
        const float progress = duration > 0 ? static_cast<float>(content / duration) : 1.f;
        const float u = GetEase()(progress);
        T value =
            mMotion ? mMotion->At(mStart, mResolvedEnd, u) : LerpValue(mStart, mResolvedEnd, u);
        if (loop > 0 && GetLoopType() == LoopType::Incremental) {
            value = Math::Add(
                value, Math::Scale(Math::Sub(mResolvedEnd, mStart), static_cast<float>(loop)));
        }
        if (IsSnapping()) {
            value = Math::Snap(value);
        }
        if (mProperty.set && IsAlive()) {
            mProperty.set(value);
        }
    }

    TweenProperty<T> mProperty;
    T mEnd;
    std::unique_ptr<Motion<T>> mMotion;
    std::optional<T> mFrom;
    T mStart{};
    T mResolvedEnd{};
};

}  // namespace engine
