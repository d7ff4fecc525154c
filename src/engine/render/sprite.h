#pragma once
// A picture on screen with the game's looks: tint, fills for bars and rings, and the named
// effects (shine band, outer glow, outline, burn-in, motion blur). The handle is weak: once the
// item is gone every setter does nothing and every getter returns the default.

#include <memory>
#include <string>
#include <string_view>

#include "base/math.h"

class QObject;

namespace engine {

class Node;

namespace render {
class SpriteItem;
}

// How the picture sits in the item's rectangle.
enum class SpriteAspect { Stretch, Fit, Crop };

// Which part of the picture a fill keeps.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where a fill starts: Left or Right for horizontal fills, Bottom or Top for vertical ones, and
// the edge a radial fill starts from.
enum class FillOrigin { Left, Right, Bottom, Top };

class Sprite {
public:
    Sprite() = default;
    // A sprite item made in QML; anything else gives a handle that does nothing.
    explicit Sprite(QObject* item);
    // The item of a node, when it is one of these.
    static Sprite Of(const Node& node);

    bool IsValid() const;

    // A resource path such as ":/art/sword.svg" or a PNG.
    void SetSource(std::string_view source);
    std::string Source() const;

    // Multiplies the picture, alpha included.
    void SetColor(base::Color tint);
    base::Color Color() const;
    void SetAspect(SpriteAspect aspect);
    void SetFlip(bool x, bool y);

    void SetFill(FillMethod method, FillOrigin origin = FillOrigin::Bottom, bool clockwise = true);
    // The kept fraction in [0, 1].
    void SetFillAmount(float amount);
    float FillAmount() const;

    // A bright band across the picture: colour, intensity (0 shows nothing), band width and
    // position as fractions of the picture, 0 just before it and 1 just past it.
    void SetShine(base::Color color, float glow, float width, float location);
    // The direction the band travels, in degrees counter-clockwise from the right.
    void SetShineAngle(float degrees);

    // A soft halo around the shape; radius in item units, 0 switches it off.
    void SetGlow(base::Color color, float radius);
    // A solid outline around the shape; width in item units, 0 switches it off.
    void SetOutline(base::Color color, float width);
    // Copies of the shape in the outline colour, offset by (±x, ±y) item units (y up) behind the
    // picture: a shifted outline that a tween can sweep. (0, 0) switches them off.
    void SetOutlineDistance(base::Vec2 distance);
    base::Vec2 OutlineDistance() const;
    // The item as a tween target, so the tweens of this sprite's looks can be stopped together.
    std::weak_ptr<void> TweenKey() const { return mItem; }

    // Burn-in: 0 shows the whole picture, 1 nothing; in between the picture burns away along
    // a noisy front with a glowing edge of the ember colour.
    void SetFadeAmount(float amount);
    float FadeAmount() const;
    void SetBurnColor(base::Color ember);

    // Smears the picture over `distance` item units along `degrees` (counter-clockwise).
    void SetMotionBlur(float distance, float degrees);

private:
    std::weak_ptr<render::SpriteItem> mItem;
};

}  // namespace engine
