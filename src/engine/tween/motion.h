#pragma once
// The shape a tweened value follows between its start and end: a straight blend by default,
// or a punch, shake, jump or path.

#include "engine/tween/tween_math.h"

namespace engine {

template <class T>
class Motion {
public:
    virtual ~Motion() = default;
    // Called once the start and end are known, when the tween first leaves its delay.
    virtual void Prepare(const T& /*start*/, const T& /*end*/) {}
    // The value at eased progress u; at exactly 1 it is the motion's exact final value.
    virtual T At(const T& start, const T& end, float u) const = 0;
};

// The straight blend, kept inline because nearly every tween uses it.
template <class T>
T LerpValue(const T& start, const T& end, float u) {
    return u == 1.f ? end : TweenMath<T>::Lerp(start, end, u);
}

}  // namespace engine
