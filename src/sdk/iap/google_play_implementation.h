#pragma once
// The device's purchase implementation: buys through the store-purchase bridge and queries paid
// orders on the payment service's Midas route. One purchase at a time, across all instances.

#include "sdk/iap/iap.h"

namespace Veltra::IAP::Impl::GooglePlay {

class Implementation final : public AbstractImplementation {
public:
    const std::string baseUrl = Host() + std::string(IAP::MidasRoute);

    void Init() override;
    base::Routine PurchaseProduct(std::string productId, float price, std::string label,
                                  bool diamondPay, Action<std::string> onPaymentSuccess,
                                  Action<std::string> onSuccess, Action<ErrCode> onFail) override;
    void LoadPaidOrders(Action<> onLoad) override;
    base::Routine LoadPaidOrdersRoutine(Action<> onLoad);
    base::Task<> LoadPaidOrdersAsync() override;
    void CompleteOrder(Order /*order*/) override {}
    void LoadSubsidy(Action<> onLoad) override { onLoad(); }
    float GetSubsidyAfterMoneyByMoney(std::int32_t money) override {
        return static_cast<float>(money);
    }

    // Set while a purchase waits for the store; a store that never answers keeps it set.
    static bool isPurchaseInProgress();
};

}  // namespace Veltra::IAP::Impl::GooglePlay
