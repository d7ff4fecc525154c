#pragma once
// The global parameter providers: at most one per key, each a function evaluated when a tracker
// needs the value, so every event carries the values of its moment. The last registration of a
// key decides its type. Registered and read on the main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "game/platform/analytics/analytics_keys.h"

namespace Tolvo::Analytics {

class AnalyticsDataService {
public:
    static constexpr int MAX_PARAMS = kMaxParams;

    // Keys outside 0 to 44 are ignored.
    static void RegisterInt(AnalyticsParamKey key, std::function<std::int32_t()> provider);
    static void RegisterFloat(AnalyticsParamKey key, std::function<float()> provider);
    static void RegisterDouble(AnalyticsParamKey key, std::function<double()> provider);
    static void RegisterLong(AnalyticsParamKey key, std::function<std::int64_t()> provider);
    static void RegisterString(AnalyticsParamKey key, std::function<std::string()> provider);
    static void RegisterBool(AnalyticsParamKey key, std::function<bool()> provider);

    // The type of the key's last registered provider; None when there is none.
    static ParamType GetParamType(AnalyticsParamKey key);

    // Each getter looks only at its own type's providers: true with the provider's answer when
    // one is registered for the key, else false with the default.
    static bool TryGetInt(AnalyticsParamKey key, std::int32_t& value);
    static bool TryGetFloat(AnalyticsParamKey key, float& value);
    static bool TryGetDouble(AnalyticsParamKey key, double& value);
    static bool TryGetLong(AnalyticsParamKey key, std::int64_t& value);
    static bool TryGetString(AnalyticsParamKey key, std::string& value);
    static bool TryGetBool(AnalyticsParamKey key, bool& value);

    // Forgets every provider, as when a new game scene starts.
    static void Clear();
};

}  // namespace Tolvo::Analytics
