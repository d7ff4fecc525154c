#include "engine/render/distance_field.h"

#include <cmath>
#include <limits>

namespace engine::render {
namespace {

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

    void Run(int n) {
        const auto at = [](auto& values, int i) -> auto& {
            return values[static_cast<std::size_t>(i)];
        };
        const auto meet = [&](int q, int p) {
            return ((at(mIn, q) + q * q) - (at(mIn, p) + p * p)) / (2.0 * (q - p));
        };
        int k = 0;
        at(mRoots, 0) = 0;
        at(mBounds, 0) = -std::numeric_limits<double>::infinity();
        at(mBounds, 1) = std::numeric_limits<double>::infinity();
        for (int q = 1; q < n; ++q) {
            double s = meet(q, at(mRoots, k));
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

std::vector<float> DistanceToShape(const QImage& premultiplied) {
    const int w = premultiplied.width();
    const int h = premultiplied.height();
    const auto index = [w](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
               static_cast<std::size_t>(x);
    };
    std::vector<double> grid(index(0, h), kFar);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) >= kInsideAlpha) {
                grid[index(x, y)] = 0;
            }
        }
    }
    LineTransform line(std::max(w, h));
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            line.In()[static_cast<std::size_t>(y)] = grid[index(x, y)];
        }
        line.Run(h);
        for (int y = 0; y < h; ++y) {
            grid[index(x, y)] = line.Out()[static_cast<std::size_t>(y)];
        }
    }
    std::vector<float> distance(grid.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            line.In()[static_cast<std::size_t>(x)] = grid[index(x, y)];
        }
        line.Run(w);
        for (int x = 0; x < w; ++x) {
            distance[index(x, y)] = static_cast<float>(
                std::sqrt(std::min(line.Out()[static_cast<std::size_t>(x)], kFar)));
        }
    }
    return distance;
}

}  // namespace engine::render
