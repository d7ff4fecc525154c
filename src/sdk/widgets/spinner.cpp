#include "sdk/widgets/spinner.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace Veltra {

void Spinner::OnStart() {
    mAngle = GetNode().LocalRotation();
}

// Angles grow counter-clockwise: lowering the angle turns the indicator clockwise.
void Spinner::OnFrame(double /*dt*/) {
    const double realDt = GetScene().UnscaledDeltaTime();
    mAngle = std::fmod(mAngle - speed * static_cast<float>(realDt), 360.f);
    GetNode().SetLocalRotation(mAngle);
}

}  // namespace Veltra

namespace Veltra {

void TickingSpinner::OnStart() {
    // A node in the screen's plane has no x or y turn.
    eulerAngles[0] = 0;
    eulerAngles[1] = 0;
    eulerAngles[2] = GetNode().LocalRotation();
}

void TickingSpinner::Advance(double dt) {
    if (interval <= 0) {
        return;
    }
    while (mElapsed >= interval) {
        mElapsed -= interval;
        eulerAngles[2] += kTick;
        if (eulerAngles[2] < -360) {
            eulerAngles[2] += 360;
        }
        Apply();
    }
    mElapsed += static_cast<float>(dt);
}

void TickingSpinner::Apply() {
    GetNode().SetLocalRotation(eulerAngles[2]);
}

}  // namespace Veltra
