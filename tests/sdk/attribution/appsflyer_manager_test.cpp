/*
 * Checks the manager that connects the SDK to the AppsFlyer attribution service. Start-up
 * subscribes the manager, starts the service with its purchase connector, and later callbacks
 * reach the manager through the receiver it registered. The tests cover that start, the single
 * instance, the parsing of response text and what purchase callbacks write to the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sdk/attribution/appsflyer_manager.h"
#include "sdk/support/sdk_world.h"
#include "standins/attribution_standin.h"
#include "support/log_capture.h"

namespace {

using Veltra::AppsflyerManager;

class AppsflyerManagerTest : public testing::Test {
protected:
    // Drops the fixture's reference before the members go, so the world's side holds the last one.
    ~AppsflyerManagerTest() override { sdk.reset(); }

    std::shared_ptr<standins::AttributionStandin> sdk =
        std::make_shared<standins::AttributionStandin>();
    sdktest::SdkWorld world{
        {.http = std::make_shared<sdktest::ScriptedHttp>(), .attribution = sdk}};
};

TEST_F(AppsflyerManagerTest, StartUpStartsTheSdkWithItsConnectorOnceSubscribed) {
    testsupport::LogCapture log;
    ASSERT_TRUE(world.Start());
    ASSERT_EQ(sdk->Starts().size(), 1u);
    EXPECT_EQ(sdk->Starts()[0].devKey, "standin-attribution-key");
    EXPECT_EQ(sdk->Starts()[0].appId, "org.example.moxian");
    ASSERT_TRUE(sdk->Connector());
    EXPECT_EQ(sdk->Connector()->store, Veltra::PurchaseConnectorOptions::Store::GooglePlay);
    EXPECT_EQ(sdk->Connector()->storeKitVersion, 2);
    EXPECT_TRUE(sdk->Connector()->autoLogSubscriptions && sdk->Connector()->autoLogInAppPurchases &&
                sdk->Connector()->validationListeners);
    EXPECT_TRUE(sdk->IsObservingTransactions());
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_TRUE(log.Contains("AppsFlyer SDK + Purchase Connector initialized successfully"));
    // Both lines come from one launch request, and the comparison also fixes their order.
    EXPECT_EQ(sdk->Logs(), (std::vector<std::string>{"AppsFlyerOnRequestResponse:  status code 200",
                                                     "requestResponseReceived: status code 200"}))
        << "the launch request's answer goes to the SDK's logger";

    AppsflyerManager* manager = AppsflyerManager::Instance();
    EXPECT_EQ(manager, AppsflyerManager::Instance());
    // Init may be called again on a running manager; the subscription count must stay at 1, or
    // each response would be handled twice.
    manager->Init();
    EXPECT_EQ(sdk->Subscriptions(), 1u) << "a second start does not subscribe twice";
}

TEST_F(AppsflyerManagerTest, TheInstanceReplacesManagersMadeByHand) {
    engine::Node& stray = world.Scene().CreateNode("Stray");
    // Puts a manager on an ordinary node, bypassing Instance, to show that Instance does not adopt
    // it but builds its own on a node named "AppsflyerManager".
    auto& byHand = stray.AddComponent<AppsflyerManager>();
    world.Step();
    AppsflyerManager* instance = AppsflyerManager::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, &byHand);
    // Read before the next Step, so the removal is the work of the Instance call and not of a
    // later frame.
    EXPECT_TRUE(byHand.Deaf()) << "removed at once";
    EXPECT_EQ(instance->GetNode().Name(), "AppsflyerManager");
    world.Step();
    EXPECT_EQ(AppsflyerManager::Instance(), instance);
}

TEST_F(AppsflyerManagerTest, ResponsesAreReadFromTheSdksText) {
    struct Case {
        const char* text;
        int status;
        const char* description;
    };
    for (const Case& c : {
             // The status may be a number or a string of digits, so "404" gives 404. Partly
             // numeric text and fractions count as no status: "12x" gives 0, not 12, and 200.5
             // gives 0, not 200. A missing status does not cost the description, a null
             // description reads as empty, and text that is not JSON yields 0 and an empty
             // description.
             Case{R"({"statusCode":200,"errorDescription":"ok"})", 200, "ok"},
             Case{R"({"statusCode":"404","errorDescription":null})", 404, ""},
             Case{R"({"statusCode":"12x"})", 0, ""},
             Case{R"({"statusCode":200.5})", 0, ""},
             Case{R"({"errorDescription":"no code"})", 0, "no code"},
             Case{"not json", 0, ""},
         }) {
        const auto parsed = AppsflyerManager::ParseRequestResponse(c.text);
        EXPECT_EQ(parsed.statusCode, c.status) << c.text;
        EXPECT_EQ(parsed.errorDescription, c.description) << c.text;
    }
}

TEST_F(AppsflyerManagerTest, PurchaseCallbacksLogTheKindButNeverTheValidation) {
    ASSERT_TRUE(world.Start());
    testsupport::LogCapture log;
    // Calling the registered receiver directly plays the service's part, so no real purchase is
    // needed.
    const auto receiver = sdk->Receiver();
    ASSERT_TRUE(receiver);
    // The key at the top of the JSON decides the kind: productPurchase is logged as an in-app
    // purchase and subscriptionPurchase as a subscription, even when its object is empty. The
    // purchase token inside must stay out of the log.
    receiver->didReceivePurchaseRevenueValidationInfo(
        R"({"productPurchase":{"purchaseToken":"secret-token"}})");
    receiver->didReceivePurchaseRevenueValidationInfo(R"({"subscriptionPurchase":{}})");
    receiver->didReceivePurchaseRevenueError("store unavailable");
    EXPECT_TRUE(log.Contains("Android in-app purchase validated"));
    EXPECT_TRUE(log.Contains("Android subscription validated"));
    EXPECT_TRUE(
        log.Contains(base::LogLevel::Error, "Purchase validation error: store unavailable"));
    EXPECT_FALSE(log.Contains("secret-token"));

    // The arguments are the numbers of products and transactions, here 3 and 1, and come back as
    // the strings "3" and "1" beside the fixed StoreKit 1 entries.
    const auto first = receiver->PurchaseRevenueAdditionalParametersForProducts(3, 1);
    EXPECT_EQ(first, (std::map<std::string, std::string>{{"storekit_version", "1.0"},
                                                         {"additional_param", "sk1_value"},
                                                         {"product_count", "3"},
                                                         {"transaction_count", "1"}}));
    // The StoreKit 2 variant differs in its version and its marker value; an empty product list is
    // accepted too.
    const auto second = receiver->PurchaseRevenueAdditionalParametersStoreKit2ForProducts(0, 2);
    EXPECT_EQ(second.at("storekit_version"), "2.0");
    EXPECT_EQ(second.at("additional_param"), "sk2_value");
    EXPECT_EQ(second.at("transaction_count"), "2");
}

}  // namespace
