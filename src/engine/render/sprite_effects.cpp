/*
 * Changes pictures in memory to produce a sprite's looks, one function for each effect. Tint,
 * ApplyFill, ApplyShine and ApplyBurn alter the given image in place, while WithHalo,
 * WithShiftedCopies and MotionBlur return a picture of the same size, so anything reaching past
 * its edges is cut off. Loops that go through scan lines treat pixels as 32-bit premultiplied
 * ARGB, where no colour channel may exceed alpha. The functions share constants but no state, so
 * an effect sees just the pixels it is handed.
 */
#include "engine/render/sprite_effects.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/math.h"
#include "engine/render/distance_field.h"

namespace engine::render {
namespace {

constexpr double kBurnSoftness = 0.012;  // noise units over which the burnt edge fades
constexpr double kEmberWhiteness = 0.5;  // how much lighter the hottest edge is than the ember
constexpr double kCharDarkness = 0.3;  // the scorched rim behind the glow, as a share of the ember
constexpr int kHaloSteps = 8;          // table entries per pixel of distance
constexpr double kShineHaloWidth = 2.5;  // the band's soft halo, in band half-widths
constexpr double kShineHaloStrength = 0.2;

// Eases from 0 at `from` to 1 at `to`, flat at both ends. The two limits must differ, since their
// distance is the divisor.
double SmoothStep(double from, double to, double x) {
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Rounds to the nearest byte and limits the result, so 0.5 gives 128 and slight overshoot cannot
// wrap around.
int ToByte(double v) {
    return std::clamp(static_cast<int>(std::lround(v * 255.0)), 0, 255);
}

// The part of the area a fill keeps, as a path in pixel coordinates.
QPainterPath KeptPath(const QRectF& area, FillMethod method, FillOrigin origin, double amount,
                      bool clockwise) {
    QPainterPath kept;
    switch (method) {
        case FillMethod::None:
            kept.addRect(area);
            break;
        case FillMethod::Horizontal: {
            const double w = area.width() * amount;
            // Any origin other than Right fills from the left: with width 200 and amount 0.25,
            // Right keeps the last 50 pixels and the rest keep the first 50. Vertical fills
            // likewise start at the bottom unless told Top.
            kept.addRect(origin == FillOrigin::Right
                             ? QRectF(area.right() - w, area.top(), w, area.height())
                             : QRectF(area.left(), area.top(), w, area.height()));
            break;
        }
        case FillMethod::Vertical: {
            const double h = area.height() * amount;
            kept.addRect(origin == FillOrigin::Top
                             ? QRectF(area.left(), area.top(), area.width(), h)
                             : QRectF(area.left(), area.bottom() - h, area.width(), h));
            break;
        }
        case FillMethod::Radial360: {
            // Qt's arc angles turn counter-clockwise from three o'clock.
            double start = 270;
            switch (origin) {
                case FillOrigin::Right:
                    start = 0;
                    break;
                case FillOrigin::Top:
                    start = 90;
                    break;
                case FillOrigin::Left:
                    start = 180;
                    break;
                case FillOrigin::Bottom:
                    start = 270;
                    break;
            }
            // The full diagonal as radius puts the arc outside the rectangle, corners included, so
            // just the two straight edges of the wedge cut the picture.
            const double radius = std::hypot(area.width(), area.height());
            const QPointF centre = area.center();
            kept.moveTo(centre);
            // Negative sweeps turn clockwise. From Top with amount 0.25, the arc runs from 90
            // degrees to 0 and keeps the upper right quarter.
            kept.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                       start, (clockwise ? -360.0 : 360.0) * amount);
            kept.closeSubpath();
            break;
        }
    }
    return kept;
}

}  // namespace

// Colour factors include the tint's alpha because the pixels are premultiplied; leaving it out
// would let colours exceed alpha.
void Tint(QImage& image, const QColor& tint) {
    if (tint.rgba() == 0xffffffffu) {
        return;
    }
    const double alpha = tint.alphaF();
    const auto factor = [alpha](double c) {
        // Fixed point with 256 as one, so that a full factor changes nothing: 255 * 256 >> 8 is
        // 255. At half alpha the factor is 128 and 255 becomes 127.
        return static_cast<unsigned>(std::lround(c * alpha * 256));
    };
    const unsigned fr = factor(tint.redF());
    const unsigned fg = factor(tint.greenF());
    const unsigned fb = factor(tint.blueF());
    const unsigned fa = factor(1.0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(
                static_cast<int>((qRed(p) * fr) >> 8), static_cast<int>((qGreen(p) * fg) >> 8),
                static_cast<int>((qBlue(p) * fb) >> 8), static_cast<int>((qAlpha(p) * fa) >> 8));
        }
    }
}

void ApplyFill(QImage& image, const QRectF& area, FillMethod method, FillOrigin origin,
               double amount, bool clockwise) {
    // A full fill ends here, so no antialiased edge can eat into a complete picture.
    if (method == FillMethod::None || amount >= 1.0) {
        return;
    }
    QPainterPath removed;
    // With the odd-even rule, the kept shape inside the image rectangle becomes a hole, so filling
    // the path erases everything but that shape. At amount 0 no hole is added and the whole
    // picture goes.
    removed.setFillRule(Qt::OddEvenFill);
    removed.addRect(QRectF(QPointF(), QSizeF(image.size())));
    if (amount > 0.0) {
        removed.addPath(KeptPath(area, method, origin, amount, clockwise));
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Erases by the coverage of the path, scaling colour and alpha together, which leaves a smooth
    // cut in premultiplied pixels.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(removed, Qt::black);
}

void ApplyShine(QImage& image, const QRectF& area, const ShineBand& band) {
    const double strength = band.glow * band.color.alphaF();
    if (strength <= 0 || area.isEmpty()) {
        return;
    }
    const double radians = band.angle * base::kPi / 180.0;
    const double dx = std::cos(radians);
    // Negated because angles turn counter-clockwise while image rows run down.
    const double dy = -std::sin(radians);
    // Half the length of the area's projection on the band's direction. It is above zero for a
    // non-empty area, so the division by it in the loop is defined.
    const double half = (std::abs(area.width() * dx) + std::abs(area.height() * dy)) / 2;
    const double halfWidth = std::max(band.width, 1e-3) / 2;
    // Moves the band's centre from one half-width before the picture to one half-width after it.
    // Width 0.2 gives centres -0.1, 0.5 and 1.1 for locations 0, 0.5 and 1.
    const double centre = -halfWidth + band.location * (1 + 2 * halfWidth);
    const QPointF mid = area.center();
    const double add[3] = {band.color.redF() * 255 * strength, band.color.greenF() * 255 * strength,
                           band.color.blueF() * 255 * strength};
    const int top = std::max(0, static_cast<int>(area.top()));
    const int bottom = std::min(image.height(), static_cast<int>(std::ceil(area.bottom())));
    const int left = std::max(0, static_cast<int>(area.left()));
    const int right = std::min(image.width(), static_cast<int>(std::ceil(area.right())));
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = left; x < right; ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a == 0) {
                continue;
            }
            // Position of the pixel's centre along the direction, from 0 to 1 across the area. At
            // angle 0 on an area 100 wide starting at 0, column 24 gives (24.5 - 50 + 50) / 100 =
            // 0.245.
            const double along =
                ((x + 0.5 - mid.x()) * dx + (y + 0.5 - mid.y()) * dy + half) / (2 * half);
            const double distance = std::abs(along - centre);
            // A bright core plus a wider, weaker halo; in the middle of the band they add up to
            // 1.2.
            const double k =
                (1 - SmoothStep(0, halfWidth, distance)) +
                kShineHaloStrength * (1 - SmoothStep(0, kShineHaloWidth * halfWidth, distance));
            if (k <= 0) {
                continue;
            }
            const double cover = k * a / 255.0;
            // Light is added in proportion to the pixel's alpha and capped at it, which keeps the
            // result validly premultiplied and the outline of the shape unchanged.
            line[x] = qRgba(std::min(a, qRed(p) + static_cast<int>(add[0] * cover)),
                            std::min(a, qGreen(p) + static_cast<int>(add[1] * cover)),
                            std::min(a, qBlue(p) + static_cast<int>(add[2] * cover)), a);
        }
    }
}

// Each pixel burns when the front passes its noise value, low values first. The noise needs one
// value per pixel, row by row; any other count empties the image just as a finished burn does.
void ApplyBurn(QImage& image, std::span<const float> noise, const Burn& burn) {
    if (burn.amount <= 0) {
        return;
    }
    if (burn.amount >= 1 || noise.size() != static_cast<std::size_t>(image.width()) *
                                                static_cast<std::size_t>(image.height())) {
        image.fill(Qt::transparent);
        return;
    }
    const double edge = std::max(burn.edge, 1e-3);
    // Stretches the travel so that the glowing zone starts below noise 0 and the front ends at 1.
    // With edge 0.1 and amount 0.5 the front is 0.45: noise under 0.438 is gone, and from 0.562 up
    // the picture is untouched.
    const double front = burn.amount * (1 + edge) - edge;
    const double ember[3] = {burn.ember.redF(), burn.ember.greenF(), burn.ember.blueF()};
    double hot[3];
    double charred[3];
    for (int c = 0; c < 3; ++c) {
        hot[c] = ember[c] + (1 - ember[c]) * kEmberWhiteness;
        charred[c] = ember[c] * kCharDarkness;
    }
    std::size_t i = 0;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, ++i) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            const double n = noise[i];
            // Skipping transparent pixels also protects the division by a further down.
            if (a == 0 || n >= front + edge + kBurnSoftness) {
                continue;
            }
            if (n < front - kBurnSoftness) {
                line[x] = 0;
                continue;
            }
            // Towards the front the picture chars, then glows, then burns white-hot.
            const double cut = SmoothStep(front - kBurnSoftness, front + kBurnSoftness, n);
            // Heat is 1 at the front and falls to 0 one edge width ahead of it.
            const double heat = std::clamp(1 - (n - front) / edge, 0.0, 1.0);
            // The three stages overlap so that no seam shows between them. At heat 0.5 the weights
            // are 0.75 for char, about 0.26 for ember and 0 for hot.
            const double toChar = SmoothStep(0.0, 0.45, heat) * 0.75;
            const double toEmber = SmoothStep(0.35, 0.8, heat);
            const double toHot = SmoothStep(0.8, 1.0, heat) * 0.7;
            const double alpha = a / 255.0 * cut;
            const int channels[3] = {qRed(p), qGreen(p), qBlue(p)};
            int out[3];
            for (int c = 0; c < 3; ++c) {
                // Undoes the premultiplication, so that blending towards the ember colours does
                // not depend on the pixel's opacity; the multiplication by alpha below restores
                // it.
                double v = channels[c] / static_cast<double>(a);
                v += (charred[c] - v) * toChar;
                v += (ember[c] - v) * toEmber;
                v += (hot[c] - v) * toHot;
                out[c] = ToByte(v * alpha);
            }
            line[x] = qRgba(out[0], out[1], out[2], ToByte(alpha));
        }
    }
}

QImage WithHalo(const QImage& image, const Halo& halo) {
    // The halo depends on the distance alone, so it is tabulated in steps of a fraction of a pixel.
    const double reach = std::max(halo.glowRadius, halo.outlineWidth + 1);
    // One entry more than the steps needed, so the last lies at or beyond the reach and is
    // transparent. A glow radius of 4 with outline width 2 gives 4 * 8 + 1 = 33 entries.
    std::vector<QRgb> table(static_cast<std::size_t>(std::ceil(reach * kHaloSteps)) + 1);
    const auto premultiplied = [](const QColor& c) {
        const double a = c.alphaF();
        return std::array<double, 4>{c.redF() * a, c.greenF() * a, c.blueF() * a, a};
    };
    const auto glow = premultiplied(halo.glowColor);
    const auto line = premultiplied(halo.outlineColor);
    for (std::size_t step = 0; step < table.size(); ++step) {
        const double d = static_cast<double>(step) / kHaloSteps;
        // Solid up to the outline's width, then fading to nothing over one more pixel, which
        // smooths its outer edge.
        const double outline =
            halo.outlineWidth > 0 ? std::clamp(halo.outlineWidth + 1 - d, 0.0, 1.0) : 0.0;
        double bloom = 0;
        if (halo.glowRadius > 0 && d < halo.glowRadius) {
            const double t = 1 - d / halo.glowRadius;
            // Squaring makes the glow drop quickly near the shape and end softly at its radius.
            bloom = t * t;
        }
        // Places the outline over the glow: where the outline is opaque, no glow is added.
        const double under = 1 - outline * line[3];
        int c[4];
        for (std::size_t k = 0; k < 4; ++k) {
            c[k] = ToByte(outline * line[k] + bloom * glow[k] * under);
        }
        table[step] = qRgba(c[0], c[1], c[2], c[3]);
    }

    const std::vector<float> distance = DistanceToShape(image);
    const auto last = static_cast<float>(table.size() - 1);
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    std::size_t i = 0;
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x, ++i) {
            // A distance of 1.3 reads entry 10. Anything beyond the table is limited to the
            // transparent last entry before the cast.
            row[x] = table[static_cast<std::size_t>(std::min(distance[i] * kHaloSteps, last))];
        }
    }
    QPainter painter(&out);
    // The picture goes on top, so the halo shows just around it and through its translucent parts.
    painter.drawImage(0, 0, image);
    return out;
}

QImage WithShiftedCopies(const QImage& image, const QColor& color, QPointF shift) {
    // Painting on this copy detaches it from the input, whose original colours are needed again at
    // the end.
    QImage shape = image;
    {
        QPainter painter(&shape);
        // Replaces the picture's colours with the flat one but keeps its alpha, giving a
        // silhouette. The inner block ends this painter before the shape is used as a source.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(shape.rect(), color);
    }
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    for (const QPointF corner : {QPointF(shift.x(), shift.y()), QPointF(shift.x(), -shift.y()),
                                 QPointF(-shift.x(), shift.y()), QPointF(-shift.x(), -shift.y())}) {
        painter.drawImage(corner, shape);
    }
    // Drawn last, so that the coloured copies stay behind the picture.
    painter.drawImage(QPointF(0, 0), image);
    return result;
}

QImage MotionBlur(const QImage& image, QPointF smear) {
    const double length = std::hypot(smear.x(), smear.y());
    // A smear of under half a pixel would hardly show, so the input is returned as it is.
    if (length < 0.5) {
        return image;
    }
    // Roughly one copy per 1.5 pixels, so 6 pixels take 5 copies. At least 3 keeps the divisor
    // copies - 1 above zero, and at most 12 bounds the cost of long smears.
    const int copies = std::clamp(static_cast<int>(std::ceil(length / 1.5)) + 1, 3, 12);
    std::vector<double> weights(static_cast<std::size_t>(copies));
    double total = 0;
    for (int i = 0; i < copies; ++i) {
        const double t = static_cast<double>(i) / (copies - 1) - 0.5;
        // The middle copy weighs most. Five copies get 1, 1.25, 1.5, 1.25 and 1, a total of 6.
        weights[static_cast<std::size_t>(i)] = 1.5 - std::abs(t);
        total += weights[static_cast<std::size_t>(i)];
    }
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Opacities add up to 1, so summing the copies brings back full strength where they all
    // overlap; ordinary blending would leave opaque areas partly transparent.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < copies; ++i) {
        const double t = static_cast<double>(i) / (copies - 1) - 0.5;
        painter.setOpacity(weights[static_cast<std::size_t>(i)] / total);
        // Since t runs from -0.5 to 0.5, the smear spreads equally to both sides and the picture
        // stays centred.
        painter.drawImage(smear * t, image);
    }
    return out;
}

}  // namespace engine::render
