#pragma once
// What the phone build runs beside the game: the publishing SDK's runtime over the scene, with
// loopback stand-ins for the publisher's services, the store's game services, the Android
// notification side and the outside SDKs, so the build signs in, schedules reminders and reports
// analytics on a desktop without reaching any outside service.

#include <filesystem>
#include <memory>

namespace engine {
class Scene;
}
namespace standins {
class AndroidNotificationsStandin;
class AppServicesStandin;
class AttributionStandin;
class ExperimentClientStandin;
class MediationStandin;
class ProductAnalyticsStandin;
class PublisherStandin;
class StoreServicesStandin;
}  // namespace standins
namespace Veltra {
class Runtime;
}

namespace moxian {

// The runtime goes first, then the stand-ins it was handed.
struct PhoneServices {
    PhoneServices();
    ~PhoneServices();
    PhoneServices(const PhoneServices&) = delete;
    PhoneServices& operator=(const PhoneServices&) = delete;

    std::unique_ptr<standins::PublisherStandin> publisher;
    std::shared_ptr<standins::StoreServicesStandin> store;
    std::shared_ptr<standins::AndroidNotificationsStandin> android;
    std::shared_ptr<standins::AttributionStandin> attribution;
    std::shared_ptr<standins::ProductAnalyticsStandin> productAnalytics;
    std::shared_ptr<standins::AppServicesStandin> appServices;
    std::shared_ptr<standins::MediationStandin> mediation;
    std::shared_ptr<standins::ExperimentClientStandin> experiment;
    std::unique_ptr<Veltra::Runtime> runtime;
};

std::shared_ptr<PhoneServices> MakePhoneServices(engine::Scene& scene,
                                                 const std::filesystem::path& dataDir);

// Made after the scene and destroyed before it; starts nothing until the game asks the SDK. The
// A/B-testing client waits for the SDK's start and then starts and signs in by itself.
std::shared_ptr<void> StartPhoneServices(engine::Scene& scene,
                                         const std::filesystem::path& dataDir);

}  // namespace moxian
