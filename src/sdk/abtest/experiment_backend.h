#pragma once
// The outside A/B-testing and feature-flag client, as the SDK's adapter sees it. A build plugs in
// the real client; tests and the desktop build plug in the stand-in.

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Veltra {

using ExperimentProperties = std::map<std::string, std::string>;

struct ExperimentClientSettings {
    std::string gameId;
    std::string apiKey;
};

// The player's variant of one experiment layer.
struct ExperimentRecord {
    std::string layerKey;
    std::string experimentKey;
    std::string groupName;
    ExperimentProperties params;
};

// One remote feature flag or setting.
struct ExperimentConfigRecord {
    std::string key;
    std::string value;
};

class ExperimentBackend {
public:
    virtual ~ExperimentBackend() = default;
    // Starts the client. `done` receives the status (0 is success) once, on any thread, possibly
    // before Initialize returns, or never.
    virtual void Initialize(const ExperimentClientSettings& settings,
                            std::function<void(int status)> done) = 0;
    virtual void Login(const std::string& userId) = 0;
    virtual void SetCommonProperties(const ExperimentProperties& properties) = 0;
    virtual void Track(const std::string& eventName, const ExperimentProperties& properties) = 0;
    virtual std::optional<ExperimentRecord> GetExperiment(const std::string& layerKey) = 0;
    virtual std::optional<ExperimentConfigRecord> GetConfig(const std::string& configKey) = 0;
};

}  // namespace Veltra
