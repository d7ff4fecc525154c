/*
 * Starts the A/B-testing backend once the SDK is up, then forwards calls to it. Control runs from
 * InitializeOnLoad through InitializeClient to the backend, whose answer comes back by way of the
 * main-thread queue to OnStarted, which sets the flag and logs in. The flag lives in the runtime's
 * state. The forwarding calls check that a backend exists, not that it has started.
 */
#include "sdk/abtest/experiment_client.h"

#include "base/log.h"
#include "sdk/abtest/experiment_client_config.h"
#include "sdk/core/main_thread_queue.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"

namespace Veltra {

namespace {

struct ExperimentState {
    bool isInitialized = false;
};

// A borrowed pointer: the environment keeps ownership. Null means the build has no client, so
// callers test it before use.
ExperimentBackend* Backend() {
    return Runtime::Get().Env().experimentClient.get();
}

}  // namespace

void ExperimentClient::InitializeOnLoad() {
    Vlt::OnInitialize([] { InitializeClient(); });
}

bool ExperimentClient::IsInitialized() {
    return Runtime::Get().State<ExperimentState>().isInitialized;
}

void ExperimentClient::InitializeClient() {
    base::LogInfo("{} initialising the A/B-testing client", Tag);
    const ExperimentClientConfig* config = ExperimentClientConfig::Instance();
    if (config == nullptr || !config->enabled) {
        base::LogInfo("{} the A/B-testing client is not enabled", Tag);
        return;
    }
    // The flag is set in OnStarted, so this stops a new start only after a successful answer has
    // been handled.
    if (IsInitialized()) {
        base::LogInfo("{} the A/B-testing client is already initialised", Tag);
        return;
    }
    ExperimentBackend* backend = Backend();
    if (backend == nullptr) {
        base::LogWarning("{} no A/B-testing client is installed in this build", Tag);
        return;
    }
    // The runner must exist before the client can answer from its own thread.
    MainThreadQueue::Current();
    backend->Initialize({config->gameId, config->apiKey}, [](int status) {
        // Only the status is captured, so the hop to the main thread holds no pointer to the
        // backend or the config.
        MainThreadQueue::QueueOnMainThread([status] { OnStarted(status); });
    });
}

// A failed start is dropped: no log, no retry; a later InitializeClient would try again.
void ExperimentClient::OnStarted(int status) {
    // The queued answer can run after the runtime has gone, and the state below needs one.
    if (status != 0 || Runtime::Current() == nullptr) {
        return;
    }
    Runtime::Get().State<ExperimentState>().isInitialized = true;
    Login();
}

void ExperimentClient::Login() {
    base::LogInfo("{} the player logs in", Tag);
    if (ExperimentBackend* backend = Backend()) {
        backend->Login(Vlt::OpenId());
    }
}

void ExperimentClient::SetCommonProperties(const ExperimentProperties& properties) {
    if (ExperimentBackend* backend = Backend()) {
        backend->SetCommonProperties(properties);
    }
}

void ExperimentClient::Track(const std::string& eventName, const ExperimentProperties& properties) {
    base::LogInfo("{} tracking the event {}", Tag, eventName);
    if (ExperimentBackend* backend = Backend()) {
        backend->Track(eventName, properties);
    }
}

std::optional<ExperimentRecord> ExperimentClient::GetExperiment(const std::string& layerKey) {
    base::LogInfo("{} the experiment of layer {}", Tag, layerKey);
    ExperimentBackend* backend = Backend();
    // An empty result can mean no backend as well as no answer from it.
    return backend != nullptr ? backend->GetExperiment(layerKey) : std::nullopt;
}

std::optional<ExperimentConfigRecord> ExperimentClient::GetConfig(const std::string& configKey) {
    base::LogInfo("{} the configuration {}", Tag, configKey);
    ExperimentBackend* backend = Backend();
    return backend != nullptr ? backend->GetConfig(configKey) : std::nullopt;
}

}  // namespace Veltra
