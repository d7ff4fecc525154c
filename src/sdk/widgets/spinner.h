#pragma once
// Wait indicators. `Spinner` turns clockwise at `speed` degrees per second of real time, whatever
// the game's time scale. `TickingSpinner` turns in 30-degree ticks, one per `interval` seconds of
// game time; it is the one ticking indicator of the SDK, its test bench and the game's own
// screens.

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

// Several ticks may fall in one long frame; an interval of 0 or less keeps it still.
class TickingSpinner final : public engine::Component {
public:
    static constexpr float kTick = -30;
    float interval = 0.1f;
    // The node's rotation angles (x, y, z in degrees), taken when it starts and applied at each
    // tick; only z turns. The engine's nodes turn in the screen's plane, so x and y stay as read.
    float eulerAngles[3] = {0, 0, 0};

    // One frame of `dt` seconds; public so the ticking can be checked alone.
    void Advance(double dt);

protected:
    void OnStart() override;
    void OnFrame(double dt) override { Advance(dt); }

private:
    void Apply();

    float mElapsed = 0;
};

}  // namespace Veltra
