/*
 * Finds the facade's state in the runtime and reads ad units from the remote configuration, giving
 * null or empty results when there is no configuration or no ad-id record.
 */
#include "sdk/iaa/iaa_state.h"

#include "engine/scene/scene.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/runtime.h"

namespace Veltra::IAA::Detail {

IaaState& State() {
    return Runtime::Get().State<IaaState>();
}

const AdIdConfig* AdIds() {
    RemoteConfig* config = RemoteConfig::Instance();
    return config != nullptr ? config->adIdConfig.get() : nullptr;
}

const std::vector<RewardedVideoAdConfig>& RewardedUnits() {
    // The function returns a reference, so the empty list must outlive the call; a local one would
    // dangle.
    static const std::vector<RewardedVideoAdConfig> none;
    const AdIdConfig* ids = AdIds();
    return ids != nullptr ? ids->rewardedVideoAdConfigs : none;
}

std::string UnitOf(std::string AdIdConfig::*field) {
    const AdIdConfig* ids = AdIds();
    return ids != nullptr ? ids->*field : std::string();
}

const CustomAdIdConfig* CustomAdConfig(const std::string& label) {
    const AdIdConfig* ids = AdIds();
    if (ids == nullptr) {
        return nullptr;
    }
    // The first entry wins if labels repeat. The result points into the configuration record and
    // must not outlive it.
    for (const CustomAdIdConfig& entry : ids->customAdIds) {
        if (entry.label == label) {
            return &entry;
        }
    }
    return nullptr;
}

float UnscaledNow() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && runtime->Scene() != nullptr
               ? static_cast<float>(runtime->Scene()->RealTime())
               : 0.0f;
}

std::string LabelText(const Label& label) {
    return label.value_or(std::string());
}

}  // namespace Veltra::IAA::Detail
