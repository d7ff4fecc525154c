/*
 * Computes exact Euclidean distances in two passes, columns first and rows second. The column pass
 * counts steps to the nearest inside pixel above or below. The row pass squares those counts and
 * lets LineTransform find the best column for each pixel, and the square root is taken at the end.
 * Time grows linearly with the number of pixels.
 */
#include "engine/render/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::render {
namespace {

// Finite on purpose: with real infinities, meet would subtract one from another and give NaN.
constexpr double kFar = 1e20;
constexpr int kInsideAlpha = 128;

// Squared distance transform of one line: the lower envelope of parabolas rooted at each sample.
class LineTransform {
public:
    explicit LineTransform(int n)
        : mIn(static_cast<std::size_t>(n)),
          mOut(static_cast<std::size_t>(n)),
          mRoots(static_cast<std::size_t>(n)),
          mBounds(static_cast<std::size_t>(n) + 1) {}

    std::vector<double>& In() { return mIn; }
    const std::vector<double>& Out() const { return mOut; }

    // Expects n from 1 up to the constructed size, with In filled. The first pass keeps the
    // parabolas that are lowest somewhere, the second reads the result off them.
    void Run(int n) {
        const auto at = [](auto& values, int i) -> auto& {
            return values[static_cast<std::size_t>(i)];
        };
        const auto meet = [&](int q, int p) {
            // The position where the parabolas of p and q cross. For p = 0 with input 0 and q = 2
            // with input 4 it is (8 - 0) / 4 = 2.
            return ((at(mIn, q) + q * q) - (at(mIn, p) + p * p)) / (2.0 * (q - p));
        };
        int k = 0;
        at(mRoots, 0) = 0;
        at(mBounds, 0) = -std::numeric_limits<double>::infinity();
        at(mBounds, 1) = std::numeric_limits<double>::infinity();
        for (int q = 1; q < n; ++q) {
            double s = meet(q, at(mRoots, k));
            // The newcomer takes over before the last root's range begins, so that root is lowest
            // nowhere and is dropped. The first bound is minus infinity, which stops k from
            // falling below 0.
            while (s <= at(mBounds, k)) {
                --k;
                s = meet(q, at(mRoots, k));
            }
            ++k;
            at(mRoots, k) = q;
            at(mBounds, k) = s;
            at(mBounds, k + 1) = std::numeric_limits<double>::infinity();
        }
        k = 0;
        for (int q = 0; q < n; ++q) {
            // k just moves forward, and the infinite last bound ends the loop.
            while (at(mBounds, k + 1) < q) {
                ++k;
            }
            const int p = at(mRoots, k);
            at(mOut, q) = (q - p) * static_cast<double>(q - p) + at(mIn, p);
        }
    }

private:
    std::vector<double> mIn;
    std::vector<double> mOut;
    std::vector<int> mRoots;
    std::vector<double> mBounds;
};

}  // namespace

// Rows are read as QRgb, so the image must have a 32-bit ARGB format.
std::vector<float> DistanceToShape(const QImage& premultiplied) {
    const int w = premultiplied.width();
    const int h = premultiplied.height();
    const auto size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    const auto rowStart = [w](int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    };
    // First the distance along each column to the nearest inside pixel, in two row-major sweeps.
    constexpr int kNone = std::numeric_limits<int>::max() / 2;
    // Half the int maximum leaves room for the unchecked + 1 in the upward sweep, and the minimum
    // there keeps an empty column at exactly kNone.
    std::vector<int> column(size, kNone);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        int* row = column.data() + rowStart(y);
        const int* above = y > 0 ? column.data() + rowStart(y - 1) : nullptr;
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) >= kInsideAlpha) {
                row[x] = 0;
            } else if (above != nullptr && above[x] < kNone) {
                row[x] = above[x] + 1;
            }
        }
    }
    // The last row has nothing below it. With one inside pixel in row 3 of 5, the column ends as
    // 3, 2, 1, 0, 1.
    for (int y = h - 2; y >= 0; --y) {
        int* row = column.data() + rowStart(y);
        const int* below = column.data() + rowStart(y + 1);
        for (int x = 0; x < w; ++x) {
            row[x] = std::min(row[x], below[x] + 1);
        }
    }
    // Then along each row, the lower envelope of the columns' parabolas.
    std::vector<float> distance(size, static_cast<float>(std::sqrt(kFar)));
    LineTransform line(w);
    for (int y = 0; y < h; ++y) {
        const int* row = column.data() + rowStart(y);
        // Happens when the picture has no inside pixel at all; the distances then stay at 1e10.
        if (std::all_of(row, row + w, [](int g) { return g >= kNone; })) {
            continue;
        }
        for (int x = 0; x < w; ++x) {
            line.In()[static_cast<std::size_t>(x)] =
                row[x] >= kNone ? kFar : static_cast<double>(row[x]) * row[x];
        }
        line.Run(w);
        float* out = distance.data() + rowStart(y);
        for (int x = 0; x < w; ++x) {
            // A column 3 pixels away whose nearest inside pixel is 4 rows off gives the square
            // root of 9 + 16, which is 5.
            out[x] = static_cast<float>(
                std::sqrt(std::min(line.Out()[static_cast<std::size_t>(x)], kFar)));
        }
    }
    return distance;
}

}  // namespace engine::render
