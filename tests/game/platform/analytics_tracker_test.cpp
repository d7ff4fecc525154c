/*
 * Feeds events and user updates into a tracker and checks which names and values reach its two
 * dispatch hooks. A value comes from the bag passed with the call or from a provider registered in
 * the static data service, which the fixture clears around each of its tests. The tracker gets a
 * copy of the fixture's configuration, so a test edits that configuration before it calls Make.
 * The later tests hold the committed tracker assets and build profiles against the rules of the
 * tracker and the providers the game registers, and the last one reads the editor tracker's log
 * output.
 */
#include "game/platform/analytics/analytics_tracker.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/resources/assets.h"
#include "game/platform/analytics/analytics_data_service.h"
#include "game/platform/analytics/analytics_game.h"
#include "game/platform/analytics/analytics_param_bag.h"
#include "game/platform/analytics/editor_debug_tracker.h"
#include "game/platform/platform_build_profile.h"
#include "support/log_capture.h"

namespace {

using namespace Tolvo::Analytics;
using Mapping = TrackerConfig::ParamMapping;

struct Sent {
    std::string name;
    AnalyticsParams params;
};

// Stands at the end of the tracker's path: what arrives here has already been mapped, resolved and
// renamed. The parameters are copied, so they can be compared after ProcessEvent has returned.
class RecordingTracker : public AnalyticsTracker {
public:
    using AnalyticsTracker::AnalyticsTracker;
    std::vector<Sent> events;
    std::vector<AnalyticsParams> updates;

protected:
    void DispatchEvent(AnalyticsEventKey, const std::string& name,
                       const AnalyticsParams& params) override {
        events.push_back({name, params});
    }
    void DispatchUserUpdate(const AnalyticsParams& params) override { updates.push_back(params); }
};

// A configuration with one public parameter and two events, the boss level listed twice.
class Tracker : public testing::Test {
protected:
    void SetUp() override {
        AnalyticsDataService::Clear();
        config.PublicParams = {Mapping{AnalyticsParamKey::NG_Count, "ng"}};
        // An empty name falls back to the key's own name: Total_Levels goes out as "Total_Levels",
        // Coin_Amount as "coin".
        config.UserParams = {Mapping{AnalyticsParamKey::Total_Levels, ""},
                             Mapping{AnalyticsParamKey::Coin_Amount, "coin"}};
        // The Quest entry has an empty event name, and its one parameter is named "ng" like the
        // public one, which sets up the collision test.
        config.EventMappings = {
            {AnalyticsEventKey::Level, "level", {{AnalyticsParamKey::Level_ID, ""}}},
            {AnalyticsEventKey::Level, "level_again", {}},
            {AnalyticsEventKey::Quest, "", {{AnalyticsParamKey::Quest_ID, "ng"}}},
        };
    }
    void TearDown() override { AnalyticsDataService::Clear(); }

    RecordingTracker& Make() {
        // Copies the configuration as it stands now; a change to config after this call doesn't
        // reach the tracker.
        tracker = std::make_unique<RecordingTracker>(std::make_shared<TrackerConfig>(config));
        return *tracker;
    }

    TrackerConfig config;
    std::unique_ptr<RecordingTracker> tracker;
};

TEST_F(Tracker, OnlyListedEventsGoOutUnderTheirFirstMapping) {
    auto& t = Make();
    // Registered after the tracker was made: providers are asked when an event is processed, not
    // at construction.
    AnalyticsDataService::RegisterInt(AnalyticsParamKey::NG_Count, [] { return 2; });
    auto bag = AnalyticsParamBag::Rent();
    bag->SetInt(AnalyticsParamKey::Level_ID, 7);
    // Gives one dispatch, not two: the first Level mapping is taken and "level_again" is passed
    // over. Shop_Upgrade has no mapping and sends nothing.
    t.ProcessEvent(AnalyticsEventKey::Level, bag.get());
    t.ProcessEvent(AnalyticsEventKey::Shop_Upgrade, bag.get());
    ASSERT_EQ(t.events.size(), 1u);
    EXPECT_EQ(t.events[0].name, "level");
    EXPECT_EQ(t.events[0].params,
              (AnalyticsParams{{"ng", std::int32_t{2}}, {"Level_ID", std::int32_t{7}}}));
}

TEST_F(Tracker, TheBagOverridesTheProviderAndAMissingValueIsLeftOut) {
    auto& t = Make();
    AnalyticsDataService::RegisterInt(AnalyticsParamKey::NG_Count, [] { return 2; });
    AnalyticsDataService::RegisterInt(AnalyticsParamKey::Level_ID, [] { return 1; });
    auto bag = AnalyticsParamBag::Rent();
    // The bag decides the type too: a text replaces the provider's int 2, while Level_ID, not in
    // the bag, still comes from its provider as 1.
    bag->SetString(AnalyticsParamKey::NG_Count, "from the bag");
    t.ProcessEvent(AnalyticsEventKey::Level, bag.get());
    EXPECT_EQ(t.events.back().params, (AnalyticsParams{{"ng", std::string("from the bag")},
                                                       {"Level_ID", std::int32_t{1}}}));

    // Capturing starts after the first event, so the errors found below belong to the second one,
    // which has neither bag nor providers.
    testsupport::LogCapture log;
    AnalyticsDataService::Clear();
    t.ProcessEvent(AnalyticsEventKey::Level, nullptr);
    EXPECT_TRUE(t.events.back().params.Empty());  // still sent
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "Parameter NG_Count value not found"));
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "Parameter Level_ID value not found"));
}

TEST_F(Tracker, AnAbsentTextIsLeftOutSilently) {
    auto& t = Make();
    testsupport::LogCapture log;
    auto bag = AnalyticsParamBag::Rent();
    // The slot is set, with type String but no text. The parameter is dropped without the "value
    // not found" error that an unset slot without a provider would log.
    bag->SetString(AnalyticsParamKey::NG_Count, std::nullopt)
        .SetInt(AnalyticsParamKey::Level_ID, 1);
    t.ProcessEvent(AnalyticsEventKey::Level, bag.get());
    EXPECT_EQ(t.events.back().params, (AnalyticsParams{{"Level_ID", std::int32_t{1}}}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Tracker, AnEventParameterNamedLikeAPublicOneIsSkipped) {
    // Two public parameters now share the name "ng": NG_Count writes 2, then Level_ID overwrites
    // it with 9. Quest_ID's 40, an event parameter, may not replace a public one and is skipped.
    config.PublicParams.push_back(Mapping{AnalyticsParamKey::Level_ID, "ng"});  // later public wins
    auto& t = Make();
    testsupport::LogCapture log;
    auto bag = AnalyticsParamBag::Rent();
    bag->SetInt(AnalyticsParamKey::NG_Count, 2)
        .SetInt(AnalyticsParamKey::Level_ID, 9)
        .SetInt(AnalyticsParamKey::Quest_ID, 40);
    t.ProcessEvent(AnalyticsEventKey::Quest, bag.get());
    ASSERT_EQ(t.events.size(), 1u);
    EXPECT_EQ(t.events[0].name, "");  // an empty name is sent as it is
    EXPECT_EQ(t.events[0].params, (AnalyticsParams{{"ng", std::int32_t{9}}}));
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning,
                             "Param 'ng' (key: Quest_ID) is already defined in DefaultParams. "
                             "Skipping duplicate configuration in event 'Quest'."));
}

TEST_F(Tracker, AUserUpdateWithABagSendsOnlyWhatTheBagCarries) {
    auto& t = Make();
    AnalyticsDataService::RegisterInt(AnalyticsParamKey::Total_Levels, [] { return 18; });
    AnalyticsDataService::RegisterDouble(AnalyticsParamKey::Coin_Amount, [] { return 1e6; });
    auto unlisted = AnalyticsParamBag::Rent();
    // Level_ID is not among the user parameters, so nothing is left to send and no update goes
    // out. An event in the same position is still sent, with no parameters.
    unlisted->SetInt(AnalyticsParamKey::Level_ID, 3);
    t.ProcessUserUpdate(unlisted.get());
    EXPECT_TRUE(t.updates.empty());

    auto bag = AnalyticsParamBag::Rent();
    // With a bag the providers are not asked: coin goes out as 5, not 1e6, and Total_Levels is
    // left out. The null bag in the next call makes both values come from the providers.
    bag->SetDouble(AnalyticsParamKey::Coin_Amount, 5);
    t.ProcessUserUpdate(bag.get());
    t.ProcessUserUpdate(nullptr);
    ASSERT_EQ(t.updates.size(), 2u);
    EXPECT_EQ(t.updates[0], (AnalyticsParams{{"coin", 5.0}}));
    EXPECT_EQ(t.updates[1], (AnalyticsParams{{"Total_Levels", std::int32_t{18}}, {"coin", 1e6}}));
}

TEST_F(Tracker, TheLastRegistrationOfAKeyDecidesItsType) {
    auto& t = Make();
    AnalyticsDataService::RegisterInt(AnalyticsParamKey::NG_Count, [] { return 2; });
    AnalyticsDataService::RegisterString(AnalyticsParamKey::NG_Count, [] { return "two"; });
    AnalyticsDataService::RegisterInt(AnalyticsParamKey::MaxCount, [] { return 1; });  // ignored
    EXPECT_EQ(AnalyticsDataService::GetParamType(AnalyticsParamKey::MaxCount), ParamType::None);
    EXPECT_EQ(AnalyticsDataService::GetParamType(AnalyticsParamKey::NG_Count), ParamType::String);
    std::int32_t stillThere = 0;
    // The int provider is still there after the text one was registered: a later registration
    // changes the key's type, which the tracker follows, without removing the earlier provider of
    // another type.
    EXPECT_TRUE(AnalyticsDataService::TryGetInt(AnalyticsParamKey::NG_Count, stillThere));
    EXPECT_EQ(stillThere, 2);
    t.ProcessEvent(AnalyticsEventKey::Level, nullptr);
    EXPECT_EQ(*t.events.back().params.Get("ng"), AnalyticsValue(std::string("two")));
}

TEST_F(Tracker, WithoutAConfigurationNothingIsSent) {
    // Built directly, since Make would hand over a configuration.
    RecordingTracker t(nullptr);
    t.ProcessEvent(AnalyticsEventKey::Level, nullptr);
    t.ProcessUserUpdate(nullptr);
    EXPECT_TRUE(t.events.empty());
    EXPECT_TRUE(t.updates.empty());
}

TEST(TrackerConfigAsset, EveryCommittedConfigurationReads) {
    const auto files = engine::ListAssets("platform/trackers");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        // Cuts off the folder and a five-character extension. For "platform/trackers/Abc.json" the
        // last slash is at 17 and the size is 26, so 26 - 17 - 6 = 3 characters remain: "Abc".
        const auto name = file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 6);
        const auto config = LoadTrackerConfig(name);
        ASSERT_TRUE(config) << file;
        EXPECT_EQ(config->assetName, name);
        EXPECT_FALSE(config->EventMappings.empty()) << file;
        // An event parameter sent under a public one's name would be skipped with a warning on
        // every such event; the public value is sent in its place anyway.
        const auto sentName = [](const Mapping& param) {
            // Uses the same fallback as the tracker, because the collision is between sent names:
            // two different keys can clash and one key under two names does not.
            return param.name.empty() ? std::string(base::EnumName(param.key)) : param.name;
        };
        std::set<std::string> publicNames;
        for (const Mapping& param : config->PublicParams) {
            publicNames.insert(sentName(param));
        }
        for (const auto& mapping : config->EventMappings) {
            for (const Mapping& param : mapping.RequiredParams) {
                EXPECT_FALSE(publicNames.count(sentName(param)))
                    << file << " " << mapping.eventName << " " << sentName(param);
            }
        }
    }
}

// The phone's and the desktop's trackers pass on every event the game fires, and their public and
// user parameters come only from keys the game has a provider for, so no event is refused.
TEST(TrackerConfigAsset, TheShippedProfilesPassOnEveryFiredEventWithProvidedParameters) {
    // Providers left by another test would hide a missing one, so only those from Initialize may
    // count.
    AnalyticsDataService::Clear();
    AnalyticsGame::Initialize();
    const auto android = std::dynamic_pointer_cast<const Tolvo::AndroidBuildProfile>(
        Tolvo::LoadBuildProfile("PlatformProfile/AndroidBuildProfile"));
    const auto editor = std::dynamic_pointer_cast<const Tolvo::EditorBuildProfile>(
        Tolvo::LoadBuildProfile("PlatformProfile/EditorBuildProfile"));
    ASSERT_TRUE(android && editor);
    const std::set<AnalyticsEventKey> fired{
        AnalyticsEventKey::Level,           AnalyticsEventKey::GuideStep,
        AnalyticsEventKey::Ad_RV,           AnalyticsEventKey::Ad_RV_First,
        AnalyticsEventKey::Quest,           AnalyticsEventKey::Sim_Bd_Upgrade,
        AnalyticsEventKey::Shop_Upgrade,    AnalyticsEventKey::Inventory_Upgrade,
        AnalyticsEventKey::Minigame,        AnalyticsEventKey::Skill_Upgrade,
        AnalyticsEventKey::Currency_Change, AnalyticsEventKey::Cultivation,
    };
    for (const TrackerConfigRef& config : {android->trackerConfig, editor->exampleTracker}) {
        ASSERT_TRUE(config);
        // A set, so an event mapped twice counts once. The comparison works both ways: a fired
        // event without a mapping fails, and so does a mapping for an event outside the list.
        std::set<AnalyticsEventKey> mapped;
        for (const auto& mapping : config->EventMappings) {
            mapped.insert(mapping.sourceEvent);
            EXPECT_FALSE(mapping.eventName.empty()) << config->assetName;
        }
        EXPECT_EQ(mapped, fired) << config->assetName;
        EXPECT_FALSE(config->PublicParams.empty()) << config->assetName;
        EXPECT_FALSE(config->UserParams.empty()) << config->assetName;
        for (const auto* list : {&config->PublicParams, &config->UserParams}) {
            for (const Mapping& param : *list) {
                // None means that no provider was registered for the key. Such a parameter would
                // be missing whenever the bag doesn't carry it.
                EXPECT_NE(AnalyticsDataService::GetParamType(param.key), ParamType::None)
                    << config->assetName << " " << base::EnumName(param.key);
            }
        }
    }
    // There is no fixture here to clear the service, so the game's providers are dropped by hand
    // before another test runs.
    AnalyticsDataService::Clear();
}

TEST(TrackerConfigAsset, AMisspeltFieldIsAnError) {
    testsupport::LogCapture log;
    // The first text lacks the final s of the field's name, the second misspells an event. Both
    // refuse the whole configuration instead of skipping the entry.
    EXPECT_FALSE(ParseTrackerConfig("Broken", R"({"EventMapping": []})"));
    EXPECT_FALSE(ParseTrackerConfig("Broken", R"({"EventMappings": [{"sourceEvent": "Levle"}]})"));
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "Broken"));
}

TEST(EditorDebugTracker, PrintsTheEventWithItsParametersAsJson) {
    auto config = std::make_shared<TrackerConfig>();
    config->assetName = "Example";
    config->EventMappings = {{AnalyticsEventKey::Ad_RV,
                              "ad_rv",
                              {{AnalyticsParamKey::Ad_Action, ""},
                               {AnalyticsParamKey::Player_Atk_Speed, "aps"},
                               {AnalyticsParamKey::Total_Levels, ""}}}};
    // Has to exist before the tracker, whose constructor already writes the first line looked for.
    testsupport::LogCapture log;
    EditorDebugTracker tracker(config);
    EXPECT_TRUE(log.Contains("Editor Tester Initialized with config: Example"));
    auto bag = AnalyticsParamBag::Rent();
    // The float must print as 0.1 and not with the digits it gains when widened to double; 1LL <<
    // 40 is 1099511627776, too large for 32 bits.
    bag->SetString(AnalyticsParamKey::Ad_Action, "Requested")
        .SetFloat(AnalyticsParamKey::Player_Atk_Speed, 0.1f)
        .SetLong(AnalyticsParamKey::Total_Levels, 1LL << 40);
    tracker.ProcessEvent(AnalyticsEventKey::Ad_RV, bag.get());
    // The parameters appear in the order of the mapping. Sorted by name, Total_Levels would come
    // before aps, since capitals sort first.
    EXPECT_TRUE(log.Contains(
        "<color=#3ECF8E>[EditorDebugTracker]</color> Event: <color=#F59E0B>ad_rv</color>\n"
        "Params:\n{\n  \"Ad_Action\": \"Requested\",\n  \"aps\": 0.1,\n"
        "  \"Total_Levels\": 1099511627776\n}"));
}

}  // namespace
