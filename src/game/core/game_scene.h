#pragma once
// The game scene: every manager a node of its own under the root, registered before the first
// frame, the panel manager over the canvas, and Game, whose start hook is the one entry point.

#include <functional>
#include <memory>

#include "game/bundles/bundle_types.h"

namespace engine {
class Scene;
}
class IBundleBackend;

namespace Tolvo {

class Game;

struct GameSceneOptions {
    bool offline = false;    // start without login on the local save
    bool skipCloud = false;  // log in but leave the cloud save alone
    bool minorGate = false;  // the minor-protection gate over the game, as the programs carry it
    // The asset-bundle backend the program carries; without one the bundle system stays off.
    std::function<std::unique_ptr<IBundleBackend>(engine::Scene&)> bundleBackend;
    BundleRuntimeProfile bundleProfile;
};

Game& BuildGameScene(engine::Scene& scene, const GameSceneOptions& options = {});

}  // namespace Tolvo
