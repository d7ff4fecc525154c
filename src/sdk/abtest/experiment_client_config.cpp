/*
 * Keeps one settings object in the runtime's state, which owns it; callers get a borrowed pointer.
 */
#include "sdk/abtest/experiment_client_config.h"

#include "sdk/config/config_asset.h"
#include "sdk/core/runtime.h"

namespace Veltra {

namespace {
struct ExperimentConfigState {
    std::unique_ptr<ExperimentClientConfig> instance;
};
}  // namespace

ExperimentClientConfig* ExperimentClientConfig::Instance() {
    auto& state = Runtime::Get().State<ExperimentConfigState>();
    // A failed load leaves this empty, so the next call tries again.
    if (!state.instance) {
        state.instance = LoadConfigAsset<ExperimentClientConfig>(kResource);
    }
    return state.instance.get();
}

}  // namespace Veltra
