/*
 * Computes the shown progress for a linear progress t. EvaluateEase pins the ends and passes only
 * what lies strictly between 0 and 1 to Evaluate, whose formulas rely on that range. Easing wraps
 * either a named curve or a custom function, and calls the function when there is one.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <utility>

#include "base/math.h"

namespace engine {

namespace {

constexpr float kPi = static_cast<float>(base::kPi);
constexpr float kBackOvershoot = 1.70158f;
// The in-out curve squeezes each overshoot into half the time, so it uses a larger factor, about
// 2.595.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// The sine's argument advances by 10 per unit of t, so one swing lasts 0.3 of the tween.
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticInOutPeriod = 2 * kPi / 4.5f;

float Pow(float t, int power) {
    float result = 1;
    for (int i = 0; i < power; ++i) {
        result *= t;
    }
    return result;
}

float InPower(float t, int power) {
    return Pow(t, power);
}
float OutPower(float t, int power) {
    return 1 - Pow(1 - t, power);
}
float InOutPower(float t, int power) {
    // The two halves mirror each other around (0.5, 0.5): with power 2, 0.25 gives 2 * 0.0625 =
    // 0.125 and 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? Pow(2, power - 1) * Pow(t, power) : 1 - Pow(-2 * t + 2, power) / 2;
}

// Four parabolas that meet at 1, where the value touches the end and bounces off. The added
// constants are the low points of the bounces: the second piece is lowest at t = 1.5 / 2.75, with
// 0.75, and is back at 1 when t reaches 2 / 2.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // At t = 0 this would give 2^-10, about 0.001, so an exact start depends on the
            // pinning in EvaluateEase.
            return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2
                            : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // Beyond t = 1 the root would be of a negative number and give NaN.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - Pow(-2 * t + 2, 2)) + 1) / 2;
        case Ease::InBack:
            // Falls below 0 before it rises: t = 0.3 gives about -0.08.
            return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
        case Ease::OutBack:
            return 1 + (kBackOvershoot + 1) * Pow(t - 1, 3) + kBackOvershoot * Pow(t - 1, 2);
        case Ease::InOutBack: {
            constexpr float c = kBackInOutOvershoot;
            return t < 0.5f ? Pow(2 * t, 2) * ((c + 1) * 2 * t - c) / 2
                            : (Pow(2 * t - 2, 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            return -std::pow(2.f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::pow(2.f, -10 * t) * std::sin((10 * t - 0.75f) * kElasticPeriod) + 1;
        case Ease::InOutElastic: {
            // Both halves share this sine; the growing or shrinking power of two sets its height.
            const float s = std::sin((20 * t - 11.125f) * kElasticInOutPeriod);
            return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * s) / 2
                            : std::pow(2.f, -20 * t + 10) * s / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs the whole bounce at double speed: t = 0.25 gives (1 - OutBounce(0.5))
            // / 2, about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that names none of the enumerators; it then acts as Linear.
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // The ends are pinned so that a finished tween lands exactly on its end value.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    return Evaluate(ease, t);
}

// An empty function is stored as null, which leaves the default Linear curve in force instead of a
// call that would throw. Copies of an Easing share one function object.
Easing::Easing(Function function)
    : mFunction(function ? std::make_shared<const Function>(std::move(function)) : nullptr) {}

float Easing::operator()(float t) const {
    // A custom function gets t as it is, and its result at 0 and 1 is not pinned.
    return mFunction ? (*mFunction)(t) : EvaluateEase(mEase, t);
}

}  // namespace engine
