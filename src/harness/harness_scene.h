#pragma once
// The SDK's test bench as one scene: the frame and its modals, the game-data manager, the debug
// canvas, every test panel (the device self-test first), the leaderboard placement, the legacy
// all-in-one screen behind its button, and the SDK's own screens that no game screen opens
// (notice board, redeem codes, offline codes, feedback, side-bar guide, small widgets, the
// server-game payment wait and the made-up loading progress). The SDK's runtime must exist; the
// bench starts the SDK itself.

#include <string>

namespace engine {
class Scene;
}

namespace Veltra::Demo {

class SdkTest;
class TestManager;

struct HarnessOptions {
    // The local test server of the legacy screen.
    std::string localServerUrl = "https://devbox.example.test";
};

// Null when a template is broken.
TestManager* BuildHarnessScene(engine::Scene& scene, const HarnessOptions& options = {});

// The legacy screen of a bench scene, built on first use and shown.
SdkTest* OpenLegacyScreen(engine::Scene& scene);

}  // namespace Veltra::Demo
