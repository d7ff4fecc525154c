/*
 * Passes points, width and colour from game code to a PolylineItem held through a weak pointer.
 * The setters lock that pointer first, so once the item is gone they do nothing and PointCount
 * gives 0. New values go straight into the item's fields, and the signal emitted afterwards is
 * what makes the item redraw.
 */
#include "engine/render/polyline.h"
#include <QQuickItem>
#include "engine/scene/node.h"

#include "engine/render/polyline_item.h"
#include "engine/render/qt_convert.h"

namespace engine {

Polyline::Polyline(QObject* item) {
    // A null or foreign object fails the cast and leaves the handle empty; success is what makes
    // the static pointer cast below valid.
    if (auto* line = qobject_cast<render::PolylineItem*>(item)) {
        mItem = std::static_pointer_cast<render::PolylineItem>(line->Handle().lock());
    }
}

bool Polyline::IsValid() const {
    return !mItem.expired();
}

void Polyline::SetPoints(std::span<const base::Vec2> points) {
    if (const auto item = mItem.lock()) {
        item->mPoints.clear();
        for (const base::Vec2 p : points) {
            // The flip uses the height at this moment: at height 100, y 30 is stored as 70, and a
            // later resize does not move it.
            item->mPoints.append(render::FlipY(p, item->height()));
        }
        emit item->pointsChanged();
    }
}

void Polyline::AppendPoint(base::Vec2 point) {
    if (const auto item = mItem.lock()) {
        item->mPoints.append(render::FlipY(point, item->height()));
        emit item->pointsChanged();
    }
}

void Polyline::ClearPoints() {
    if (const auto item = mItem.lock(); item && !item->mPoints.isEmpty()) {
        item->mPoints.clear();
        emit item->pointsChanged();
    }
}

int Polyline::PointCount() const {
    const auto item = mItem.lock();
    return item ? static_cast<int>(item->mPoints.size()) : 0;
}

void Polyline::SetWidth(float width) {
    if (const auto item = mItem.lock(); item && item->mLineWidth != width) {
        item->mLineWidth = std::max(width, 0.f);
        emit item->lookChanged();
    }
}

void Polyline::SetColor(base::Color color) {
    if (const auto item = mItem.lock()) {
        const QColor value = render::ToQColor(color);
        if (item->mColor != value) {
            item->mColor = value;
            emit item->lookChanged();
        }
    }
}

Polyline Polyline::Of(const Node& node) {
    return Polyline(node.Item());
}

}  // namespace engine
