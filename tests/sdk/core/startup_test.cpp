/*
 * Starts the whole SDK against scripted HTTP replies and simulated devices, then checks what
 * start-up stored, sent and logged. A typical test prepares preferences, configuration or device
 * state, calls Start or InitAsync, and reads the result back through the Vlt facade, the
 * preferences and the recorded requests. The preparation has to come first where start-up consumes
 * it, as with the login days and the project group. A task that needs frames is driven with Await,
 * StepUntil or Run; one checked without a step must have completed at once.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/node.h"
#include "sdk/analytics/analytics.h"
#include "sdk/config/native_config.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/abstract_implementation.h"
#include "sdk/core/calendar.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/device_implementation.h"
#include "sdk/core/vlt.h"
#include "sdk/support/sdk_world.h"
#include "standins/device_standins.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Veltra::Vlt;
using Impl = Veltra::Impl::AbstractImplementation;

// regex_match must cover the whole text, so extra characters at either end fail, and so do
// upper-case digits. The pattern is static and compiled once.
bool IsDashedGuid(const std::string& text) {
    static const std::regex pattern("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(text, pattern);
}

bool IsPlainGuid(const std::string& text) {
    static const std::regex pattern("[0-9a-f]{32}");
    return std::regex_match(text, pattern);
}

std::shared_ptr<sdktest::ScriptedHttp> Scripted() {
    return std::make_shared<sdktest::ScriptedHttp>();
}

TEST(StartUpTest, AFirstStartMakesTheIdsAndASecondKeepsThemWithANewSession) {
    testsupport::TempDir install;
    std::string userId;
    std::string openId;
    std::string session;
    {
        // The inner scope ends the first world before the second opens the same directory, so only
        // what was stored there carries over.
        sdktest::SdkWorld world({.http = Scripted(), .dataDir = install.Path()});
        ASSERT_TRUE(world.Start());
        auto& prefs = world.Prefs();
        userId = prefs.GetString(Impl::KeyUserId);
        openId = prefs.GetString(Impl::KeyOpenId);
        session = prefs.GetString(Impl::KeySessionId);
        EXPECT_TRUE(IsDashedGuid(userId)) << userId;
        EXPECT_EQ(Vlt::UserId(), userId);
        EXPECT_EQ(Vlt::OpenId(), openId);
        EXPECT_FALSE(openId.empty());
        EXPECT_TRUE(IsDashedGuid(session));
        EXPECT_EQ(Vlt::SessionKey(), session);
        EXPECT_EQ(prefs.GetString(Impl::KeyFirstLoginDay), "2026/1/1");
        EXPECT_EQ(prefs.GetString(Impl::KeyLastLoginDay), "2026/1/1");
        EXPECT_EQ(Vlt::LoginDays(), 0);
        EXPECT_EQ(Vlt::Host(), Veltra::RuntimeHost::Google);
        EXPECT_EQ(Vlt::OS(), Veltra::RuntimeOS::Android);
        EXPECT_EQ(Vlt::Env(), Veltra::RuntimeEnv::Develop);
        EXPECT_EQ(Vlt::AppVersion(), "1.4.2");
        EXPECT_EQ(Vlt::AppId(), "moxian");
        EXPECT_EQ(Veltra::RemoteConfig::Instance()->adIdConfig,
                  Veltra::NativeConfig::Instance()->androidAdIdConfig)
            << "the remote configuration's units are the native Android record itself";
    }
    // 1'767'225'600 seconds is 20454 days after 1970-01-01, which is 2026-01-01 00:00 UTC. Three
    // more days make it 4 January, and counted from the stored 2026/1/1 that gives 3 login days.
    sdktest::SdkWorld again({.http = Scripted(),
                             .dataDir = install.Path(),
                             .start = base::kUnixEpochTicks +
                                      1'767'225'600LL * base::kTicksPerSecond +
                                      3 * base::kTicksPerDay});
    ASSERT_TRUE(again.Start());
    EXPECT_EQ(Vlt::UserId(), userId);
    EXPECT_EQ(Vlt::OpenId(), openId);
    EXPECT_NE(Vlt::SessionKey(), session) << "nothing reads back the key it stores";
    EXPECT_EQ(Vlt::LoginDays(), 3);
}

TEST(StartUpTest, ALegacyFirstLoginTimeIsCountedInUtcPlusEightAndReplaced) {
    sdktest::SdkWorld world({.http = Scripted()});
    const std::int64_t epochDay = base::kUnixEpochTicks / base::kTicksPerDay;
    // DayNumber and the epoch ticks count from the same day zero, so their difference is whole
    // days since 1970 and the sum below is a Unix time in seconds.
    const std::int64_t day = Veltra::DayNumber({2025, 12, 1});
    const std::int64_t seconds = (day - epochDay) * 86400 + std::int64_t{20} * 3600;  // 20:00 UTC
    world.Prefs().SetString(Impl::KeyLegacyFirstLoginDay, std::to_string(seconds));
    ASSERT_TRUE(world.Start());
    EXPECT_FALSE(world.Prefs().HasKey(Impl::KeyLegacyFirstLoginDay));
    // 20:00 UTC on 1 December is 04:00 on 2 December at UTC+8, hence the later date. From there to
    // 1 January is 30 days; counting in UTC would give 31.
    EXPECT_EQ(world.Prefs().GetString(Impl::KeyFirstLoginDay), "2025/12/2");
    EXPECT_EQ(Vlt::LoginDays(), 30);
}

TEST(StartUpTest, AFirstLoginDayThatDoesNotReadStartsTheCountAgain) {
    // The second has the right shape but names no real day, and the third has a two-digit year.
    for (const char* stored : {"not a date", "2025/2/30", "25/12/1"}) {
        sdktest::SdkWorld world({.http = Scripted()});
        world.Prefs().SetString(Impl::KeyFirstLoginDay, stored);
        ASSERT_TRUE(world.Start());
        EXPECT_EQ(world.Prefs().GetString(Impl::KeyFirstLoginDay), "2026/1/1") << stored;
        EXPECT_EQ(Vlt::LoginDays(), 0);
    }
    // The first two are the limits of a signed 64-bit integer, where adding eight hours or scaling
    // to ticks would overflow; the third is far smaller and is refused as well. The legacy key is
    // removed even when its value cannot be used.
    for (const char* legacy : {"9223372036854775807", "-9223372036854775808", "100000000001"}) {
        sdktest::SdkWorld world({.http = Scripted()});
        world.Prefs().SetString(Impl::KeyLegacyFirstLoginDay, legacy);
        ASSERT_TRUE(world.Start());
        EXPECT_FALSE(world.Prefs().HasKey(Impl::KeyLegacyFirstLoginDay));
        EXPECT_EQ(world.Prefs().GetString(Impl::KeyFirstLoginDay), "2026/1/1") << legacy;
        EXPECT_EQ(Vlt::LoginDays(), 0);
    }
}

TEST(StartUpTest, TheDeviceIdComesFromAndroidThenTheDeviceThenAGuid) {
    struct Case {
        const char* androidId;
        // Number of the bridge call that throws, 0 for none.
        int failAt;
        const char* uniqueId;
        const char* expected;  // empty: a new GUID of 32 digits
    };
    // The first four rows step down the chain: a usable Android id wins, a refused one falls to
    // the device id, and with neither a GUID is made. "n/a" counts as no device id. The last two
    // rows show that a Java exception is treated like a missing Android id.
    const Case cases[] = {
        {"5f3a9c0e7b21d846", 0, "device-1", "5f3a9c0e7b21d846"},
        {"9774d56d682e549c", 0, "device-2", "device-2"},
        {"0000000000000000", 0, "", ""},
        {"", 0, "n/a", ""},
        {"5f3a9c0e7b21d846", 2, "device-3", "device-3"},  // getContentResolver throws
        {"5f3a9c0e7b21d846", 3, "device-4", "device-4"},  // the settings call throws
    };
    for (const auto& c : cases) {
        auto bridge = std::make_shared<standins::AndroidBridgeStandin>(c.androidId);
        bridge->FailAtCall(c.failAt);
        auto device = std::make_shared<standins::DevicePlatformStandin>(c.uniqueId);
        sdktest::SdkWorld world({.http = Scripted(), .device = device, .android = bridge});
        // The id is asked for without Start; the world only has to exist first, since it brings in
        // the device and the bridge.
        Veltra::Impl::Ios::Implementation impl;
        const std::string id = impl.GetNativeClientId();
        if (*c.expected == '\0') {
            EXPECT_TRUE(IsPlainGuid(id)) << id;
        } else {
            EXPECT_EQ(id, c.expected);
        }
        // The failing rows matter most here: an exception at call 2 or 3 must not skip the release
        // of objects obtained before it.
        EXPECT_EQ(bridge->LiveObjects(), 0) << "every Java object is released";
    }
}

TEST(StartUpTest, WithoutNetworkStartUpWaitsUntilItComesBack) {
    auto http = Scripted();
    auto device = std::make_shared<standins::DevicePlatformStandin>();
    device->SetReachable(false);
    sdktest::SdkWorld world({.http = http, .device = device});
    auto task = Vlt::InitAsync();
    world.Run(5);
    EXPECT_FALSE(task.IsCompleted());
    // Not one request goes out while offline: start-up waits for the network before asking rather
    // than asking and failing.
    EXPECT_EQ(http->Requests().size(), 0u);
    device->SetReachable(true);
    ASSERT_TRUE(world.StepUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(Vlt::IsInitialized());
    EXPECT_EQ(http->Count("/RemoteConfig/"), 2u);
}

TEST(StartUpTest, AStartUpThatFailedMakesEveryLaterStartFailWithTheSameReason) {
    sdktest::SdkWorld world({.http = Scripted()});
    // Start-up rejects a project group it does not know with invalid_argument, and the name
    // reappears in the message checked below.
    Veltra::RemoteConfig::Instance()->projectGroup = "Nowhere";
    auto first = Vlt::InitAsync();
    ASSERT_TRUE(world.StepUntil([&] { return first.IsCompleted(); }));
    ASSERT_TRUE(first.IsFaulted());
    EXPECT_THROW(first.Get(), std::invalid_argument);
    // A second start must neither begin afresh nor finish quietly; it faults again, and its text
    // still names the group.
    auto second = Vlt::InitAsync();
    ASSERT_TRUE(world.StepUntil([&] { return second.IsCompleted(); }));
    ASSERT_TRUE(second.IsFaulted()) << "not a normal end with the SDK uninitialised";
    try {
        second.Get();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos);
    }
    EXPECT_FALSE(Vlt::IsInitialized());
}

// Answers only the group query and gives 404 to everything else, start-up's own requests included,
// which start-up tolerates.
std::optional<engine::HttpResponse> Groups(const engine::HttpRequest& request) {
    if (request.url.find("/player-group") == std::string::npos) {
        return sdktest::Reply(404);
    }
    return sdktest::Reply(200, R"({"errCode":0,"errMsg":"","data":{"appId":"moxian","openId":"o",)"
                               R"("group":[{"key":"offline_reward","name":"B","abTest":2}]}})");
}

TEST(StartUpTest, TheFirstGroupQuestionStartsTheGroupLoadOnce) {
    auto http = Scripted();
    http->SetAnswer(Groups);
    sdktest::SdkWorld world({.http = http});
    ASSERT_TRUE(world.Start());
    EXPECT_EQ(http->Count("/player-group"), 0u) << "start-up does not load the groups";
    auto known = Vlt::GetABTest("offline_reward");
    // Asked with no step in between, so it shares the load the first question began; a key without
    // a group resolves to 0.
    auto unknown = Vlt::GetABTest("x");
    EXPECT_EQ(world.Await(known), 2);
    EXPECT_EQ(world.Await(unknown), 0);
    auto later = Vlt::GetABTest("offline_reward");
    EXPECT_TRUE(later.IsCompleted()) << "a finished load answers at once";
    EXPECT_EQ(later.Get(), 2);
    EXPECT_EQ(http->Count("/player-group"), 1u);
    EXPECT_EQ(Veltra::Analytics::GravitySuperProperties().dump(),
              R"({"login_days":0,"offline_reward":2})");
    auto requests = http->Requests();
    // Requests() also holds what start-up sent, so the others are dropped before the query is
    // examined.
    std::erase_if(requests,
                  [](const auto& r) { return r.url.find("/player-group") == std::string::npos; });
    ASSERT_EQ(requests.size(), 1u);
    const std::string url = requests.back().url;
    EXPECT_NE(
        url.find("?appId=moxian&openId=" + Vlt::OpenId() + "&keyList=offline_reward,shop_layout"),
        std::string::npos)
        << url;
}

TEST(StartUpTest, AGroupLoadThatCannotStartAnswersNoGroupAndTheNextQuestionRetries) {
    auto http = Scripted();
    http->SetAnswer(Groups);
    sdktest::SdkWorld world({.http = http});
    ASSERT_TRUE(world.Start());
    engine::Node& host = Veltra::CoroutineRunner::Runner()->GetNode();
    host.SetActive(false);  // the host can start nothing
    auto stranded = Vlt::GetABTest("offline_reward");
    ASSERT_TRUE(stranded.IsCompleted()) << "no wait for a load that never runs";
    EXPECT_EQ(stranded.Get(), 0);
    host.SetActive(true);
    EXPECT_EQ(world.Await(Vlt::GetABTest("offline_reward")), 2);
    // One request in all: the question asked while the host was inactive sent nothing, and its
    // failure was not remembered as a finished load.
    EXPECT_EQ(http->Count("/player-group"), 1u);
}

TEST(StartUpTest, AFailedGroupLoadAnswersNoGroup) {
    auto http = Scripted();
    // Every request gets a 500, those of start-up included, yet Start succeeds and the question
    // resolves to 0 instead of faulting.
    http->SetAnswer([](const engine::HttpRequest&) { return sdktest::Reply(500, "{}"); });
    sdktest::SdkWorld world({.http = http});
    ASSERT_TRUE(world.Start());
    EXPECT_EQ(world.Await(Vlt::GetABTest("offline_reward")), 0);
}

TEST(StartUpTest, TheEditorImplementationStartsWithoutDeviceFacts) {
    sdktest::SdkWorld world({.editor = true, .http = Scripted()});
    ASSERT_TRUE(world.Start());
    EXPECT_EQ(Vlt::Host(), Veltra::RuntimeHost::Debugging);
    EXPECT_EQ(Vlt::OS(), Veltra::RuntimeOS::Windows);
    EXPECT_EQ(Vlt::NetWorkType(), Veltra::RuntimeNetWorkType::Unknown);
    EXPECT_EQ(Vlt::AppVersion(), "debug");
    EXPECT_TRUE(IsDashedGuid(Vlt::OpenId()));
    // In the editor the login completes after one frame; the device implementation's login, tested
    // next, has already failed when it is returned.
    auto login = Vlt::Login(false);
    EXPECT_FALSE(login.IsCompleted());
    world.Step();
    EXPECT_TRUE(login.IsCompleted());
    EXPECT_FALSE(login.IsFaulted());
}

TEST(StartUpTest, TheDeviceLoginFailsAtOnce) {
    sdktest::SdkWorld world({.http = Scripted()});
    ASSERT_TRUE(world.Start());
    auto login = Vlt::Login(false);
    ASSERT_TRUE(login.IsCompleted());
    EXPECT_THROW(login.Get(), std::logic_error);
}

TEST(StartUpTest, TheModulesStartInTheirOrderAndTheirOpenIdHandlersHearTheId) {
    // Without outside SDKs each module says so as it starts, which shows the order.
    sdktest::SdkWorld world({.http = Scripted()});
    testsupport::LogCapture log;
    ASSERT_TRUE(world.Start());
    const std::vector<std::string> order = {"no mediation SDK is installed",
                                            "no attribution SDK is installed",
                                            "no app-services suite is installed"};
    const auto lines = log.Lines();
    // Each search resumes at the last hit, so a message logged earlier than the one before it in
    // `order` is not found.
    auto at = lines.begin();
    for (const auto& fragment : order) {
        at = std::find_if(at, lines.end(), [&](const testsupport::LogCapture::Line& line) {
            return line.text.find(fragment) != std::string::npos;
        });
        ASSERT_NE(at, lines.end()) << "missing or out of order: " << fragment;
    }
    // The analytics module registered its handler while starting; the id reached it.
    const auto params = Veltra::Analytics::BaseParams();
    EXPECT_NE(std::find(params.begin(), params.end(),
                        std::pair<std::string, std::string>{"openId", Vlt::OpenId()}),
              params.end());
    std::vector<std::string> heard;
    Vlt::OnGetOpenId([&] { heard.push_back(Vlt::OpenId()); });
    EXPECT_EQ(heard, std::vector<std::string>{Vlt::OpenId()}) << "a known id answers at once";
}

TEST(StartUpTest, HostlessOperationsAnswerFixedValuesOrNothing) {
    sdktest::SdkWorld world({.http = Scripted()});
    ASSERT_TRUE(world.Start());
    int successes = 0;
    int failures = 0;
    Vlt::FollowOfficialAccount(nullptr, [&] { ++failures; });
    Vlt::FollowOfficialAccount([&] { ++successes; }, [&] { ++failures; });
    Vlt::AddToDesktop([&] { ++successes; }, [&] { ++failures; });
    Vlt::Share(
        "title", "image", "query", "label", [&] { ++successes; }, [&] { ++failures; });
    // Three success handlers were passed and just one runs; no failure handler runs, not even
    // where the success handler is null.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    auto clipboard = Vlt::GetClipboardData();
    ASSERT_TRUE(clipboard.IsCompleted());
    EXPECT_EQ(clipboard.Get(), "");
    auto desktop = Vlt::HasAddedToDesktop();
    ASSERT_TRUE(desktop.IsCompleted());
    EXPECT_TRUE(desktop.Get());
    EXPECT_TRUE(Vlt::HasAddedGameCenter().Get());
    Vlt::ShowToast("x");
}

TEST(StartUpTest, SubscriptionsAreRememberedForTheRun) {
    sdktest::SdkWorld world({.http = Scripted()});
    ASSERT_TRUE(world.Start());
    EXPECT_TRUE(Vlt::SubscribeMessage({"a"}, true).Get());
    // One subscribed id in the list is enough, even behind an unknown one; an empty list answers
    // false.
    EXPECT_TRUE(Vlt::IsMessageSubscribed({"b", "a"}).Get());
    EXPECT_FALSE(Vlt::IsMessageSubscribed({"b"}).Get());
    EXPECT_FALSE(Vlt::IsMessageSubscribed({}).Get());
}

TEST(StartUpTest, ShareCountsFillTheFacadeOnlyFromAGoodReply) {
    struct Case {
        int status;
        const char* body;
        bool ok;
    };
    // Only the first row passes. The others fail in turn by a non-zero errCode, no data, an HTTP
    // error with a good body, and an empty body.
    const Case cases[] = {
        {200, R"({"errCode":0,"errMsg":"","data":{"daily":3,"lifeTime":41}})", true},
        {200, R"({"errCode":7,"errMsg":"busy","data":{"daily":3,"lifeTime":41}})", false},
        {200, R"({"errCode":0,"errMsg":""})", false},
        {500, R"({"errCode":0,"errMsg":"","data":{"daily":3,"lifeTime":41}})", false},
        {200, "", false},
    };
    for (const auto& c : cases) {
        auto http = Scripted();
        sdktest::SdkWorld world({.http = http});
        ASSERT_TRUE(world.Start());
        // Set only after Start, so that start-up itself is not answered with these replies.
        http->SetAnswer(
            [&](const engine::HttpRequest&) { return sdktest::Reply(c.status, c.body); });
        int successes = 0;
        int failures = 0;
        Vlt::GetShareCount([&] { ++successes; }, [&] { ++failures; });
        // The result is ignored because a timeout leaves both counters at 0, and the checks below
        // report that.
        world.StepUntil([&] { return successes + failures > 0; }, 30);
        EXPECT_EQ(successes, c.ok ? 1 : 0) << c.body;
        EXPECT_EQ(failures, c.ok ? 0 : 1) << c.body;
        EXPECT_EQ(Vlt::LifeTimeShareCount(), c.ok ? 41 : 0);
        EXPECT_EQ(http->Count("/share-count?appId=moxian&openId="), 1u);
    }
}

TEST(StartUpTest, AShareCountQueryWhoseAddressDoesNotParseFails) {
    auto http = Scripted();
    sdktest::SdkWorld world({.http = http});
    ASSERT_TRUE(world.Start());
    // The space ends up in the query string and makes the address invalid, so the failure handler
    // runs and nothing is sent.
    Vlt::SetOpenId("two words");
    int successes = 0;
    int failures = 0;
    Vlt::GetShareCount([&] { ++successes; }, [&] { ++failures; });
    world.Run(0.2);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(http->Count("/share-count"), 0u);
}

TEST(StartUpTest, AnEntryFromAnotherPlayersShareIsReportedForThatPlayer) {
    auto http = Scripted();
    sdktest::SdkWorld world({.http = http});
    ASSERT_TRUE(world.Start());
    Vlt::impl()->ReportEnterFromShare(R"({"from":")" + Vlt::OpenId() + R"("})");
    Vlt::impl()->ReportEnterFromShare("not json");
    world.Run(0.1);
    EXPECT_EQ(http->Count("/share-count"), 0u) << "one's own share and a bad query count nothing";
    Vlt::impl()->ReportEnterFromShare(R"({"from":"friend-9"})");
    world.Run(0.1);
    auto requests = http->Requests();
    std::erase_if(requests,
                  [](const auto& r) { return r.url.find("/share-count") == std::string::npos; });
    ASSERT_EQ(requests.size(), 1u);
    const auto& post = requests.back();
    EXPECT_EQ(post.method, engine::HttpMethod::Post);
    // `openId` is the player who entered and `from` the one who shared.
    EXPECT_EQ(post.body,
              R"({"appId":"moxian","openId":")" + Vlt::OpenId() + R"(","from":"friend-9"})");
}

TEST(StartUpTest, ALocalLoginNeedsBothReportsAndAStoredOpenId) {
    sdktest::SdkWorld world({.http = Scripted()});
    ASSERT_TRUE(world.Start());
    auto& prefs = world.Prefs();
    // Start has already stored an open id, so it is the two report marks that are missing here.
    EXPECT_FALSE(Vlt::impl()->LoginLocally(false));
    prefs.SetInt(Impl::KeyIsActiveReported, 1);
    prefs.SetInt(Impl::KeyIsConversionReported, 1);
    prefs.SetString(Impl::KeyOpenId, "stored-open-id");
    prefs.SetString(Impl::KeySessionKey, "stored-session");
    // Everything needed is stored now, so the argument alone makes this call refuse.
    EXPECT_FALSE(Vlt::impl()->LoginLocally(true));
    int sessions = 0;
    Vlt::OnGetSessionKey([&] { ++sessions; });
    EXPECT_TRUE(Vlt::impl()->LoginLocally(false));
    EXPECT_EQ(Vlt::OpenId(), "stored-open-id");
    EXPECT_EQ(Vlt::SessionKey(), "stored-session");
    // Registering does not call a session handler at once, though start-up has set a key; the one
    // call comes from the login setting the stored key.
    EXPECT_EQ(sessions, 1);
    EXPECT_TRUE(Vlt::IsActivationReported());
}

}  // namespace
