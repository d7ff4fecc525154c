/*
 * Holds the look of a mask as four properties, and Compose supplies the frame drawn from them. QML
 * writes the members directly, while engine::IrisMask, a friend, can reach the private Assign;
 * both ways emit lookChanged only when a value differs from the stored one.
 */
#pragma once
// The QML side of engine::IrisMask. The centre is normalised with y down, as Qt's coordinates.

#include <QColor>
#include <QPointF>

#include "engine/render/composed_item.h"

namespace engine {
class IrisMask;
}

namespace engine::render {

class IrisMaskItem : public ComposedItem {
    Q_OBJECT
    Q_PROPERTY(qreal radius MEMBER mRadius NOTIFY lookChanged)
    Q_PROPERTY(QPointF center MEMBER mCenter NOTIFY lookChanged)
    Q_PROPERTY(qreal aspect MEMBER mAspect NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER mColor NOTIFY lookChanged)

public:
    explicit IrisMaskItem(QQuickItem* parent = nullptr);

signals:
    void lookChanged();

protected:
    Frame Compose(qreal devicePixelRatio) override;

private:
    friend class engine::IrisMask;

    // The comparison uses the value already converted to T, so a difference lost in that
    // conversion emits nothing.
    template <class T, class V>
    void Assign(T& field, const V& value) {
        if (field != static_cast<T>(value)) {
            field = static_cast<T>(value);
            emit lookChanged();
        }
    }
    double EffectiveAspect() const;
    bool CoversCorners(double aspect) const;

    qreal mRadius = 1.2;
    QPointF mCenter{0.5, 0.5};
    qreal mAspect = 0;
    QColor mColor = Qt::black;
};

}  // namespace engine::render
