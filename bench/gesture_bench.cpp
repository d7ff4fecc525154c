// How fair and how cheap stroke recognition is. Hand-like strokes of every shipped shape (jitter,
// a wobbling hand, uneven speed, any size, up to 10 degrees of tilt, either direction) are drawn
// the way the board records them and classified against the shipped templates:
// gesture_accuracy is the share that name their own shape above the match threshold, and
// gesture_frame_share the time of one ranked classification as a share of a 60 Hz frame.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "base/math.h"
#include "figure.h"
#include "game/minigame/gesture/gesture_database.h"

namespace {

using Tolvo::GestureRecognition::Gesture;
using Tolvo::GestureRecognition::PointCloudRecognizer;

// A best match with the right name still counts as a miss when its score is below this.
constexpr float kThreshold = 0.8f;
// In the same units as a stroke's size, which HandStroke draws between 150 and 500.
constexpr float kMinPointDistance = 10;
constexpr int kStrokesPerShape = 400;
constexpr float kPi = std::numbers::pi_v<float>;

// The ideal path of a shape at parameter t in [0, 1], in a box of side 1 around the origin.
base::Vec2 Ideal(const std::string& name, float t, float start, bool reverse, float overshoot,
                 float width) {
    // Walking the path from its far end gives the same shape drawn in the other direction.
    if (reverse) {
        t = 1 - t;
    }
    // Spreads t evenly over the segments between the corners, whatever their lengths. With four
    // corners, t = 0.5 gives scaled = 1.5, so i = 1 and f = 0.5, the middle of the second segment.
    // At t = 1 the cap on i keeps c[i + 1] inside the list and f becomes 1, the last corner.
    auto along = [t](std::initializer_list<base::Vec2> corners) {
        const std::vector<base::Vec2> c(corners);
        const float scaled = t * static_cast<float>(c.size() - 1);
        const auto i = std::min(static_cast<std::size_t>(scaled), c.size() - 2);
        const float f = scaled - static_cast<float>(i);
        return c[i] + (c[i + 1] - c[i]) * f;
    };
    if (name == "horizontal") {
        return along({{-0.5f, 0}, {0.5f, 0}});
    }
    if (name == "vertical") {
        return along({{0, 0.5f}, {0, -0.5f}});
    }
    if (name == "valley") {
        return along({{-width / 2, 0.5f}, {0, -0.5f}, {width / 2, 0.5f}});
    }
    if (name == "peak") {
        return along({{-width / 2, -0.5f}, {0, 0.5f}, {width / 2, -0.5f}});
    }
    if (name == "zigzag") {
        return along({{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}});
    }
    // Any other name is drawn as a circle from the angle `start`. An overshoot of 0.15 runs 15% of
    // a turn past the closing point, as a hand often does.
    const float a = start + 2 * kPi * (1 + overshoot) * t;
    return {0.5f * std::cos(a), 0.5f * std::sin(a)};
}

// Builds one stroke from the ideal path: scale, tilt, wobble, shift to the centre, jitter, then
// thinning. The random draws come in a fixed order, so adding or moving one changes every later
// stroke of the same generator.
std::vector<base::Vec2> HandStroke(const std::string& name, std::mt19937& rng) {
    std::uniform_real_distribution<float> unit(0, 1);
    const float size = 150 + 350 * unit(rng);
    const float tilt = (unit(rng) * 20 - 10) * kPi / 180;
    const bool reverse = unit(rng) < 0.5f;
    const float start = unit(rng) * 2 * kPi;
    const float overshoot = unit(rng) * 0.15f;
    const float warp = unit(rng) * 0.6f - 0.3f;   // uneven speed: slow start or slow end
    const float width = 0.7f + 0.3f * unit(rng);  // of the V shapes
    const float wobblePhase = unit(rng) * 2 * kPi;
    const float wobble = size * 0.02f;
    std::normal_distribution<float> jitter(0, 1.5f);
    const base::Vec2 centre{300 + 40 * unit(rng), 300 + 40 * unit(rng)};
    std::vector<base::Vec2> stroke;
    const int samples = 40 + static_cast<int>(80 * unit(rng));
    for (int k = 0; k <= samples; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(samples);
        // The warp term is zero at both ends, so the stroke still covers the whole path. With warp
        // = 0.3, u = 0.5 gives t = 0.575. Since warp stays within 0.3 of zero, t never runs
        // backwards.
        const float t = std::clamp(u + warp * u * (1 - u), 0.0f, 1.0f);
        base::Vec2 p = Ideal(name, t, start, reverse, overshoot, width) * size;
        p = {p.x * std::cos(tilt) - p.y * std::sin(tilt),
             p.x * std::sin(tilt) + p.y * std::cos(tilt)};
        p = p + base::Vec2{wobble * std::sin(6 * u + wobblePhase),
                           wobble * std::cos(5 * u + wobblePhase)};
        p = p + centre + base::Vec2{jitter(rng), jitter(rng)};
        // The board keeps only points at least its minimum distance apart.
        if (!stroke.empty()) {
            // Measured from the last point kept, not the last sample, so short steps add up until
            // one is far enough away.
            const base::Vec2 d = p - stroke.back();
            if (std::sqrt(d.x * d.x + d.y * d.y) < kMinPointDistance) {
                continue;
            }
        }
        stroke.push_back(p);
    }
    return stroke;
}

struct Shipped {
    std::vector<std::string> names;
    std::vector<Gesture> set;
};

// Loads the templates once, on first use, for both figures. If loading fails the error is printed
// and both lists stay empty, which Accuracy reports as 0 and FrameShare as 1.
const Shipped& Templates() {
    static const Shipped shipped = [] {
        Shipped s;
        auto database = Tolvo::GestureDatabase::LoadAsset();
        if (!database) {
            std::fprintf(stderr, "%s\n", database.error().c_str());
            return s;
        }
        // Entries may share a name; listing each name once gives every shape the same number of
        // strokes.
        for (const auto& entry : database->gestures) {
            if (std::find(s.names.begin(), s.names.end(), entry.name) == s.names.end()) {
                s.names.push_back(entry.name);
            }
        }
        s.set = Tolvo::BuildTrainingSet(*database);
        return s;
    }();
    return shipped;
}

// The fixed seed repeats the same strokes on each run, so a changed figure points to the
// recogniser, the templates or the stroke model. A stroke that gets no ranking counts as a miss.
double Accuracy() {
    const auto& shipped = Templates();
    std::mt19937 rng(20261229);
    int right = 0;
    int total = 0;
    for (const auto& name : shipped.names) {
        for (int i = 0; i < kStrokesPerShape; ++i) {
            const auto ranks = PointCloudRecognizer::ClassifyRanks(
                Tolvo::MakeCandidate(HandStroke(name, rng)), shipped.set);
            ++total;
            if (!ranks.empty() && ranks[0].GestureClass == name && ranks[0].Score >= kThreshold) {
                ++right;
            }
        }
    }
    return total == 0 ? 0 : static_cast<double>(right) / total;
}

double FrameShare() {
    const auto& shipped = Templates();
    // Without templates there is no name to pick below, where the index is taken modulo the number
    // of names.
    if (shipped.set.empty()) {
        return 1;
    }
    std::mt19937 rng(7);
    constexpr int kStrokes = 60;
    // Candidates are prepared before the clock starts, so the figure covers ranking alone.
    std::vector<Gesture> strokes;
    strokes.reserve(kStrokes);
    for (int i = 0; i < kStrokes; ++i) {
        strokes.push_back(Tolvo::MakeCandidate(
            HandStroke(shipped.names[static_cast<std::size_t>(i) % shipped.names.size()], rng)));
    }
    constexpr int kRounds = 5;
    // Summing the scores and testing the sum afterwards keeps the results in use, so the optimiser
    // can't drop the timed calls.
    float sink = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& stroke : strokes) {
            sink += PointCloudRecognizer::ClassifyRanks(stroke, shipped.set).front().Score;
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    if (sink < 0) {
        std::puts("");
    }
    const double perClassification =
        elapsed.count() / static_cast<double>(kRounds * strokes.size());
    // For example, 1 ms per classification gives 0.06 of a frame.
    return perClassification / (1.0 / 60);
}

const bench::Register kAccuracy(40, "gesture_accuracy", Accuracy);
const bench::Register kFrameShare(41, "gesture_frame_share", FrameShare);

}  // namespace
