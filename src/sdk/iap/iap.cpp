/*
 * Routes purchase calls to a single implementation kept in the runtime's state, and holds the
 * paid-order query that the implementations share. Init must come first to pick the
 * implementation; until then the calls that need one fail with Unknown, complete at once or return
 * neutral values. Purchases come as a routine the caller drives or as a task fed by the purchase
 * callbacks. The paid-order query replaces the implementation's list, which the facade then
 * exposes by reference.
 */
#include "sdk/iap/iap.h"

#include <stdexcept>
#include <utility>

#include "base/enum_names.h"
#include "base/log.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/runtime.h"
#include "sdk/core/service_hosts.h"
#include "sdk/core/vlt.h"
#include "sdk/http/api_response.h"
#include "sdk/http/http_json.h"
#include "sdk/iap/debugging_implementation.h"
#include "sdk/iap/google_play_implementation.h"
#include "sdk/iap/store_purchase_bridge.h"

namespace Veltra::IAP {

namespace Impl {

std::string AbstractImplementation::Host() {
    return "https://" + std::string(ServiceHosts::kPayment);
}

// Parameters are taken by value because the routine outlives the call that made it: references to
// a caller's strings could dangle once it is suspended.
base::Routine AbstractImplementation::LoadPaidOrdersRoutine(std::string route, bool requireOk,
                                                            Action<> onLoad) {
    const std::string address =
        route + "/paid?gameAppId=" + Vlt::AppId() + "&openId=" + Vlt::OpenId();
    // Lives in the coroutine frame, so the reference captured below stays valid while the request
    // is awaited.
    HttpResponse<ApiResponse<std::vector<Order>>> reply;
    // Built before it is awaited: temporaries inside an awaited expression are not safe with
    // this compiler.
    base::Routine request = Http::Get<ApiResponse<std::vector<Order>>>(
        Uri(address), {}, [&reply](HttpResponse<ApiResponse<std::vector<Order>>> response) {
            reply = std::move(response);
        });
    co_await std::move(request);
    // A failed or empty reply leaves the previous list in place. With errCode 5 and a list
    // present, requireOk true keeps the old orders, while false takes the new ones.
    if (!reply.error && reply.data && reply.data->data &&
        (!requireOk || reply.data->errCode == 0)) {
        PaidOrders = std::move(*reply.data->data);
    }
    // Runs after the list is updated, so the callback can read PaidOrders. It gets no sign of
    // failure: a load that failed looks the same as one that changed nothing.
    onLoad();
}

base::Task<> AbstractImplementation::StartPaidOrderLoad(std::string route, bool requireOk) {
    base::TaskSource<> done;
    // The lambda holds its own copy of the source, which still refers to the same task, so
    // completion works after this function has returned.
    CoroutineRunner::StartCoroutine(LoadPaidOrdersRoutine(
        std::move(route), requireOk, [done]() mutable { done.TrySetResult(); }));
    return done.GetTask();
}

}  // namespace Impl

namespace {

struct FacadeState {
    std::unique_ptr<Impl::AbstractImplementation> impl;
};

FacadeState& State() {
    return Runtime::Get().State<FacadeState>();
}

// A list with static lifetime, needed because PaidOrders returns a reference and must have
// something to refer to when there is no implementation.
const std::vector<Order>& NoOrders() {
    static const std::vector<Order> none;
    return none;
}

}  // namespace

void IAP::Init() {
    FacadeState& state = State();
    // A repeated Init keeps the first implementation, together with its loaded orders, and does
    // not start it again.
    if (state.impl) {
        return;
    }
    if (Runtime::Get().Env().editor) {
        state.impl = std::make_unique<Impl::Debugging::Implementation>();
    } else {
        state.impl = std::make_unique<Impl::GooglePlay::Implementation>();
    }
    // The implementation is stored before it is started, so code that runs during its Init already
    // finds it through impl().
    state.impl->Init();
}

// Uses Current rather than Get so that a missing runtime also gives null; callers then need one
// null test for both cases. The runtime's state keeps ownership of the object.
Impl::AbstractImplementation* IAP::impl() {
    Runtime* runtime = Runtime::Current();
    return runtime == nullptr ? nullptr : runtime->State<FacadeState>().impl.get();
}

bool IAP::SupportStarkMiniPay() {
    return impl() != nullptr && impl()->SupportStarkMiniPay;
}

const std::vector<Order>& IAP::PaidOrders() {
    return impl() != nullptr ? impl()->PaidOrders : NoOrders();
}

const std::map<std::string, SubsidyLevel>& IAP::Subsidies() {
    static const std::map<std::string, SubsidyLevel> none;
    return impl() != nullptr ? impl()->Subsidies : none;
}

base::Routine IAP::PurchaseProduct(std::string productId, float price, std::string label,
                                   bool diamondPay, Action<std::string> onPaymentSuccess,
                                   Action<std::string> onSuccess, Action<ErrCode> onFail) {
    // Logged before the implementation is looked up, so a purchase refused for lack of one still
    // counts as a request. The label must be read here, since it is moved away further down.
    Analytics::LogPurchaseRequest(label);
    Impl::AbstractImplementation* implementation = impl();
    if (implementation == nullptr) {
        base::LogError("{} A purchase before the purchases have started.", Tag);
        onFail(ErrCode::Unknown);
        co_return;
    }
    // Kept in a named local before it is awaited, for the same reason as the request in
    // LoadPaidOrdersRoutine.
    base::Routine purchase = implementation->PurchaseProduct(
        std::move(productId), price, std::move(label), diamondPay, std::move(onPaymentSuccess),
        std::move(onSuccess), std::move(onFail));
    co_await std::move(purchase);
}

base::Task<std::string> IAP::PurchaseProductAsync(std::string productId, std::string label,
                                                  bool diamondPay,
                                                  Action<std::string> onPaymentSuccess,
                                                  float price) {
    Analytics::LogPurchaseRequest(label);
    base::TaskSource<std::string> source;
    // Both callbacks copy the same source, so whichever outcome comes first settles the task. The
    // Try forms make a later attempt harmless.
    const Action<std::string> onSuccess = [source](std::string bought) mutable {
        source.TrySetResult(std::move(bought));
    };
    // The code travels as its name: PaymentFailed gives "Purchase failed with error code:
    // PaymentFailed".
    const Action<ErrCode> onFail = [source](ErrCode code) mutable {
        source.TrySetException(std::make_exception_ptr(std::runtime_error(
            "Purchase failed with error code: " + std::string(base::EnumName(code)))));
    };
    Impl::AbstractImplementation* implementation = impl();
    if (implementation == nullptr) {
        base::LogError("{} A purchase before the purchases have started.", Tag);
        onFail(ErrCode::Unknown);
        // The refusal reaches the caller through the task, which has already failed here, and not
        // as an exception from this call.
        return source.GetTask();
    }
    CoroutineRunner::StartCoroutine(
        implementation->PurchaseProduct(std::move(productId), price, std::move(label), diamondPay,
                                        std::move(onPaymentSuccess), onSuccess, onFail));
    return source.GetTask();
}

void IAP::QueryProductPrice(const std::string& productId, Action<std::string> onDone) {
    StorePurchaseBridge::QueryGooglePlayProductPrice(productId, std::move(onDone));
}

void IAP::LoadPaidOrders(Action<> onLoad) {
    if (impl() == nullptr) {
        onLoad();
        return;
    }
    impl()->LoadPaidOrders(std::move(onLoad));
}

base::Task<> IAP::LoadPaidOrdersAsync() {
    if (impl() == nullptr) {
        // Gives back a task that is already complete, so awaiting code carries on instead of
        // waiting for a load that nobody started.
        base::TaskSource<> done;
        done.TrySetResult();
        return done.GetTask();
    }
    return impl()->LoadPaidOrdersAsync();
}

void IAP::CompleteOrder(Order order) {
    if (impl() != nullptr) {
        impl()->CompleteOrder(std::move(order));
    }
}

void IAP::LoadSubsidy(Action<> onLoad) {
    if (impl() == nullptr) {
        onLoad();
        return;
    }
    impl()->LoadSubsidy(std::move(onLoad));
}

// Without an implementation the amount comes back unreduced: 600 gives 600.0.
float IAP::GetSubsidyAfterMoneyByMoney(std::int32_t money) {
    return impl() != nullptr ? impl()->GetSubsidyAfterMoneyByMoney(money)
                             : static_cast<float>(money);
}

}  // namespace Veltra::IAP
