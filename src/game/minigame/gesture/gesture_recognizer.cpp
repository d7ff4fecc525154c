/*
 * Names a drawn stroke by comparing it, as a cloud of points, with template clouds. Building a
 * Gesture brings its points to a common size, place and count, so that strokes drawn large, small
 * or elsewhere on the screen become comparable. The recognizer then pairs the points of two clouds
 * greedily, from several starting points and in both directions, and keeps the smallest distance.
 * Classification turns that distance into a score from 0 to 1. Candidate and templates have to go
 * through the same constructor, since clouds of unequal size count as infinitely far apart.
 */
#include "game/minigame/gesture/gesture_recognizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Tolvo::GestureRecognition {

namespace {

// Serves both as the start value of a minimum search and as the distance of clouds that cannot be
// compared; ScoreOf maps it to 0.
constexpr float kLargest = std::numeric_limits<float>::max();

}  // namespace

float Geometry::SqrEuclideanDistance(const Point& a, const Point& b) {
    const float dx = a.X - b.X;
    const float dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

float Geometry::EuclideanDistance(const Point& a, const Point& b) {
    return std::sqrt(SqrEuclideanDistance(a, b));
}

Gesture::Gesture(std::span<const Point> points, std::string gestureName)
    : Name(std::move(gestureName)) {
    // The centroid is taken from the scaled points, so scaling comes first. Resampling last means
    // the centre is that of the drawn points, not of the evenly spaced ones; another order would
    // shift the clouds.
    Points = Scale(points);
    Points = TranslateTo(Points, Centroid(Points));
    Points = Resample(Points, SAMPLING_RESOLUTION);
}

// One factor serves both axes, which keeps the proportions: a stroke 200 wide and 50 high becomes
// 1 by 0.25.
std::vector<Point> Gesture::Scale(std::span<const Point> points) {
    float minX = kLargest;
    float minY = kLargest;
    float maxX = -kLargest;
    float maxY = -kLargest;
    for (const Point& p : points) {
        minX = std::min(minX, p.X);
        minY = std::min(minY, p.Y);
        maxX = std::max(maxX, p.X);
        maxY = std::max(maxY, p.Y);
    }
    // A stroke without extent divides by zero here; callers only hand in strokes of at least two
    // distinct points.
    const float scale = std::max(maxX - minX, maxY - minY);
    std::vector<Point> out;
    out.reserve(points.size());
    for (const Point& p : points) {
        out.emplace_back((p.X - minX) / scale, (p.Y - minY) / scale, p.StrokeID);
    }
    return out;
}

// An empty span gives 0/0, which does no harm in the constructor because TranslateTo then has no
// points to move. The stroke number 0 is a filler that TranslateTo ignores.
Point Gesture::Centroid(std::span<const Point> points) {
    float cx = 0;
    float cy = 0;
    for (const Point& p : points) {
        cx += p.X;
        cy += p.Y;
    }
    const auto count = static_cast<float>(points.size());
    return {cx / count, cy / count, 0};
}

std::vector<Point> Gesture::TranslateTo(std::span<const Point> points, Point p) {
    std::vector<Point> out;
    out.reserve(points.size());
    for (const Point& q : points) {
        out.emplace_back(q.X - p.X, q.Y - p.Y, q.StrokeID);
    }
    return out;
}

// Walks the path and drops a point at every equal stretch of its length: a line of length 6 with n
// = 4 gives points at 0, 2, 4 and 6. The result has exactly n points, or none for empty input or a
// non-positive n.
std::vector<Point> Gesture::Resample(std::span<const Point> points, int n) {
    std::vector<Point> out;
    if (points.empty() || n <= 0) {
        return out;
    }
    const auto wanted = static_cast<std::size_t>(n);
    out.reserve(wanted);
    out.push_back(points[0]);
    const float interval = PathLength(points) / static_cast<float>(n - 1);
    float carried = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The gap between two strokes was not drawn. PathLength leaves it out too, so interval and
        // walk agree; carried survives the jump and spacing continues in the next stroke.
        if (points[i].StrokeID != points[i - 1].StrokeID) {
            continue;
        }
        float d = Geometry::EuclideanDistance(points[i - 1], points[i]);
        if (carried + d >= interval) {
            Point q0 = points[i - 1];
            // The count bound also ends the walk over a path of no length, where every step
            // would meet the zero interval again.
            while (carried + d >= interval && out.size() < wanted) {
                // With interval 2, carried 0.5 and a segment of 4, t is 1.5 / 4 = 0.375 and 2.5
                // remain; the next round takes t = 0.8 and leaves 0.5 to carry into the next
                // segment.
                float t = std::clamp((interval - carried) / d, 0.0f, 1.0f);
                // A segment of no length gives 0/0; its ends coincide, so the choice of t does not
                // move the point.
                if (std::isnan(t)) {
                    t = 0.5f;
                }
                const Point q((1 - t) * q0.X + t * points[i].X, (1 - t) * q0.Y + t * points[i].Y,
                              points[i].StrokeID);
                out.push_back(q);
                d = carried + d - interval;
                carried = 0;
                q0 = q;
            }
            carried = d;
        } else {
            carried += d;
        }
    }
    // Rounding may leave the walk one point short; a cloud of points without a path more.
    while (out.size() < wanted) {
        out.push_back(points.back());
    }
    return out;
}

float Gesture::PathLength(std::span<const Point> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].StrokeID == points[i - 1].StrokeID) {
            length += Geometry::EuclideanDistance(points[i - 1], points[i]);
        }
    }
    return length;
}

// Falls linearly: distance 0 scores 1, 0.5 scores 0.75, and 2 or more scores 0. NaN needs its own
// test because std::max would hand it back.
float PointCloudRecognizer::ScoreOf(float distance) {
    if (std::isnan(distance)) {
        return 0;
    }
    return std::max((2.0f - distance) / 2.0f, 0.0f);
}

// Takes the points of points1 in turn from startIndex, wrapping at the end, and pairs each with
// the nearest point of points2 still free. The result depends on the start and on which cloud
// leads; stroke numbers play no part.
float PointCloudRecognizer::CloudDistance(std::span<const Point> points1,
                                          std::span<const Point> points2, int startIndex) {
    const int n = static_cast<int>(points1.size());
    if (n == 0 || points2.size() != points1.size() || startIndex < 0 || startIndex >= n) {
        return kLargest;
    }
    // The unmatched points of points2, kept in index order so that the first of equal distances
    // wins; a matched point leaves the list.
    std::vector<float> xs(points2.size());
    std::vector<float> ys(points2.size());
    for (std::size_t j = 0; j < points2.size(); ++j) {
        xs[j] = points2[j].X;
        ys[j] = points2[j].Y;
    }
    std::size_t left = xs.size();
    float sum = 0;
    int i = startIndex;
    do {
        const Point& p = points1[static_cast<std::size_t>(i)];
        std::size_t index = 0;
        float best = (p.X - xs[0]) * (p.X - xs[0]) + (p.Y - ys[0]) * (p.Y - ys[0]);
        for (std::size_t j = 1; j < left; ++j) {
            const float dx = p.X - xs[j];
            const float dy = p.Y - ys[j];
            const float d = dx * dx + dy * dy;
            if (d < best) {
                best = d;
                index = j;
            }
        }
        // Closes the hole by moving the tail down one place; std::copy allows this overlap because
        // the destination starts before the source.
        std::copy(xs.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                  xs.begin() + static_cast<std::ptrdiff_t>(left),
                  xs.begin() + static_cast<std::ptrdiff_t>(index));
        std::copy(ys.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                  ys.begin() + static_cast<std::ptrdiff_t>(left),
                  ys.begin() + static_cast<std::ptrdiff_t>(index));
        --left;
        // Early pairs choose among more free points and so weigh more. With n = 4 and startIndex
        // 2, the points 2, 3, 0, 1 weigh 1, 0.75, 0.5, 0.25; adding n keeps the remainder from
        // going negative after the wrap.
        const float weight =
            1.0f - static_cast<float>((i - startIndex + n) % n) / static_cast<float>(n);
        sum += weight * best;
        i = (i + 1) % n;
    } while (i != startIndex);
    return sum;
}

float PointCloudRecognizer::GreedyCloudMatch(std::span<const Point> points1,
                                             std::span<const Point> points2) {
    const int n = static_cast<int>(points1.size());
    if (n == 0 || points2.size() != points1.size()) {
        return kLargest;
    }
    // Trying about the square root of n starts limits the work: 32 points give step 5 and seven
    // starts. As n is at least 1 here, the step is never 0 and the loop advances.
    const int step = static_cast<int>(std::floor(std::pow(static_cast<double>(n), 0.5)));
    float minimum = kLargest;
    for (int i = 0; i < n; i += step) {
        const float d1 = CloudDistance(points1, points2, i);
        const float d2 = CloudDistance(points2, points1, i);
        minimum = std::min({minimum, d1, d2});
    }
    return minimum;
}

// The first of equally near templates wins. A template of another point count stays at kLargest
// and is never chosen. If the nearest one has no name, the answer is "No match", not the
// runner-up.
Result PointCloudRecognizer::Classify(const Gesture& candidate,
                                      std::span<const Gesture> trainingSet) {
    float minDistance = kLargest;
    const Gesture* best = nullptr;
    for (const Gesture& templ : trainingSet) {
        const float d = GreedyCloudMatch(candidate.Points, templ.Points);
        if (d < minDistance) {
            minDistance = d;
            best = &templ;
        }
    }
    if (best == nullptr || best->Name.empty()) {
        return {"No match", 0};
    }
    return {best->Name, ScoreOf(minDistance)};
}

std::vector<Result> PointCloudRecognizer::ClassifyRanks(const Gesture& candidate,
                                                        std::span<const Gesture> trainingSet) {
    struct Kept {
        // Points into trainingSet, which outlives this local list; the name is copied only into
        // the results.
        const std::string* name;
        float distance;
    };
    std::vector<Kept> kept;
    for (const Gesture& templ : trainingSet) {
        // Nameless templates drop out before the comparison, so unlike in Classify they cannot
        // hide a named one.
        if (templ.Points.empty() || templ.Name.empty()) {
            continue;
        }
        const float d = GreedyCloudMatch(candidate.Points, templ.Points);
        const auto found = std::find_if(kept.begin(), kept.end(),
                                        [&](const Kept& k) { return *k.name == templ.Name; });
        if (found == kept.end()) {
            kept.push_back({&templ.Name, d});
        } else if (d < found->distance || std::isnan(found->distance)) {
            // Several templates may share a name, and the nearest speaks for it: distances 0.4 and
            // 0.2 give one result with score 0.9.
            found->distance = d;
        }
    }
    std::vector<Result> results;
    results.reserve(kept.size());
    for (const Kept& k : kept) {
        results.push_back({*k.name, ScoreOf(k.distance)});
    }
    // Distances of 2 or more all score 0, so ties are common; the stable sort leaves them in the
    // order their names first appear in the training set.
    std::stable_sort(results.begin(), results.end(),
                     [](const Result& a, const Result& b) { return a.Score > b.Score; });
    return results;
}

}  // namespace Tolvo::GestureRecognition
