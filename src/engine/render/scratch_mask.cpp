/*
 * Gives game code a weak handle on a ScratchMaskItem and translates its values into Qt's. Points
 * and footprints arrive normalised with y up and are flipped to the mask's downward rows here.
 * Erasing and refilling happen in the item, while CoverAt reads the mask's alpha directly.
 */
#include "engine/render/scratch_mask.h"
#include <QQuickItem>
#include "engine/scene/node.h"

#include <cmath>

#include "engine/render/qt_convert.h"
#include "engine/render/scratch_mask_item.h"

namespace engine {

ScratchMask::ScratchMask(QObject* item) {
    if (auto* mask = qobject_cast<render::ScratchMaskItem*>(item)) {
        mItem = std::static_pointer_cast<render::ScratchMaskItem>(mask->Handle().lock());
    }
}

bool ScratchMask::IsValid() const {
    return !mItem.expired();
}

void ScratchMask::SetMaskSize(int width, int height) {
    if (const auto item = mItem.lock()) {
        item->SetMaskSize(QSize(std::max(width, 0), std::max(height, 0)));
    }
}

void ScratchMask::SetBase(std::string_view source) {
    if (const auto item = mItem.lock()) {
        // Goes through the property system, so the name must match the item's Q_PROPERTY. This
        // stores the path alone; the mask takes on the picture at the next ClearToBase or change
        // of size.
        item->setProperty("base",
                          QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size())));
    }
}

bool ScratchMask::HasBase() const {
    const auto item = mItem.lock();
    return item && !item->property("base").toString().isEmpty();
}

void ScratchMask::Clear(base::Color color) {
    if (const auto item = mItem.lock()) {
        item->Clear(render::ToQColor(color));
    }
}

void ScratchMask::ClearToBase() {
    if (const auto item = mItem.lock()) {
        item->ClearToBase();
    }
}

void ScratchMask::DrawBrush(const std::array<float, 4>& offsetScale) {
    const auto item = mItem.lock();
    const auto [x, y, inverseWidth, inverseHeight] = offsetScale;
    // Written as !(value > 0) so that NaN is rejected together with zero and negative sizes,
    // before the divisions below.
    if (!item || !std::isfinite(x) || !std::isfinite(y) || !(inverseWidth > 0) ||
        !(inverseHeight > 0) || !std::isfinite(inverseWidth) || !std::isfinite(inverseHeight)) {
        return;
    }
    // The vector (0.25, 0.25, 4, 8) gives w 0.25 and h 0.125, and the top edge becomes 1 - 0.25 -
    // 0.125 = 0.625.
    const double w = 1.0 / inverseWidth;
    const double h = 1.0 / inverseHeight;
    // The vector's y runs up from the bottom edge; the mask's rows run down.
    item->Stamp(QRectF(x, 1.0 - y - h, w, h));
}

void ScratchMask::SetBrush(std::string_view source) {
    if (const auto item = mItem.lock()) {
        item->setProperty("brush",
                          QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size())));
    }
}

float ScratchMask::CoverAt(base::Vec2 point) const {
    const auto item = mItem.lock();
    if (!item || item->Mask().isNull()) {
        return 0;
    }
    const QImage& mask = item->Mask();
    // The clamp keeps the far edge inside the picture: with 100 columns, x = 1 gives 100 and
    // becomes column 99.
    const int px = std::clamp(static_cast<int>(point.x * static_cast<float>(mask.width())), 0,
                              mask.width() - 1);
    const int py = std::clamp(static_cast<int>((1 - point.y) * static_cast<float>(mask.height())),
                              0, mask.height() - 1);
    return static_cast<float>(qAlpha(mask.pixel(px, py))) / 255.f;
}

ScratchMask ScratchMask::Of(const Node& node) {
    return ScratchMask(node.Item());
}

}  // namespace engine
