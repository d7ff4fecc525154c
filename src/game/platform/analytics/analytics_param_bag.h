#pragma once
// A reusable set of typed analytics values, one slot per parameter key. Bags come from a pool
// shared by every thread: Rent hands one out, and the handle returns it when it is passed to
// Analytics::Fire or UserUpdate, or when it goes out of scope. Values are stored unboxed by type
// and clearing touches only the slots that were used, so hot paths fire events without
// allocating. A bag itself is used by one owner at a time and carries no lock.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/platform/analytics/analytics_keys.h"

namespace Tolvo::Analytics {

class AnalyticsParamBag;

// Gives a bag back to the pool instead of deleting it.
struct ReturnToPool {
    void operator()(AnalyticsParamBag* bag) const;
};

// A rented bag; empty handles stand for "no bag".
using RentedBag = std::unique_ptr<AnalyticsParamBag, ReturnToPool>;

class AnalyticsParamBag {
public:
    static constexpr int MAX_PARAMS = kMaxParams;

    // An empty bag: the one returned last, or a new one when the pool is empty.
    static RentedBag Rent();
    // Clears the bag and puts it back on the pool; an empty handle is ignored.
    static void Return(RentedBag bag);
    // Idle bags in the pool; for tests.
    static std::size_t PoolSize();

    // Each setter replaces whatever the key's slot held, of any type; keys outside 0 to 44 are
    // ignored.
    AnalyticsParamBag& SetInt(AnalyticsParamKey key, std::int32_t value);
    AnalyticsParamBag& SetFloat(AnalyticsParamKey key, float value);
    AnalyticsParamBag& SetDouble(AnalyticsParamKey key, double value);
    AnalyticsParamBag& SetLong(AnalyticsParamKey key, std::int64_t value);
    // A text may be absent; an absent text is left out of what a tracker sends.
    AnalyticsParamBag& SetString(AnalyticsParamKey key, std::optional<std::string_view> value);
    AnalyticsParamBag& SetBool(AnalyticsParamKey key, bool value);

    // True with the value when the slot holds exactly that type; else false with the default.
    bool TryGetInt(AnalyticsParamKey key, std::int32_t& value) const;
    bool TryGetFloat(AnalyticsParamKey key, float& value) const;
    bool TryGetDouble(AnalyticsParamKey key, double& value) const;
    bool TryGetLong(AnalyticsParamKey key, std::int64_t& value) const;
    bool TryGetString(AnalyticsParamKey key, std::optional<std::string>& value) const;
    bool TryGetBool(AnalyticsParamKey key, bool& value) const;

    ParamType GetParamType(AnalyticsParamKey key) const;
    bool HasValue(AnalyticsParamKey key) const { return GetParamType(key) != ParamType::None; }
    void Clear();

private:
    // Bags are made only by the pool.
    AnalyticsParamBag() = default;
    friend struct BagPool;

    int Claim(AnalyticsParamKey key, ParamType type);
    bool Holds(AnalyticsParamKey key, ParamType type, int& slot) const;

    std::array<ParamType, MAX_PARAMS> mValueTypes{};
    std::array<std::int32_t, MAX_PARAMS> mIntValues{};
    std::array<float, MAX_PARAMS> mFloatValues{};
    std::array<double, MAX_PARAMS> mDoubleValues{};
    std::array<std::int64_t, MAX_PARAMS> mLongValues{};
    std::array<std::optional<std::string>, MAX_PARAMS> mStringValues{};
    std::array<bool, MAX_PARAMS> mBoolValues{};
};

}  // namespace Tolvo::Analytics
