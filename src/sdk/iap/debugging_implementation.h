#pragma once
// The editor's purchase implementation: every purchase succeeds one frame after it starts, with
// no store and no in-progress guard; paid orders still come from the payment service.

#include "sdk/iap/iap.h"

namespace Veltra::IAP::Impl::Debugging {

class Implementation : public AbstractImplementation {
public:
    const std::string baseUrl = Host() + std::string(IAP::MidasRoute);
    const std::string publicAccountBaseUrl = Host() + std::string(IAP::OfficialAccountRoute);

    void Init() override {}
    base::Routine PurchaseProduct(std::string productId, float price, std::string label,
                                  bool diamondPay, Action<std::string> onPaymentSuccess,
                                  Action<std::string> onSuccess, Action<ErrCode> onFail) override;
    // The official-account route on iOS, the Midas route elsewhere (the editor's case).
    void LoadPaidOrders(Action<> onLoad) override;
    base::Task<> LoadPaidOrdersAsync() override;
    void CompleteOrder(Order /*order*/) override {}
    void LoadSubsidy(Action<> onLoad) override { onLoad(); }
    float GetSubsidyAfterMoneyByMoney(std::int32_t money) override {
        return static_cast<float>(money);
    }
};

}  // namespace Veltra::IAP::Impl::Debugging
