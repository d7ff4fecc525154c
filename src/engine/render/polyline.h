#pragma once
// A line through points, such as the stroke a finger is drawing. Points are in the item's own
// coordinates with y up from its bottom edge. Weak handle; a gone item ignores every call.

#include <memory>
#include <span>

#include "base/math.h"

class QObject;

namespace engine {

class Node;

namespace render {
class PolylineItem;
}

class Polyline {
public:
    Polyline() = default;
    explicit Polyline(QObject* item);
    // The item of a node, when it is one of these.
    static Polyline Of(const Node& node);

    bool IsValid() const;

    void SetPoints(std::span<const base::Vec2> points);
    void AppendPoint(base::Vec2 point);
    void ClearPoints();
    int PointCount() const;

    // Width in item units; joins and ends are round.
    void SetWidth(float width);
    void SetColor(base::Color color);

private:
    std::weak_ptr<render::PolylineItem> mItem;
};

}  // namespace engine
