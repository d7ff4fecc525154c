/*
 * Converts orders and order requests to and from JSON, and formats the local time used as an
 * order's creation text. Each conversion goes through a private wire struct whose described member
 * names become the JSON keys, so the public structs can use other names. Reading fills a wire copy
 * first and replaces the caller's value only once the whole decode has succeeded.
 */
#include "sdk/iap/iap_types.h"

#include <fmt/format.h>

#include "base/clock.h"
#include "base/json_codec.h"
#include "sdk/core/calendar.h"

namespace Veltra::IAP {

namespace {

// The wire forms, whose field names are the service's keys.
struct OrderWire {
    std::optional<std::string> orderId;
    std::string gameAppId;
    std::optional<std::string> openId;
    std::string productId;
    std::int32_t amount = 0;
    std::string status;
    std::optional<std::string> productName;
    bool diamondPay = false;
    std::string createdAt;
};
// The reflected member list drives the JSON conversion: a new field must be added to the struct,
// to this list and to both adapter functions.
BOOST_DESCRIBE_STRUCT(OrderWire, (),
                      (orderId, gameAppId, openId, productId, amount, status, productName,
                       diamondPay, createdAt))

struct CreateOrderWire {
    std::string gameAppId;
    std::string openId;
    std::string productId;
    std::optional<std::string> env;
};
BOOST_DESCRIBE_STRUCT(CreateOrderWire, (), (gameAppId, openId, productId, env))

}  // namespace

std::string LocalNowText(const base::Clock& clock) {
    const base::Ticks utc = clock.UtcNow();
    // The offset is added before the split into day and time, so the date rolls over with it:
    // 23:30 UTC at +8 hours is 07:30 on the next day.
    const base::Ticks local = utc + clock.LocalOffset(utc);
    const std::int64_t day = local / base::kTicksPerDay;
    // Whole seconds since local midnight, with the fraction dropped. For 07:30:00 this is 27000:
    // 27000 / 3600 = 7, 27000 / 60 % 60 = 30 and 27000 % 60 = 0.
    const std::int64_t inDay = (local % base::kTicksPerDay) / base::kTicksPerSecond;
    const CivilDate date = DateOfDay(day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day,
                       inDay / 3600, inDay / 60 % 60, inDay % 60);
}

}  // namespace Veltra::IAP

namespace base {

using Veltra::IAP::CreateOrderPayload;
using Veltra::IAP::CreateOrderWire;
using Veltra::IAP::Order;
using Veltra::IAP::OrderWire;

Json JsonAdapter<Order>::Write(const Order& value) {
    // Filled by position, so the arguments must follow OrderWire's declaration order. Swapping two
    // strings, such as productId and status, would still compile.
    return ToJson(OrderWire{value.id, value.appId, value.openId, value.productId, value.amount,
                            value.status, value.productName, value.diamondPay, value.createdAt});
}

JsonStatus JsonAdapter<Order>::Read(const Json& json, Order& value) {
    // Starts from the current value, so a field the decoder leaves untouched keeps what the caller
    // had.
    OrderWire wire{value.id,     value.appId,       value.openId,     value.productId, value.amount,
                   value.status, value.productName, value.diamondPay, value.createdAt};
    if (auto status = FromJson(json, wire); !status) {
        return status;
    }
    // Reached only after a successful decode; on failure the caller's order is unchanged.
    value = Order{wire.orderId, wire.gameAppId,   wire.openId,     wire.productId, wire.amount,
                  wire.status,  wire.productName, wire.diamondPay, wire.createdAt};
    return {};
}

Json JsonAdapter<CreateOrderPayload>::Write(const CreateOrderPayload& value) {
    return ToJson(CreateOrderWire{value.appId, value.openId, value.productId, value.env});
}

JsonStatus JsonAdapter<CreateOrderPayload>::Read(const Json& json, CreateOrderPayload& value) {
    // Same scheme as for Order: seed from the current value, decode, then assign by position.
    CreateOrderWire wire{value.appId, value.openId, value.productId, value.env};
    if (auto status = FromJson(json, wire); !status) {
        return status;
    }
    value = CreateOrderPayload{wire.gameAppId, wire.openId, wire.productId, wire.env};
    return {};
}

}  // namespace base
