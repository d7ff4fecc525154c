/*
 * Drives the SDK's event log against a scripted HTTP server and reads back what was sent from the
 * URLs the server was asked for. Events wait in a queue kept in the preferences and leave in
 * order, and one that gets no reply or a server error stays at the head for a retry. The scripted
 * server and the data directory belong to the fixture and outlive a world, so a test can destroy
 * one world and make another to act out a restart. Remote settings that filter events are changed
 * before Start, so that they cover the launch events too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "sdk/analytics/analytics.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/vlt.h"
#include "sdk/http/http.h"
#include "sdk/support/sdk_world.h"
#include "support/temp_dir.h"

namespace {

using Veltra::Analytics;
using Veltra::Vlt;

// Tells log events apart from the other requests the SDK makes, which land in the same request
// list.
constexpr std::string_view kTrack = "/logstores/log/track";

// The query's parameters in order, decoded.
std::vector<std::pair<std::string, std::string>> Params(const std::string& url) {
    std::vector<std::pair<std::string, std::string>> params;
    const Veltra::Uri uri(url);
    const auto query = uri.Query();
    for (const auto& [key, value] : Veltra::Http::ParseQueryString(query)) {
        params.emplace_back(key, value);
    }
    // The parser supplies decoded values, but its order is not relied on. The raw query is walked
    // again and the decoded pairs are picked out in the order their keys appear there.
    std::vector<std::pair<std::string, std::string>> ordered;
    // Drops the leading question mark. The URL must have a query, since substr(1) throws on an
    // empty one.
    std::string_view rest = query.substr(1);
    while (!rest.empty()) {
        const auto end = rest.find('&');
        const auto pair = rest.substr(0, end);
        // A part without an equals sign becomes a key as a whole, because find then gives npos.
        const auto key = std::string(pair.substr(0, pair.find('=')));
        for (const auto& param : params) {
            if (param.first == key) {
                ordered.push_back(param);
            }
        }
        // For a=1&b=2 the first round leaves b=2; the second finds no ampersand and empties rest,
        // which ends the loop.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return ordered;
}

std::string Param(const std::string& url, const std::string& key) {
    for (const auto& [name, value] : Params(url)) {
        if (name == key) {
            return value;
        }
    }
    // A marker no test expects as a value, so a missing parameter is not mistaken for one that is
    // present but empty.
    return "<none>";
}

// The log events the scripted server was asked for, as (event, data).
std::vector<std::pair<std::string, std::string>> Events(const sdktest::ScriptedHttp& http) {
    // Works per request, so an event that is retried appears once for each attempt.
    std::vector<std::pair<std::string, std::string>> events;
    for (const auto& request : http.Requests()) {
        if (request.url.find(kTrack) != std::string::npos) {
            events.emplace_back(Param(request.url, "event"), Param(request.url, "data"));
        }
    }
    return events;
}

using EventList = std::vector<std::pair<std::string, std::string>>;

class AnalyticsTest : public testing::Test {
protected:
    // Worlds made by one test share the same directory and server, so a later one finds the
    // preferences the earlier one left.
    std::unique_ptr<sdktest::SdkWorld> World() {
        return std::make_unique<sdktest::SdkWorld>(
            sdktest::SdkOptions{.http = http, .dataDir = install.Path()});
    }
    // Only log events are answered, with the given status; the rest gets 404.
    void AnswerLog(int status) {
        // The status is captured by value because the server keeps the lambda after this method
        // has returned.
        http->SetAnswer([status](const engine::HttpRequest& request) {
            const bool log = request.url.find(kTrack) != std::string::npos;
            return sdktest::Reply(log ? status : 404);
        });
    }

    testsupport::TempDir install;
    std::shared_ptr<sdktest::ScriptedHttp> http = std::make_shared<sdktest::ScriptedHttp>();
};

TEST_F(AnalyticsTest, StartUpSendsTheLaunchEventsInOrderWithTheBaseParameters) {
    AnswerLog(200);
    auto world = World();
    ASSERT_TRUE(world->Start());
    world->Run(1.0);
    EXPECT_EQ(Events(*http), (EventList{{"首场景启动", ""}, {"激活", ""}, {"活跃", ""}}));

    // The first event leaves before the open id is known; the last carries it.
    std::vector<std::string> urls;
    for (const auto& request : http->Requests()) {
        if (request.url.find(kTrack) != std::string::npos) {
            urls.push_back(request.url);
        }
    }
    ASSERT_EQ(urls.size(), 3u);
    const std::string* last = &urls.back();
    // Searching backwards from position 0 can match at the start alone, so this is a test for the
    // prefix.
    EXPECT_EQ(last->rfind("https://veltra.log.example.org/logstores/log/track?version=1.4.0"
                          "&APIVersion=0.6.0&sdkVer=1.1.1&appid=moxian&",
                          0),
              0u)
        << *last;
    std::vector<std::string> keys;
    for (const auto& [key, value] : Params(*last)) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"version", "APIVersion", "sdkVer", "appid",
                                              "cversion", "appVersion", "playerId", "sessionId",
                                              "loginDays", "os", "sceneIds", "openId", "clickId",
                                              "channel", "qyrId", "createdAt", "event", "data"}));
    EXPECT_EQ(Param(*last, "os"), "android");
    EXPECT_EQ(Param(*last, "openId"), Vlt::OpenId());
    EXPECT_EQ(Param(*last, "playerId"), world->Prefs().GetString(Analytics::KeyPlayerId));
    const std::int64_t createdAt = std::stoll(Param(*last, "createdAt"));
    EXPECT_LE(Vlt::GetTimestamp() - createdAt, 5) << "Unix seconds of the device clock";
    EXPECT_GE(Vlt::GetTimestamp(), createdAt);

    // Ids learnt at the end of start-up join at the end; a changed id keeps its place.
    Vlt::SetQyrId("q1");
    Vlt::SetClickId("c&1");
    Vlt::SetOpenId("other");
    const auto params = Analytics::BaseParams();
    // Guards the index below, which would wrap around if there were fewer than three parameters.
    ASSERT_GE(params.size(), 3u);
    EXPECT_EQ(params[params.size() - 3], (std::pair<std::string, std::string>{"clickId", "c&1"}));
    EXPECT_EQ(params.back(), (std::pair<std::string, std::string>{"qyrId", "q1"}));
    // BaseParams holds c&1 as it was set, while the URL has it escaped as c%261.
    EXPECT_NE(Analytics::BaseUrl().find("&openId=other&clickId=c%261&channel=q1&qyrId=q1"),
              std::string::npos)
        << Analytics::BaseUrl();
}

TEST_F(AnalyticsTest, NamedEventsCarryTheirDataAndNames) {
    AnswerLog(200);
    auto world = World();
    ASSERT_TRUE(world->Start());
    world->Run(1.0);
    // The launch events have gone out by now; counting them lets the test cut them off the front
    // later.
    const std::size_t launch = Events(*http).size();
    // With both name sets on, an event is sent twice, first under its Chinese name and then under
    // its English one.
    Analytics::EnableEnglishEventNames();
    Analytics::LogActive();
    Analytics::LogUserGuide("步骤1", 1);
    // The label in the expected data is the code 1002; the text x does not appear there.
    Analytics::LogRvError("x", 1002);
    Analytics::DisableChineseEventNames();
    // Characters that have a meaning in a URL must come back intact, so the data has to be escaped
    // on the way out.
    Analytics::LogUIClick("a&b=c#d");
    Analytics::DisableEnglishEventNames();
    // Both name sets are off here, so this call sends nothing and has no entry in the expected
    // list.
    Analytics::LogActive();
    Analytics::EnableChineseEventNames();
    Vlt::Share("title", "image", "query", "shop", {}, {});
    world->Run(3.0);
    auto events = Events(*http);
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(launch));
    EXPECT_EQ(events, (EventList{{"活跃", ""},
                                 {"active", ""},
                                 {"新手引导", R"({"label":"步骤1","step":1})"},
                                 {"user-guide", R"({"label":"步骤1","step":1})"},
                                 {"激励视频错误", R"({"label":"1002"})"},
                                 {"rv-error", R"({"label":"1002"})"},
                                 {"ui-click", R"({"label":"a&b=c#d"})"},
                                 {"点击分享", R"({"label":"shop"})"}}));
}

TEST_F(AnalyticsTest, PlayTimeIsReportedEachMinuteAndLevelsCarryTheirDuration) {
    AnswerLog(200);
    auto world = World();
    ASSERT_TRUE(world->Start());
    // Written as a constant because nothing has been counted yet: the level starts before the
    // world first runs, and the three launch events are still ahead of it.
    const std::size_t launch = 3;
    Analytics::LogLevelStart(4);
    // 125.5 seconds pass two full minutes, giving reports of 60 and 120, which are running totals
    // and not the time since the last report. The level's duration is cut to whole seconds, so
    // 125.
    world->Run(125.5);
    Analytics::LogLevelQuit(4);
    world->Run(1.0);
    auto events = Events(*http);
    // Erasing past the end would be undefined, so a short list has to stop the test here.
    ASSERT_GE(events.size(), launch);
    events.erase(events.begin(), events.begin() + launch);
    EXPECT_EQ(events, (EventList{{"开始关卡", R"({"level":4})"},
                                 {"在线时长", R"({"duration":60})"},
                                 {"在线时长", R"({"duration":120})"},
                                 {"退出关卡", R"({"level":4,"duration":125})"}}));
}

TEST_F(AnalyticsTest, ARemoteLogLevelDropsEventsBelowIt) {
    AnswerLog(200);
    auto world = World();
    Veltra::RemoteConfig::Instance()->logLevel = 2000;
    ASSERT_TRUE(world->Start());
    // The limit itself passes and 1999 is one short of it. The launch events are missing from the
    // result too, so they also lie below 2000.
    Analytics::LogEvent("high", std::string_view("x"), 2000);
    Analytics::LogEvent("low", 1999);
    world->Run(1.0);
    EXPECT_EQ(Events(*http), (EventList{{"high", R"({"label":"x"})"}}));
}

TEST_F(AnalyticsTest, EventsBeforeStartUpOrWithTrackingOffAreDropped) {
    AnswerLog(200);
    auto world = World();
    Analytics::LogEvent("early");
    // Turned off before Start, so the empty list at the end covers the launch events as well.
    Veltra::RemoteConfig::Instance()->enableAliyunTrack = false;
    ASSERT_TRUE(world->Start());
    Analytics::LogEvent("late");
    world->Run(1.0);
    EXPECT_TRUE(Events(*http).empty());
}

// A server error keeps the event for a retry; other statuses deliver it.
TEST_F(AnalyticsTest, AServerErrorOrNoReplyKeepsTheEventAndAClientErrorDeliversIt) {
    struct Case {
        int status;  // 0: unreachable
        bool kept;
    };
    for (const Case c :
         {Case{500, true}, Case{503, true}, Case{0, true}, Case{404, false}, Case{200, false}}) {
        SCOPED_TRACE(c.status);
        // Its own directory and server for each case; with the fixture's, an event kept by one
        // case would be sent again in the next.
        testsupport::TempDir fresh;
        auto script = std::make_shared<sdktest::ScriptedHttp>();
        script->SetAnswer([c](const engine::HttpRequest& request) {
            if (request.url.find(kTrack) == std::string::npos) {
                return sdktest::Reply(404);
            }
            return c.status == 0 ? sdktest::Unreachable() : sdktest::Reply(c.status);
        });
        sdktest::SdkWorld world({.http = script, .dataDir = fresh.Path()});
        ASSERT_TRUE(world.Start());
        world.Run(2.5);
        // The entry is still stored while its event waits for delivery, and gone once the queue
        // has been worked off.
        const bool kept = world.Prefs().HasKey("MQ.[Analytics].0");
        EXPECT_EQ(kept, c.kept);
        const auto names = Events(*script);
        ASSERT_FALSE(names.empty());
        // When the event is kept, the queue never gets past its head, so the last request still
        // carries the first launch event. When it is delivered, even by a 404, the queue moves on
        // to the last launch event.
        EXPECT_EQ(names.back().first, c.kept ? "首场景启动" : "活跃")
            << "a kept event is retried at the head";
    }
}

TEST_F(AnalyticsTest, EventsStoredWhileTheServerIsDownGoOutFirstOnTheNextRun) {
    http->SetAnswer([](const engine::HttpRequest& request) {
        return request.url.find(kTrack) != std::string::npos ? sdktest::Unreachable()
                                                             : sdktest::Reply(404);
    });
    std::string firstSession;
    {
        // The block destroys this world, which ends the first run with its events undelivered.
        auto world = World();
        ASSERT_TRUE(world->Start());
        Analytics::LogEvent("stored");
        world->Run(2.0);
        firstSession = Param(http->Requests().back().url, "sessionId");
    }
    // This world is never started; it is there to read the player id that the first run stored.
    const auto playerId = [&] {
        auto world = World();
        return world->Prefs().GetString(Analytics::KeyPlayerId);
    }();
    AnswerLog(200);
    // The server still holds the requests of the first run, so counting starts after them.
    const std::size_t before = http->Requests().size();
    auto world = World();
    ASSERT_TRUE(world->Start());
    world->Run(2.0);
    std::vector<std::string> names;
    const auto requests = http->Requests();
    for (std::size_t i = before; i < requests.size(); ++i) {
        if (requests[i].url.find(kTrack) != std::string::npos) {
            names.push_back(Param(requests[i].url, "event"));
            EXPECT_EQ(Param(requests[i].url, "playerId"), playerId);
        }
    }
    // The first four are the old run's launch events and its stored one; the new run adds its own
    // first and last launch events behind them.
    EXPECT_EQ(names, (std::vector<std::string>{"首场景启动", "激活", "活跃", "stored", "首场景启动",
                                               "活跃"}))
        << "the activation is recorded once per install";
    EXPECT_NE(Param(requests.back().url, "sessionId"), firstSession);
}

}  // namespace
