#pragma once
// Scrolls the tiles of a kit Pattern at a steady speed, wrapping the offset into one tile.

#include "base/math.h"
#include "engine/scene/component.h"

namespace Tolvo {

class UIPatternMove : public engine::Component {
public:
    base::Vec2 speed{0.1f, 0};  // tiles per second

    base::Vec2 CurrentOffset() const { return mCurrentOffset; }
    // Keeps each part of an offset within one tile.
    static base::Vec2 Wrap(base::Vec2 offset);

protected:
    void OnStart() override;
    void OnFrame(double dt) override;

private:
    base::Vec2 mCurrentOffset{};
};

}  // namespace Tolvo
