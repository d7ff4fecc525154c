#pragma once
// The bridge to an optional store-purchase adapter that an integration outside the SDK registers
// at run time. Without one, every purchase fails and every price query answers an empty text,
// after one warning per process (until an adapter registers). Main thread only; an adapter calls
// its callbacks on the main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "sdk/core/action.h"

namespace Veltra::IAP {

// A value of an order map: text, a whole number, a decimal number or a flag.
using OrderValue = std::variant<std::string, std::int64_t, double, bool>;
using OrderMap = std::map<std::string, std::optional<OrderValue>>;

// What a store integration implements.
class IStorePurchaseAdapter {
public:
    virtual ~IStorePurchaseAdapter() = default;
    // May be called many times.
    virtual void Init() = 0;
    // The price as invariant decimal text ("0.99").
    virtual void EnsureProduct(const std::string& productId, const std::string& usdPrice) = 0;
    virtual void QueryProductPrice(const std::string& productId, Action<std::string> onDone) = 0;
    // Calls exactly one of the two, once. The map carries "orderId" and "productId" (and, for the
    // server-game flow, "openId" and "payAmount").
    virtual void PurchaseProductPayment(const std::string& productId, Action<> onFailed,
                                        Action<OrderMap> onSuccess, bool deferSuccessAnalytics) = 0;
};

class StorePurchaseBridge {
public:
    static constexpr std::string_view Tag = "[StorePurchaseBridge]";

    static bool IsGooglePlayAvailable();
    static void RegisterGooglePlay(std::shared_ptr<IStorePurchaseAdapter> adapter);
    static void InitGooglePlay();
    static void EnsureGooglePlayProduct(const std::string& productId, const std::string& usdPrice);
    static void QueryGooglePlayProductPrice(const std::string& productId,
                                            Action<std::string> onDone);
    static void PurchaseGooglePlayProduct(const std::string& productId, Action<> onFailed,
                                          Action<OrderMap> onSuccess, bool deferSuccessAnalytics);
    // Money to hundredths: decimal reading (sign before or after, thousands separators, white
    // space around), halves away from zero, capped at 2147483647; 0 for nothing readable.
    static std::int32_t ParsePayAmountCents(const std::optional<OrderValue>& value);
    static void LogUnavailable();
};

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

}  // namespace Veltra::IAP
