/*
 * Resolves configured parameters into named values and passes them to the concrete tracker's
 * Dispatch methods. ProcessEvent finds the event's mapping, then collects the public parameters
 * and after them the event's own, while ProcessUserUpdate collects the user properties. Both ask
 * GetParamValue for each value, which reads the bag or runs the global provider. Since that method
 * and the two Process methods are virtual, a concrete tracker can change one step and keep the
 * rest.
 */
#include "game/platform/analytics/analytics_tracker.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "game/platform/analytics/analytics_data_service.h"
#include "game/platform/analytics/analytics_param_bag.h"

namespace Tolvo::Analytics {

namespace {

// A bag slot's value; an absent text gives none.
std::optional<AnalyticsValue> FromBag(const AnalyticsParamBag& bag, AnalyticsParamKey key) {
    switch (bag.GetParamType(key)) {
        case ParamType::Int: {
            std::int32_t value = 0;
            bag.TryGetInt(key, value);
            return value;
        }
        case ParamType::Float: {
            float value = 0;
            bag.TryGetFloat(key, value);
            return value;
        }
        case ParamType::Double: {
            double value = 0;
            bag.TryGetDouble(key, value);
            return value;
        }
        case ParamType::Long: {
            std::int64_t value = 0;
            bag.TryGetLong(key, value);
            return value;
        }
        case ParamType::String: {
            std::optional<std::string> value;
            bag.TryGetString(key, value);
            if (!value) {
                return std::nullopt;
            }
            // The getter has already copied the text out of the bag, so moving from this local
            // leaves the bag's own text intact for the next tracker.
            return std::move(*value);
        }
        case ParamType::Bool: {
            bool value = false;
            bag.TryGetBool(key, value);
            return value;
        }
        case ParamType::None:
            break;
    }
    return std::nullopt;
}

// T is named by the caller and must match the getter's output type, because it also decides which
// alternative of the variant is filled.
template <class T, class Getter>
std::optional<AnalyticsValue> Provided(AnalyticsParamKey key, Getter getter) {
    T value{};
    if (!getter(key, value)) {
        return std::nullopt;
    }
    return AnalyticsValue(std::move(value));
}

// Asks for the type first because each getter sees only providers of its own type. The provider
// function runs inside the getter, so each call here evaluates it again.
std::optional<AnalyticsValue> FromProvider(AnalyticsParamKey key) {
    using S = AnalyticsDataService;
    switch (S::GetParamType(key)) {
        case ParamType::Int:
            return Provided<std::int32_t>(key, S::TryGetInt);
        case ParamType::Float:
            return Provided<float>(key, S::TryGetFloat);
        case ParamType::Double:
            return Provided<double>(key, S::TryGetDouble);
        case ParamType::Long:
            return Provided<std::int64_t>(key, S::TryGetLong);
        case ParamType::String:
            return Provided<std::string>(key, S::TryGetString);
        case ParamType::Bool:
            return Provided<bool>(key, S::TryGetBool);
        case ParamType::None:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::string SentName(const TrackerConfig::ParamMapping& mapping) {
    return mapping.name.empty() ? std::string(base::EnumName(mapping.key)) : mapping.name;
}

std::optional<AnalyticsValue> AnalyticsTracker::GetParamValue(
    AnalyticsParamKey key, const AnalyticsParamBag* eventParamsBag) {
    // The choice rests on whether the slot was set, not on whether it yields a value. A bag whose
    // Level_Type was set to an absent text gives none here, without an error and without falling
    // back to the provider's "Main".
    if (eventParamsBag && eventParamsBag->HasValue(key)) {
        return FromBag(*eventParamsBag, key);
    }
    if (AnalyticsDataService::GetParamType(key) != ParamType::None) {
        return FromProvider(key);
    }
    base::LogError("[AnalyticsTracker] Parameter {} value not found", base::EnumName(key));
    return std::nullopt;
}

void AnalyticsTracker::ProcessEvent(AnalyticsEventKey evt, const AnalyticsParamBag* bag) {
    if (!mConfig) {
        return;
    }
    const TrackerConfig::EventMapping* mapping = nullptr;
    // The first mapping for the event wins; a later one with the same sourceEvent is never
    // reached.
    for (const auto& candidate : mConfig->EventMappings) {
        if (candidate.sourceEvent == evt) {
            mapping = &candidate;
            break;
        }
    }
    if (!mapping) {
        return;
    }
    AnalyticsParams params;
    for (const auto& param : mConfig->PublicParams) {
        if (auto value = GetParamValue(param.key, bag)) {
            params.InsertOrAssign(SentName(param), std::move(*value));
        }
    }
    for (const auto& param : mapping->RequiredParams) {
        const std::string name = SentName(param);
        // Compares sent names, not keys: if a public parameter and one of the event's own are both
        // sent as "level", the public value stays, even when their keys differ. A public parameter
        // that gave no value is not in params, so the event's own one can still fill the name. The
        // test comes before GetParamValue, so no provider runs for a skipped entry.
        if (params.Contains(name)) {
            base::LogWarning(
                "[AnalyticsTracker] Param '{}' (key: {}) is already defined in DefaultParams. "
                "Skipping duplicate configuration in event '{}'.",
                name, base::EnumName(param.key), base::EnumName(evt));
            continue;
        }
        if (auto value = GetParamValue(param.key, bag)) {
            params.InsertOrAssign(name, std::move(*value));
        }
    }
    DispatchEvent(evt, mapping->eventName, params);
}

void AnalyticsTracker::ProcessUserUpdate(const AnalyticsParamBag* bag) {
    if (!mConfig || mConfig->UserParams.empty()) {
        return;
    }
    AnalyticsParams params;
    for (const auto& param : mConfig->UserParams) {
        // Without this test GetParamValue would fill the gap from a provider. With NG_Count and
        // Coin_Amount configured and a bag holding only Coin_Amount, just the coins are sent. A
        // null bag skips the test, so every configured property is resolved from the providers.
        if (bag && !bag->HasValue(param.key)) {
            continue;
        }
        if (auto value = GetParamValue(param.key, bag)) {
            params.InsertOrAssign(SentName(param), std::move(*value));
        }
    }
    // An update with no values is not dispatched, whereas ProcessEvent dispatches a mapped event
    // even when params is empty.
    if (!params.Empty()) {
        DispatchUserUpdate(params);
    }
}

}  // namespace Tolvo::Analytics
