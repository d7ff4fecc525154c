// The back-end client against loopback back ends: the login and what it learns, the failure
// reasons, the pull and push records on every road, and the refusals a caller relies on.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/resources/image_data.h"
#include "game/online/network_define.h"
#include "game/online/network_manager.h"
#include "online_world.h"
#include "support/log_capture.h"

namespace {

using Tolvo::CloudSavePullRsp;
using Tolvo::CloudSavePushRsp;
using Tolvo::NetworkManager;
using Tolvo::OnlineFeatureID;
using Reason = Tolvo::NetworkManager::LoginFailReason;

// Gives each test a fresh back end and a client world wired to it. The back end is declared first
// because the world is built from its server, and it is destroyed last.
struct ScriptedClient : testing::Test {
    onlinetest::ScriptedBackend backend;
    onlinetest::OnlineWorld world{backend.Server()};

    // Scripts the reply before the request goes out, then returns whether the login was accepted.
    // Tests call it repeatedly on one client to see what a later login keeps from an earlier one.
    bool LoginWith(const std::string& reply, int status = 200) {
        backend.Answer(reply, status);
        return world.Login("guest");
    }
};

TEST_F(ScriptedClient, ALoginReadsItsMembersFromDataOrFromTheRoot) {
    EXPECT_EQ(world.network->DisplayUID(), "Guest");
    ASSERT_TRUE(LoginWith(R"({"data":{"openid":"o1","player_id":"p1","is_register_user":true,)"
                          R"("delay_init_cloud_sync":true,"extra":{"new_device_login":true},)"
                          R"("server_time":1767225690.5}})"));
    EXPECT_TRUE(world.network->IsConnected());
    EXPECT_EQ(world.network->OpenID(), "o1");
    EXPECT_EQ(world.network->DisplayUID(), "p1");
    EXPECT_TRUE(world.network->IsRegisterUser());
    EXPECT_TRUE(world.network->DelayInitCloudSync());
    EXPECT_TRUE(world.network->IsExtraDeviceLogin());
    // The server's instant, to the tick, less the local clock when the reply arrived.
    const base::Ticks server =
        base::kUnixEpochTicks + 1'767'225'690LL * base::kTicksPerSecond + base::kTicksPerSecond / 2;
    // The half second in 1767225690.5 is added as half of kTicksPerSecond, so no floating-point
    // rounding enters the expected value. The local clock is read with no step since the login
    // returned, hence the exact comparison.
    const base::Ticks offset = server - world.driver.Clock().UtcNow();
    EXPECT_EQ(world.network->ServerTimeOffset(), offset);
    // At the root, with the old spellings; no server time keeps the offset, no player id the id.
    ASSERT_TRUE(LoginWith(R"({"openid":"o2","isRegisterUser":true,"backFlowDay":"3"})"));
    EXPECT_EQ(world.network->OpenID(), "o2");
    EXPECT_EQ(world.network->PlayerID(), "p1");
    EXPECT_TRUE(world.network->IsRegisterUser());
    // The day arrives as the text "3" and is read as the number 3.
    EXPECT_EQ(world.network->BackflowDay(), 3);
    // Absent members follow two rules. A flag falls back to false, although the first login had
    // set this one, while the server time and the player id keep what was learned before.
    EXPECT_FALSE(world.network->DelayInitCloudSync());
    EXPECT_EQ(world.network->ServerTimeOffset(), offset);
}

TEST_F(ScriptedClient, ARejectedOrUnreadableLoginConnectsNothing) {
    testsupport::LogCapture log;
    // A 200 reply with an empty open id is refused, yet leaves the reason at None. Code that
    // watches only the failure reason would not notice this outcome.
    EXPECT_FALSE(LoginWith(R"({"openid":"","is_gm":true})"));
    EXPECT_EQ(world.network->LastLoginFailReason(), Reason::None);
    EXPECT_FALSE(world.network->IsConnected());
    // The open id is fine, but the player id is a number where a text is expected. One member of
    // the wrong type fails the whole login.
    EXPECT_FALSE(LoginWith(R"({"openid":"o","player_id":5})"));
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "[Network] Parse error: "));
    EXPECT_FALSE(world.network->IsConnected());
    // Failure reasons: the banned text in any case, a body that is not JSON, an empty body.
    EXPECT_FALSE(LoginWith(R"({"error":"ACCOUNT BANNED"})", 403));
    EXPECT_EQ(world.network->LastLoginFailReason(), Reason::Banned);
    // The body cannot be parsed, which costs a warning in the log but still ends in the ordinary
    // Network reason.
    EXPECT_FALSE(LoginWith("oops", 500));
    EXPECT_EQ(world.network->LastLoginFailReason(), Reason::Network);
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "[Network] Parse login failure body failed"));
    EXPECT_FALSE(LoginWith("", 502));
    EXPECT_EQ(world.network->LastLoginFailReason(), Reason::Network);
    // The login's body carries identifiers: it is never logged.
    ASSERT_TRUE(LoginWith(R"({"openid":"secret-open-id"})"));
    EXPECT_FALSE(log.Contains(base::LogLevel::Info, "secret-open-id"));
}

TEST_F(ScriptedClient, LockedFeaturesTakeNumbersAndNumberTextsOnly) {
    testsupport::LogCapture log;
    // Both 1 and "1" lock the merchants. 0 locks nothing and gives no warning, 9 is the one id
    // reported as unknown, and null and true are passed over in silence.
    ASSERT_TRUE(LoginWith(R"({"openid":"o","locked_features":[1,"1",0,9,null,true]})"));
    EXPECT_FALSE(world.network->IsFeatureEnabled(OnlineFeatureID::MerchantSystem));
    EXPECT_TRUE(world.network->IsFeatureEnabled(OnlineFeatureID::None));
    // Contains() only tells that a line is there. Counting the lines shows that 9 alone was
    // reported, and only once.
    int unknown = 0;
    for (const auto& line : log.Lines()) {
        unknown += line.text.find("unknown locked feature id") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(unknown, 1);
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "[Network] unknown locked feature id: 9"));
    // An object in place of the array gives a warning and does not fail the login. The merchants
    // are open again afterwards, so each login replaces the locks of the one before instead of
    // adding to them.
    ASSERT_TRUE(LoginWith(R"({"openid":"o","locked_features":{}})"));
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "[Network] locked_features is not an array"));
    EXPECT_TRUE(world.network->IsFeatureEnabled(OnlineFeatureID::MerchantSystem));
}

TEST_F(ScriptedClient, PullAndPushEndInARecordOnEveryRoad) {
    // The channel is a process-wide setting the platform facade writes at start-up: this test
    // names its own and puts the old one back, whatever ran before it.
    struct ChannelOfThisTest {
        // Saves the old channel and sets the new one in a single step. The destructor puts it back
        // even when an assertion leaves the test early.
        std::string saved = std::exchange(Tolvo::NetworkDefine::CHANNEL_ID, "channel-of-test");
        ~ChannelOfThisTest() { Tolvo::NetworkDefine::CHANNEL_ID = saved; }
    } channelOfThisTest;
    auto pull = [&] {
        std::optional<CloudSavePullRsp> got;
        world.network->PullCloudSave([&](CloudSavePullRsp rsp) { got = std::move(rsp); });
        world.Pump([&] { return got.has_value(); });
        // If the wait runs out, a default record is returned instead of reading an empty optional.
        return got.value_or(CloudSavePullRsp{});
    };
    // Before the login: refused at once, before the call returns.
    std::optional<CloudSavePullRsp> early;
    // The pull helper is not used here, because its pumping would hide whether the callback ran
    // before the call returned.
    world.network->PullCloudSave([&](CloudSavePullRsp rsp) { early = std::move(rsp); });
    ASSERT_TRUE(early);
    EXPECT_EQ(early->code, -2);
    std::optional<CloudSavePushRsp> noRequest;
    // There is no login yet either, but the message names the null request, so that check comes
    // before the one for the login.
    world.network->PushCloudSave(std::nullopt, [&](CloudSavePushRsp rsp) { noRequest = rsp; });
    ASSERT_TRUE(noRequest);
    EXPECT_EQ(noRequest->message, "[Network] PushCloudSave client deny: push request is null");

    ASSERT_TRUE(LoginWith(R"({"openid":"o","player_id":"p"})"));
    backend.Answer(R"({"code":0,"data":{"revision":4,"game_save":"{}"}})");
    EXPECT_EQ(pull().revision, 4);
    backend.Answer(R"({"error":"down"})", 503);
    // The negative codes tell the failures apart: -2 for a call before the login, -3 for a failed
    // request and -4 for a reply that cannot be read.
    EXPECT_EQ(pull().code, -3);
    backend.Answer("<html>maintenance</html>");
    const auto rubbish = pull();
    EXPECT_EQ(rubbish.code, -4);
    EXPECT_TRUE(rubbish.message.starts_with("Parse pull rsp failed: "));
    // The body names the account in the order of the wire format, without "X-Player-ID".
    const auto requests = backend.Server().Requests();
    // Refers into the local copy of the requests, so that copy has to stay alive for the checks
    // below. The last request is the pull that got the HTML page.
    const auto& last = requests.back();
    EXPECT_EQ(last.path, "/save/pull");
    EXPECT_EQ(last.body, R"({"openid":"o","player_id":"p"})");
    bool channel = false;
    for (const auto& [name, value] : last.headers) {
        EXPECT_NE(name, "X-Player-ID");
        channel = channel || (name == "X-Channel-ID" && value == "channel-of-test");
    }
    EXPECT_TRUE(channel);
}

TEST_F(ScriptedClient, DeletingAnAccountCountsOnlyAnAcceptedReply) {
    std::optional<bool> result;
    auto remove = [&] {
        result.reset();
        world.network->DeleteAccount([&](bool ok) { result = ok; });
        world.Pump([&] { return result.has_value(); });
        // Falls back to true on purpose: a callback that never came then fails the checks that
        // expect a refusal, instead of passing for one.
        return result.value_or(true);
    };
    backend.Answer(R"({"openid":"o"})");  // no player id yet
    ASSERT_TRUE(world.Login("guest"));
    EXPECT_FALSE(remove());  // refused at once without a player id
    ASSERT_TRUE(LoginWith(R"({"openid":"o","player_id":"p"})"));
    // An error in a 2xx reply must not let the settings screen wipe the local save.
    for (const char* refusal : {R"({"code":3,"message":"no"})", R"({"error":"not allowed"})", ""}) {
        // The three refusals are an error code, an error text and an empty body. A reply that says
        // nothing is not taken as agreement to delete.
        backend.Answer(refusal);
        EXPECT_FALSE(remove()) << refusal;
    }
    backend.Answer(R"({"code":0})");
    EXPECT_TRUE(remove());
    // The leaderboard report keeps counting any body as accepted.
    backend.Answer(R"({"code":3})");
    std::optional<bool> reported;
    // The same kind of reply, code 3, that made the deletion fail is reported as true here. A
    // change to how replies are judged must keep the two apart.
    world.network->ReportRankingTotalLevels(5, [&](bool ok) { reported = ok; });
    world.Pump([&] { return reported.has_value(); });
    EXPECT_EQ(reported, true);
}

TEST_F(ScriptedClient, TexturesComeFromDataAddressesAndTheWebOnly) {
    // A one-pixel PNG.
    const std::string png =
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/"
        "iZk9HQAAAABJRU5ErkJggg==";
    NetworkManager::Texture texture;
    bool called = false;
    // The scheme is in capitals to show that it is matched in any case.
    world.network->DownloadTexture("DATA:image/png;base64," + png, [&](NetworkManager::Texture t) {
        called = true;
        texture = std::move(t);
    });
    ASSERT_TRUE(called);  // before the call returned
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 1);
    for (const char* url : {"data:image/png;base64", "data:image/png;base64,@@@", "",
                            "file:///etc/passwd", "qrc:/art/ui/vignette.svg"}) {
        // Both are reset for each address, or the result of the previous one would hide a callback
        // that did not come. The addresses cover a data address without a comma, one with invalid
        // base64, an empty one and two local schemes. Each must end in a callback with no texture
        // before the call returns.
        called = false;
        texture = nullptr;
        world.network->DownloadTexture(url, [&](NetworkManager::Texture t) {
            called = true;
            texture = std::move(t);
        });
        EXPECT_TRUE(called) << url;
        EXPECT_FALSE(texture) << url;
    }
    // The refused addresses must not have been passed on to the server as web requests either.
    EXPECT_EQ(backend.Server().CountRequests(""), 0u);
}

TEST_F(ScriptedClient, ASilentBackEndEndsEveryRequestWithAFailureAfterTheDefaultTimeOut) {
    // Logs in while the back end still answers and the usual time-out holds. The fault set below
    // is meant for the later requests only.
    ASSERT_TRUE(LoginWith(R"({"openid":"o","player_id":"p"})"));
    struct Shorter {
        // Initialised before the constructor's body runs, so it holds the old time-out when the
        // body writes the short one. The destructor restores this process-wide value on every way
        // out of the test.
        float saved = Tolvo::NetworkDefine::DEFAULT_TIME_OUT;
        Shorter() { Tolvo::NetworkDefine::DEFAULT_TIME_OUT = 0.2f; }
        ~Shorter() { Tolvo::NetworkDefine::DEFAULT_TIME_OUT = saved; }
    } shorter;
    // With neither host nor path given, the fault applies to every request from here on.
    backend.Server().SetFault("", "", standins::Fault{standins::Fault::Kind::Silent});
    std::optional<bool> login;
    std::optional<bool> boards;
    std::optional<bool> gifts;
    std::optional<int> invites;
    // Called directly, since world.Login waits for its result. The four requests are to be open
    // together, so that they run out in about one short time-out.
    world.network->Co_Login("/login/gp", R"({"legacy_guest_id":"g"})",
                            [&](bool ok) { login = ok; });
    world.network->PullRankingBoards(
        [&](std::optional<Tolvo::PullRankingBoardRsp> rsp) { boards = rsp.has_value(); });
    world.network->CheckRewards(
        [&](std::optional<std::vector<std::optional<Tolvo::ServerGiftItem>>> rsp) {
            gifts = rsp.has_value();
        });
    world.network->RefreshInviteCount([&](int count) { invites = count; });
    // The optionals are tested for being filled, not for their contents, so a reported false still
    // counts as an answer.
    ASSERT_TRUE(world.Pump([&] { return login && boards && gifts && invites; }));
    EXPECT_EQ(login, false);
    EXPECT_EQ(world.network->LastLoginFailReason(), Reason::Network);
    EXPECT_EQ(boards, false);
    EXPECT_EQ(gifts, false);
    // This callback carries a plain number, so a failure is told as -1, which cannot be mistaken
    // for an invite count of 0.
    EXPECT_EQ(invites, -1);
    // One answered login and the four silent requests make 5, so none of them was sent a second
    // time after running out.
    EXPECT_EQ(backend.Server().CountRequests(""), 5u);
}

}  // namespace
