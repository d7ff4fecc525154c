#pragma once
// A scratch-off cover: a mask picture that starts as a plain colour or as the cover's base
// picture and loses its pixels wherever a brush is stamped, so what lies below shows through.
// How much has been scratched is measured by the caller. Weak handle; a gone item ignores calls.

#include <array>
#include <memory>
#include <string_view>

#include "base/math.h"

class QObject;

namespace engine {

class Node;

namespace render {
class ScratchMaskItem;
}

class ScratchMask {
public:
    ScratchMask() = default;
    explicit ScratchMask(QObject* item);
    // The item of a node, when it is one of these.
    static ScratchMask Of(const Node& node);

    bool IsValid() const;

    // A new size starts unscratched: the base picture when there is one, else opaque white.
    void SetMaskSize(int width, int height);
    // The cover's unscratched look, a resource path; empty for none.
    void SetBase(std::string_view source);
    bool HasBase() const;

    void Clear(base::Color color);
    // The base picture, or opaque white without one.
    void ClearToBase();

    // Erases the brush footprint. The vector is (x, y, 1 / width, 1 / height) in the mask's
    // normalised coordinates with y up: the footprint's lower-left corner and inverse size.
    void DrawBrush(const std::array<float, 4>& offsetScale);
    // The brush picture, a resource path; empty for the soft round brush.
    void SetBrush(std::string_view source);

    // Alpha in [0, 1] at a normalised point (y up); 0 when there is no mask.
    float CoverAt(base::Vec2 point) const;

private:
    std::weak_ptr<render::ScratchMaskItem> mItem;
};

}  // namespace engine
