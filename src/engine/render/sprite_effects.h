#pragma once
// The sprite's looks as passes over a premultiplied ARGB picture. Rectangles are in pixels of
// that picture; angles are in degrees counter-clockwise on screen.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <span>

#include "engine/render/sprite.h"

namespace engine::render {

// Multiplies every pixel by the colour, alpha included.
void Tint(QImage& image, const QColor& tint);

// Keeps the `amount` fraction of `area` that the method and origin describe.
void ApplyFill(QImage& image, const QRectF& area, FillMethod method, FillOrigin origin,
               double amount, bool clockwise);

struct ShineBand {
    QColor color;
    double glow = 0;
    double width = 0.1;
    double location = 0;
    double angle = 0;
};
// Brightens the picture along a band crossing `area`.
void ApplyShine(QImage& image, const QRectF& area, const ShineBand& band);

struct Burn {
    double amount = 0;  // 0 keeps everything, 1 removes everything
    double edge = 0.1;  // width of the glowing front, in noise units
    QColor ember;
};
// Removes the pixels whose noise lies below the front and lights those just above it.
void ApplyBurn(QImage& image, std::span<const float> noise, const Burn& burn);

struct Halo {
    QColor glowColor;
    double glowRadius = 0;  // pixels
    QColor outlineColor;
    double outlineWidth = 0;  // pixels
};
// The picture drawn over its outline and outer glow.
QImage WithHalo(const QImage& image, const Halo& halo);

// The picture over four copies of its shape in `color`, shifted by (±x, ±y) pixels.
QImage WithShiftedCopies(const QImage& image, const QColor& color, QPointF shift);

// The picture averaged along `smear` (pixels), centred on its place.
QImage MotionBlur(const QImage& image, QPointF smear);

}  // namespace engine::render
