/*
 * Turns a sprite's source and look values into one picture and the item rectangle it covers. A
 * change of look or source invalidates the item; Compose then draws the source onto a transparent
 * layer and runs the effects over it in a fixed order, from tint to motion blur. Margin widens the
 * frame beforehand so that glow, outline and blur have room, so its conditions must match those
 * Compose tests before these passes. A sprite without effects can skip the layer and hand back the
 * picture itself.
 */
#include "engine/render/sprite_item.h"

#include <QPainter>
#include <cmath>

#include "base/math.h"
#include "engine/render/dissolve_noise.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sprite_effects.h"

namespace engine::render {
namespace {

constexpr double kNoiseCellsAcross = 10.0;

QSize PixelSize(const QSizeF& size, qreal scale) {
    return {std::max(1, static_cast<int>(std::ceil(size.width() * scale - 1e-6))),
            std::max(1, static_cast<int>(std::ceil(size.height() * scale - 1e-6)))};
}

QRectF Scaled(const QRectF& r, qreal s) {
    return {r.x() * s, r.y() * s, r.width() * s, r.height() * s};
}

}  // namespace

SpriteItem::SpriteItem(QQuickItem* parent) : ComposedItem(parent) {
    connect(this, &SpriteItem::lookChanged, this, [this] { Invalidate(); });
    connect(this, &SpriteItem::sourceChanged, this, [this] {
        const QSize natural = NaturalSize(mSource);
        setImplicitSize(natural.width(), natural.height());
        Invalidate();
    });
}

// Fit and Crop keep the picture's proportions and centre it. In a 100x100 item a 100x50 picture
// becomes 100x50 at y 25 with Fit, and 200x100 at x -50 with Crop, so a cropped one reaches past
// the item.
QRectF SpriteItem::ContentRect(QSize natural) const {
    const QRectF box = boundingRect();
    if (mAspect == Aspect::Stretch || natural.isEmpty()) {
        return box;
    }
    QSizeF fitted = QSizeF(natural).scaled(
        box.size(), mAspect == Aspect::Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    return {box.center().x() - fitted.width() / 2, box.center().y() - fitted.height() / 2,
            fitted.width(), fitted.height()};
}

// Glow and outline grow from the same edge, so the larger one counts; the shifted copies and the
// blur work on the result, so they add to it. Glow 6, outline 2, distance 3 and blur 10 give
// max(6, 3) + 3 + 5 = 14.
double SpriteItem::Margin() const {
    double margin = 0;
    if (mGlowRadius > 0 && mGlowColor.alpha() > 0) {
        margin = mGlowRadius;
    }
    if (mOutlineWidth > 0 && mOutlineColor.alpha() > 0) {
        margin = std::max(margin, mOutlineWidth + 1);
    }
    if (HasShiftedOutline()) {
        margin += std::max(std::abs(mOutlineDistanceX), std::abs(mOutlineDistanceY));
    }
    if (mMotionBlurDistance > 0) {
        margin += mMotionBlurDistance / 2;
    }
    return std::ceil(margin);
}

bool SpriteItem::HasShiftedOutline() const {
    return (mOutlineDistanceX != 0 || mOutlineDistanceY != 0) && mOutlineColor.alpha() > 0;
}

// True when no pass would change the picture. Margin() == 0 stands for glow, outline, shifted
// copies and blur; an effect that needs no margin has to be tested here by itself, or the shortcut
// in Compose would drop it.
bool SpriteItem::IsPlain() const {
    return mColor.rgba() == 0xffffffffu && !mFlipX && !mFlipY &&
           (mFillMethod == Fill::None || mFillAmount >= 1) && mFadeAmount <= 0 &&
           (mShineGlow <= 0 || mShineColor.alpha() == 0) && Margin() == 0;
}

// Kept between calls, so an animated fade computes the noise once per layer size. The reference
// holds the new values after a call with another size.
const std::vector<float>& SpriteItem::NoiseFor(QSize size) {
    if (size != mNoiseSize) {
        mNoise = DissolveNoise(size, kNoiseCellsAcross);
        mNoiseSize = size;
    }
    return mNoise;
}

ComposedItem::Frame SpriteItem::Compose(qreal dpr) {
    const QRectF box = boundingRect();
    const QSize natural = NaturalSize(mSource);
    if (box.isEmpty() || natural.isEmpty()) {
        return {};
    }
    const QRectF content = ContentRect(natural);
    const double margin = Margin();
    const QRectF frame = box.adjusted(-margin, -margin, margin, margin);
    const QSize pixels = PixelSize(frame.size(), dpr);
    // Moves item coordinates to layer pixels: the frame's top left corner, margin included,
    // becomes pixel (0, 0).
    const QRectF contentPixels = Scaled(content.translated(-frame.topLeft()), dpr);
    const QRectF visiblePixels = Scaled(content.intersected(box).translated(-frame.topLeft()), dpr);
    // A picture that reaches past what shows (a cropped backdrop) is drawn for the part that
    // shows only. A flipped one shows its other side, so it is drawn whole.
    const bool cut = !mFlipX && !mFlipY && !visiblePixels.contains(contentPixels);
    // Rounds outwards, so a partly covered edge pixel is still drawn; the clip below trims it to
    // the exact edge.
    const QRect shown = visiblePixels.toAlignedRect();
    const QImage picture =
        cut ? PictureCut(mSource, shown.size(), contentPixels.translated(-QPointF(shown.topLeft())))
            : Picture(mSource, PixelSize(contentPixels.size(), 1));
    if (picture.isNull()) {
        return {};
    }
    const QRectF pictureRect = cut ? QRectF(shown) : contentPixels;
    // The picture can replace the layer only if it covers the frame pixel for pixel. A Fit picture
    // with bars beside it fails this, since its content is smaller than the item.
    if (IsPlain() && picture.size() == pixels &&
        (cut ? shown == QRect(QPoint(), pixels) : content == box)) {
        return {picture, frame};
    }

    QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the passes below work on the layer's pixels.
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRect(visiblePixels);
        const QPointF mid = contentPixels.center();
        // Mirrors about the content's centre, so a flipped picture stays in its place.
        painter.translate(mid);
        painter.scale(mFlipX ? -1 : 1, mFlipY ? -1 : 1);
        painter.translate(-mid);
        painter.drawImage(pictureRect, picture);
    }
    Tint(layer, mColor);
    // Runs after the tint, so the ember keeps its own colour, and before the halo, which then
    // follows the edge the burn has left.
    if (mFadeAmount > 0) {
        ApplyBurn(layer, NoiseFor(pixels), {mFadeAmount, mBurnEdge, mBurnColor});
    }
    // The casts need Fill and Origin to keep the same numeric values as FillMethod and FillOrigin.
    ApplyFill(layer, visiblePixels, static_cast<FillMethod>(mFillMethod),
              static_cast<FillOrigin>(mFillOrigin), base::Clamp01(static_cast<float>(mFillAmount)),
              mFillClockwise);
    ApplyShine(layer, visiblePixels,
               {mShineColor, mShineGlow, mShineWidth, mShineLocation, mShineAngle});
    const bool glow = mGlowRadius > 0 && mGlowColor.alpha() > 0;
    const bool outline = mOutlineWidth > 0 && mOutlineColor.alpha() > 0;
    if (glow || outline) {
        layer = WithHalo(layer, {mGlowColor, glow ? mGlowRadius * dpr : 0, mOutlineColor,
                                 outline ? mOutlineWidth * dpr : 0});
    }
    if (HasShiftedOutline()) {
        layer = WithShiftedCopies(layer, mOutlineColor,
                                  {mOutlineDistanceX * dpr, -mOutlineDistanceY * dpr});
    }
    if (mMotionBlurDistance > 0) {
        // The layer's y axis points down, so the sine is negated: 90 degrees smears along (0,
        // -length), straight up.
        const double radians = mMotionBlurAngle * base::kPi / 180.0;
        const double length = mMotionBlurDistance * dpr;
        layer = MotionBlur(layer, {std::cos(radians) * length, -std::sin(radians) * length});
    }
    return {layer, frame};
}

}  // namespace engine::render
