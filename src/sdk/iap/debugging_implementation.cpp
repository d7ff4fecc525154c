/*
 * Answers a purchase by calling onSuccess with the product id it was given, and picks the address
 * for paid orders by Vlt::OS().
 */
#include "sdk/iap/debugging_implementation.h"

#include "sdk/core/coroutine_runner.h"
#include "sdk/core/vlt.h"

namespace Veltra::IAP::Impl::Debugging {

base::Routine Implementation::PurchaseProduct(std::string productId, float /*price*/,
                                              std::string /*label*/, bool /*diamondPay*/,
                                              Action<std::string> /*onPaymentSuccess*/,
                                              Action<std::string> onSuccess,
                                              Action<ErrCode> /*onFail*/) {
    // onSuccess runs a frame after the purchase starts, outside the step that started it;
    // onPaymentSuccess and onFail are not called.
    co_await base::NextFrame{};
    onSuccess(productId);
}

void Implementation::LoadPaidOrders(Action<> onLoad) {
    if (Vlt::OS() == RuntimeOS::Ios) {
        CoroutineRunner::StartCoroutine(
            LoadPaidOrdersRoutine(publicAccountBaseUrl, true, std::move(onLoad)));
    } else {
        CoroutineRunner::StartCoroutine(LoadPaidOrdersRoutine(baseUrl, false, std::move(onLoad)));
    }
}

// Address and flag go together: true belongs to publicAccountBaseUrl, as in LoadPaidOrders.
base::Task<> Implementation::LoadPaidOrdersAsync() {
    return Vlt::OS() == RuntimeOS::Ios ? StartPaidOrderLoad(publicAccountBaseUrl, true)
                                       : StartPaidOrderLoad(baseUrl, false);
}

}  // namespace Veltra::IAP::Impl::Debugging
