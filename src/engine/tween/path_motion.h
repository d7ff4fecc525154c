#pragma once
// A path leads the value through a list of points at an even speed, along straight lines or
// along a Catmull-Rom curve that passes through every point.

#include <span>
#include <utility>
#include <vector>

#include "base/math.h"
#include "engine/tween/motion.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

struct PathOptions {
    PathType type = PathType::CatmullRom;
    int resolution = 10;  // straight segments per curved span between two points
};

// The path as a polyline measured by length.
class PathCurve {
public:
    PathCurve(std::span<const base::Vec3> points, const PathOptions& options);

    // The point a share u of the length along; the last point exactly at 1.
    base::Vec3 At(float u) const;
    float Length() const { return mLengths.empty() ? 0 : mLengths.back(); }

private:
    std::vector<base::Vec3> mSamples;
    std::vector<float> mLengths;  // from the first sample to each sample
};

template <SpatialTweenValue T>
class PathMotion final : public Motion<T> {
public:
    PathMotion(const std::vector<T>& points, const PathOptions& options)
        : mCurve(ToVec3(points), options) {}

    T At(const T&, const T& end, float u) const override {
        return u >= 1 ? end : TweenMath<T>::FromVec3(mCurve.At(u));
    }

private:
    static std::vector<base::Vec3> ToVec3(const std::vector<T>& points) {
        std::vector<base::Vec3> result;
        result.reserve(points.size());
        for (const T& point : points) {
            result.push_back(TweenMath<T>::ToVec3(point));
        }
        return result;
    }

    PathCurve mCurve;
};

}  // namespace engine
