/*
 * Tests the IAP facade together with its Google Play, editor and StoreKit implementations, the
 * paid-order query, amount parsing and order tracking. Starting a coroutine runs its first step at
 * once, so checks right after Run see that step only, and later results need the world to advance.
 * Purchases report into an Outcome, while FakeStore holds its callbacks until the test fires them.
 * Logged events and queries are read back from the requests that the scripted HTTP client
 * recorded. Except where the state before start-up is the subject, StartWorld comes first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/vlt.h"
#include "sdk/debug/debugging_features.h"
#include "sdk/http/http.h"
#include "sdk/iap/debugging_implementation.h"
#include "sdk/iap/google_play_implementation.h"
#include "sdk/iap/iap.h"
#include "sdk/iap/ios_store_kit2.h"
#include "sdk/iap/store_purchase_bridge.h"
#include "sdk/iap/tracking.h"
#include "sdk/support/sdk_world.h"
#include "support/log_capture.h"

namespace {

using Veltra::Vlt;
using Veltra::IAP::ErrCode;
using Veltra::IAP::IAP;
using Veltra::IAP::Order;
using Veltra::IAP::OrderMap;
using Veltra::IAP::StorePurchaseBridge;

// Names of the log-store events asked for so far.
std::vector<std::string> EventNames(const sdktest::ScriptedHttp& http) {
    std::vector<std::string> names;
    for (const auto& request : http.Requests()) {
        if (request.url.find("/logstores/") == std::string::npos) {
            continue;
        }
        const Veltra::Uri uri(request.url);
        // Parsing also undoes the URL escaping, so callers compare event names as plain text.
        const auto params = Veltra::Http::ParseQueryString(uri.Query());
        if (const auto found = params.find("event"); found != params.end()) {
            names.push_back(found->second);
        }
    }
    return names;
}

std::size_t CountOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
}

// A store that answers when the test says so.
class FakeStore final : public Veltra::IAP::IStorePurchaseAdapter {
public:
    void Init() override { ++inits; }
    void EnsureProduct(const std::string& productId, const std::string& usdPrice) override {
        ensured.push_back(productId + "@" + usdPrice);
    }
    void QueryProductPrice(const std::string& /*productId*/,
                           Veltra::Action<std::string> onDone) override {
        onDone("HK$7.80");
    }
    void PurchaseProductPayment(const std::string& productId, Veltra::Action<> onFailed,
                                Veltra::Action<OrderMap> onSuccess, bool /*defer*/) override {
        asked.push_back(productId);
        // Nothing is answered here: the purchase stays pending until the test calls one of these.
        // The next purchase that reaches the store replaces both, so they belong to the latest
        // one.
        fail = std::move(onFailed);
        succeed = std::move(onSuccess);
    }

    int inits = 0;
    std::vector<std::string> ensured;
    std::vector<std::string> asked;
    Veltra::Action<> fail;
    Veltra::Action<OrderMap> succeed;
};

// What one purchase reported.
struct Outcome {
    std::vector<std::string> paid;
    std::vector<std::string> bought;
    std::vector<ErrCode> failed;

    // Only builds the routine; nothing happens until it is run. The callbacks capture this object,
    // so it must outlive the purchase. An order id goes to paid, a product id to bought and an
    // error code to failed, which lets a test see exactly which callbacks fired.
    base::Routine Purchase(const std::string& productId, float price = 0.99f) {
        return IAP::PurchaseProduct(
            productId, price, "shop", false, [this](std::string id) { paid.push_back(id); },
            [this](std::string id) { bought.push_back(id); },
            [this](ErrCode code) { failed.push_back(code); });
    }
};

class IapTest : public testing::Test {
protected:
    void StartWorld(bool editor = false) {
        world.emplace(sdktest::SdkOptions{.editor = editor, .http = http});
        ASSERT_TRUE(world->Start());
    }
    void Run(base::Routine routine) { Veltra::CoroutineRunner::StartCoroutine(std::move(routine)); }

    std::shared_ptr<sdktest::ScriptedHttp> http = std::make_shared<sdktest::ScriptedHttp>();
    std::optional<sdktest::SdkWorld> world;
};

TEST_F(IapTest, WithoutAStoreEveryDevicePurchaseFailsInItsFirstStepAndWarnsOnce) {
    // Capturing begins before the world starts, so a warning given during start-up is counted too.
    testsupport::LogCapture log;
    StartWorld();
    Outcome first;
    Outcome second;
    Run(first.Purchase("gem.small"));
    EXPECT_EQ(first.failed, std::vector<ErrCode>{ErrCode::PaymentFailed}) << "in the same step";
    // A failed purchase has to release this flag, or the second one would be refused with
    // AnotherPurchaseInProgress instead of reaching PaymentFailed.
    EXPECT_FALSE(Veltra::IAP::Impl::GooglePlay::Implementation::isPurchaseInProgress());
    Run(second.Purchase("gem.small"));
    EXPECT_EQ(second.failed, std::vector<ErrCode>{ErrCode::PaymentFailed});
    std::size_t warnings = 0;
    for (const auto& line : log.Lines()) {
        warnings += line.text.find("store-purchase integration") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1u) << "start-up, two purchases and a price query: one warning";
    EXPECT_TRUE(first.paid.empty() && first.bought.empty());

    std::optional<std::string> price;
    // The answer arrives before the call returns. The optional tells an empty price, which is
    // expected here, from no answer at all.
    IAP::QueryProductPrice("gem.small", [&](std::string text) { price = text; });
    EXPECT_EQ(price, "");
}

TEST_F(IapTest, AStorePurchaseWaitsForTheStoreAndRefusesASecondMeanwhile) {
    StartWorld();
    auto store = std::make_shared<FakeStore>();
    StorePurchaseBridge::RegisterGooglePlay(store);

    Outcome blank;
    // An id of nothing but spaces is turned down before the store is asked, and it must not leave
    // a purchase marked as in progress.
    Run(blank.Purchase("   "));
    EXPECT_EQ(blank.failed, std::vector<ErrCode>{ErrCode::Unknown});
    EXPECT_TRUE(store->asked.empty());

    Outcome first;
    Outcome second;
    Run(first.Purchase("gem.small", 0.99f));
    world->Run(0.2);
    // The float price reaches the store as the short text 0.99, not as the longer binary value
    // behind it.
    EXPECT_EQ(store->ensured, std::vector<std::string>{"gem.small@0.99"});
    // The refusal happens before the store is asked, so the callbacks kept in the store still
    // belong to the first purchase.
    Run(second.Purchase("gem.large"));
    EXPECT_EQ(second.failed, std::vector<ErrCode>{ErrCode::AnotherPurchaseInProgress});
    EXPECT_TRUE(first.failed.empty() && first.bought.empty());

    // An order id without a value is reported as empty text, and with no productId in the map the
    // requested id is used.
    store->succeed(OrderMap{{"orderId", std::nullopt}});
    world->Step();
    EXPECT_EQ(first.paid, std::vector<std::string>{""});
    EXPECT_EQ(first.bought, std::vector<std::string>{"gem.small"}) << "the requested id";

    Outcome third;
    Run(third.Purchase("gem.large"));
    // No step is needed before this: the store was already asked inside Run. The integer id 42
    // becomes the text "42", and the store's gem.max wins over the requested gem.large.
    store->succeed(OrderMap{{"orderId", Veltra::IAP::OrderValue{std::int64_t{42}}},
                            {"productId", Veltra::IAP::OrderValue{std::string("gem.max")}}});
    world->Step();
    EXPECT_EQ(third.paid, std::vector<std::string>{"42"});
    EXPECT_EQ(third.bought, std::vector<std::string>{"gem.max"});

    Outcome refused;
    Run(refused.Purchase("gem.large"));
    store->fail();
    world->Step();
    EXPECT_EQ(refused.failed, std::vector<ErrCode>{ErrCode::PaymentFailed});
    // The three are first, third and refused. The blank id and the second purchase stopped
    // earlier.
    EXPECT_EQ(store->inits, 3) << "before every purchase that reaches the store";
}

TEST_F(IapTest, TheRoutineFormIsLazyAndTheTaskFormLogsAtTheCall) {
    StartWorld();
    // Lets the start-up events go out first, so that the count taken next does not move for other
    // reasons.
    world->Run(1.0);
    const auto before = CountOf(EventNames(*http), "付费点击");
    Outcome unrun;
    { base::Routine never = unrun.Purchase("gem.small"); }
    // The routine above was destroyed without being run. This second gives a click event time to
    // show up if building the routine had logged one.
    world->Run(1.0);
    EXPECT_EQ(CountOf(EventNames(*http), "付费点击"), before);
    EXPECT_TRUE(unrun.failed.empty());

    const base::Task<std::string> task =
        IAP::PurchaseProductAsync("gem.small", "shop", false, {}, 0.99f);
    ASSERT_TRUE(task.IsCompleted()) << "no store: it fails at once";
    try {
        task.Get();
        // Reached only if Get returns normally; without it a purchase that succeeded would pass
        // unnoticed.
        ADD_FAILURE() << "the purchase should fail";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Purchase failed with error code: PaymentFailed");
    }
    world->Run(1.0);
    // Exactly one more: the task form logged its click, and the routine that was never run added
    // none.
    EXPECT_EQ(CountOf(EventNames(*http), "付费点击"), before + 1);
}

TEST_F(IapTest, EditorPurchasesAllSucceedOneFrameLater) {
    StartWorld(true);
    Outcome a;
    Outcome b;
    Outcome empty;
    Run(a.Purchase("gem.small"));
    // Starts while the first is still open. Unlike the device path, the editor refuses neither an
    // overlapping purchase nor an empty product id.
    Run(b.Purchase("gem.small"));
    Run(empty.Purchase(""));
    EXPECT_TRUE(a.bought.empty());
    world->Step();
    world->Step();
    EXPECT_EQ(a.bought, std::vector<std::string>{"gem.small"});
    EXPECT_EQ(b.bought, std::vector<std::string>{"gem.small"});
    EXPECT_EQ(empty.bought, std::vector<std::string>{""});
    // The editor reports the product only; the callback for a paid order id is not called.
    EXPECT_TRUE(a.paid.empty() && a.failed.empty() && b.failed.empty());

    const auto task = IAP::PurchaseProductAsync("gem.large", "shop", false, {}, 6.0f);
    EXPECT_EQ(world->Await(task), "gem.large");

    std::optional<std::string> price;
    IAP::QueryProductPrice("gem.small", [&](std::string text) { price = text; });
    EXPECT_EQ(price, "") << "the price always comes from the store bridge";
    // With no subsidies loaded the amount comes back unchanged: 600 in, 600 out.
    EXPECT_FLOAT_EQ(IAP::GetSubsidyAfterMoneyByMoney(600), 600.0f);
    EXPECT_TRUE(IAP::Subsidies().empty());
    EXPECT_FALSE(IAP::SupportStarkMiniPay());
}

// The two routes of the paid-order query, exposed for the test.
class RouteProbe final : public Veltra::IAP::Impl::Debugging::Implementation {
public:
    // Makes the route and requireOk selectable. With requireOk set, a nonzero errCode rejects the
    // reply; without it, the data list is taken whatever the code says.
    base::Routine Load(const std::string& route, bool requireOk, Veltra::Action<> onLoad) {
        return LoadPaidOrdersRoutine(route, requireOk, std::move(onLoad));
    }
};

TEST_F(IapTest, PaidOrdersReplaceTheListOnlyWhenTheRouteAcceptsTheReply) {
    StartWorld(true);
    std::string reply;
    http->SetAnswer([&](const engine::HttpRequest& request) -> std::optional<engine::HttpResponse> {
        // Log events and other requests get a 404, so only the paid-order query sees the scripted
        // reply.
        if (request.url.find("/paid?") == std::string::npos) {
            return sdktest::Reply(404);
        }
        // "down" is a marker, not a body: it makes the request fail in transport instead of
        // returning a status.
        if (reply == "down") {
            return sdktest::Unreachable();
        }
        return sdktest::Reply(200, reply);
    });
    const Order kept{"o-1", "app", "p", "gem.small", 600, "Paid", "Gems", false, ""};
    reply = R"({"errCode":0,"errMsg":"","data":[{"orderId":"o-1","gameAppId":"app","openId":"p",)"
            R"("productId":"gem.small","amount":600,"status":"Paid","productName":"Gems",)"
            R"("diamondPay":false,"createdAt":""}]})";
    int loads = 0;
    IAP::LoadPaidOrders([&] { ++loads; });
    ASSERT_TRUE(world->StepUntil([&] { return loads == 1; }));
    EXPECT_EQ(IAP::PaidOrders(), std::vector<Order>{kept});
    const auto address = http->Requests().back().url;
    EXPECT_NE(address.find("/api/v3/midas/token/paid?gameAppId=" + Vlt::AppId() +
                           "&openId=" + Vlt::OpenId()),
              std::string::npos)
        << address;

    RouteProbe probe;
    struct Case {
        const char* what;
        std::string body;
        bool requireOk;
        std::size_t orders;
    };
    // The last column is the list size afterwards, starting from one kept order. In the first case
    // errCode 7 is ignored and the empty data list replaces the order, giving 0. The
    // official-account route rejects the same code, so 1 remains. A failed request and a reply
    // without a data list also leave the order in place.
    const std::vector<Case> cases = {
        {"an error code on the Midas route", R"({"errCode":7,"errMsg":"x","data":[]})", false, 0},
        {"an error code on the official-account route", R"({"errCode":7,"data":[]})", true, 1},
        {"a transport failure", "down", false, 1},
        {"no data list", R"({"errCode":0,"errMsg":""})", false, 1},
    };
    for (const Case& c : cases) {
        // Refilled for each case, since an accepted reply may have emptied the list in the one
        // before.
        probe.PaidOrders = {kept};
        reply = c.body;
        int called = 0;
        Run(probe.Load("https://pay.example.org/api/v3/wechat-pay", c.requireOk,
                       [&] { ++called; }));
        ASSERT_TRUE(world->StepUntil([&] { return called > 0; })) << c.what;
        // Runs on a little after the first callback, so that a second one would be caught by the
        // exact count below.
        world->Run(0.1);
        EXPECT_EQ(called, 1) << c.what;
        EXPECT_EQ(probe.PaidOrders.size(), c.orders) << c.what;
    }
    reply = "down";
    const base::Task<> load = IAP::LoadPaidOrdersAsync();
    EXPECT_TRUE(world->StepUntil([&] { return load.IsCompleted(); }));
    // The task completes normally even though the request failed, so a caller cannot learn of the
    // failure from it.
    EXPECT_FALSE(load.IsFaulted());
    // The facade's own list still holds the order loaded at the top of this test; the probe kept a
    // separate one.
    EXPECT_EQ(IAP::PaidOrders(), std::vector<Order>{kept}) << "a failed load keeps the list";
}

TEST_F(IapTest, BeforeStartUpPurchasesFailAndLoadsOnlyAnswer) {
    // The world is built but not started, so the IAP calls below run before SDK start-up.
    world.emplace(sdktest::SdkOptions{.http = http});
    Outcome outcome;
    Run(outcome.Purchase("gem.small"));
    EXPECT_EQ(outcome.failed, std::vector<ErrCode>{ErrCode::Unknown});
    EXPECT_TRUE(IAP::PurchaseProductAsync("gem.small", "shop", false, {}, 1.0f).IsFaulted());
    int loads = 0;
    IAP::LoadPaidOrders([&] { ++loads; });
    IAP::LoadSubsidy([&] { ++loads; });
    // Each load calls back once before it returns, even though there is nothing to load, so a
    // caller waiting for the callback is not left hanging.
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(IAP::LoadPaidOrdersAsync().IsCompleted());
    EXPECT_TRUE(IAP::PaidOrders().empty());
    EXPECT_FALSE(IAP::SupportStarkMiniPay());
}

TEST(PayAmountTest, MoneyIsReadAsDecimalText) {
    using Veltra::IAP::OrderValue;
    struct Case {
        std::optional<OrderValue> value;
        std::int32_t cents;
    };
    // Halves round away from zero on the decimal text: 1.005 is 100.5 hundredths and gives 101,
    // where a binary double would fall just below and give 100. 0.994 is 99.4 and gives 99.
    // Spaces, thousands commas and a trailing minus are accepted, while malformed text gives 0.
    // Values too large for 32 bits are clamped: 30000000 would be 3000000000 hundredths, above the
    // maximum of 2147483647.
    const std::vector<Case> cases = {
        {OrderValue{std::string("4.99")}, 499},
        {OrderValue{std::string("0.005")}, 1},
        {OrderValue{std::string("1.005")}, 101},
        {OrderValue{std::string("2.5")}, 250},
        {OrderValue{2.5}, 250},
        {OrderValue{std::int64_t{3}}, 300},
        {OrderValue{std::string(" 1,234.50- ")}, -123450},
        {OrderValue{std::string("+0.994")}, 99},
        {OrderValue{std::string("no number")}, 0},
        {OrderValue{std::string("1.2.3")}, 0},
        {std::nullopt, 0},
        {OrderValue{std::string("30000000")}, std::numeric_limits<std::int32_t>::max()},
        {OrderValue{std::string("12345678901234567890")}, std::numeric_limits<std::int32_t>::max()},
        // Past the largest decimal the text does not read at all.
        {OrderValue{std::string("79228162514264337593543950335")},
         std::numeric_limits<std::int32_t>::max()},
        {OrderValue{std::string("79228162514264337593543950336")}, 0},
        {OrderValue{std::string("1000000000000000000000000000000")}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StorePurchaseBridge::ParsePayAmountCents(c.value), c.cents)
            << Veltra::IAP::OrderValueText(c.value);
    }
    // The shortest text that still names the float is used, with no decimal point for whole
    // numbers.
    EXPECT_EQ(Veltra::IAP::InvariantFloatText(0.99f), "0.99");
    EXPECT_EQ(Veltra::IAP::InvariantFloatText(6.0f), "6");
}

TEST_F(IapTest, TheStoreKitBridgeAnswersEveryRequestAtOnceWithAFailure) {
    StartWorld();
    using Veltra::IAP::IosStoreKit2;
    using Veltra::IAP::IosStoreKit2Result;
    std::optional<IosStoreKit2Result> reply;
    IosStoreKit2::Purchase("gem.small", [&](const IosStoreKit2Result& r) { reply = r; });
    ASSERT_TRUE(reply.has_value()) << "before the request returns";
    EXPECT_EQ(reply->isSuccess, "0");
    EXPECT_EQ(reply->error, "StoreKit 2 is only available in an iOS player.");
    EXPECT_EQ(reply->requestId.size(), 32u);
    EXPECT_EQ(reply->requestId.find('-'), std::string::npos);
    // The answered request is no longer pending, so a late reply with its id would find no
    // callback.
    EXPECT_EQ(IosStoreKit2::PendingCount(), 0u);
    // The request itself created the receiver object, directly under the scene root.
    ASSERT_NE(world->Scene().Root().Find(IosStoreKit2::ReceiverName), nullptr);

    reply.reset();
    // A reply whose id matches no pending request is dropped, even though it claims success.
    IosStoreKit2::EnsureReceiver()->OnPurchaseResult(R"({"requestId":"unknown","isSuccess":"1"})");
    EXPECT_FALSE(reply.has_value());

    // Ids are trimmed first, then blanks and repeats are dropped. The two spellings of gem.small
    // therefore count as one, and the order of first appearance is kept.
    EXPECT_EQ(IosStoreKit2::ConfigureProducts({" gem.small ", "gem.small", "", "gem.large"}).ids,
              (std::vector<std::string>{"gem.small", "gem.large"}));

    Veltra::IAP::Impl::Ios::Implementation ios;
    Outcome outcome;
    Run(ios.PurchaseProduct(
        "gem.small", 1.0f, "shop", false, {}, [&](std::string id) { outcome.bought.push_back(id); },
        [&](ErrCode code) { outcome.failed.push_back(code); }));
    // This implementation reports Unknown within the first step, where the Google Play one without
    // a store reports PaymentFailed.
    EXPECT_EQ(outcome.failed, std::vector<ErrCode>{ErrCode::Unknown});
}

// A bridge object placed anywhere in the scene receives the replies; none is made beside it.
TEST_F(IapTest, TheStoreKitBridgeTakesAReceiverObjectFromDeepInTheScene) {
    StartWorld();
    using Veltra::IAP::IosStoreKit2;
    engine::Node& holder = world->Scene().CreateNode("Services");
    engine::Node& placed =
        world->Scene().CreateNode(std::string(IosStoreKit2::ReceiverName), &holder);
    IosStoreKit2::QueryProduct("gem.small", [](const Veltra::IAP::IosStoreKit2Result&) {});
    // Find on the root does not see the placed object, which sits under Services. A result here
    // would mean that a second receiver had been made at the top level.
    EXPECT_EQ(world->Scene().Root().Find(IosStoreKit2::ReceiverName), nullptr);
    // The object was created bare; the request added the component to it.
    EXPECT_NE(placed.GetComponent<IosStoreKit2::Receiver>(), nullptr);
    EXPECT_EQ(IosStoreKit2::EnsureReceiver(), placed.GetComponent<IosStoreKit2::Receiver>());
}

TEST_F(IapTest, ADirectPurchaseIsRecordedInHundredthsAndLoggedInWholeUnits) {
    StartWorld();
    // Start-up events are sent before the purchases are tracked.
    world->Run(1.0);
    using Veltra::IAP::IosPurchaseTracking;
    using Veltra::IAP::Impl::Ios::Implementation;
    // "4.99" is kept as 499 hundredths in the order, while the logged event carries 499 / 100 = 4.
    const Order order = Implementation::TrackDirectPurchaseSuccess(
        "gem.small", "ord-1", IosPurchaseTracking::ParseAmount("4.99"), "", "");
    EXPECT_EQ(order.amount, 499);
    EXPECT_EQ(order.status, "Completed");
    EXPECT_EQ(order.appId, Vlt::AppId());
    EXPECT_EQ(order.createdAt.size(), 19u);
    // 30000000 whole units do not fit in 32 bits as hundredths, so the amount stops at the maximum
    // instead of wrapping round.
    EXPECT_EQ(Implementation::TrackDirectPurchaseSuccess(
                  "gem.max", "ord-2", IosPurchaseTracking::ParseAmount("30000000"), "USD", "vip")
                  .amount,
              std::numeric_limits<std::int32_t>::max());

    Veltra::Analytics::LogPurchaseSuccess(Order{"ord-3", "", {}, "gem.large", 648}, "shop");
    world->Run(2.0);
    std::vector<std::string> data;
    for (const auto& request : http->Requests()) {
        const auto params = Veltra::Http::ParseQueryString(Veltra::Uri(request.url).Query());
        if (const auto e = params.find("event"); e != params.end() && e->second == "付费成功") {
            data.push_back(params.at("data"));
        }
    }
    // One event for each of the three purchases, in call order. ord-1 gave empty text for its last
    // argument and is labelled with its product id; ord-3 is labelled "shop", and its 648
    // hundredths are logged as 6.
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0], R"({"label":"gem.small","amount":4,"orderId":"ord-1"})");
    EXPECT_EQ(data[2], R"({"label":"shop","amount":6,"orderId":"ord-3"})");
}

TEST_F(IapTest, TrackedOrdersRoundTripUnderTheirKey) {
    StartWorld();
    auto& tracking = Veltra::IAP::Tracking::impl();
    tracking.orders = {Order{"o-9", "app", "p", "gem.small", 100, "Completed", {}, false, ""}};
    tracking.SaveOrders();
    // Saved orders are found only under this exact spelling, so changing the key would lose what
    // installs have already stored.
    const std::string stored = world->Prefs().GetString("IAP.Trakcing.Orders");
    // The id and appId members are stored under the names orderId and gameAppId, and loading
    // depends on the same names.
    EXPECT_NE(stored.find(R"("orderId":"o-9","gameAppId":"app")"), std::string::npos) << stored;
    // Emptied so that the order found below can only have come from the stored text.
    tracking.orders.clear();
    tracking.LoadOrders();
    ASSERT_EQ(tracking.orders.size(), 1u);
    EXPECT_EQ(tracking.orders[0].id, "o-9");
    world->Prefs().SetString("IAP.Trakcing.Orders", "");
    // Empty stored text is not an error: loading it replaces the current order with an empty list.
    tracking.LoadOrders();
    EXPECT_TRUE(tracking.orders.empty());
    Veltra::DebuggingFeatures::TestIapTracking();  // the debugging implementation ignores it
}

}  // namespace
