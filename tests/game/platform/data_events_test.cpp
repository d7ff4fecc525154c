// The data-event packs and their translation for the two host data services: which actions and
// payloads leave, which inputs are refused, and that a failing entry point is swallowed; and the
// level-result pack over the running game.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/enum_names.h"
#include "base/log.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/platform/data_events/data_event_helper.h"
#include "game/platform/data_events/dnsdk_handler.h"
#include "game/platform/data_events/umeng_handler.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"

namespace {

using Tolvo::DataEventID;
using Tolvo::DataEventPropertyPack;
using Tolvo::DataAnalysis::DNSDKHandler;
using Tolvo::DataAnalysis::UMengHandler;

// Records what reaches the entry points, and every log line.
class HostBridgeTest : public testing::Test {
protected:
    // The entry points and the log sink are static and now hold lambdas that point at this
    // fixture, so everything replaced here has to be put back in TearDown.
    void SetUp() override {
        DNSDKHandler::Entry().Track = [this](const std::string& type, const std::string& json) {
            tracked.emplace_back(type, json);
        };
        // Recorded in the same list as the tracked actions, with an empty payload, so a test can
        // check the order of both.
        DNSDKHandler::Entry().OnTutorialFinish = [this] { tracked.emplace_back("finish", ""); };
        UMengHandler::Entry().TrackEvent = [this](const std::string& id, const std::string& json) {
            umeng.emplace_back(id, json);
        };
        UMengHandler::ResetInitialization();
        // SetLogSink hands back the sink it replaces, which is kept for TearDown.
        previous = base::SetLogSink(
            [this](base::LogLevel, std::string_view line) { logs.emplace_back(line); });
    }
    void TearDown() override {
        base::SetLogSink(std::move(previous));
        DNSDKHandler::Entry() = DNSDKHandler::Placeholders();
        UMengHandler::Entry() = UMengHandler::Placeholders();
        UMengHandler::ResetInitialization();
    }
    // Looks for a part of a line in everything logged since SetUp, not just in the newest line.
    bool Logged(std::string_view text) const {
        for (const auto& line : logs) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::pair<std::string, std::string>> tracked;
    std::vector<std::pair<std::string, std::string>> umeng;
    std::vector<std::string> logs;
    base::LogSink previous;
};

TEST_F(HostBridgeTest, ALevelResultPackReportsNoNegativeTimeLeft) {
    const DataEventPropertyPack pack =
        Tolvo::DataEventHelper::CreateArgs_LevelResult(7, Tolvo::LevelResult::Fail, -3.5f);
    // Starts at -1 so that the 0 checked below must have been written by the lookup: the pack
    // turned -3.5 seconds into 0.
    float remain = -1;
    ASSERT_TRUE(pack.TryGetFloat("time_remain", remain));
    EXPECT_EQ(remain, 0.f);
    std::optional<std::string> result;
    ASSERT_TRUE(pack.TryGetString("result", result));
    EXPECT_EQ(result, "Fail");
}

TEST_F(HostBridgeTest, LevelResultsBecomeLevelActionsWithTheirPayloads) {
    // Entering a level sends its name, the other three results an ad count. The pack carries no ad
    // count, so ad_cnt is 0, and chapter_id is the pack's "ng" value 2.
    const struct {
        Tolvo::LevelResult result;
        const char* action;
        const char* payload;
    } cases[] = {
        {Tolvo::LevelResult::Begin, "LEVEL_ENTER",
         R"({"level_id":3,"enter_level_name":"青石山","chapter_id":2})"},
        {Tolvo::LevelResult::Win, "LEVEL_PASS", R"({"level_id":3,"ad_cnt":0,"chapter_id":2})"},
        {Tolvo::LevelResult::Fail, "LEVEL_LOSE", R"({"level_id":3,"ad_cnt":0,"chapter_id":2})"},
        {Tolvo::LevelResult::Cancel, "LEVEL_EXIT", R"({"level_id":3,"ad_cnt":0,"chapter_id":2})"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that entry 0 is the action of this case.
        tracked.clear();
        DataEventPropertyPack pack;
        pack.AddInt("level_id", 3)
            .AddString("result", std::string(base::EnumName(c.result)))
            .AddInt("ng", 2)
            .AddString("level_name", "青石山");
        DNSDKHandler::ReportDataEvent(DataEventID::LevelResult, &pack);
        ASSERT_EQ(tracked.size(), 1u) << c.action;
        EXPECT_EQ(tracked[0].first, c.action);
        // Compared as parsed JSON, so the order of the fields doesn't matter.
        EXPECT_EQ(nlohmann::json::parse(tracked[0].second), nlohmann::json::parse(c.payload));
    }
    tracked.clear();
    DataEventPropertyPack odd;
    odd.AddString("result", "win");  // case matters
    DNSDKHandler::ReportDataEvent(DataEventID::LevelResult, &odd);
    // The temporary pack lives until the end of the full statement, so its address stays valid
    // during the call.
    DNSDKHandler::ReportDataEvent(DataEventID::LevelResult,
                                  &DataEventPropertyPack().AddInt("x", 1));
    EXPECT_TRUE(tracked.empty());
    EXPECT_TRUE(Logged("[DNSDK] LevelResult skipped: unsupported result win"));
    EXPECT_TRUE(Logged("[DNSDK] LevelResult skipped: missing result"));
}

TEST_F(HostBridgeTest, GuideStepsStartAndFinishTheTutorial) {
    const auto report = [](int step, Tolvo::GuideStage stage) {
        const auto pack = Tolvo::DataEventHelper::CreateArgs_Guide(step, stage);
        DNSDKHandler::ReportDataEvent(DataEventID::Guide, &pack);
    };
    // Of the four reports two leave: step 0 as New starts the tutorial and step 11000 as Complete
    // finishes it. Completing step 3000 or merely starting 11000 sends nothing.
    report(0, Tolvo::GuideStage::New);
    report(3000, Tolvo::GuideStage::Complete);
    report(11000, Tolvo::GuideStage::Start);
    report(11000, Tolvo::GuideStage::Complete);
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[0].first, "TUTORIAL_START");
    EXPECT_EQ(tracked[1].first, "finish");
}

TEST_F(HostBridgeTest, AdvertisementActionsNeedAPlacementAndFailuresAreSwallowed) {
    // The scenario is sent as a number, here 25. None has no placement, so the second call leaves
    // a log line and no action.
    DNSDKHandler::TrackAdClick(Tolvo::RewardSenario::ShopRefresh);
    DNSDKHandler::TrackAdVideoFinish(Tolvo::RewardSenario::None);
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].second, R"({"ad_placement_name":25})");
    EXPECT_TRUE(Logged("[DNSDK] AD_VIDEO_FINISH skipped: unmapped RewardSenario None"));

    // Blanks count as an empty action type and are refused before the entry point is called.
    DNSDKHandler::Track("  ", "{}");
    EXPECT_TRUE(Logged("[DNSDK] Track failed: actionType is empty"));
    // Replaces the recorder with an entry point that throws. The handler must catch this and log
    // the text; an exception that got through would fail the test.
    DNSDKHandler::Entry().Track = [](const std::string&, const std::string&) {
        throw std::runtime_error("host gone");
    };
    DNSDKHandler::TrackLoadFinish();
    EXPECT_TRUE(Logged("[DNSDK] Track failed: host gone"));
}

TEST_F(HostBridgeTest, IdentifiersAndTheAppKeyNeverReachTheLog) {
    // Puts the placeholders back in place of the recorders, so that whatever they log is searched
    // as well.
    DNSDKHandler::Entry() = DNSDKHandler::Placeholders();
    UMengHandler::Entry() = UMengHandler::Placeholders();
    // The identifiers and the key all contain 1234, so one search over the log covers them
    // together.
    DNSDKHandler::SetOpenId("open-1234");
    DNSDKHandler::SetUnionId("union-1234");
    DNSDKHandler::SetUserUniqueId("user-1234");
    UMengHandler::Init("key-1234", true, false);
    UMengHandler::SetOpenid("open-1234");
    UMengHandler::SetUnionid("union-1234");
    UMengHandler::SetUserid("user-1234", "wx");
    // Shows that the calls did log something; without lines the loop below would pass without
    // checking anything.
    EXPECT_TRUE(Logged("[DNSDK] Set OpenId"));
    EXPECT_TRUE(Logged("[UMeng] set openid"));
    for (const auto& line : logs) {
        EXPECT_EQ(line.find("1234"), std::string::npos) << line;
    }
}

TEST_F(HostBridgeTest, TheSecondServiceTracksOnlyOnceInitialised) {
    const auto pack = Tolvo::DataEventHelper::CreateArgs_Guide(2000, Tolvo::GuideStage::Start);
    UMengHandler::TrackEvent(DataEventID::Guide, &pack);
    EXPECT_TRUE(umeng.empty());
    EXPECT_TRUE(Logged("[UMeng] SDK not initialized, skip track"));

    // An empty key is refused and leaves the service uninitialised, so a later Init with a real
    // key still works.
    UMengHandler::Init("", false, false);
    EXPECT_FALSE(UMengHandler::IsInitialized());
    UMengHandler::Init("key", false, false);
    ASSERT_TRUE(UMengHandler::IsInitialized());
    UMengHandler::TrackEvent(DataEventID::Guide, &pack);
    // An id without a registered event is only logged. The three entries counted below are the
    // guide step, the won level and the level start, which needs no pack.
    UMengHandler::TrackEvent(DataEventID::None, &pack);
    DataEventPropertyPack win;
    win.AddString("result", "Win");
    UMengHandler::CheckAndSendBuiltinEvents(DataEventID::LevelResult, &win);
    UMengHandler::CheckAndSendBuiltinEvents(DataEventID::LevelStart, nullptr);
    ASSERT_EQ(umeng.size(), 3u);
    EXPECT_EQ(umeng[0].first, "evt_guide_step");
    EXPECT_EQ(umeng[0].second, R"({"guide_id":2000,"stage":"Start"})");
    EXPECT_EQ(umeng[1].first, "_um.stage.end.complete");
    EXPECT_EQ(umeng[2].first, "_um.stage.start");
    EXPECT_TRUE(Logged("[UMeng] event id not registered: None"));
}

}  // namespace

namespace {

// The level-result pack over the running game: the attack speed is the battle's rate of the
// moment, which the speed buff raises above the stat.
class LevelResultPack : public progressiontest::GameScreenTest {};

TEST_F(LevelResultPack, CarriesTheBattlesCurrentAttacksPerSecond) {
    Tolvo::GuideManager::Instance()->CompleteAllGuides();
    auto* battle = Tolvo::BattleManager::Instance();
    battle->SetForceAutoAtk(true);
    battle->MaxAttackSpeedBuff();
    // Lets the battle run for half a second with the buff on before its rate is read.
    driver->Run(0.5);
    const float stat =
        Tolvo::AttributeManager::Instance()->GetStatValue(Tolvo::StatID::AttackSpeed).ToFloat();
    // A precondition: if both rates were equal, the last check could not tell which of them the
    // pack carries.
    ASSERT_GT(battle->CurrentAPS(), stat) << "the buff's rate is above the stat";
    const DataEventPropertyPack pack =
        Tolvo::DataEventHelper::CreateArgs_LevelResult(1, Tolvo::LevelResult::Win, 10.f);
    float speed = 0;
    ASSERT_TRUE(pack.TryGetFloat("atk_speed", speed));
    // Exact equality holds because no frame runs between making the pack and reading the rate
    // again.
    EXPECT_EQ(speed, battle->CurrentAPS());
}

}  // namespace
