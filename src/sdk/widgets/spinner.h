#pragma once
// Turns a wait indicator clockwise at `speed` degrees per second of real time, whatever the
// game's time scale.

#include "engine/scene/component.h"

namespace Veltra {

class Spinner final : public engine::Component {
public:
    float speed = 360;

protected:
    void OnStart() override;
    void OnFrame(double dt) override;

private:
    float mAngle = 0;
};

}  // namespace Veltra
