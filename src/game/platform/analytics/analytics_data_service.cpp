/*
 * Stores, for each registered parameter key, a function that produces its value and the type it
 * was registered under. Registration puts the function in the table of its type, at the slot
 * ParamSlot gives; a TryGet call looks in the table of the type asked for and runs the function on
 * the spot, so values are not cached. Everything shares one registry, whose contents last until
 * Clear.
 */
#include "game/platform/analytics/analytics_data_service.h"

#include <array>

namespace Tolvo::Analytics {

namespace {

template <class T>
using Providers = std::array<std::function<T()>, kMaxParams>;

// The tables are independent: a key registered as int and then as float keeps both functions,
// while `types` holds only Float, the later one.
struct Registry {
    Providers<std::int32_t> ints;
    Providers<float> floats;
    Providers<double> doubles;
    Providers<std::int64_t> longs;
    Providers<std::string> strings;
    Providers<bool> bools;
    std::array<ParamType, kMaxParams> types{};
};

// Built at the first call, so registering during static initialization works.
Registry& Get() {
    static Registry registry;
    return registry;
}

template <class T>
void Register(Providers<T>& providers, ParamType type, AnalyticsParamKey key,
              std::function<T()> provider) {
    const int slot = ParamSlot(key);
    // A negative slot means the key has no place in the tables; the registration is dropped
    // silently.
    if (slot < 0) {
        return;
    }
    providers[slot] = std::move(provider);
    Get().types[slot] = type;
}

template <class T>
bool TryGet(const Providers<T>& providers, AnalyticsParamKey key, T& value) {
    const int slot = ParamSlot(key);
    // The slot test must come first, since it guards the index. On a miss `value` is overwritten
    // with zero, false or an empty text, so callers cannot rely on a preset default.
    if (slot < 0 || !providers[slot]) {
        value = T{};
        return false;
    }
    value = providers[slot]();
    return true;
}

}  // namespace

void AnalyticsDataService::RegisterInt(AnalyticsParamKey key,
                                       std::function<std::int32_t()> provider) {
    Register(Get().ints, ParamType::Int, key, std::move(provider));
}

void AnalyticsDataService::RegisterFloat(AnalyticsParamKey key, std::function<float()> provider) {
    Register(Get().floats, ParamType::Float, key, std::move(provider));
}

void AnalyticsDataService::RegisterDouble(AnalyticsParamKey key, std::function<double()> provider) {
    Register(Get().doubles, ParamType::Double, key, std::move(provider));
}

void AnalyticsDataService::RegisterLong(AnalyticsParamKey key,
                                        std::function<std::int64_t()> provider) {
    Register(Get().longs, ParamType::Long, key, std::move(provider));
}

void AnalyticsDataService::RegisterString(AnalyticsParamKey key,
                                          std::function<std::string()> provider) {
    Register(Get().strings, ParamType::String, key, std::move(provider));
}

void AnalyticsDataService::RegisterBool(AnalyticsParamKey key, std::function<bool()> provider) {
    Register(Get().bools, ParamType::Bool, key, std::move(provider));
}

ParamType AnalyticsDataService::GetParamType(AnalyticsParamKey key) {
    const int slot = ParamSlot(key);
    return slot >= 0 ? Get().types[slot] : ParamType::None;
}

bool AnalyticsDataService::TryGetInt(AnalyticsParamKey key, std::int32_t& value) {
    return TryGet(Get().ints, key, value);
}

bool AnalyticsDataService::TryGetFloat(AnalyticsParamKey key, float& value) {
    return TryGet(Get().floats, key, value);
}

bool AnalyticsDataService::TryGetDouble(AnalyticsParamKey key, double& value) {
    return TryGet(Get().doubles, key, value);
}

bool AnalyticsDataService::TryGetLong(AnalyticsParamKey key, std::int64_t& value) {
    return TryGet(Get().longs, key, value);
}

bool AnalyticsDataService::TryGetString(AnalyticsParamKey key, std::string& value) {
    return TryGet(Get().strings, key, value);
}

bool AnalyticsDataService::TryGetBool(AnalyticsParamKey key, bool& value) {
    return TryGet(Get().bools, key, value);
}

// Replaces tables and types together, so no type is left without its function; the old functions
// and what they captured are destroyed.
void AnalyticsDataService::Clear() {
    Get() = Registry{};
}

}  // namespace Tolvo::Analytics
