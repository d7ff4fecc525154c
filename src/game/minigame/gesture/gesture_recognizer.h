#pragma once
// Classifies a drawn stroke against named template strokes. A stroke is an unordered cloud of
// points, normalised for size and position and resampled to a fixed count; two clouds are compared
// by greedy point matching from several starting points with falling weights. Rotation is not
// normalised, so templates and strokes must share one drawing surface and axis convention.
//
// Pure computation on values, single precision throughout: nothing is kept between calls and every
// step returns new arrays.

#include <span>
#include <string>
#include <vector>

namespace Tolvo::GestureRecognition {

struct Point {
    float X = 0;
    float Y = 0;
    int StrokeID = 0;

    Point() = default;
    Point(float x, float y, int strokeId) : X(x), Y(y), StrokeID(strokeId) {}
};

struct Geometry {
    static float SqrEuclideanDistance(const Point& a, const Point& b);
    static float EuclideanDistance(const Point& a, const Point& b);
};

// A normalised cloud: the longer side of the points' box spans 1, the centroid sits at the origin
// and the path is resampled to SAMPLING_RESOLUTION evenly spaced points.
class Gesture {
public:
    static constexpr int SAMPLING_RESOLUTION = 32;

    Gesture() = default;
    Gesture(std::span<const Point> points, std::string gestureName = {});

    std::vector<Point> Points;
    std::string Name;

    // Public for tests; the constructor runs them in this order: scale, translate to the centroid,
    // resample.
    static std::vector<Point> Scale(std::span<const Point> points);
    static Point Centroid(std::span<const Point> points);
    static std::vector<Point> TranslateTo(std::span<const Point> points, Point p);
    static std::vector<Point> Resample(std::span<const Point> points, int n);
    static float PathLength(std::span<const Point> points);
};

struct Result {
    std::string GestureClass;
    float Score = 0;
};

class PointCloudRecognizer {
public:
    // The single closest template; {"No match", 0} when the set is empty or the closest template
    // has no name.
    static Result Classify(const Gesture& candidate, std::span<const Gesture> trainingSet);
    // One result per gesture name with the best score of its templates, best first; names of equal
    // score keep the order in which they first appear in the set. Templates without points or
    // without a name are skipped.
    static std::vector<Result> ClassifyRanks(const Gesture& candidate,
                                             std::span<const Gesture> trainingSet);
    // Distance of two clouds, smaller is closer; the largest float for clouds that cannot be
    // compared (empty, or of different sizes).
    static float GreedyCloudMatch(std::span<const Point> points1, std::span<const Point> points2);
    static float CloudDistance(std::span<const Point> points1, std::span<const Point> points2,
                               int startIndex);
    // 1 for identical clouds, falling linearly to 0 at distance 2; 0 for a distance that is not a
    // number.
    static float ScoreOf(float distance);
};

}  // namespace Tolvo::GestureRecognition
