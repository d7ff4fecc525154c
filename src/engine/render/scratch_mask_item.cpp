/*
 * Holds a mask picture whose pixels brushes erase, and shows it over the whole item. SetMaskSize
 * creates the mask and fills it through ClearToBase; until then there is no picture, and clearing
 * or stamping does nothing. Each Stamp lowers alpha in the same mask, so strokes add up until the
 * next clear or change of size. Invalidate follows every change to the pixels.
 */
#include "engine/render/scratch_mask_item.h"

#include <QPainter>
#include <QRadialGradient>

#include "engine/render/picture_cache.h"

namespace engine::render {
namespace {

constexpr int kMaxSide = 4096;
constexpr int kSoftBrushSide = 64;

// Fully erasing in the inner part and fading to nothing at the rim, so strokes look scraped.
QImage SoftBrush() {
    QImage brush(kSoftBrushSide, kSoftBrushSide, QImage::Format_ARGB32_Premultiplied);
    brush.fill(Qt::transparent);
    QPainter painter(&brush);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient gradient(QPointF(kSoftBrushSide, kSoftBrushSide) / 2, kSoftBrushSide / 2.0);
    gradient.setColorAt(0.0, Qt::black);
    gradient.setColorAt(0.55, Qt::black);
    gradient.setColorAt(0.8, QColor(0, 0, 0, 150));
    gradient.setColorAt(1.0, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(brush.rect());
    return brush;
}

}  // namespace

ScratchMaskItem::ScratchMaskItem(QQuickItem* parent) : ComposedItem(parent) {}

void ScratchMaskItem::SetMaskSize(QSize size) {
    // Each side is limited separately, so 5000 x 300 becomes 4096 x 300.
    size = size.boundedTo(QSize(kMaxSide, kMaxSide));
    // Setting the current size again returns here and keeps what has been scratched.
    if (size == mMask.size() || size.width() < 0 || size.height() < 0) {
        return;
    }
    // A new QImage has undefined pixels, so ClearToBase must fill it before anyone is told of the
    // new size.
    mMask = size.isEmpty() ? QImage() : QImage(size, QImage::Format_ARGB32_Premultiplied);
    ClearToBase();
    emit maskSizeChanged();
}

void ScratchMaskItem::Clear(const QColor& color) {
    if (!mMask.isNull()) {
        mMask.fill(color);
        Invalidate();
    }
}

void ScratchMaskItem::ClearToBase() {
    if (mMask.isNull()) {
        return;
    }
    const QImage base = mBase.isEmpty() ? QImage() : Picture(mBase, mMask.size());
    if (base.isNull()) {
        Clear(Qt::white);
        return;
    }
    // Emptied first, so transparent parts of the base do not show the previous mask.
    mMask.fill(Qt::transparent);
    QPainter painter(&mMask);
    painter.drawImage(0, 0, base);
    painter.end();
    Invalidate();
}

QImage ScratchMaskItem::BrushPicture(QSize size) const {
    if (!mBrush.isEmpty()) {
        if (QImage picture = Picture(mBrush, size); !picture.isNull()) {
            return picture;
        }
    }
    // Built on first use and shared by all items. It ignores the requested size; Stamp stretches
    // it over the footprint.
    static const QImage soft = SoftBrush();
    return soft;
}

void ScratchMaskItem::Stamp(const QRectF& footprint) {
    if (mMask.isNull() || !footprint.isValid() || footprint.isEmpty()) {
        return;
    }
    // On a 200 x 100 mask, the footprint (0.25, 0.625, 0.25, 0.125) covers the pixels (50, 62.5,
    // 50, 12.5).
    const QRectF pixels(footprint.x() * mMask.width(), footprint.y() * mMask.height(),
                        footprint.width() * mMask.width(), footprint.height() * mMask.height());
    if (!pixels.intersects(QRectF(mMask.rect()))) {
        return;
    }
    const QSize brushSize(std::clamp(qRound(pixels.width()), 1, kMaxSide),
                          std::clamp(qRound(pixels.height()), 1, kMaxSide));
    QPainter painter(&mMask);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scales the mask by one minus the brush's alpha: opaque brush parts clear it, and the soft
    // rim wears it down a little with each stroke.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.drawImage(pixels, BrushPicture(brushSize));
    painter.end();
    Invalidate();
}

ComposedItem::Frame ScratchMaskItem::Compose(qreal /*devicePixelRatio*/) {
    if (mMask.isNull() || boundingRect().isEmpty()) {
        return {};
    }
    // The mask keeps its own resolution whatever the device pixel ratio; the rectangle stretches
    // it over the item.
    return {mMask, boundingRect()};
}

}  // namespace engine::render
