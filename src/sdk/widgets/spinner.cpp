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
