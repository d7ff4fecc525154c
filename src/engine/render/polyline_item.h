/*
 * Keeps the points and look of a drawn line and exposes them as QML properties. Both QML and the
 * engine::Polyline handle change the same fields, and the two signals report those changes to the
 * drawing side.
 */
#pragma once
// The QML side of engine::Polyline. `points` holds Qt item coordinates (y down).

#include <QColor>
#include <QPolygonF>
#include <QVariantList>

#include "engine/render/composed_item.h"

namespace engine {
class Polyline;
}

namespace engine::render {

class PolylineItem : public ComposedItem {
    Q_OBJECT
    Q_PROPERTY(QVariantList points READ Points WRITE SetPoints NOTIFY pointsChanged)
    Q_PROPERTY(qreal lineWidth MEMBER mLineWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER mColor NOTIFY lookChanged)

public:
    explicit PolylineItem(QQuickItem* parent = nullptr);

    QVariantList Points() const;
    void SetPoints(const QVariantList& points);

signals:
    void pointsChanged();
    void lookChanged();

protected:
    Frame Compose(qreal devicePixelRatio) override;

private:
    // The handle writes the private fields directly, bypassing SetPoints, so it has to emit the
    // matching signal itself.
    friend class engine::Polyline;

    QPolygonF mPoints;
    qreal mLineWidth = 6;
    QColor mColor = QColor::fromRgbF(0.12f, 0.11f, 0.10f, 0.92f);
};

}  // namespace engine::render
