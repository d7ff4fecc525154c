#pragma once
// The device's vibration motor. A host that has one hands in its driver; without one (a desktop
// window) a request is only logged. Main thread only.

#include <functional>

namespace engine {

// One default vibration of the device: the host's driver when one is set.
void Vibrate();
// The host's driver; an empty function takes it away again.
void SetVibrationDriver(std::function<void()> driver);

}  // namespace engine
