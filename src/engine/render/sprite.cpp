/*
 * Turns the game's sprite settings into fields of a SpriteItem, reached through a weak pointer.
 * Setters lock the pointer, convert colours and enums, limit the values that have a fixed range,
 * and hand them to the item's Assign; the source path is instead compared and announced here.
 * Getters read the same fields back, or return a neutral default when the item is gone. No
 * pictures are made here.
 */
#include "engine/render/sprite.h"
#include <QQuickItem>
#include "engine/scene/node.h"

#include "engine/render/qt_convert.h"
#include "engine/render/sprite_item.h"

namespace engine {

using render::SpriteItem;

// SetFill and SetAspect convert these enums by number, so each pair of lists must keep the same
// order. The asserts compare the last public enumerator of each, which stops the build when an
// insertion shifts one side.
static_assert(static_cast<int>(SpriteItem::Fill::Radial360) ==
              static_cast<int>(FillMethod::Radial360));
static_assert(static_cast<int>(SpriteItem::Origin::Top) == static_cast<int>(FillOrigin::Top));
static_assert(static_cast<int>(SpriteItem::Aspect::Crop) == static_cast<int>(SpriteAspect::Crop));

Sprite::Sprite(QObject* item) {
    // An object that is null or not a SpriteItem leaves the handle empty, and every later call
    // then takes its no-item path.
    if (auto* sprite = qobject_cast<SpriteItem*>(item)) {
        mItem = std::static_pointer_cast<SpriteItem>(sprite->Handle().lock());
    }
}

bool Sprite::IsValid() const {
    return !mItem.expired();
}

void Sprite::SetSource(std::string_view source) {
    if (const auto item = mItem.lock()) {
        const QString text =
            QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size()));
        // An unchanged path emits nothing, so setting the same source repeatedly does not announce
        // a change.
        if (item->mSource != text) {
            item->mSource = text;
            emit item->sourceChanged();
        }
    }
}

std::string Sprite::Source() const {
    const auto item = mItem.lock();
    return item ? item->mSource.toStdString() : std::string();
}

void Sprite::SetColor(base::Color tint) {
    if (const auto item = mItem.lock()) {
        // ToQColor limits each channel to [0, 1], so a red of 1.5 arrives as 1 and a tint cannot
        // brighten the picture.
        item->Assign(item->mColor, render::ToQColor(tint));
    }
}

base::Color Sprite::Color() const {
    const auto item = mItem.lock();
    // White is the neutral tint, so a caller that multiplies by it sees no change.
    return item ? render::ToColor(item->mColor) : base::Color::White();
}

void Sprite::SetAspect(SpriteAspect aspect) {
    if (const auto item = mItem.lock()) {
        item->Assign(item->mAspect, static_cast<SpriteItem::Aspect>(aspect));
    }
}

void Sprite::SetFlip(bool x, bool y) {
    if (const auto item = mItem.lock()) {
        item->Assign(item->mFlipX, x);
        item->Assign(item->mFlipY, y);
    }
}

void Sprite::SetFill(FillMethod method, FillOrigin origin, bool clockwise) {
    if (const auto item = mItem.lock()) {
        // Leaves the fill amount alone, so the method can be switched without losing the progress
        // of a bar.
        item->Assign(item->mFillMethod, static_cast<SpriteItem::Fill>(method));
        item->Assign(item->mFillOrigin, static_cast<SpriteItem::Origin>(origin));
        item->Assign(item->mFillClockwise, clockwise);
    }
}

void Sprite::SetFillAmount(float amount) {
    if (const auto item = mItem.lock()) {
        // Overshoot from a caller is cut off here: 1.3 is stored as 1 and -0.2 as 0.
        item->Assign(item->mFillAmount, base::Clamp01(amount));
    }
}

float Sprite::FillAmount() const {
    const auto item = mItem.lock();
    // Without an item the picture counts as completely filled, matching FadeAmount, whose default
    // of 0 means nothing has burnt.
    return item ? static_cast<float>(item->mFillAmount) : 1.f;
}

void Sprite::SetShine(base::Color color, float glow, float width, float location) {
    if (const auto item = mItem.lock()) {
        item->Assign(item->mShineColor, render::ToQColor(color));
        // Glow, width and location are handed on as given; a location outside [0, 1] moves the
        // band further past the picture.
        item->Assign(item->mShineGlow, glow);
        item->Assign(item->mShineWidth, width);
        item->Assign(item->mShineLocation, location);
    }
}

void Sprite::SetShineAngle(float degrees) {
    if (const auto item = mItem.lock()) {
        item->Assign(item->mShineAngle, degrees);
    }
}

void Sprite::SetGlow(base::Color color, float radius) {
    if (const auto item = mItem.lock()) {
        item->Assign(item->mGlowColor, render::ToQColor(color));
        // A negative radius becomes 0, the value that switches the halo off; SetOutline treats its
        // width the same way.
        item->Assign(item->mGlowRadius, std::max(radius, 0.f));
    }
}

void Sprite::SetOutline(base::Color color, float width) {
    if (const auto item = mItem.lock()) {
        item->Assign(item->mOutlineColor, render::ToQColor(color));
        item->Assign(item->mOutlineWidth, std::max(width, 0.f));
    }
}

void Sprite::SetOutlineDistance(base::Vec2 distance) {
    if (const auto item = mItem.lock()) {
        // Signs are kept so that OutlineDistance returns what was set and a tween can pass through
        // zero.
        item->Assign(item->mOutlineDistanceX, distance.x);
        item->Assign(item->mOutlineDistanceY, distance.y);
    }
}

base::Vec2 Sprite::OutlineDistance() const {
    const auto item = mItem.lock();
    return item ? base::Vec2{static_cast<float>(item->mOutlineDistanceX),
                             static_cast<float>(item->mOutlineDistanceY)}
                : base::Vec2{};
}

void Sprite::SetFadeAmount(float amount) {
    if (const auto item = mItem.lock()) {
        item->Assign(item->mFadeAmount, base::Clamp01(amount));
    }
}

float Sprite::FadeAmount() const {
    const auto item = mItem.lock();
    return item ? static_cast<float>(item->mFadeAmount) : 0.f;
}

void Sprite::SetBurnColor(base::Color ember) {
    if (const auto item = mItem.lock()) {
        item->Assign(item->mBurnColor, render::ToQColor(ember));
    }
}

void Sprite::SetMotionBlur(float distance, float degrees) {
    if (const auto item = mItem.lock()) {
        // Only the distance is limited; the angle may be any number of degrees, negative or beyond
        // a full turn.
        item->Assign(item->mMotionBlurDistance, std::max(distance, 0.f));
        item->Assign(item->mMotionBlurAngle, degrees);
    }
}

Sprite Sprite::Of(const Node& node) {
    return Sprite(node.Item());
}

}  // namespace engine
