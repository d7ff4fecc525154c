#pragma once
// The SDK's entry to in-app purchases: one purchase implementation, chosen at start-up (the
// device's store path, or free purchases in the editor), to which every request goes: buying a
// product, the store's price text, the orders the payment service has recorded as paid for this
// player, and subsidies. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/routine.h"
#include "base/task.h"
#include "sdk/core/action.h"
#include "sdk/iap/iap_types.h"

namespace Veltra::IAP {

namespace Impl {

// The base of the purchase implementations.
class AbstractImplementation {
public:
    virtual ~AbstractImplementation() = default;

    std::vector<Order> PaidOrders;
    std::map<std::string, SubsidyLevel> Subsidies;  // nothing fills it
    bool SupportStarkMiniPay = false;               // never set in this build

    virtual void Init() = 0;
    // A purchase calls onFail once, or onPaymentSuccess (with the store's order id, where there
    // is one) and then onSuccess (with the product id); a missing callback is skipped.
    virtual base::Routine PurchaseProduct(std::string productId, float price, std::string label,
                                          bool diamondPay, Action<std::string> onPaymentSuccess,
                                          Action<std::string> onSuccess,
                                          Action<ErrCode> onFail) = 0;
    virtual void LoadPaidOrders(Action<> onLoad) = 0;
    virtual base::Task<> LoadPaidOrdersAsync() = 0;
    virtual void CompleteOrder(Order order) = 0;
    virtual void LoadSubsidy(Action<> onLoad) = 0;
    virtual float GetSubsidyAfterMoneyByMoney(std::int32_t money) = 0;

protected:
    // The payment service's base address.
    static std::string Host();
    // The paid-order query under `route`; `requireOk` also asks for errCode 0 before the list is
    // replaced. onLoad runs in every case.
    base::Routine LoadPaidOrdersRoutine(std::string route, bool requireOk, Action<> onLoad);
    // Starts the routine on the SDK's host; the task completes when it has run, never failing.
    base::Task<> StartPaidOrderLoad(std::string route, bool requireOk);
};

}  // namespace Impl

class IAP {
public:
    static constexpr std::string_view Tag = "[IAP]";
    static constexpr std::string_view MidasRoute = "/api/v3/midas/token";
    static constexpr std::string_view OfficialAccountRoute = "/api/v3/wechat-pay";

    // Chooses the implementation (the editor's in the editor, else the device's) and starts it.
    static void Init();
    // The implementation, or null before Init.
    static Impl::AbstractImplementation* impl();

    static bool SupportStarkMiniPay();
    // Empty before Init.
    static const std::vector<Order>& PaidOrders();
    static const std::map<std::string, SubsidyLevel>& Subsidies();

    // Lazy: nothing happens until the caller runs the routine. Its first step logs the purchase
    // request, then it runs the implementation's purchase. Before Init it fails with Unknown.
    static base::Routine PurchaseProduct(std::string productId, float price, std::string label,
                                         bool diamondPay, Action<std::string> onPaymentSuccess,
                                         Action<std::string> onSuccess, Action<ErrCode> onFail);
    // Eager: logs the request and starts the purchase on the SDK's host at once. The task yields
    // the product id, or fails with "Purchase failed with error code: <name>".
    static base::Task<std::string> PurchaseProductAsync(std::string productId, std::string label,
                                                        bool diamondPay,
                                                        Action<std::string> onPaymentSuccess,
                                                        float price);
    // Always the store bridge, whatever the implementation: empty text without a store adapter.
    static void QueryProductPrice(const std::string& productId, Action<std::string> onDone);
    // Before Init these only call onLoad.
    static void LoadPaidOrders(Action<> onLoad);
    static base::Task<> LoadPaidOrdersAsync();
    static void CompleteOrder(Order order);
    static void LoadSubsidy(Action<> onLoad);
    static float GetSubsidyAfterMoneyByMoney(std::int32_t money);
};

}  // namespace Veltra::IAP
