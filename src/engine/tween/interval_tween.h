#pragma once
// Waits its duration and shows nothing: a delayed call, or a callback inside a sequence.

#include "engine/tween/tween.h"

namespace engine {

class IntervalTween final : public Tween {
public:
    using Tween::Tween;

protected:
    void Sweep(double, double, bool, bool) override {}
};

}  // namespace engine
