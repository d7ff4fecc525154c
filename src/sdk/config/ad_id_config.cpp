/*
 * Copies advertisement units between records and converts the shared record handle to and from
 * JSON, where null stands for no record.
 */
#include "sdk/config/ad_id_config.h"

#include <fmt/format.h>

#include "base/json_codec.h"

namespace Veltra {

void AdIdConfig::CopyFrom(const AdIdConfig& src) {
    rewardedVideoAdIds = src.rewardedVideoAdIds;
    rewardedVideoAdConfigs = src.rewardedVideoAdConfigs;
    // Ids "a" and "b" without entries of their own become video0 with "a" and video1 with "b".
    if (rewardedVideoAdConfigs.empty()) {
        for (std::size_t i = 0; i < rewardedVideoAdIds.size(); ++i) {
            rewardedVideoAdConfigs.push_back({fmt::format("video{}", i), rewardedVideoAdIds[i]});
        }
    }
    interstitialAdId = src.interstitialAdId;
    bannerId = src.bannerId;
    splashId = src.splashId;
    customAdIds = src.customAdIds;
}

}  // namespace Veltra

namespace base {

Json JsonAdapter<Veltra::AdIdConfigRef>::Write(const Veltra::AdIdConfigRef& value) {
    return value ? ToJson(*value) : Json();
}

JsonStatus JsonAdapter<Veltra::AdIdConfigRef>::Read(const Json& json,
                                                    Veltra::AdIdConfigRef& value) {
    if (json.is_null()) {
        value.reset();
        return {};
    }
    // Filled apart from the caller's handle, so a failed read leaves value pointing at its earlier
    // record.
    auto record = std::make_shared<Veltra::AdIdConfig>();
    if (auto status = FromJson(json, *record); !status) {
        return status;
    }
    value = std::move(record);
    return {};
}

}  // namespace base
