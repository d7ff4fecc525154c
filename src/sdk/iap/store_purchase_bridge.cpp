/*
 * Passes store calls on to the registered adapter, or answers them itself when there is none. The
 * adapter and the warning flag live in the Runtime's state. Without an adapter a price query or
 * purchase still gets its answer, given before the call returns, so callers must be ready for a
 * callback that runs at once.
 */
#include "sdk/iap/store_purchase_bridge.h"

#include <utility>

#include "base/log.h"
#include "sdk/core/runtime.h"

namespace Veltra::IAP {

namespace {

struct BridgeState {
    std::shared_ptr<IStorePurchaseAdapter> googleAdapter;
    bool unavailableWarningLogged = false;
};

BridgeState& State() {
    return Runtime::Get().State<BridgeState>();
}

}  // namespace

bool StorePurchaseBridge::IsGooglePlayAvailable() {
    return State().googleAdapter != nullptr;
}

void StorePurchaseBridge::RegisterGooglePlay(std::shared_ptr<IStorePurchaseAdapter> adapter) {
    // A new adapter replaces the old one, and a null one removes it. Either way the flag is reset,
    // so the next call that finds no adapter warns again.
    BridgeState& state = State();
    state.googleAdapter = std::move(adapter);
    state.unavailableWarningLogged = false;
}

void StorePurchaseBridge::InitGooglePlay() {
    // The local copy shares ownership, so the adapter outlives the call even if another is
    // registered during it.
    if (auto adapter = State().googleAdapter) {
        adapter->Init();
        return;
    }
    LogUnavailable();
}

void StorePurchaseBridge::EnsureGooglePlayProduct(const std::string& productId,
                                                  const std::string& usdPrice) {
    if (auto adapter = State().googleAdapter) {
        adapter->EnsureProduct(productId, usdPrice);
        return;
    }
    LogUnavailable();
}

void StorePurchaseBridge::QueryGooglePlayProductPrice(const std::string& productId,
                                                      Action<std::string> onDone) {
    if (auto adapter = State().googleAdapter) {
        adapter->QueryProductPrice(productId, std::move(onDone));
        return;
    }
    LogUnavailable();
    onDone(std::string());
}

void StorePurchaseBridge::PurchaseGooglePlayProduct(const std::string& productId, Action<> onFailed,
                                                    Action<OrderMap> onSuccess,
                                                    bool deferSuccessAnalytics) {
    if (auto adapter = State().googleAdapter) {
        adapter->PurchaseProductPayment(productId, std::move(onFailed), std::move(onSuccess),
                                        deferSuccessAnalytics);
        return;
    }
    LogUnavailable();
    // Only the failure callback runs here; onSuccess is dropped unused.
    onFailed();
}

std::int32_t StorePurchaseBridge::ParsePayAmountCents(const std::optional<OrderValue>& value) {
    return PayAmountCents(value);
}

void StorePurchaseBridge::LogUnavailable() {
    // The flag is shared by all the calls above, so the first one without an adapter logs and the
    // later ones stay quiet.
    BridgeState& state = State();
    if (state.unavailableWarningLogged) {
        return;
    }
    state.unavailableWarningLogged = true;
    base::LogWarning(
        "{} The optional store-purchase integration is not installed; store "
        "purchases are unavailable.",
        Tag);
}

}  // namespace Veltra::IAP
