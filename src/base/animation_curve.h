#pragma once
// A curve that designers shape with keyframes and the code samples at a moment: cubic Hermite
// between keys, held flat before the first key and after the last. In JSON a curve is the array
// of its keys: [{"time":0,"value":0,"inTangent":1,"outTangent":1}, ...].

#include <boost/describe/class.hpp>

#include <cstddef>
#include <span>
#include <vector>

#include "base/json_fwd.h"

namespace base {

// A tangent is the slope dv/dt on that side of the key. An infinite out-tangent (or in-tangent of
// the next key) holds the value until the next key: a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};
BOOST_DESCRIBE_STRUCT(Keyframe, (), (time, value, inTangent, outTangent))

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys may come in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line through both points; Constant holds one value.
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve Constant(float startTime, float endTime, float value);
    // Flat at both ends, so motion starts and stops gently.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime,
                                    float endValue);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // Inserts in time order; a key at the time of an existing one replaces it.
    void AddKey(Keyframe key);
    std::span<const Keyframe> Keys() const { return mKeys; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> mKeys;
};

template <>
struct JsonAdapter<AnimationCurve> {
    static Json Write(const AnimationCurve& curve);
    static JsonStatus Read(const Json& json, AnimationCurve& curve);
};

}  // namespace base
