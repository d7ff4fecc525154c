#include "sdk/iaa/ads_world.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace adstest {

AdsWorld::AdsWorld(AdsOptions options) {
    sdktest::SdkOptions sdk;
    sdk.http = http;
    sdk.attribution = attribution;
    sdk.appServices = appServices;
    sdk.productAnalytics = productAnalytics;
    sdk.android = android;
    sdk.dataDir = options.dataDir;
    if (options.mediation) {
        sdk.mediation = [this, options](engine::Scene& scene) {
            mediation = std::make_shared<standins::MediationStandin>(&scene, options.delivery);
            mediation->SetReady(options.ready);
            return mediation;
        };
    }
    world.emplace(std::move(sdk));
    EXPECT_TRUE(world->Start());
    Step(3);
}

void AdsWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world->Step();
    }
}

// Threads of the stand-in need real time to run, so each frame also yields a little.
bool AdsWorld::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) {
            return true;
        }
        world->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asks once more, so that a condition met by the last frame still counts.
    return done();
}

Veltra::Action<bool> AdsWorld::OnClose() {
    // The callback refers to this object and must not run after it is gone.
    return [this](bool rewarded) { outcomes.push_back(rewarded ? "close:true" : "close:false"); };
}

Veltra::Action<std::int32_t> AdsWorld::OnError() {
    return [this](std::int32_t code) { outcomes.push_back("error:" + std::to_string(code)); };
}

Veltra::Action<std::int32_t> AdsWorld::OnCount() {
    return [this](std::int32_t count) { outcomes.push_back("count:" + std::to_string(count)); };
}

std::vector<standins::ProductAnalyticsStandin::Call> AdsWorld::Tracked(
    const std::string& name) const {
    std::vector<standins::ProductAnalyticsStandin::Call> found;
    for (const auto& call : productAnalytics->Calls("track")) {
        if (call.name == name) {
            found.push_back(call);
        }
    }
    return found;
}

}  // namespace adstest
