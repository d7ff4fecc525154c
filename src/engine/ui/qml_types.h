#pragma once
// Registers the engine's items and the control kit with QML, once per process.

namespace engine {

void RegisterQmlTypes();

}  // namespace engine
