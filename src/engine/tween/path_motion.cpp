/*
 * Turns a list of points into a polyline that can be walked at even speed. The constructor samples
 * the curve and stores beside each sample the length travelled up to it; At turns progress into a
 * distance and blends between the two samples around it. Both arrays have the same size, and both
 * stay empty when there are no points.
 */
#include "engine/tween/path_motion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

using base::Vec3;

// Uniform Catmull-Rom between p1 and p2 at t.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Gives p1 at t = 0 and p2 at t = 1; the outer points only shape the tangents.
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

float Distance(Vec3 a, Vec3 b) {
    const Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

PathCurve::PathCurve(std::span<const Vec3> points, const PathOptions& options) {
    if (points.empty()) {
        return;
    }
    const std::size_t count = points.size();
    const int subdivisions = options.type == PathType::Linear ? 1 : std::max(options.resolution, 1);
    // The ends continue straight on, mirrored through the first and last points.
    const auto point = [&](std::ptrdiff_t i) {
        if (i < 0) {
            // With first points at 0 and 10 the extra one is at -10. A lone point has no neighbour
            // to mirror.
            return count > 1 ? points[0] * 2 - points[1] : points[0];
        }
        if (static_cast<std::size_t>(i) >= count) {
            return count > 1 ? points[count - 1] * 2 - points[count - 2] : points[count - 1];
        }
        return points[static_cast<std::size_t>(i)];
    };
    for (std::size_t span = 0; span + 1 < count; ++span) {
        const auto i = static_cast<std::ptrdiff_t>(span);
        for (int sub = 0; sub < subdivisions; ++sub) {
            const float t = static_cast<float>(sub) / static_cast<float>(subdivisions);
            // Each span starts on its given point exactly and leaves out its end, which the next
            // span adds. Three points at resolution 10 make 2 * 10 + 1 = 21 samples.
            mSamples.push_back(
                sub == 0 ? points[span]
                         : CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t));
        }
    }
    mSamples.push_back(points[count - 1]);
    mLengths.reserve(mSamples.size());
    float length = 0;
    for (std::size_t i = 0; i < mSamples.size(); ++i) {
        length += i == 0 ? 0 : Distance(mSamples[i - 1], mSamples[i]);
        mLengths.push_back(length);
    }
}

Vec3 PathCurve::At(float u) const {
    if (mSamples.empty()) {
        return {};
    }
    const float total = Length();
    // A zero total means that all samples coincide, so there is no length to divide up.
    if (u >= 1 || total <= 0) {
        return u >= 1 ? mSamples.back() : mSamples.front();
    }
    const float distance = std::max(u, 0.f) * total;
    // Finds the first sample beyond the distance. Since mLengths starts at 0 and the distance is
    // not negative, index is at least 1. With lengths 0, 10 and 30, u = 0.5 is distance 15, index
    // 2 and f = 5 / 20 = 0.25.
    const auto next = std::upper_bound(mLengths.begin(), mLengths.end(), distance);
    // Rounding can bring the distance up to the total just before u = 1.
    if (next == mLengths.end()) {
        return mSamples.back();
    }
    const auto index = static_cast<std::size_t>(next - mLengths.begin());
    const float segment = mLengths[index] - mLengths[index - 1];
    const float f = segment > 0 ? (distance - mLengths[index - 1]) / segment : 0;
    return Vec3::Lerp(mSamples[index - 1], mSamples[index], f);
}

}  // namespace engine
