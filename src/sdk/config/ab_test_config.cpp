/*
 * Keeps the A/B-test asset in the runtime's state, loading it on first use and trying again on the
 * next call after a failure.
 */
#include "sdk/config/ab_test_config.h"

#include "sdk/config/config_asset.h"
#include "sdk/core/runtime.h"

namespace Veltra {

namespace {
struct AbTestConfigState {
    std::unique_ptr<ABTestConfig> instance;
};
}  // namespace

ABTestConfig* ABTestConfig::Instance() {
    auto& state = Runtime::Get().State<AbTestConfigState>();
    if (!state.instance) {
        state.instance = LoadConfigAsset<ABTestConfig>(kResource);
    }
    return state.instance.get();
}

}  // namespace Veltra
