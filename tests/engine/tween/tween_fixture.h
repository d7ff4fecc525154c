#pragma once
// A shared object with a few animated fields, and a runner stepped at a fixed rate.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/math.h"
#include "engine/tween/tween_runner.h"

namespace engine::testing {

struct Box {
    float alpha = 1;
    base::Vec2 size;
    base::Vec3 position;
    int writes = 0;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) {
        alpha = value;
        ++writes;
    }
    base::Vec2 Size() const { return size; }
    void SetSize(base::Vec2 value) {
        size = value;
        ++writes;
    }
    base::Vec3 Position() const { return position; }
    void SetPosition(base::Vec3 value) {
        position = value;
        ++writes;
    }
};

class TweenTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 100;

    // Steps whole frames for about `seconds` of scaled and unscaled time alike.
    void Run(double seconds, double frame = kFrame) {
        for (auto frames = std::lround(seconds / frame); frames > 0; --frames) {
            runner.Step(frame, frame);
        }
    }
    TweenProperty<float> Alpha() { return Bind(box, &Box::Alpha, &Box::SetAlpha); }
    TweenProperty<base::Vec2> Size() { return Bind(box, &Box::Size, &Box::SetSize); }
    TweenProperty<base::Vec3> Position() { return Bind(box, &Box::Position, &Box::SetPosition); }

    TweenRunner runner;
    std::shared_ptr<Box> box = std::make_shared<Box>();
};

inline float Distance(base::Vec3 a, base::Vec3 b) {
    const base::Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace engine::testing
