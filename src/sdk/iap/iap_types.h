#pragma once
// What travels between the SDK and the payment service: paid orders, the order-creation request
// and subsidy levels, and the reasons a purchase fails.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/json_fwd.h"

namespace base {
class Clock;
}  // namespace base

namespace Veltra::IAP {

// The reason a purchase reports through onFail.
enum class ErrCode {
    Unknown = 0,  // refused before any store was asked
    Ok = 1,       // never reported
    AnotherPurchaseInProgress = 2,
    PaymentFailed = 3,
};
BOOST_DESCRIBE_ENUM(ErrCode, Unknown, Ok, AnotherPurchaseInProgress, PaymentFailed)

// One paid order. On the wire `id` is "orderId" and `appId` "gameAppId"; `createdAt` is the
// local date and time as "yyyy-MM-ddTHH:mm:ss", empty when unset.
struct Order {
    std::optional<std::string> id;
    std::string appId;
    std::optional<std::string> openId;
    std::string productId;
    std::int32_t amount = 0;  // hundredths of the currency unit
    std::string status;
    std::optional<std::string> productName;
    bool diamondPay = false;
    std::string createdAt;

    friend bool operator==(const Order&, const Order&) = default;
};

// The order-creation request; only the test harness sends it. `appId` is "gameAppId".
struct CreateOrderPayload {
    std::string appId;
    std::string openId;
    std::string productId;
    // Sent as null when not set.
    std::optional<std::string> env;
};

struct SubsidyLevel {
    std::int32_t buyQuantity = 0;
    std::int32_t money = 0;
    std::int32_t subsidyMoney = 0;
    std::int32_t subsidyAfterMoney = 0;
    std::string subsidyType;
    std::int32_t subsidyRatioId = 0;
};
BOOST_DESCRIBE_STRUCT(SubsidyLevel, (),
                      (buyQuantity, money, subsidyMoney, subsidyAfterMoney, subsidyType,
                       subsidyRatioId))

// "2026-01-01T08:00:00" for the clock's local time now.
std::string LocalNowText(const base::Clock& clock);

}  // namespace Veltra::IAP

namespace base {
template <>
struct JsonAdapter<Veltra::IAP::Order> {
    static Json Write(const Veltra::IAP::Order& value);
    static JsonStatus Read(const Json& json, Veltra::IAP::Order& value);
};
template <>
struct JsonAdapter<Veltra::IAP::CreateOrderPayload> {
    static Json Write(const Veltra::IAP::CreateOrderPayload& value);
    static JsonStatus Read(const Json& json, Veltra::IAP::CreateOrderPayload& value);
};
}  // namespace base
