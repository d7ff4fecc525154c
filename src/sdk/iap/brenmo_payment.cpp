/*
 * Runs purchases through one implementation, picked by Init and kept in PaymentState, and takes
 * the waiting view down when a purchase ends. The device implementation polls for the store
 * bridge's callback and completes the order's fields itself. The editor's creates an order on a
 * server, marks it paid and leaves WaitUntilServerBack watching the list that CompelteOrder
 * appends ids to. Init must come first, since the view actions live on the implementation and the
 * setters drop them while there is none.
 */
#include "sdk/iap/brenmo_payment.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "base/json_codec.h"
#include "base/log.h"
#include "engine/scene/scene.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/runtime.h"
#include "sdk/core/service_hosts.h"
#include "sdk/core/vlt.h"
#include "sdk/http/api_response.h"
#include "sdk/http/http_json.h"
#include "sdk/iap/store_purchase_bridge.h"
#include "sdk/product_analytics/td_manager.h"

namespace Veltra::IAP::BrenmoPayment {

namespace {

struct PaymentState {
    std::unique_ptr<AbstractBrenmoPaymentImplementation> impl;
    // Ids reported by CompelteOrder and not yet taken by a wait. An id reported twice is held
    // twice, and each wait removes one entry at most.
    std::vector<std::string> completed;
};

PaymentState& State() {
    return Runtime::Get().State<PaymentState>();
}

double UnscaledFrame() {
    engine::Scene* scene = Runtime::Get().Scene();
    return scene != nullptr ? scene->UnscaledDeltaTime() : 0.0;
}

}  // namespace

// Takes the id by value because the coroutine runs on after its caller returns. An id already in
// the list ends the wait on the first pass, without a frame's delay.
base::Routine AbstractBrenmoPaymentImplementation::WaitUntilServerBack(std::string orderId) {
    double waited = 0;
    for (;;) {
        waited += UnscaledFrame();
        auto& ids = BrenmoPayment::compeltedOrderIds();
        if (const auto found = std::find(ids.begin(), ids.end(), orderId); found != ids.end()) {
            ids.erase(found);
            break;
        }
        // Tested after the list, so an order reported in the last frame is still taken. With 0.5 s
        // frames the 40th pass reaches 20.0 and ends the wait; an id that comes later stays in the
        // list.
        if (waited >= BrenmoPayment::WaitLimitSeconds) {
            break;
        }
        co_await base::NextFrame{};
    }
    HideWaitView();
}

namespace GooglePlay {

base::Routine BrenmoPaymentImplementation::PurchaseProductPayment(
    std::string productId, std::int32_t /*price*/, std::string /*token*/, std::string /*serverId*/,
    std::string /*uid*/, std::string /*platform*/, std::string /*gameAppId*/, std::string /*env*/) {
    ShowWaitView();
    co_await base::NextFrame{};
    struct Completion {
        bool completed = false;
        bool succeeded = false;
        OrderMap order;
    };
    // Shared with both callbacks, so it stays valid however long the store bridge keeps them. The
    // first callback leaves succeeded false, which ends the loop below without logging a purchase.
    auto completion = std::make_shared<Completion>();
    StorePurchaseBridge::PurchaseGooglePlayProduct(
        productId, [completion] { completion->completed = true; },
        [completion](OrderMap order) {
            completion->order = std::move(order);
            completion->succeeded = true;
            completion->completed = true;
        },
        true);
    while (!completion->completed) {
        co_await base::NextFrame{};
    }
    if (completion->succeeded) {
        Order order = ReadPaidOrderMap(completion->order);
        order.appId = Vlt::AppId();
        order.status = "Completed";
        order.createdAt = LocalNowText(Runtime::Get().Clock());
        PaymentSuccessAnalityLog(order);
    }
    HideWaitView();
}

void BrenmoPaymentImplementation::PaymentSuccessAnalityLog(Order order) {
    Analytics::LogPurchaseSuccess(order, order.productId, false);
    // The order's amount is divided by 100 for the reports: 499 becomes 4.99.
    const float amount = static_cast<float>(order.amount) / 100.0f;
    const base::Json properties = {{"order_id", order.id.value_or("")},
                                   {"pay_type", "Google"},
                                   {"pay_amount", amount},
                                   {"pay_reason", order.productId},
                                   {"is_first_pay", false}};
    TDManager::Track("order_finish", &properties);
    // Increments, not totals: payments of 4.99 and 0.99 raise the count by 2 and the sum by 5.98.
    const base::Json increment = {{"cumulative_pays", 1}, {"cumulative_pays_amount", amount}};
    TDManager::UserAdd(&increment);
}

void BrenmoPaymentImplementation::OnPaymentServerSuccess(const Order& order) {
    CoroutineRunner::StartCoroutine(WaitUntilServerBack(order.id.value_or("")));
}

}  // namespace GooglePlay

namespace Debugging {

std::string BrenmoPaymentImplementation::veltraPaymentPath() {
    return "https://" + std::string(ServiceHosts::kPayment);
}

base::Routine BrenmoPaymentImplementation::PurchaseProductPayment(
    std::string productId, std::int32_t /*price*/, std::string token, std::string serverId,
    std::string uid, std::string platform, std::string gameAppId, std::string env) {
    // Filled by position, so the order must follow PaymentServerStruct: token lands in openId, and
    // productId moves from first to fourth. Every field is a string, so a wrong order would still
    // compile.
    base::Routine purchase = Purchase(PaymentServerStruct{
        std::move(token), std::move(serverId), std::move(uid), std::move(productId),
        std::move(platform), std::move(gameAppId), std::move(env)});
    co_await std::move(purchase);
}

base::Routine BrenmoPaymentImplementation::Purchase(PaymentServerStruct payload) {
    ShowWaitView();
    // The requests are built before they are awaited: temporaries inside an awaited expression
    // are not safe with this compiler.
    HttpResponse<ApiResponse<Order>> created;
    // The callback writes to a local by reference; that holds because this coroutine stays
    // suspended, with its locals alive, until the request is done.
    base::Routine create = Http::Post<ApiResponse<Order>>(
        Uri(veltraPaymentPath() + std::string(orderPath)), Http::HeadersJson(),
        base::SerializeJson(payload),
        [&created](HttpResponse<ApiResponse<Order>> reply) { created = std::move(reply); });
    co_await std::move(create);
    // The pointers must be tested before they are read. A transport error, an empty reply, a reply
    // without an order and a non-zero errCode all end here, before anything is marked paid.
    if (created.error || !created.data || !created.data->data || created.data->errCode != 0) {
        base::LogError("订单创建失败");
        HideWaitView();
        co_return;
    }
    const std::string orderId = created.data->data->id.value_or("");
    HttpResponse<ApiResponse<FakePaidResp>> paid;
    const std::string paidBody = base::SerializeJson(FakePaid{orderId});
    base::Routine markPaid = Http::Put<ApiResponse<FakePaidResp>>(
        Uri(veltraPaymentPath() + std::string(fakePaidPath)), Http::HeadersJson(), paidBody,
        [&paid](HttpResponse<ApiResponse<FakePaidResp>> reply) { paid = std::move(reply); });
    co_await std::move(markPaid);
    if (!paid.error && paid.data && paid.data->errCode == 0) {
        // Started on its own rather than awaited, so the purchase routine ends here while the view
        // stays up; WaitUntilServerBack hides it later.
        CoroutineRunner::StartCoroutine(WaitUntilServerBack(orderId));
        co_return;
    }
    const std::string detail =
        paid.error ? base::DumpJson(base::Json{{"message", paid.error->message}})
                   : (paid.data ? base::SerializeJson(*paid.data) : std::string("null"));
    base::LogError("支付失败:{}", detail);
    HideWaitView();
}

void BrenmoPaymentImplementation::PaymentSuccessAnalityLog(Order order) {
    Analytics::LogPurchaseSuccess(order, order.productId, false);
}

void BrenmoPaymentImplementation::OnPaymentServerSuccess(const std::string& orderId) {
    CoroutineRunner::StartCoroutine(WaitUntilServerBack(orderId));
}

void BrenmoPaymentImplementation::OnPaymentServerFail() {
    HideWaitView();
}

}  // namespace Debugging

void BrenmoPayment::Init() {
    PaymentState& state = State();
    // A second call keeps the first implementation, and with it the view actions set on it.
    if (state.impl) {
        return;
    }
    if (Runtime::Get().Env().editor) {
        state.impl = std::make_unique<Debugging::BrenmoPaymentImplementation>();
    } else {
        state.impl = std::make_unique<GooglePlay::BrenmoPaymentImplementation>();
    }
}

AbstractBrenmoPaymentImplementation* BrenmoPayment::impl() {
    return State().impl.get();
}

Action<> BrenmoPayment::ShowWaitView() {
    return impl() != nullptr ? impl()->ShowWaitView : Action<>();
}

void BrenmoPayment::SetShowWaitView(Action<> action) {
    if (impl() != nullptr) {
        impl()->ShowWaitView = std::move(action);
    }
}

Action<> BrenmoPayment::HideWaitView() {
    return impl() != nullptr ? impl()->HideWaitView : Action<>();
}

void BrenmoPayment::SetHideWaitView(Action<> action) {
    if (impl() != nullptr) {
        impl()->HideWaitView = std::move(action);
    }
}

base::Routine BrenmoPayment::PurchaseProductPayment(std::string productId, std::int32_t price,
                                                    std::string token, std::string serverId,
                                                    std::string uid, std::string platform,
                                                    std::string gameAppId, std::string env) {
    AbstractBrenmoPaymentImplementation* implementation = impl();
    if (implementation == nullptr) {
        base::LogError("{} A payment before BrenmoPayment.Init.", Tag);
        co_return;
    }
    base::Routine purchase = implementation->PurchaseProductPayment(
        std::move(productId), price, std::move(token), std::move(serverId), std::move(uid),
        std::move(platform), std::move(gameAppId), std::move(env));
    co_await std::move(purchase);
}

void BrenmoPayment::CompelteOrder(Order order) {
    // The id is read before the order is moved below, and it is recorded even when there is no
    // implementation.
    compeltedOrderIds().push_back(order.id.value_or(""));
    if (impl() != nullptr) {
        impl()->PaymentSuccessAnalityLog(std::move(order));
    }
}

std::vector<std::string>& BrenmoPayment::compeltedOrderIds() {
    return State().completed;
}

}  // namespace Veltra::IAP::BrenmoPayment
