#pragma once
// A started SDK with the mediation stand-in and recording stand-ins of the attribution SDK, the
// app-services suite, the product-analytics SDK and the Android bridge, for the advertisement
// tests. The caller's callbacks are recorded as "close:true", "close:false", "error:<code>" and
// "count:<n>".

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/action.h"
#include "sdk/support/sdk_world.h"
#include "standins/app_services_standin.h"
#include "standins/attribution_standin.h"
#include "standins/device_standins.h"
#include "standins/mediation/mediation_standin.h"
#include "standins/product_analytics_standin.h"

namespace adstest {

struct AdsOptions {
    standins::MediationStandin::Delivery delivery = standins::MediationStandin::Delivery::NextFrame;
    standins::MediationStandin::Ready ready = standins::MediationStandin::Ready::AtOnce;
    bool mediation = true;
    std::filesystem::path dataDir;
};

class AdsWorld {
public:
    explicit AdsWorld(AdsOptions options = {});

    sdktest::SdkWorld& World() { return *world; }
    standins::MediationStandin& Mediation() { return *mediation; }
    void Step(int frames = 1);
    // Frames until the condition holds; false after the limit.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);

    Veltra::Action<bool> OnClose();
    Veltra::Action<std::int32_t> OnError();
    Veltra::Action<std::int32_t> OnCount();
    // Product-analytics events of the advertisement drivers, by name.
    std::vector<standins::ProductAnalyticsStandin::Call> Tracked(const std::string& name) const;

    std::vector<std::string> outcomes;
    std::shared_ptr<sdktest::ScriptedHttp> http = std::make_shared<sdktest::ScriptedHttp>();
    std::shared_ptr<standins::MediationStandin> mediation;
    std::shared_ptr<standins::AttributionStandin> attribution =
        std::make_shared<standins::AttributionStandin>();
    std::shared_ptr<standins::AppServicesStandin> appServices =
        std::make_shared<standins::AppServicesStandin>();
    std::shared_ptr<standins::ProductAnalyticsStandin> productAnalytics =
        std::make_shared<standins::ProductAnalyticsStandin>();
    std::shared_ptr<standins::AndroidBridgeStandin> android =
        std::make_shared<standins::AndroidBridgeStandin>();
    std::optional<sdktest::SdkWorld> world;
};

}  // namespace adstest
