#include "game/minigame/gesture/gesture_recognizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace Tolvo::GestureRecognition;

std::vector<Point> Stroke(std::initializer_list<std::pair<float, float>> xy, int stroke = 0) {
    std::vector<Point> points;
    for (const auto& [x, y] : xy) {
        points.emplace_back(x, y, stroke);
    }
    return points;
}

const std::vector<Point> kLine = Stroke({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
const std::vector<Point> kVee = Stroke({{0, 10}, {5, 0}, {10, 10}});
const std::vector<Point> kBox = Stroke({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});

TEST(GestureRecognizerTest, NormalisedCloudHasFixedSizeAndUnitSpan) {
    const Gesture gesture(kVee, "vee");
    ASSERT_EQ(gesture.Points.size(), Gesture::SAMPLING_RESOLUTION);
    EXPECT_EQ(gesture.Name, "vee");
    // Scaling spans the longer side exactly; the aspect ratio survives: a 30 x 15 box spans 1 x
    // 0.5.
    const auto scaled = Gesture::Scale(Stroke({{0, 0}, {30, 15}}));
    EXPECT_FLOAT_EQ(scaled[1].X, 1.0f);
    EXPECT_FLOAT_EQ(scaled[1].Y, 0.5f);
}

TEST(GestureRecognizerTest, CentroidIsTakenBeforeResampling) {
    // Dense at one end: the centroid of the raw points lies left of the path's middle, so the
    // resampled line does not end up centred.
    const Gesture gesture(Stroke({{0, 0}, {1, 0}, {2, 0}, {10, 0}}));
    EXPECT_NEAR(gesture.Points.front().X, -0.325f, 1e-5f);
    EXPECT_NEAR(gesture.Points.back().X, 0.675f, 1e-5f);
}

TEST(GestureRecognizerTest, ResampleSpacesPointsEvenlyAlongEachStroke) {
    const auto line = Gesture::Resample(kLine, 32);
    ASSERT_EQ(line.size(), 32u);
    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_NEAR(line[i].X, 30.0f * static_cast<float>(i) / 31.0f, 1e-3f) << i;
        EXPECT_FLOAT_EQ(line[i].Y, 0.0f);
    }

    // The jump between two strokes adds no length: both strokes are 10 long, so the interval is
    // 20 / 3 and the second stroke gets points only from its own start on.
    auto twoStrokes = Stroke({{0, 0}, {10, 0}});
    const auto second = Stroke({{100, 0}, {110, 0}}, 1);
    twoStrokes.insert(twoStrokes.end(), second.begin(), second.end());
    EXPECT_FLOAT_EQ(Gesture::PathLength(twoStrokes), 20.0f);
    const auto resampled = Gesture::Resample(twoStrokes, 4);
    ASSERT_EQ(resampled.size(), 4u);
    EXPECT_NEAR(resampled[1].X, 20.0f / 3, 1e-4f);
    EXPECT_NEAR(resampled[2].X, 100.0f + 10.0f / 3, 1e-4f);
    EXPECT_EQ(resampled[2].StrokeID, 1);
    EXPECT_FLOAT_EQ(resampled[3].X, 110.0f);

    // Single-point strokes make a path of no length: the walk still ends, with n points.
    const std::vector<Point> taps{Point(0, 0, 0), Point(0, 0, 0), Point(1, 1, 1), Point(1, 1, 1)};
    const auto dots = Gesture::Resample(taps, 32);
    EXPECT_EQ(dots.size(), 32u);
}

TEST(GestureRecognizerTest, ScoreFallsLinearlyToZeroAtDistanceTwo) {
    const struct {
        float distance;
        float score;
    } cases[] = {{0, 1}, {0.5f, 0.75f}, {1, 0.5f},
                 {2, 0}, {3, 0},        {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(PointCloudRecognizer::ScoreOf(c.distance), c.score) << c.distance;
    }
}

TEST(GestureRecognizerTest, CloudDistanceSumsWeightedSquaredDistancesGreedily) {
    const auto a = Stroke({{0, 0}, {2, 0}});
    const auto b = Stroke({{1, 0}, {5, 0}});
    // From 0: (0,0)-(1,0) squared 1 at weight 1, then (2,0)-(5,0) squared 9 at weight 1/2.
    EXPECT_FLOAT_EQ(PointCloudRecognizer::CloudDistance(a, b, 0), 5.5f);
    // From 1: (2,0)-(1,0) squared 1, then (0,0)-(5,0) squared 25 at weight 1/2.
    EXPECT_FLOAT_EQ(PointCloudRecognizer::CloudDistance(a, b, 1), 13.5f);
    EXPECT_FLOAT_EQ(PointCloudRecognizer::GreedyCloudMatch(a, b), 5.5f);
    // A tie goes to the first unmatched point: (1,0) before (-1,0).
    EXPECT_FLOAT_EQ(PointCloudRecognizer::CloudDistance(Stroke({{0, 0}, {-1, 0}}),
                                                        Stroke({{1, 0}, {-1, 0}}), 0),
                    1.0f);
    // Clouds that cannot be compared are as far apart as can be.
    EXPECT_EQ(PointCloudRecognizer::GreedyCloudMatch({}, {}), std::numeric_limits<float>::max());
    EXPECT_EQ(PointCloudRecognizer::GreedyCloudMatch(a, Stroke({{0, 0}})),
              std::numeric_limits<float>::max());
}

TEST(GestureRecognizerTest, ClassifyNamesTheClosestTemplate) {
    const std::vector<Gesture> set{Gesture(kLine, "line"), Gesture(kVee, "vee"),
                                   Gesture(kBox, "box")};
    const Result exact = PointCloudRecognizer::Classify(Gesture(kVee), set);
    EXPECT_EQ(exact.GestureClass, "vee");
    EXPECT_FLOAT_EQ(exact.Score, 1.0f);

    const Result none = PointCloudRecognizer::Classify(Gesture(kVee), {});
    EXPECT_EQ(none.GestureClass, "No match");
    EXPECT_EQ(none.Score, 0);

    // The closest template has no name: no match, although a named one is further away.
    const std::vector<Gesture> nameless{Gesture(kLine, "line"), Gesture(kVee, "")};
    const Result unnamed = PointCloudRecognizer::Classify(Gesture(kVee), nameless);
    EXPECT_EQ(unnamed.GestureClass, "No match");
    EXPECT_EQ(unnamed.Score, 0);
}

TEST(GestureRecognizerTest, RanksHoldEachNameOnceWithItsBestScore) {
    const auto tilted = Stroke({{0, 9}, {5, 0}, {10, 11}});
    const std::vector<Gesture> set{Gesture(kBox, "box"),   Gesture(tilted, "vee"),
                                   Gesture(kVee, "vee"),   Gesture(kVee, ""),
                                   Gesture(kLine, "line"), Gesture(kBox, "square")};
    const auto ranks = PointCloudRecognizer::ClassifyRanks(Gesture(kVee), set);
    ASSERT_EQ(ranks.size(), 4u);  // box, vee, line, square; the nameless template is ignored
    EXPECT_EQ(ranks[0].GestureClass, "vee");
    EXPECT_FLOAT_EQ(ranks[0].Score, 1.0f);
    // "box" and "square" are the same cloud: equal scores keep the order first seen.
    const auto box = std::find_if(ranks.begin(), ranks.end(),
                                  [](const Result& r) { return r.GestureClass == "box"; });
    ASSERT_NE(box, ranks.end());
    ASSERT_NE(box + 1, ranks.end());
    EXPECT_EQ((box + 1)->GestureClass, "square");
    EXPECT_FLOAT_EQ(box->Score, (box + 1)->Score);
    for (std::size_t i = 1; i < ranks.size(); ++i) {
        EXPECT_GE(ranks[i - 1].Score, ranks[i].Score);
    }

    EXPECT_TRUE(PointCloudRecognizer::ClassifyRanks(Gesture(kVee), {}).empty());
    const std::vector<Gesture> nameless{Gesture(kVee, "")};
    EXPECT_TRUE(PointCloudRecognizer::ClassifyRanks(Gesture(kVee), nameless).empty());
}

TEST(GestureRecognizerTest, DistantCloudsScoreZero) {
    // Two far-apart clusters against a tight line: every matched pair is far apart.
    Gesture far(kLine, "far");
    for (Point& p : far.Points) {
        p.X += 5;
    }
    const std::vector<Gesture> set{far};
    const auto ranks = PointCloudRecognizer::ClassifyRanks(Gesture(kLine), set);
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].Score, 0);
}

}  // namespace
