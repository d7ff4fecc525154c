#pragma once
// Easing curves map a tween's linear progress in [0, 1] to the progress it shows.

#include <functional>
#include <memory>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The standard curve at t; 0 and 1 map exactly to 0 and 1 (Back and Elastic overshoot between).
float EvaluateEase(Ease ease, float t);

// A standard curve or any function of progress, such as a keyframed curve.
class Easing {
public:
    using Function = std::function<float(float)>;

    Easing(Ease ease = Ease::Linear) : mEase(ease) {}  // NOLINT: an Ease is an Easing
    Easing(Function function);                         // NOLINT: so is a custom curve

    float operator()(float t) const;
    bool IsLinear() const { return !mFunction && mEase == Ease::Linear; }

private:
    Ease mEase = Ease::Linear;
    std::shared_ptr<const Function> mFunction;
};

}  // namespace engine
