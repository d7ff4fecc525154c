/*
 * Draws a line through item-local points into a picture just large enough to hold it. Changes to
 * the points or the look emit a signal, the constructor ties both signals to Invalidate, and
 * Compose builds the new picture from the current fields. An empty frame is returned when there is
 * nothing to draw or the picture cannot be made.
 */
#include "engine/render/polyline_item.h"

#include <QPainter>
#include <cmath>

namespace engine::render {
namespace {

// Points far outside any screen would ask for an enormous picture.
constexpr int kMaxSide = 8192;

}  // namespace

PolylineItem::PolylineItem(QQuickItem* parent) : ComposedItem(parent) {
    // Property writes from QML and the engine::Polyline setters announce themselves with the same
    // two signals, so these connections cover both routes.
    connect(this, &PolylineItem::lookChanged, this, [this] { Invalidate(); });
    connect(this, &PolylineItem::pointsChanged, this, [this] { Invalidate(); });
}

QVariantList PolylineItem::Points() const {
    QVariantList list;
    list.reserve(mPoints.size());
    for (const QPointF& p : mPoints) {
        list.append(p);
    }
    return list;
}

void PolylineItem::SetPoints(const QVariantList& points) {
    QPolygonF polygon;
    polygon.reserve(points.size());
    for (const QVariant& p : points) {
        polygon.append(p.toPointF());
    }
    // Writing an equal list emits nothing, so it causes no redraw.
    if (polygon != mPoints) {
        mPoints = std::move(polygon);
        emit pointsChanged();
    }
}

ComposedItem::Frame PolylineItem::Compose(qreal dpr) {
    if (mPoints.isEmpty() || mLineWidth <= 0 || mColor.alpha() == 0) {
        return {};
    }
    // Half the pen width reaches beyond the points, and one more unit leaves room for the
    // antialiased rim.
    const qreal margin = mLineWidth / 2 + 1;
    const QRectF bounds = mPoints.boundingRect().adjusted(-margin, -margin, margin, margin);
    // Flooring the origin can shift the frame by almost a unit, which the extra 1 makes up: left
    // 3.9 and width 10 end at 13.9, while 3 + 10 would stop at 13.
    const QRectF frame(std::floor(bounds.left()), std::floor(bounds.top()),
                       std::ceil(bounds.width()) + 1, std::ceil(bounds.height()) + 1);
    const QSize pixels(qRound(frame.width() * dpr), qRound(frame.height() * dpr));
    if (pixels.width() > kMaxSide || pixels.height() > kMaxSide) {
        return {};
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return {};
    }
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling comes before the translation, so the offset, the points and the pen width all stay
    // in item units.
    painter.scale(dpr, dpr);
    painter.translate(-frame.topLeft());
    painter.setPen(QPen(mColor, mLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // One point makes no segment; drawn as a point, the round cap turns it into a dot.
    if (mPoints.size() == 1) {
        painter.drawPoint(mPoints.front());
    } else {
        painter.drawPolyline(mPoints);
    }
    // Ended first: an image still being painted is copied whole when handed on.
    painter.end();
    return {image, frame};
}

}  // namespace engine::render
