#pragma once
// The values of a store's order map and the paid order read from it, apart from the bridge that
// passes them on: money read exactly from decimal text, and prices written as invariant text.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "sdk/iap/iap_types.h"

namespace Veltra::IAP {

// A value of an order map: text, a whole number, a decimal number or a flag.
using OrderValue = std::variant<std::string, std::int64_t, double, bool>;
using OrderMap = std::map<std::string, std::optional<OrderValue>>;

// The value as invariant text; empty when absent.
std::string OrderValueText(const std::optional<OrderValue>& value);
// A decimal number read exactly, as money needs ("1.005" is 1.005, not a binary neighbour).
struct Decimal {
    bool negative = false;
    std::string whole;     // digits before the point, no leading zeros
    std::string fraction;  // digits after it

    // Hundredths, halves away from zero, within the 32-bit range.
    std::int32_t Cents() const;
    double ToDouble() const;
};
// White space around, a leading or trailing sign, a point and thousands separators; none when
// the text is no number.
std::optional<Decimal> ParseDecimal(std::string_view text);
// The price as the shortest invariant text that reads back as the same float: 0.99f is "0.99".
std::string InvariantFloatText(float value);
// Money to hundredths: decimal reading (sign before or after, thousands separators, white space
// around), halves away from zero, capped at 2147483647; 0 for nothing readable.
std::int32_t PayAmountCents(const std::optional<OrderValue>& value);

// The paid order of a store's success map: its id, open id and product id as text (empty when
// missing) and "payAmount" in hundredths. The app id, status and time are the caller's.
Order ReadPaidOrderMap(const OrderMap& map);

}  // namespace Veltra::IAP
