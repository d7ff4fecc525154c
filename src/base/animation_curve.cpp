/*
 * Sampling finds the two keys around a moment by binary search and blends them, so the key list
 * must stay sorted by time. The constructor sorts it, AddKey inserts at the sorted place, and the
 * factories and the JSON reader go through the constructor.
 */
#include "base/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "base/json_codec.h"

namespace base {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Cubic Hermite on one segment, with the tangents scaled from slopes to the segment's length.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    // Tested before any arithmetic, since an infinite tangent would make the sum infinite or NaN.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) {
        return from.value;
    }
    if (span <= 0) {
        return to.value;
    }
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Halfway (s = 0.5) the weights are 0.5, 0.125, 0.5 and -0.125: values 0 and 10 over a span of
    // 2, with slopes 4 and 0, give 5 + 0.125 * 2 * 4 = 6.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value +
           h11 * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : mKeys(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order; between the end keys such a pair
    // makes a jump, and the later one wins at that moment.
    std::stable_sort(mKeys.begin(), mKeys.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime,
                                      float endValue) {
    const float span = endTime - startTime;
    const float slope = span == 0 ? 0 : (endValue - startValue) / span;
    return AnimationCurve(
        {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return Linear(startTime, value, endTime, value);
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime,
                                         float endValue) {
    return AnimationCurve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (mKeys.empty()) {
        return 0;
    }
    // Written so that NaN lands on the first key.
    if (!(time > mKeys.front().time)) {
        return mKeys.front().value;
    }
    if (time >= mKeys.back().time) {
        return mKeys.back().value;
    }
    // The checks above leave a key on either side; a time exactly on a key starts the segment
    // after it.
    const auto next =
        std::upper_bound(mKeys.begin(), mKeys.end(), Keyframe{.time = time}, EarlierThan);
    return Hermite(*std::prev(next), *next, time);
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::lower_bound(mKeys.begin(), mKeys.end(), key, EarlierThan);
    if (at != mKeys.end() && at->time == key.time) {
        *at = key;
    } else {
        mKeys.insert(at, key);
    }
}

Json JsonAdapter<AnimationCurve>::Write(const AnimationCurve& curve) {
    return ToJson(std::vector<Keyframe>(curve.Keys().begin(), curve.Keys().end()));
}

JsonStatus JsonAdapter<AnimationCurve>::Read(const Json& json, AnimationCurve& curve) {
    // Curves come only from design tables, so a misspelt key is reported, not skipped.
    std::vector<Keyframe> keys;
    if (auto status = FromJson(json, keys, {.rejectUnknownKeys = true}); !status) {
        return status;
    }
    // Assigned only after the whole array has been read, so a failed read leaves the curve as it
    // was.
    curve = AnimationCurve(std::move(keys));
    return {};
}

}  // namespace base
