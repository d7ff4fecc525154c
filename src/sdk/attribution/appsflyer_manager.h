#pragma once
// Starts the attribution SDK with its purchase connector and receives its callbacks. The one
// manager lives on its own scene object for the rest of play; start-up makes it and calls Init.
// The callbacks only log, apart from the in-app responses, which go to the event cache.
//
// Thread rules: Instance and Init on the main thread. The callbacks may arrive on any thread;
// they touch nothing but the log and the (locked) event cache.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "sdk/attribution/appsflyer_event_cache.h"

namespace Veltra {

class AppsflyerManager final : public engine::Component {
public:
    static constexpr std::string_view Tag = "[AppsflyerManager]";

    // Null outside play mode. Otherwise the live manager, made when there is none: every other
    // object that carries a manager is removed first.
    static AppsflyerManager* Instance();

    // Starts the SDK from the native configuration's keys, then sends what earlier runs stored.
    // Without keys (or without an SDK in the build) nothing starts and events stay stored.
    void Init();

    // The SDK's callbacks.
    static void requestResponseReceived(const std::string& response);
    static void inAppResponseReceived(const std::string& response);
    static void onConversionDataSuccess(const std::string& data);
    static void onConversionDataFail(const std::string& error);
    static void onAppOpenAttribution(const std::string& data);
    static void onAppOpenAttributionFailure(const std::string& error);
    static void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo);
    static void didReceivePurchaseRevenueError(const std::string& error);
    static std::map<std::string, std::string> PurchaseRevenueAdditionalParametersForProducts(
        std::size_t products, std::size_t transactions);
    static std::map<std::string, std::string>
    PurchaseRevenueAdditionalParametersStoreKit2ForProducts(std::size_t products,
                                                            std::size_t transactions);

    // The SDK's response text as a record: "statusCode" (a number, else its text read as a
    // whole number, else 0) and "errorDescription"; anything unreadable gives status 0
    // (ReadAttributionResponse).
    static AttributionResponse ParseRequestResponse(const std::string& response);
};

}  // namespace Veltra
