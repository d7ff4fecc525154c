/*
 * Passes calls through a weak handle to the iris item, clamping or converting each value on the
 * way. Each call locks the handle for its own duration, so the facade does not keep the item
 * alive.
 */
#include "engine/render/iris_mask.h"
#include <QQuickItem>
#include "engine/scene/node.h"

#include "engine/render/iris_mask_item.h"
#include "engine/render/qt_convert.h"

namespace engine {

IrisMask::IrisMask(QObject* item) {
    if (auto* iris = qobject_cast<render::IrisMaskItem*>(item)) {
        // An object of another type leaves the handle empty.
        mItem = std::static_pointer_cast<render::IrisMaskItem>(iris->Handle().lock());
    }
}

bool IrisMask::IsValid() const {
    return !mItem.expired();
}

void IrisMask::SetRadius(float radius) {
    if (const auto item = mItem.lock()) {
        item->Assign(item->mRadius, std::max(radius, 0.f));
    }
}

float IrisMask::Radius() const {
    const auto item = mItem.lock();
    // With the item gone, the iris reads as open.
    return item ? static_cast<float>(item->mRadius) : kOpen;
}

void IrisMask::SetCenter(base::Vec2 center) {
    if (const auto item = mItem.lock()) {
        // Callers count y from the bottom, the item from the top: 0.25 becomes 0.75.
        item->Assign(item->mCenter, render::FlipY(center, 1.0));
    }
}

void IrisMask::SetAspect(float aspect) {
    if (const auto item = mItem.lock()) {
        item->Assign(item->mAspect, std::max(aspect, 0.f));
    }
}

void IrisMask::SetColor(base::Color color) {
    if (const auto item = mItem.lock()) {
        item->Assign(item->mColor, render::ToQColor(color));
    }
}

IrisMask IrisMask::Of(const Node& node) {
    return IrisMask(node.Item());
}

}  // namespace engine
