#pragma once
// Makes the engine's drawn items known to QML as the module "Moxian.Engine" 1.0: Sprite,
// IrisMask, ParticleSystem, Polyline and ScratchMask. Call once before loading any scene.

namespace engine {

void RegisterRenderTypes();

}  // namespace engine
