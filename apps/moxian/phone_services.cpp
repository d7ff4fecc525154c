#include "apps/moxian/phone_services.h"

#include "engine/http/http_client.h"
#include "engine/scene/scene.h"
#include "sdk/abtest/experiment_client.h"
#include "sdk/core/platform.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "standins/app_services_standin.h"
#include "standins/attribution_standin.h"
#include "standins/experiment_client_standin.h"
#include "standins/mediation/mediation_standin.h"
#include "standins/product_analytics_standin.h"
#include "standins/publisher_standin.h"
#include "standins/store/android_notifications_standin.h"
#include "standins/store/store_services_standin.h"

namespace moxian {

PhoneServices::PhoneServices() = default;

PhoneServices::~PhoneServices() {
    runtime.reset();
}

std::shared_ptr<PhoneServices> MakePhoneServices(engine::Scene& scene,
                                                 const std::filesystem::path& dataDir) {
    auto services = std::make_shared<PhoneServices>();
    services->publisher =
        std::make_unique<standins::PublisherStandin>(Veltra::ProjectGroup::Veltra);
    services->publisher->Start();
    services->publisher->MapInto(scene.Http().Hosts());
    // The player is not signed in to the store on a fresh install: the first launch asks, and
    // the stand-in's player answers in a later frame.
    services->store =
        std::make_shared<standins::StoreServicesStandin>(dataDir / "standin-store-slots.json");
    services->android = std::make_shared<standins::AndroidNotificationsStandin>();
    services->attribution = std::make_shared<standins::AttributionStandin>();
    services->productAnalytics = std::make_shared<standins::ProductAnalyticsStandin>();
    services->appServices = std::make_shared<standins::AppServicesStandin>();
    services->mediation = std::make_shared<standins::MediationStandin>(&scene);
    services->experiment = std::make_shared<standins::ExperimentClientStandin>();

    Veltra::Environment env;
    env.scene = &scene;
    env.appVersion = "0.1.0";
    env.device = Veltra::MakeDesktopPlatform(scene.Preferences());
    env.android = services->android;
    env.androidPermissions = services->android;
    env.storeServices = services->store;
    env.attribution = services->attribution;
    env.productAnalytics = services->productAnalytics;
    env.appServices = services->appServices;
    env.mediation = services->mediation;
    env.experimentClient = services->experiment;
    services->runtime = std::make_unique<Veltra::Runtime>(std::move(env));
    // The first scene is up: the A/B-testing client starts once the SDK has.
    Veltra::ExperimentClient::InitializeOnLoad();
    return services;
}

std::shared_ptr<void> StartPhoneServices(engine::Scene& scene,
                                         const std::filesystem::path& dataDir) {
    auto services = MakePhoneServices(scene, dataDir);
    // A player sees the stand-in's advertisement and may watch it or close it early; tests keep
    // the scripted one.
    services->mediation->SetPresentation(standins::MediationStandin::Presentation::Screen);
    return services;
}

}  // namespace moxian
