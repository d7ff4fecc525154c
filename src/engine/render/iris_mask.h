#pragma once
// The iris of a scene transition: the whole rectangle in one colour except a round hole that
// closes to nothing and opens past the corners. Weak handle; a gone item ignores every call.

#include <memory>

#include "base/math.h"

class QObject;

namespace engine {

class Node;

namespace render {
class IrisMaskItem;
}

class IrisMask {
public:
    // The radius that shows the whole of a portrait screen.
    static constexpr float kOpen = 1.2f;

    IrisMask() = default;
    explicit IrisMask(QObject* item);
    // The item of a node, when it is one of these.
    static IrisMask Of(const Node& node);

    bool IsValid() const;

    // In widths of the item: 0 covers everything. The hole is where
    // (dx / width)^2 + (dy / height * aspect)^2 < radius^2, so an aspect of height / width
    // makes it round.
    void SetRadius(float radius);
    float Radius() const;
    // Normalised, y up from the bottom edge.
    void SetCenter(base::Vec2 center);
    // 0 takes height / width from the item.
    void SetAspect(float aspect);
    void SetColor(base::Color color);

private:
    std::weak_ptr<render::IrisMaskItem> mItem;
};

}  // namespace engine
