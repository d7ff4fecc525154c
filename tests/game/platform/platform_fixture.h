/*
 * Gives platform tests a clean facade and an adapter whose received calls can be checked.
 * StartRecording installs a build whose factory makes a RecordingAdapter, runs the facade's Init
 * and hands back the current adapter, so later calls through PlatformSDK end up in its vectors.
 * The facade, the channel id and the analytics data are static state that outlives a test, which
 * is why Reset runs on both sides of it. A derived fixture with its own SetUp has to call this
 * one's first.
 */
#pragma once
// A scene for platform tests, and an editor adapter that also records what the facade hands it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/testing/driver.h"
#include "game/online/network_define.h"
#include "game/platform/analytics/analytics_data_service.h"
#include "game/platform/analytics/analytics_param_bag.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"

namespace platform_test {

// One analytics event as the adapter received it.
struct SentEvent {
    Tolvo::Analytics::AnalyticsEventKey key;
    // Empty when the bag is null or lacks the key, so an absent value and an empty one compare
    // equal.
    std::string action;
    std::string senario;
    bool operator==(const SentEvent&) const = default;
};

// Analytics events and reward ads are recorded and then passed on to the editor adapter. Data
// events, vibration and achievements stop here and never reach the base class.
class RecordingAdapter : public Tolvo::PlatformEditorAdapter {
public:
    std::vector<SentEvent> events;
    // Ads, data events and vibration share one list, so their order among each other can be
    // checked.
    std::vector<std::string> calls;
    std::vector<Tolvo::AchievementID> achievements;

    void AnalyticsEventReport(Tolvo::Analytics::AnalyticsEventKey evt,
                              const Tolvo::Analytics::AnalyticsParamBag* bag) override {
        using Tolvo::Analytics::AnalyticsParamKey;
        std::optional<std::string> action, senario;
        if (bag) {
            bag->TryGetString(AnalyticsParamKey::Ad_Action, action);
            bag->TryGetString(AnalyticsParamKey::Ad_Senario, senario);
        }
        events.push_back({evt, action.value_or(""), senario.value_or("")});
        PlatformEditorAdapter::AnalyticsEventReport(evt, bag);
    }
    void PlayRewardAd(Tolvo::RewardSenario senario, Tolvo::PlatformAction onReturn,
                      Tolvo::PlatformAction onCancel) override {
        // Recorded before forwarding: whatever the base class sets off synchronously is listed
        // after it.
        calls.push_back("PlayRewardAd " + std::string(base::EnumName(senario)));
        PlatformEditorAdapter::PlayRewardAd(senario, std::move(onReturn), std::move(onCancel));
    }
    void ReportEvent(Tolvo::DataEventID id, const Tolvo::DataEventPropertyPack* pack) override {
        calls.push_back("ReportEvent " + Tolvo::DescribeDataEvent(id, pack));
    }
    // Both arguments are dropped, so a test can count vibrations but not tell them apart.
    void Vibrate(std::string_view, bool) override { calls.push_back("Vibrate"); }
    void ReportAchievement(Tolvo::AchievementID id) override { achievements.push_back(id); }
};

// A fresh scene and a facade as before start-up; the facade is reset again afterwards.
class PlatformTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    // Starts the facade with a recording adapter; the adapter lives as long as the facade.
    RecordingAdapter& StartRecording(
        std::string profile = std::string(Tolvo::kRuntimeProfileResource)) {
        Tolvo::PlatformBuild build = Tolvo::EditorPlatformBuild();
        build.profileResource = std::move(profile);
        build.makeAdapter = [] { return std::make_unique<RecordingAdapter>(); };
        Tolvo::PlatformSDK::SetBuild(std::move(build));
        Tolvo::PlatformSDK::Init({});
        // The unchecked cast holds because Init makes the current adapter with the factory set
        // above.
        return static_cast<RecordingAdapter&>(*Tolvo::PlatformSDK::Current());
    }

    engine::testing::Driver driver;

private:
    // The empty build leaves Init without an adapter, the state the no-adapter tests begin from.
    // "default" is also the channel that a start without a profile must leave in place.
    static void Reset() {
        Tolvo::PlatformSDK::Shutdown();
        Tolvo::PlatformSDK::SetBuild({});
        Tolvo::NetworkDefine::CHANNEL_ID = "default";
        Tolvo::Analytics::AnalyticsDataService::Clear();
    }
};

}  // namespace platform_test
