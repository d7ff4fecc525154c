#pragma once
// A punch kicks the value towards start + punch and lets it swing back and forth around the
// start, each swing smaller, until it rests on the start again.

#include <algorithm>
#include <cmath>

#include "base/math.h"
#include "engine/tween/motion.h"

namespace engine {

struct PunchOptions {
    float vibrato = 10;    // swings over the whole duration
    float elasticity = 1;  // 0: never passes the start; 1: swings as far back as forth
};

// The share of the punch shown at progress u: swings under a linearly falling envelope.
inline float PunchSwing(float u, const PunchOptions& options) {
    const float swings = std::max(options.vibrato, 1.f);
    const float wave = std::sin(static_cast<float>(base::kPi) * swings * u);
    const float elasticity = std::clamp(options.elasticity, 0.f, 1.f);
    return (1 - u) * (wave >= 0 ? wave : wave * elasticity);
}

template <class T>
class PunchMotion final : public Motion<T> {
public:
    PunchMotion(T punch, PunchOptions options) : mPunch(punch), mOptions(options) {}

    T At(const T& start, const T&, float u) const override {
        if (u >= 1) {
            return start;
        }
        return TweenMath<T>::Add(start, TweenMath<T>::Scale(mPunch, PunchSwing(u, mOptions)));
    }

private:
    T mPunch;
    PunchOptions mOptions;
};

}  // namespace engine
