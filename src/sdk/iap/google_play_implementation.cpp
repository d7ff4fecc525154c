/*
 * Runs one store purchase at a time as a coroutine: it takes a flag kept in the runtime, hands the
 * product to the store bridge, and checks once a frame until the bridge's callbacks have left an
 * answer. The callbacks and the routine meet in a shared completion record, and the caller hears
 * the outcome after the flag is released. Paid-order loading goes through the base class's query,
 * with this class's address and no errCode check.
 */
#include "sdk/iap/google_play_implementation.h"

#include <cctype>
#include <memory>

#include "sdk/core/coroutine_runner.h"
#include "sdk/core/runtime.h"
#include "sdk/iap/store_purchase_bridge.h"

namespace Veltra::IAP::Impl::GooglePlay {

namespace {

struct PurchaseFlag {
    bool inProgress = false;
};

bool& InProgress() {
    return Runtime::Get().State<PurchaseFlag>().inProgress;
}

// Also true for empty text. The cast is needed because std::isspace is undefined for negative char
// values, which the bytes of non-ASCII text can be.
bool IsBlank(const std::string& text) {
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// What the store's callbacks leave for the routine to read.
struct Completion {
    bool completed = false;
    bool succeeded = false;
    OrderMap order;
};

}  // namespace

bool Implementation::isPurchaseInProgress() {
    return InProgress();
}

void Implementation::Init() {
    StorePurchaseBridge::InitGooglePlay();
}

base::Routine Implementation::PurchaseProduct(std::string productId, float price,
                                              std::string /*label*/, bool /*diamondPay*/,
                                              Action<std::string> onPaymentSuccess,
                                              Action<std::string> onSuccess,
                                              Action<ErrCode> onFail) {
    if (InProgress()) {
        onFail(ErrCode::AnotherPurchaseInProgress);
        co_return;
    }
    if (IsBlank(productId)) {
        onFail(ErrCode::Unknown);
        co_return;
    }
    InProgress() = true;
    // Shared with both callbacks, so an answer that arrives after this routine is destroyed still
    // writes to live memory.
    auto completion = std::make_shared<Completion>();
    StorePurchaseBridge::EnsureGooglePlayProduct(productId, InvariantFloatText(price));
    StorePurchaseBridge::InitGooglePlay();
    // The first callback carries no order: it leaves succeeded false, which ends below in
    // PaymentFailed.
    StorePurchaseBridge::PurchaseGooglePlayProduct(
        productId, [completion] { completion->completed = true; },
        [completion](OrderMap order) {
            completion->order = std::move(order);
            completion->succeeded = true;
            completion->completed = true;
        },
        false);
    // No time-out: a store that never answers keeps the flag set, as does a routine stopped here.
    while (!completion->completed) {
        co_await base::NextFrame{};
    }
    // Released before the caller's callbacks run, so that onFail or onSuccess can start the next
    // purchase at once.
    InProgress() = false;
    if (!completion->succeeded) {
        onFail(ErrCode::PaymentFailed);
        co_return;
    }
    // A key the order lacks reads as empty text, so a missing order id does not turn a successful
    // purchase into a failure.
    const auto value = [&](const char* key) {
        const auto found = completion->order.find(key);
        return found == completion->order.end() ? std::string() : OrderValueText(found->second);
    };
    const std::string orderId = value("orderId");
    std::string boughtId = value("productId");
    if (boughtId.empty()) {
        boughtId = productId;
    }
    onPaymentSuccess(orderId);
    onSuccess(boughtId);
}

void Implementation::LoadPaidOrders(Action<> onLoad) {
    CoroutineRunner::StartCoroutine(LoadPaidOrdersRoutine(std::move(onLoad)));
}

base::Routine Implementation::LoadPaidOrdersRoutine(Action<> onLoad) {
    // The qualified name is needed: this one-argument overload hides the base's three-argument
    // one.
    return AbstractImplementation::LoadPaidOrdersRoutine(baseUrl, false, std::move(onLoad));
}

base::Task<> Implementation::LoadPaidOrdersAsync() {
    return StartPaidOrderLoad(baseUrl, false);
}

}  // namespace Veltra::IAP::Impl::GooglePlay
