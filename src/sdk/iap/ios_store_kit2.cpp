/*
 * Pairs bridge requests with replies through a map of callbacks keyed by request id, and turns a
 * purchase reply into analytics and caller callbacks. Query, purchase and restore share one path,
 * which registers the callback and at once dispatches a failure reply to it. JSON messages
 * arriving at the scene receiver go through the same dispatch. The pending map, the receiver and
 * the purchase flag live together in the runtime's state. Paid-order loading picks its route and
 * strictness by operating system.
 */
#include "sdk/iap/ios_store_kit2.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "base/guid.h"
#include "base/json_codec.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sdk/analytics/analytics.h"
#include "sdk/config/native_config.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/product_analytics/td_manager.h"

namespace Veltra::IAP {

namespace {

struct BridgeState {
    std::map<std::string, IosStoreKit2::Callback> pending;
    // Weak because the scene node owns the component; once that is destroyed, EnsureReceiver looks
    // for or creates another.
    std::weak_ptr<IosStoreKit2::Receiver> receiver;
    bool purchaseInProgress = false;
};

BridgeState& State() {
    return Runtime::Get().State<BridgeState>();
}

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    // The end > begin bound stops the scan on all-blank text: for two spaces the first loop leaves
    // begin at 2, so the result is empty.
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Text that does not decode is dropped without a callback, so the request it was meant for stays
// pending.
void DispatchJson(const std::string& json) {
    auto result = base::DeserializeJson<IosStoreKit2Result>(json);
    if (result) {
        IosStoreKit2::Dispatch(*result);
    }
}

}  // namespace

void IosStoreKit2::Receiver::OnQueryResult(const std::string& json) {
    DispatchJson(json);
}

void IosStoreKit2::Receiver::OnPurchaseResult(const std::string& json) {
    DispatchJson(json);
}

void IosStoreKit2::Receiver::OnRestoreResult(const std::string& json) {
    DispatchJson(json);
}

IosStoreKit2::ProductIdsPayload IosStoreKit2::ConfigureProducts(
    const std::vector<std::string>& productIds) {
    ProductIdsPayload payload;
    for (const std::string& id : productIds) {
        std::string trimmed = Trimmed(id);
        // Compared after trimming, so " a ", "" and "a" give just "a". The linear search keeps
        // first-seen order without a second container.
        if (trimmed.empty() ||
            std::find(payload.ids.begin(), payload.ids.end(), trimmed) != payload.ids.end()) {
            continue;
        }
        payload.ids.push_back(std::move(trimmed));
    }
    return payload;
}

void IosStoreKit2::QueryProduct(const std::string& /*productId*/, Callback callback) {
    Request(std::move(callback));
}

void IosStoreKit2::Purchase(const std::string& /*productId*/, Callback callback) {
    Request(std::move(callback));
}

void IosStoreKit2::Restore(Callback callback) {
    Request(std::move(callback));
}

// The callback runs before this returns, with isSuccess "0" and the unavailable message, so
// callers must have their own state ready before they make a request.
void IosStoreKit2::Request(Callback callback) {
    EnsureReceiver();
    const std::string requestId = base::NewGuid();
    // Must be stored before Dispatch, which finds the callback by this id and would otherwise drop
    // the reply.
    State().pending[requestId] = std::move(callback);
    IosStoreKit2Result reply;
    reply.requestId = requestId;
    reply.isSuccess = "0";
    reply.error = std::string(UnavailableMessage);
    Dispatch(reply);
}

void IosStoreKit2::Dispatch(const std::optional<IosStoreKit2Result>& result) {
    if (!result || result->requestId.empty()) {
        return;
    }
    auto& pending = State().pending;
    const auto found = pending.find(result->requestId);
    if (found == pending.end()) {
        return;
    }
    // Moved out and erased before the call, so the callback may make new requests that change the
    // map, and a second reply with the same id finds nothing.
    Callback callback = std::move(found->second);
    pending.erase(found);
    // An empty std::function would throw when called; its entry is still removed above.
    if (callback) {
        callback(*result);
    }
}

IosStoreKit2::Receiver* IosStoreKit2::EnsureReceiver() {
    Runtime& runtime = Runtime::Get();
    BridgeState& state = State();
    // The cached receiver serves only while it is alive and not deaf; otherwise the scene is
    // searched again.
    if (auto receiver = state.receiver.lock(); receiver && !receiver->Deaf()) {
        return receiver.get();
    }
    engine::Scene* scene = runtime.Scene();
    // With no scene there is nowhere to put a receiver, so the result may be null. Request ignores
    // it and still answers the callback.
    if (scene == nullptr) {
        return nullptr;
    }
    // An existing node of that name is reused, so repeated calls do not add duplicates to the
    // scene.
    engine::Node* node = scene->Root().FindRecursive(ReceiverName);
    if (node == nullptr) {
        node = &scene->CreateNode(std::string(ReceiverName));
    }
    Receiver& receiver = node->GetOrAddComponent<Receiver>();
    state.receiver = receiver.WeakAs<Receiver>();
    return &receiver;
}

std::size_t IosStoreKit2::PendingCount() {
    return State().pending.size();
}

Decimal IosPurchaseTracking::ParseAmount(std::string_view value) {
    return ParseDecimal(value).value_or(Decimal{});
}

namespace Impl::Ios {

// Returns a reference so that callers can set the flag as well as read it. It sits in the
// runtime's state, so all instances share it.
bool& Implementation::isPurchaseInProgress() {
    return State().purchaseInProgress;
}

std::vector<std::string> Implementation::ConfiguredProductIds() {
    std::vector<std::string> ids;
    const NativeConfig* config = NativeConfig::Instance();
    if (config == nullptr) {
        return ids;
    }
    for (const auto& product : config->androidData.ProductList) {
        // Trimmed only for the test: the id is added as configured, and ConfigureProducts does the
        // trimming and removes duplicates.
        if (!Trimmed(product.productId).empty()) {
            ids.push_back(product.productId);
        }
    }
    return ids;
}

void Implementation::Init() {
    IosStoreKit2::ConfigureProducts(ConfiguredProductIds());
}

base::Routine Implementation::PurchaseProduct(std::string /*productId*/, float /*price*/,
                                              std::string /*label*/, bool /*diamondPay*/,
                                              Action<std::string> /*onPaymentSuccess*/,
                                              Action<std::string> /*onSuccess*/,
                                              Action<ErrCode> onFail) {
    if (isPurchaseInProgress()) {
        onFail(ErrCode::AnotherPurchaseInProgress);
        co_return;
    }
    // Either way onFail is the only callback used, and the in-progress flag is left as it was.
    onFail(ErrCode::Unknown);
}

// Settles a purchase in a fixed order: release the flag, check the reply, record the purchase,
// then tell the caller. A missing reply counts as a failure, as does any isSuccess other than
// exactly "1".
void Implementation::FinishPurchase(const std::optional<IosStoreKit2Result>& reply,
                                    const std::string& requestedId, const std::string& label,
                                    const Action<std::string>& onPaymentSuccess,
                                    const Action<std::string>& onSuccess,
                                    const Action<ErrCode>& onFail) {
    // Cleared first, on success and failure alike, so that a callback starting another purchase is
    // not refused as a second one in progress.
    isPurchaseInProgress() = false;
    if (!reply || reply->isSuccess != "1") {
        onFail(ErrCode::PaymentFailed);
        return;
    }
    const std::string productId = reply->productId.empty() ? requestedId : reply->productId;
    // An amount that cannot be read becomes 0, and the purchase is still recorded and reported as
    // successful.
    const Decimal amount = IosPurchaseTracking::ParseAmount(reply->payAmount);
    // The currency code is preferred, then the pay type; if both are blank, the tracking below
    // sends "iap".
    const std::string currency = reply->currencyCode.empty() ? reply->payType : reply->currencyCode;
    // Recorded before the callbacks, so the events are already sent when the caller reacts.
    TrackDirectPurchaseSuccess(productId, reply->orderId, amount, currency, label);
    onPaymentSuccess(reply->orderId);
    onSuccess(productId);
}

Order Implementation::TrackDirectPurchaseSuccess(const std::string& productId,
                                                 const std::string& orderId, const Decimal& amount,
                                                 const std::string& currency,
                                                 const std::string& label) {
    // openId and productName stay unset, as nothing passed in supplies them.
    Order order;
    order.id = orderId;
    order.appId = Vlt::AppId();
    order.productId = productId;
    // The order holds hundredths while the events below carry the decimal value: 6.48 is stored as
    // 648 and sent as 6.48.
    order.amount = amount.Cents();
    order.status = "Completed";
    order.createdAt = LocalNowText(Runtime::Get().Clock());
    // An empty label falls back to the product id, so both analytics calls get the same reason.
    const std::string reason = !label.empty() ? label : productId;
    Analytics::LogPurchaseSuccess(order, reason, false);
    const bool blank = Trimmed(currency).empty();
    const base::Json properties = {{"order_id", orderId},
                                   {"pay_type", blank ? std::string("iap") : currency},
                                   {"pay_amount", amount.ToDouble()},
                                   {"pay_reason", reason},
                                   {"is_first_pay", false}};
    TDManager::Track("order_finish", &properties);
    // Increments rather than totals: each recorded purchase adds one to the count and its amount
    // to the sum.
    const base::Json increment = {{"cumulative_pays", 1},
                                  {"cumulative_pays_amount", amount.ToDouble()}};
    TDManager::UserAdd(&increment);
    return order;
}

void Implementation::LoadPaidOrders(Action<> onLoad) {
    // On iOS the official-account route is queried and the list is replaced only when errCode is
    // 0; on other systems the Midas route is used without that check.
    if (Vlt::OS() == RuntimeOS::Ios) {
        CoroutineRunner::StartCoroutine(
            LoadPaidOrdersRoutine(publicAccountBaseUrl, true, std::move(onLoad)));
    } else {
        CoroutineRunner::StartCoroutine(LoadPaidOrdersRoutine(baseUrl, false, std::move(onLoad)));
    }
}

// Makes the same choice of route and strictness as LoadPaidOrders; the two must be changed
// together, or they would load different lists.
base::Task<> Implementation::LoadPaidOrdersAsync() {
    return Vlt::OS() == RuntimeOS::Ios ? StartPaidOrderLoad(publicAccountBaseUrl, true)
                                       : StartPaidOrderLoad(baseUrl, false);
}

}  // namespace Impl::Ios

}  // namespace Veltra::IAP
