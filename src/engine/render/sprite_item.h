/*
 * Declares a Qt Quick item whose look is a set of properties stored in plain members. QML writes
 * the members through the property system and engine::Sprite can write them through Assign; either
 * way a change signal follows, which the constructor ties to a redraw. The source has a signal of
 * its own because a new picture also changes the implicit size. Compose reads all these values
 * when the picture is built.
 */
#pragma once
// The QML side of engine::Sprite: every look is a property, so templates set the values and
// game code drives them through the facade. Item coordinates are Qt's (y down); angles turn
// counter-clockwise in degrees, as in the game.

#include <QColor>
#include <vector>

#include "engine/render/composed_item.h"
#include "engine/render/sprite.h"

namespace engine::render {

class SpriteItem : public ComposedItem {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER mSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color MEMBER mColor NOTIFY lookChanged)
    Q_PROPERTY(Aspect aspect MEMBER mAspect NOTIFY lookChanged)
    Q_PROPERTY(bool flipX MEMBER mFlipX NOTIFY lookChanged)
    Q_PROPERTY(bool flipY MEMBER mFlipY NOTIFY lookChanged)
    Q_PROPERTY(Fill fillMethod MEMBER mFillMethod NOTIFY lookChanged)
    Q_PROPERTY(qreal fillAmount MEMBER mFillAmount NOTIFY lookChanged)
    Q_PROPERTY(Origin fillOrigin MEMBER mFillOrigin NOTIFY lookChanged)
    Q_PROPERTY(bool fillClockwise MEMBER mFillClockwise NOTIFY lookChanged)
    Q_PROPERTY(QColor shineColor MEMBER mShineColor NOTIFY lookChanged)
    Q_PROPERTY(qreal shineGlow MEMBER mShineGlow NOTIFY lookChanged)
    Q_PROPERTY(qreal shineWidth MEMBER mShineWidth NOTIFY lookChanged)
    Q_PROPERTY(qreal shineLocation MEMBER mShineLocation NOTIFY lookChanged)
    Q_PROPERTY(qreal shineAngle MEMBER mShineAngle NOTIFY lookChanged)
    Q_PROPERTY(QColor glowColor MEMBER mGlowColor NOTIFY lookChanged)
    Q_PROPERTY(qreal glowRadius MEMBER mGlowRadius NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER mOutlineColor NOTIFY lookChanged)
    Q_PROPERTY(qreal outlineWidth MEMBER mOutlineWidth NOTIFY lookChanged)
    Q_PROPERTY(qreal outlineDistanceX MEMBER mOutlineDistanceX NOTIFY lookChanged)
    Q_PROPERTY(qreal outlineDistanceY MEMBER mOutlineDistanceY NOTIFY lookChanged)
    Q_PROPERTY(qreal fadeAmount MEMBER mFadeAmount NOTIFY lookChanged)
    Q_PROPERTY(QColor burnColor MEMBER mBurnColor NOTIFY lookChanged)
    Q_PROPERTY(qreal burnEdge MEMBER mBurnEdge NOTIFY lookChanged)
    Q_PROPERTY(qreal motionBlurDistance MEMBER mMotionBlurDistance NOTIFY lookChanged)
    Q_PROPERTY(qreal motionBlurAngle MEMBER mMotionBlurAngle NOTIFY lookChanged)

public:
    // Stretch ignores the picture's proportions, Fit may leave bars, and Crop covers the item and
    // is clipped to it.
    enum class Aspect { Stretch, Fit, Crop };
    Q_ENUM(Aspect)
    enum class Fill { None, Horizontal, Vertical, Radial360 };
    Q_ENUM(Fill)
    enum class Origin { Left, Right, Bottom, Top };
    Q_ENUM(Origin)

    explicit SpriteItem(QQuickItem* parent = nullptr);

signals:
    void sourceChanged();
    // Shared by every property but the source, so a QML binding to one of them is evaluated again
    // when another changes.
    void lookChanged();

protected:
    Frame Compose(qreal devicePixelRatio) override;

private:
    friend class engine::Sprite;

    // Typed writes for the facade; the look is redrawn only when the value changes.
    template <class T, class V>
    void Assign(T& field, const V& value) {
        // Compares in the field's own type, so a float given for a qreal field settles after the
        // first write. A source written this way would be redrawn but keep its old implicit size,
        // which only sourceChanged updates.
        if (field != static_cast<T>(value)) {
            field = static_cast<T>(value);
            emit lookChanged();
        }
    }
    QRectF ContentRect(QSize natural) const;
    double Margin() const;
    bool HasShiftedOutline() const;
    const std::vector<float>& NoiseFor(QSize size);
    bool IsPlain() const;

    QString mSource;
    QColor mColor = Qt::white;
    Aspect mAspect = Aspect::Stretch;
    bool mFlipX = false;
    bool mFlipY = false;
    Fill mFillMethod = Fill::None;
    // Compose clamps this to 0..1; IsPlain takes 1 or more as a full picture.
    qreal mFillAmount = 1;
    Origin mFillOrigin = Origin::Bottom;
    bool mFillClockwise = true;
    QColor mShineColor = Qt::white;
    qreal mShineGlow = 0;
    qreal mShineWidth = 0.1;
    qreal mShineLocation = 0;
    qreal mShineAngle = -20;
    QColor mGlowColor = QColor::fromRgbF(1.0f, 0.84f, 0.45f, 0.9f);
    // In item units, as are the outline and blur lengths; Compose multiplies them by the device
    // pixel ratio. At 0 there is no glow, whatever its colour.
    qreal mGlowRadius = 0;
    // Used by both the outline and the shifted copies, so a fully transparent colour turns both
    // off.
    QColor mOutlineColor = QColor::fromRgbF(0.12f, 0.11f, 0.10f, 1.0f);
    qreal mOutlineWidth = 0;
    qreal mOutlineDistanceX = 0;
    qreal mOutlineDistanceY = 0;
    // At 0 or below the burn pass is skipped and no noise is built.
    qreal mFadeAmount = 0;
    QColor mBurnColor = QColor::fromRgbF(1.0f, 0.55f, 0.16f, 1.0f);
    qreal mBurnEdge = 0.16;
    // The whole length of the smear; half of it is added to the margin on each side.
    qreal mMotionBlurDistance = 0;
    qreal mMotionBlurAngle = 0;

    std::vector<float> mNoise;
    // The pixel size mNoise was built for. It starts as an invalid size, so the first request
    // builds the noise.
    QSize mNoiseSize;
};

}  // namespace engine::render
