#pragma once
// The QML side of engine::ScratchMask: shows its mask picture stretched over the item.

#include <QColor>
#include <QImage>
#include <QRectF>

#include "engine/render/composed_item.h"

namespace engine::render {

class ScratchMaskItem : public ComposedItem {
    Q_OBJECT
    Q_PROPERTY(QString base MEMBER mBase NOTIFY baseChanged)
    Q_PROPERTY(QString brush MEMBER mBrush NOTIFY brushChanged)
    Q_PROPERTY(QSize maskSize READ MaskSize WRITE SetMaskSize NOTIFY maskSizeChanged)

public:
    explicit ScratchMaskItem(QQuickItem* parent = nullptr);

    QSize MaskSize() const { return mMask.size(); }
    void SetMaskSize(QSize size);
    const QImage& Mask() const { return mMask; }

    void Clear(const QColor& color);
    void ClearToBase();
    // The footprint in normalised mask coordinates, y down.
    void Stamp(const QRectF& footprint);

signals:
    void baseChanged();
    void brushChanged();
    void maskSizeChanged();

protected:
    Frame Compose(qreal devicePixelRatio) override;

private:
    QImage BrushPicture(QSize size) const;

    QString mBase;
    QString mBrush;
    QImage mMask;
};

}  // namespace engine::render
