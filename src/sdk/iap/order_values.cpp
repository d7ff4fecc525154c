/*
 * Turns the loosely typed values of an order map into text, and amounts from that text into exact
 * money. An amount passes through OrderValueText to ParseDecimal, which keeps its digits as
 * strings, and then to Cents, which works in integers, so an amount given as text is not rounded
 * in binary. ReadPaidOrderMap uses the plain text for the ids and this path for the amount.
 * Nothing is reported on bad input: a missing value gives empty text, an unreadable amount 0.
 */
#include "sdk/iap/order_values.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "base/decimal_text.h"
#include "sdk/core/text_parse.h"

namespace Veltra::IAP {

// " -1,234.565 " gives negative, whole "1234" and fraction "565". ".5" and "5." both read, while a
// lone sign or point has no digit and does not.
std::optional<Decimal> ParseDecimal(std::string_view text) {
    text = TrimWhite(text);
    Decimal number;
    bool signSeen = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        signSeen = true;
        text.remove_prefix(1);
    } else if (!text.empty() && (text.back() == '+' || text.back() == '-')) {
        number.negative = text.back() == '-';
        signSeen = true;
        text.remove_suffix(1);
    }
    // Trimmed again because white space may stand between the sign and the digits, as in "- 5" or
    // "5 -".
    if (signSeen) {
        text = TrimWhite(text);
    }
    bool point = false;
    bool digits = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits = true;
            (point ? number.fraction : number.whole).push_back(c);
        } else if (c == '.' && !point) {
            point = true;
        } else if (c == ',' && !point && digits) {
            continue;  // thousands separator
        } else {
            return std::nullopt;
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    // "0.99" leaves whole empty. Without leading zeros a longer whole part is a larger one, and
    // equal lengths compare as text in numeric order, which the limit check below relies on.
    const auto firstNonZero = number.whole.find_first_not_of('0');
    number.whole.erase(0, firstNonZero == std::string::npos ? number.whole.size() : firstNonZero);
    // Money is read as a 96-bit decimal: a whole part past its largest value does not read.
    constexpr std::string_view kLargestWhole = "79228162514264337593543950335";
    if (number.whole.size() > kLargestWhole.size() ||
        (number.whole.size() == kLargestWhole.size() && number.whole > kLargestWhole)) {
        return std::nullopt;
    }
    return number;
}

std::int32_t Decimal::Cents() const {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    // Ten digits plus two for the cents fit easily in 64 bits, so the sum below cannot overflow.
    // Eleven digits are past the 32-bit range anyway.
    if (whole.size() > 10) {
        return negative ? static_cast<std::int32_t>(kMin) : static_cast<std::int32_t>(kMax);
    }
    std::int64_t cents = 0;
    for (const char c : whole) {
        cents = cents * 10 + (c - '0');
    }
    // Missing places count as 0, so "0.5" becomes 50.
    for (std::size_t i = 0; i < 2; ++i) {
        cents = cents * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    }
    // The third digit alone decides: "2.995" goes from 299 to 300, "0.0149" stays at 1.
    if (fraction.size() > 2 && fraction[2] >= '5') {
        ++cents;  // halves away from zero: the magnitude rounds up
    }
    if (negative) {
        cents = -cents;
    }
    if (cents > kMax) {
        return static_cast<std::int32_t>(kMax);
    }
    if (cents < kMin) {
        return static_cast<std::int32_t>(kMin);
    }
    return static_cast<std::int32_t>(cents);
}

double Decimal::ToDouble() const {
    // An empty whole part gets its zero back, so ".5" is converted as "0.5".
    const std::string text = (negative ? "-" : "") + (whole.empty() ? std::string("0") : whole) +
                             (fraction.empty() ? "" : "." + fraction);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string InvariantFloatText(float value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    return base::WriteGeneral(base::DigitsOfFloat(value));
}

std::string OrderValueText(const std::optional<OrderValue>& value) {
    if (!value) {
        return {};
    }
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                // Without this branch a flag would reach to_string as 1 and count as an amount of
                // 100 cents; "True" is no number, so it gives 0.
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, double>) {
                return std::isfinite(v) ? base::WriteGeneral(base::DigitsOfDouble(v)) : "";
            } else {
                return std::to_string(v);
            }
        },
        *value);
}

std::int32_t PayAmountCents(const std::optional<OrderValue>& value) {
    if (!value) {
        return 0;
    }
    const auto number = ParseDecimal(OrderValueText(value));
    return number ? number->Cents() : 0;
}

Order ReadPaidOrderMap(const OrderMap& map) {
    // A key that is missing and a key that holds no value look the same to the lines below.
    const auto value = [&](const char* key) -> std::optional<OrderValue> {
        const auto found = map.find(key);
        return found == map.end() ? std::nullopt : found->second;
    };
    Order order;
    order.id = OrderValueText(value("orderId"));
    order.openId = OrderValueText(value("openId"));
    order.productId = OrderValueText(value("productId"));
    order.amount = PayAmountCents(value("payAmount"));
    return order;
}

}  // namespace Veltra::IAP
