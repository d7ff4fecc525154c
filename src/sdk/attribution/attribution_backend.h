#pragma once
// The outside mobile-attribution SDK with its purchase connector, as the SDK's wrappers see it.
// A build plugs in the real SDK; tests and the desktop build plug in the stand-in. Nothing here
// links the SDK itself.
//
// Thread rules: the wrappers call the backend from the main thread and from the threads its own
// notices arrive on. The backend may call its receivers on any thread, also from inside a call
// the wrappers made (a response may arrive before SendEvent returns).

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "base/ordered_map.h"

namespace Veltra {

// An event's parameters, in the order they were set.
using AttributionValues = base::OrderedMap<std::string, std::string>;

// What the SDK reports back. The texts are the SDK's own: responses and conversion data are JSON
// objects, errors plain text.
class AttributionReceiver {
public:
    virtual ~AttributionReceiver() = default;
    // The service's answer to the SDK's own launch and session requests.
    virtual void requestResponseReceived(const std::string& response) = 0;
    // The service's answer to an event handed over with SendEvent.
    virtual void inAppResponseReceived(const std::string& response) = 0;
    virtual void onConversionDataSuccess(const std::string& data) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& data) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    // The purchase connector's validation of a store purchase.
    virtual void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) = 0;
    virtual void didReceivePurchaseRevenueError(const std::string& error) = 0;
    // Extra parameters the connector attaches to the purchases it logs, by store-kit version.
    virtual std::map<std::string, std::string> PurchaseRevenueAdditionalParametersForProducts(
        std::size_t products, std::size_t transactions) = 0;
    virtual std::map<std::string, std::string>
    PurchaseRevenueAdditionalParametersStoreKit2ForProducts(std::size_t products,
                                                            std::size_t transactions) = 0;
};

// How the purchase connector is built.
struct PurchaseConnectorOptions {
    enum class Store { GooglePlay };
    Store store = Store::GooglePlay;
    int storeKitVersion = 2;  // read on iOS hosts only
    bool autoLogSubscriptions = true;
    bool autoLogInAppPurchases = true;
    bool validationListeners = true;
};

// One advertisement's revenue for the SDK's ad-revenue log.
struct AdRevenueData {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currencyIso4217Code;
    double eventRevenue = 0;
};

class AttributionBackend {
public:
    virtual ~AttributionBackend() = default;

    // The request-response and in-app-response notices. A receiver subscribed twice hears each
    // notice twice; unsubscribing one that is not subscribed does nothing.
    virtual void SubscribeResponses(std::shared_ptr<AttributionReceiver> receiver) = 0;
    virtual void UnsubscribeResponses(const std::shared_ptr<AttributionReceiver>& receiver) = 0;

    // Initialises the SDK; the receiver gets the conversion and app-open callbacks.
    virtual void Initialize(const std::string& devKey, const std::string& appId,
                            std::shared_ptr<AttributionReceiver> receiver) = 0;
    // Builds the purchase connector with the receiver as its listener and as the source of the
    // additional parameters, then starts observing the store's transactions.
    virtual void BuildPurchaseConnector(const PurchaseConnectorOptions& options,
                                        std::shared_ptr<AttributionReceiver> receiver) = 0;
    virtual void StartObservingTransactions() = 0;
    virtual void Start() = 0;
    // Created, initialised and started.
    virtual bool IsInitialized() const = 0;

    // Hands an event to the SDK. False (or an exception) when the SDK refuses it at once;
    // otherwise the service's answer arrives later as an in-app response.
    virtual bool SendEvent(const std::string& eventName, const AttributionValues& values) = 0;

    // Logs an advertisement's revenue; throws when the SDK refuses it.
    virtual void LogAdRevenue(const AdRevenueData& data, const AttributionValues& additional) = 0;
    // The SDK's own logger.
    virtual void Log(const std::string& method, const std::string& message) = 0;
};

}  // namespace Veltra
