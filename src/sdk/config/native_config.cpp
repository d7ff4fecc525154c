/*
 * Keeps the native configuration in the runtime's state from its first use and tells whether a
 * mediation key is present.
 */
#include "sdk/config/native_config.h"

#include "sdk/config/config_asset.h"
#include "sdk/core/runtime.h"
#include "sdk/core/text_parse.h"

namespace Veltra {

namespace {
struct NativeConfigState {
    std::unique_ptr<NativeConfig> instance;
};
}  // namespace

NativeConfig* NativeConfig::Instance() {
    auto& state = Runtime::Get().State<NativeConfigState>();
    if (!state.instance) {
        state.instance = LoadConfigAsset<NativeConfig>(kResource);
    }
    return state.instance.get();
}

bool NativeConfig::HasMaxSdkKey(const NativeData* data) {
    // The null test must come first; a key of white space alone counts as none.
    return data != nullptr && !TrimWhite(data->appLovinSdkKey).empty();
}

}  // namespace Veltra
