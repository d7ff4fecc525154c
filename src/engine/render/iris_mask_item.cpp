/*
 * Paints the iris as a filled picture with an ellipse erased from it. A changed property
 * invalidates the look, and Compose returns an empty frame when nothing would be visible, which
 * makes the base class drop its node.
 */
#include "engine/render/iris_mask_item.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace engine::render {
namespace {

// The soft edge needs no device resolution, and a full screen stays cheap to fill each frame.
constexpr qreal kMaxScale = 1.0;

}  // namespace

IrisMaskItem::IrisMaskItem(QQuickItem* parent) : ComposedItem(parent) {
    connect(this, &IrisMaskItem::lookChanged, this, [this] { Invalidate(); });
}

double IrisMaskItem::EffectiveAspect() const {
    if (mAspect > 0) {
        return mAspect;
    }
    return width() > 0 ? height() / width() : 1.0;
}

bool IrisMaskItem::CoversCorners(double aspect) const {
    double farthest = 0;
    for (const double cx : {0.0, 1.0}) {
        for (const double cy : {0.0, 1.0}) {
            // Measured in item widths: a centred hole with aspect 2 reaches the corners at
            // hypot(0.5, 1), about 1.118.
            farthest =
                std::max(farthest, std::hypot(cx - mCenter.x(), (cy - mCenter.y()) * aspect));
        }
    }
    return mRadius > farthest;
}

ComposedItem::Frame IrisMaskItem::Compose(qreal devicePixelRatio) {
    const QRectF box = boundingRect();
    const double aspect = EffectiveAspect();
    if (box.isEmpty() || mColor.alpha() == 0 || CoversCorners(aspect)) {
        return {};
    }
    const qreal scale = std::min(devicePixelRatio, kMaxScale);
    // At least one pixel each way, so a tiny item still gets a valid image.
    QImage image(std::max(1, qRound(box.width() * scale)),
                 std::max(1, qRound(box.height() * scale)), QImage::Format_ARGB32_Premultiplied);
    image.fill(mColor);
    if (mRadius > 0) {
        const QSizeF size = QSizeF(image.size());
        const QPointF centre(mCenter.x() * size.width(), mCenter.y() * size.height());
        const double rx = mRadius * size.width();
        // For 100 by 200 pixels, aspect 2 and radius 0.5, both radii come to 50 and the hole is
        // round.
        const double ry = mRadius * size.height() / aspect;
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Clear erases whatever the brush colour, and antialiasing erases edge pixels partly,
        // which softens the rim.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(centre, rx, ry);
    }
    return {image, box};
}

}  // namespace engine::render
