#pragma once
// The bridge to an optional store-purchase adapter that an integration outside the SDK registers
// at run time. Without one, every purchase fails and every price query answers an empty text,
// after one warning per process (until an adapter registers). Main thread only; an adapter calls
// its callbacks on the main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/action.h"
#include "sdk/iap/order_values.h"

namespace Veltra::IAP {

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
    // Money to hundredths, as PayAmountCents.
    static std::int32_t ParsePayAmountCents(const std::optional<OrderValue>& value);
    static void LogUnavailable();
};

}  // namespace Veltra::IAP
