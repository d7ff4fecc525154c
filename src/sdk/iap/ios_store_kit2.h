#pragma once
// The purchase path of an iOS player: a bridge that pairs requests to a native StoreKit 2 plugin
// with their replies by request id, the implementation over it, and two helpers for its results.
// No plugin exists on this build's hosts, so every request is answered at once with a failure
// and the implementation never starts a store purchase. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/iap/iap.h"
#include "sdk/iap/store_purchase_bridge.h"

namespace Veltra::IAP {

// One reply of the plugin.
struct IosStoreKit2Result {
    std::string requestId;
    std::string isSuccess;  // "1" for success
    std::string productId;
    std::string price;
    std::string orderId;
    std::string payAmount;
    std::string payType;
    std::string currencyCode;
    std::string receipt;
    std::string error;
    std::int32_t errorCode = 0;
    std::vector<std::string> productIds;
};
BOOST_DESCRIBE_STRUCT(IosStoreKit2Result, (),
                      (requestId, isSuccess, productId, price, orderId, payAmount, payType,
                       currencyCode, receipt, error, errorCode, productIds))

class IosStoreKit2 {
public:
    using Callback = std::function<void(const IosStoreKit2Result&)>;
    static constexpr std::string_view ReceiverName = "VltStoreKit2Bridge";
    static constexpr std::string_view UnavailableMessage =
        "StoreKit 2 is only available in an iOS player.";

    struct ProductIdsPayload {
        std::vector<std::string> ids;
    };

    // Receives the plugin's messages on the scene object "VltStoreKit2Bridge".
    class Receiver final : public engine::Component {
    public:
        void OnQueryResult(const std::string& json);
        void OnPurchaseResult(const std::string& json);
        void OnRestoreResult(const std::string& json);
    };

    static bool IsAvailable() { return false; }
    // The ids trimmed, blank ones skipped, each once, in first-seen order.
    static ProductIdsPayload ConfigureProducts(const std::vector<std::string>& productIds);
    static void QueryProduct(const std::string& productId, Callback callback);
    static void Purchase(const std::string& productId, Callback callback);
    static void Restore(Callback callback);
    // Hands a reply to its waiting callback, once; replies nobody waits for are dropped.
    static void Dispatch(const std::optional<IosStoreKit2Result>& result);
    static Receiver* EnsureReceiver();
    static std::size_t PendingCount();

private:
    static void Request(Callback callback);
};

class IosPurchaseTracking {
public:
    static void TrackStoreKit2Purchase(const std::string& /*productId*/,
                                       const std::string& /*orderId*/, double /*amount*/,
                                       const std::string& /*currencyCode*/,
                                       const std::string& /*receipt*/) {}
    // The text read as a decimal (white space, sign, point, thousands separators); 0 otherwise.
    static Decimal ParseAmount(std::string_view value);
};

namespace Impl::Ios {

class Implementation final : public AbstractImplementation {
public:
    const std::string baseUrl = Host() + std::string(IAP::MidasRoute);
    const std::string publicAccountBaseUrl = Host() + std::string(IAP::OfficialAccountRoute);

    // Hands the configured product ids to the bridge.
    void Init() override;
    // Fails with AnotherPurchaseInProgress while a purchase runs, else with Unknown: this build
    // starts no store purchase.
    base::Routine PurchaseProduct(std::string productId, float price, std::string label,
                                  bool diamondPay, Action<std::string> onPaymentSuccess,
                                  Action<std::string> onSuccess, Action<ErrCode> onFail) override;
    void LoadPaidOrders(Action<> onLoad) override;
    base::Task<> LoadPaidOrdersAsync() override;
    void CompleteOrder(Order /*order*/) override {}
    void LoadSubsidy(Action<> onLoad) override { onLoad(); }
    float GetSubsidyAfterMoneyByMoney(std::int32_t money) override {
        return static_cast<float>(money);
    }

    // The stage that follows a purchase reply; callers of a store purchase run it.
    static void FinishPurchase(const std::optional<IosStoreKit2Result>& reply,
                               const std::string& requestedId, const std::string& label,
                               const Action<std::string>& onPaymentSuccess,
                               const Action<std::string>& onSuccess, const Action<ErrCode>& onFail);
    // Records a direct purchase: the order, the analytics and the product-analytics events.
    static Order TrackDirectPurchaseSuccess(const std::string& productId,
                                            const std::string& orderId, const Decimal& amount,
                                            const std::string& currency, const std::string& label);
    static bool& isPurchaseInProgress();
    // The product ids of the native configuration: the non-blank ones, in list order.
    static std::vector<std::string> ConfiguredProductIds();
};

}  // namespace Impl::Ios

}  // namespace Veltra::IAP
