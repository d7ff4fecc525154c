/*
 * Drives the BrenmoPayment flow in a simulated SDK world, both as a device and as the editor.
 * Start brings the world up and installs wait-view callbacks that write to a list; Purchase starts
 * the payment coroutine. The tests then advance the world and compare that list and the requests
 * recorded by the scripted HTTP client. Start has to come before Purchase, because the world does
 * not exist until then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/coroutine_runner.h"
#include "sdk/iap/brenmo_payment.h"
#include "sdk/iap/store_purchase_bridge.h"
#include "sdk/support/sdk_world.h"
#include "support/log_capture.h"

namespace {

using Veltra::IAP::Order;
using Veltra::IAP::BrenmoPayment::BrenmoPayment;

// A store whose every purchase succeeds at once with the given map.
class PayingStore final : public Veltra::IAP::IStorePurchaseAdapter {
public:
    explicit PayingStore(Veltra::IAP::OrderMap order) : mOrder(std::move(order)) {}
    void Init() override {}
    void EnsureProduct(const std::string&, const std::string&) override {}
    void QueryProductPrice(const std::string&, Veltra::Action<std::string>) override {}
    void PurchaseProductPayment(const std::string&, Veltra::Action<>,
                                Veltra::Action<Veltra::IAP::OrderMap> onSuccess,
                                bool deferSuccessAnalytics) override {
        deferred = deferSuccessAnalytics;
        // Success is reported inside the purchase call itself, so the payment flow must cope with
        // an answer that arrives before the call returns. The failure callback is never used.
        onSuccess(mOrder);
    }
    bool deferred = false;

private:
    Veltra::IAP::OrderMap mOrder;
};

class BrenmoPaymentTest : public testing::Test {
protected:
    void Start(bool editor) {
        world.emplace(sdktest::SdkOptions{.editor = editor, .http = http});
        ASSERT_TRUE(world->Start());
        BrenmoPayment::Init();
        // Each entry joins the event with its frame, so one comparison checks both order and
        // timing.
        BrenmoPayment::SetShowWaitView([this] { views.push_back("show@" + Frame()); });
        BrenmoPayment::SetHideWaitView([this] { views.push_back("hide@" + Frame()); });
        // Frames are counted from here, so those spent in start-up do not shift the expected
        // numbers. If start-up ended at frame 3, an event in frame 4 would read as 1.
        first = world->Scene().FrameCount();
    }
    std::string Frame() { return std::to_string(world->Scene().FrameCount() - first); }
    void Purchase() {
        Veltra::CoroutineRunner::StartCoroutine(BrenmoPayment::PurchaseProductPayment(
            "gem.small", 499, "token-1", "s1", "u1", "android", "app", "dev"));
    }
    std::size_t PurchaseEvents() const {
        std::size_t count = 0;
        for (const auto& request : http->Requests()) {
            // The raw URL is searched, so the event name has to be in its percent-encoded form.
            // The comparison adds 0 or 1, so a request counts once at most.
            count += request.url.find("%E4%BB%98%E8%B4%B9%E6%88%90%E5%8A%9F") != std::string::npos;
        }
        return count;
    }

    // Shared with the world, so a test can still change the answers and read the requests after
    // Start.
    std::shared_ptr<sdktest::ScriptedHttp> http = std::make_shared<sdktest::ScriptedHttp>();
    std::optional<sdktest::SdkWorld> world;
    std::vector<std::string> views;
    std::int64_t first = 0;
};

TEST_F(BrenmoPaymentTest, ADevicePurchaseWithoutAStoreShowsAndHidesTheViewAndRecordsNothing) {
    Start(false);
    Purchase();
    world->Run(1.0);
    EXPECT_EQ(views, (std::vector<std::string>{"show@0", "hide@1"}));
    EXPECT_EQ(PurchaseEvents(), 0u);
}

TEST_F(BrenmoPaymentTest, ADevicePurchaseRecordsTheStoresOrderInHundredths) {
    Start(false);
    auto store = std::make_shared<PayingStore>(
        Veltra::IAP::OrderMap{{"orderId", Veltra::IAP::OrderValue{std::string("g-1")}},
                              {"payAmount", Veltra::IAP::OrderValue{std::string("4.99")}},
                              {"productId", Veltra::IAP::OrderValue{std::string("gem.small")}}});
    // Registered before Purchase; with no store the flow would only show and hide the view, as in
    // the test above.
    Veltra::IAP::StorePurchaseBridge::RegisterGooglePlay(store);
    Purchase();
    world->Run(2.0);
    EXPECT_TRUE(store->deferred);
    EXPECT_EQ(views.size(), 2u);
    // The store here logs nothing and was asked to defer its analytics, so this single event comes
    // from the payment flow.
    EXPECT_EQ(PurchaseEvents(), 1u);
    bool found = false;
    for (const auto& request : http->Requests()) {
        // The event data is JSON escaped for a URL: %22 is a quote, %3A a colon and %2C a comma.
        found = found || request.url.find("%22amount%22%3A4%2C%22orderId%22%3A%22g-1%22") !=
                             std::string::npos;
    }
    EXPECT_TRUE(found) << "4.99 is 499 hundredths, 4 whole units";
}

TEST_F(BrenmoPaymentTest, AWaitEndsWhenTheGameReportsTheOrderOrAfterTwentySeconds) {
    Start(false);
    auto* impl = BrenmoPayment::impl();
    // An order reported before its wait begins is remembered, so that wait ends at once. The wait
    // also takes the id off the list, which is why the list is empty afterwards.
    BrenmoPayment::CompelteOrder(Order{"early"});
    Veltra::CoroutineRunner::StartCoroutine(impl->WaitUntilServerBack("early"));
    EXPECT_EQ(views, std::vector<std::string>{"hide@0"}) << "at its first step";
    EXPECT_TRUE(BrenmoPayment::compeltedOrderIds().empty());

    views.clear();
    Veltra::CoroutineRunner::StartCoroutine(impl->WaitUntilServerBack("never"));
    world->Scene().SetTimeScale(0.0);  // real time counts, not game time
    // 19.5 seconds stay under the limit; the further 1.0 brings the total to 20.5 and ends the
    // wait.
    world->Run(19.5, 0.5);
    EXPECT_TRUE(views.empty());
    world->Run(1.0, 0.5);
    EXPECT_EQ(views.size(), 1u);
}

TEST_F(BrenmoPaymentTest, TheEditorCreatesAnOrderMarksItPaidAndWaitsForTheGame) {
    Start(true);
    std::string orderReply = R"({"errCode":0,"errMsg":"","data":{"orderId":"dev-7"}})";
    // orderReply is captured by reference, so assigning to it later makes this same handler refuse
    // the order.
    http->SetAnswer([&](const engine::HttpRequest& request) -> std::optional<engine::HttpResponse> {
        if (request.url.ends_with("/api/pay/debug/order")) {
            return sdktest::Reply(200, orderReply);
        }
        if (request.url.ends_with("/api/pay/debug/dev-server-paid")) {
            return sdktest::Reply(200, R"({"errCode":0,"errMsg":"","data":{"errcode":"0"}})");
        }
        return sdktest::Reply(404);
    });
    Purchase();
    world->Run(1.0);
    const auto requests = http->Requests();
    std::vector<std::string> bodies;
    for (const auto& request : requests) {
        if (request.url.find("/api/pay/debug/") != std::string::npos) {
            bodies.push_back(request.body);
        }
    }
    // One request creates the order and the next marks it paid with the id from the first reply.
    // Log events and other traffic were filtered out above.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0],
              R"({"openId":"token-1","serverId":"s1","uid":"u1","productId":"gem.small",)"
              R"("platform":"android","gameAppId":"app","env":"dev"})");
    EXPECT_EQ(bodies[1], R"({"orderId":"dev-7"})");
    EXPECT_EQ(views, std::vector<std::string>{"show@0"}) << "waiting for the game's server";
    BrenmoPayment::CompelteOrder(Order{"dev-7"});
    world->Step();
    EXPECT_EQ(views.size(), 2u);

    testsupport::LogCapture log;
    // A nonzero errCode ends the flow without a wait for the game: the view is both shown and
    // hidden within the second that follows.
    orderReply = R"({"errCode":5,"errMsg":"no"})";
    views.clear();
    Purchase();
    world->Run(1.0);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "订单创建失败"));
    EXPECT_EQ(views.size(), 2u);
}

}  // namespace
