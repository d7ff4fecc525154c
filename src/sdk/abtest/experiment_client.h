#pragma once
// The adapter over the outside A/B-testing client. Once the SDK has started it starts the client
// with the configured game id and key and logs the player in with the SDK's open id; it passes
// tracking, experiment and configuration calls through unchanged. This is apart from the SDK's
// own player-group query (Vlt::GetABTest).
//
// Thread rules: main thread only. The client may answer its start on any thread; the answer is
// handed to the main thread through the main-thread queue.

#include <optional>
#include <string>
#include <string_view>

#include "sdk/abtest/experiment_backend.h"

namespace Veltra {

class ExperimentClient {
public:
    static constexpr std::string_view Tag = "[ExperimentClient]";

    // Called once by the app when its first scene is up: starts the client when the SDK has
    // started, at once when it already has.
    static void InitializeOnLoad();
    static void InitializeClient();
    // Set once the client reported a successful start.
    static bool IsInitialized();

    static void Login();
    static void SetCommonProperties(const ExperimentProperties& properties);
    static void Track(const std::string& eventName, const ExperimentProperties& properties);
    static std::optional<ExperimentRecord> GetExperiment(const std::string& layerKey);
    static std::optional<ExperimentConfigRecord> GetConfig(const std::string& configKey);

private:
    static void OnStarted(int status);
};

}  // namespace Veltra
