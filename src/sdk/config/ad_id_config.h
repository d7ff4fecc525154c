#pragma once
// The advertisement unit ids: rewarded, interstitial, banner, native, splash and custom units.
// The remote configuration carries one; the native configuration carries the Android and iOS
// ones, and start-up makes the remote configuration's refer to the native Android record.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json_fwd.h"

namespace Veltra {

enum class CustomAdType { Single = 0, Multiple = 1, Matrix = 2 };
BOOST_DESCRIBE_ENUM(CustomAdType, Single, Multiple, Matrix)

enum class MultipleCustomAdDirection { Horizontal = 0, Vertical = 1 };
BOOST_DESCRIBE_ENUM(MultipleCustomAdDirection, Horizontal, Vertical)

struct RewardedVideoAdConfig {
    // What the unit is for, a reward scene say; a unit may carry none, which a request without a
    // unit label then picks.
    std::optional<std::string> label;
    std::string adUnitId;
};
BOOST_DESCRIBE_STRUCT(RewardedVideoAdConfig, (), (label, adUnitId))

struct CustomAdIdConfig {
    std::string label;  // unique among the custom units
    std::string adUnitId;
    CustomAdType type = CustomAdType::Single;
    MultipleCustomAdDirection direction = MultipleCustomAdDirection::Horizontal;
    std::int32_t rows = 1;  // 1 to 5
    std::int32_t columns = 1;
};
BOOST_DESCRIBE_STRUCT(CustomAdIdConfig, (), (label, adUnitId, type, direction, rows, columns))

struct AdIdConfig {
    std::vector<std::string> rewardedVideoAdIds;
    std::vector<RewardedVideoAdConfig> rewardedVideoAdConfigs;
    std::string interstitialAdId;
    std::string bannerId;
    std::string nativeId;
    std::string splashId;
    std::vector<CustomAdIdConfig> customAdIds;

    // Takes the source's units as a remote file replaces them: the rewarded list in full (one
    // "video<i>" entry per id when the source lists ids only), the interstitial, banner, splash
    // and custom units; the native unit stays.
    void CopyFrom(const AdIdConfig& src);
};
BOOST_DESCRIBE_STRUCT(AdIdConfig, (),
                      (rewardedVideoAdIds, rewardedVideoAdConfigs, interstitialAdId, bannerId,
                       nativeId, splashId, customAdIds))

// The record is shared, not copied, between the configurations that name it; an absent one is
// null in JSON.
using AdIdConfigRef = std::shared_ptr<AdIdConfig>;

}  // namespace Veltra

namespace base {
template <>
struct JsonAdapter<Veltra::AdIdConfigRef> {
    static Json Write(const Veltra::AdIdConfigRef& value);
    static JsonStatus Read(const Json& json, Veltra::AdIdConfigRef& value);
};
}  // namespace base
