/*
 * Keeps the payment-key asset in the runtime's state, loading it on first use and trying again
 * after a failed load.
 */
#include "sdk/config/iap_config.h"

#include "sdk/config/config_asset.h"
#include "sdk/core/runtime.h"

namespace Veltra {

namespace {
struct IapConfigState {
    std::unique_ptr<IAPConfig> instance;
};
}  // namespace

IAPConfig* IAPConfig::Instance() {
    auto& state = Runtime::Get().State<IapConfigState>();
    if (!state.instance) {
        state.instance = LoadConfigAsset<IAPConfig>(kResource);
    }
    return state.instance.get();
}

}  // namespace Veltra
