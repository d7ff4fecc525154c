/*
 * Checks the static Vlt facade: when handlers are called, how they are removed, what the setters
 * store and what calls answer before start-up. Identity events either call at once or keep the
 * handler, while entry events can do both. The fixture builds a fresh world but leaves Start to
 * each test, since some of them need the state before it. Version comparison needs no world and
 * stands outside the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "sdk/core/abstract_implementation.h"
#include "sdk/core/vlt.h"
#include "sdk/support/sdk_world.h"
#include "support/log_capture.h"

namespace {

using Veltra::Action;
using Veltra::Vlt;

class VltFacadeTest : public testing::Test {
protected:
    VltFacadeTest() : world({.http = http}) {}

    // Members are built in declaration order, so `http` must stand above `world`, whose
    // initialiser reads it; swapped, the world would read the pointer before it exists.
    std::shared_ptr<sdktest::ScriptedHttp> http = std::make_shared<sdktest::ScriptedHttp>();
    sdktest::SdkWorld world;
};

TEST_F(VltFacadeTest, IdentityEventsCallAtOnceWhenKnownElseOnEverySet) {
    ASSERT_TRUE(world.Start());
    int early = 0;
    Vlt::OnGetUnionId([&] { ++early; });  // no id yet: kept
    Vlt::SetUnionId("u1");
    Vlt::SetUnionId("u2");
    EXPECT_EQ(early, 2) << "a kept handler runs on every set";

    int late = 0;
    Vlt::OnGetOpenId([&] { ++late; });  // the open id is known after start-up
    EXPECT_EQ(late, 1);
    Vlt::SetOpenId("another");
    EXPECT_EQ(late, 1) << "a handler called at once is not kept";
}

TEST_F(VltFacadeTest, AKeptOpenIdHandlerRunsWhenStartUpLearnsTheId) {
    int initialised = 0;
    Vlt::OnInitialize([&] { ++initialised; });
    auto task = Vlt::InitAsync();
    // The implementation exists before the open id is learned; registering in this gap keeps the
    // handler rather than calling it at once.
    ASSERT_TRUE(world.StepUntil([] { return Vlt::impl() != nullptr; }));
    std::vector<std::string> seen;
    Vlt::OnGetOpenId([&] { seen.push_back(Vlt::OpenId()); });
    ASSERT_TRUE(world.StepUntil([&] { return task.IsCompleted(); }));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].empty());
    Vlt::SetOpenId("changed");
    EXPECT_EQ(seen.back(), "changed");
    EXPECT_EQ(initialised, 1);
    Vlt::OnInitialize([&] { ++initialised; });
    EXPECT_EQ(initialised, 2) << "registered after start-up: at once";
}

TEST_F(VltFacadeTest, EntryEventsKeepTheHandlerAndCallAtOnceWhenTheFlagIsSet) {
    ASSERT_TRUE(world.Start());
    // The flag has to be set before registering, because that is when it decides on the immediate
    // call.
    Vlt::impl()->IsFromSidebar = true;
    int calls = 0;
    const Action<> handler = [&] { ++calls; };
    Vlt::OnEnterFromSidebar(handler);
    EXPECT_EQ(calls, 1);
    Vlt::impl()->onEnterFromSidebar.Invoke();
    EXPECT_EQ(calls, 2) << "kept as well";
    Vlt::OffEnterFromSidebar(handler);
    Vlt::impl()->onEnterFromSidebar.Invoke();
    EXPECT_EQ(calls, 2);
}

TEST_F(VltFacadeTest, RemovalTakesTheMostRecentEqualRegistrationOnly) {
    ASSERT_TRUE(world.Start());
    int calls = 0;
    const Action<> handler = [&] { ++calls; };
    const Action<> lookalike = [&] { ++calls; };
    Vlt::OnGetSessionKey(handler);
    Vlt::OnGetSessionKey(handler);
    Vlt::OffGetSessionKey(lookalike);  // not the same handler
    Vlt::OffGetSessionKey(handler);
    // Two registrations less one leaves one, so the set adds 1. A removal that took both equal
    // ones, or one that also matched the lookalike, would leave 0.
    Vlt::SetSessionKey("s");
    EXPECT_EQ(calls, 1);
}

TEST_F(VltFacadeTest, AttributionIdSettersStoreEvenEmptyValuesBeforeTheHandlers) {
    ASSERT_TRUE(world.Start());
    Vlt::SetQyrId("");  // start-up's id goes, so the handler below is kept
    world.Prefs().SetString("IAA.Trakcing.QyrId", "stale");
    std::string storedWhenCalled = "untouched";
    // The "?" default would show a missing key and "stale" an unwritten one, so the empty string
    // seen later proves the value was stored before the handler ran.
    Vlt::OnGetQyrId([&] { storedWhenCalled = world.Prefs().GetString("IAA.Trakcing.QyrId", "?"); });
    EXPECT_EQ(storedWhenCalled, "untouched");
    Vlt::SetQyrId("");
    EXPECT_EQ(storedWhenCalled, "");
    EXPECT_TRUE(world.Prefs().HasKey("IAA.Trakcing.QyrId"));
    Vlt::SetClickId("click-7");
    EXPECT_EQ(world.Prefs().GetString("IAA.Trakcing.ClickId"), "click-7");
}

TEST_F(VltFacadeTest, OperationsBeforeStartUpLogAndAnswerEmptyValues) {
    testsupport::LogCapture log;
    EXPECT_FALSE(Vlt::IsInitialized());
    EXPECT_EQ(Vlt::OpenId(), "");
    Vlt::SetOpenId("ignored");
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "SetOpenId needs the SDK"));
    EXPECT_GT(Vlt::GetTimestamp(), 1'700'000'000);
}

TEST_F(VltFacadeTest, GameCenterAnswersItsFailureOnlyToACallback) {
    // With no callback the failure is dropped; with one it arrives before the call returns, so no
    // step is needed.
    Vlt::GameCenterLogin(nullptr);
    std::optional<Veltra::GameCenterLoginResult> login;
    Vlt::GameCenterLogin([&](const Veltra::GameCenterLoginResult& r) { login = r; });
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->Success);
    EXPECT_EQ(login->Message, "Game Center is only available in an iOS player.");
    std::optional<Veltra::GameCenterCloudLoadResult> load;
    Vlt::LoadGameCenterCloud("slot", [&](const Veltra::GameCenterCloudLoadResult& r) { load = r; });
    ASSERT_TRUE(load);
    EXPECT_EQ(load->SlotName, "slot");
    EXPECT_EQ(load->Data, "");
    EXPECT_EQ(load->Message, "Game Center cloud save is only available in an iOS player.");
}

TEST(CompareVersionTest, ComparesPartsAsNumbersAndPadsTheShorterAtItsEnd) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // 1.10 beats 1.9 because 10 is more than 9 as a number. Parts that are not numbers tie, so 1.a
    // equals 1.b, and 3 against 2 decides 1.x.3; a missing part counts as 0.
    const Case cases[] = {
        {"1.10", "1.9", 1},   {"1.2", "1.2.0", 0}, {"2.0", "1.0.0", 1}, {"1.0.0", "2.0", -1},
        {"1.2", "1.2.1", -1}, {"1.a", "1.b", 0},   {"", "", 0},         {"1.x.3", "1.y.2", 1},
        {"3", "3.0.0.0", 0},  {" 4", "3", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Vlt::CompareVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    }
}

}  // namespace
