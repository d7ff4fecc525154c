/*
 * Finds the rectangle that holds a picture's visible pixels and maps it to where it is drawn.
 * VisiblePart trims clear rows first, then narrows the columns, and widens the result by a small
 * margin.
 */
#include "engine/render/visible_part.h"

#include <algorithm>

namespace engine::render {
namespace {

// Smooth filtering reads one pixel past a sample; the second keeps rounding on the safe side.
constexpr int kClearMargin = 2;

bool IsClear(QRgb pixel) {
    return qAlpha(pixel) == 0;
}

const QRgb* Row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

bool RowIsClear(const QImage& image, int y) {
    const QRgb* row = Row(image, y);
    return std::all_of(row, row + image.width(), IsClear);
}

}  // namespace

QRect VisiblePart(const QImage& image) {
    // Row reads pixels as 32-bit values with alpha, so pictures in other formats are returned
    // whole.
    if (!image.hasAlphaChannel() || image.format() != QImage::Format_ARGB32_Premultiplied) {
        return image.rect();
    }
    // Each scan stops at the first visible pixel, so a picture costs about its clear margins.
    int top = 0;
    while (top < image.height() && RowIsClear(image, top)) {
        ++top;
    }
    // Past this check some row is visible, so the upward scan below needs no bound.
    if (top == image.height()) {
        return image.rect();
    }
    int bottom = image.height() - 1;
    while (RowIsClear(image, bottom)) {
        --bottom;
    }
    // Each row is searched only outside the columns found so far: with left 40 and right 90 in a
    // width of 100, only 0..39 and 99..91 are read.
    int left = image.width();
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* row = Row(image, y);
        left = static_cast<int>(std::find_if_not(row, row + left, IsClear) - row);
        for (int x = image.width() - 1; x > right; --x) {
            if (!IsClear(row[x])) {
                right = x;
                break;
            }
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom))
        .adjusted(-kClearMargin, -kClearMargin, kClearMargin, kClearMargin)
        .intersected(image.rect());
}

// The image size must not be zero. For a 100 pixel wide image drawn 50 wide at x 5, a part at x 10
// lands at 5 + 10 * 0.5 = 10.
QRectF PlaceOfPart(const QRectF& rect, QSize imageSize, const QRect& part) {
    const qreal sx = rect.width() / imageSize.width();
    const qreal sy = rect.height() / imageSize.height();
    return {rect.x() + part.x() * sx, rect.y() + part.y() * sy, part.width() * sx,
            part.height() * sy};
}

}  // namespace engine::render
