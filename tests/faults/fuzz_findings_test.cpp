// Every input the fuzzers found a fault with, and every seed they start from, replayed through the
// same checks in the ordinary build: a mended fault that comes back fails here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "fuzz/checks.h"
#include "fuzz/console_session.h"
#include "game/online/backend_replies.h"
#include "sdk/panels/game_notice_reply.h"

namespace {

struct Target {
    const char* name;
    std::function<void(std::string_view)> check;
};

// The console's inputs run in one session, made when the first of them comes.
std::vector<Target> Targets(std::unique_ptr<fuzzchecks::ConsoleSession>& console) {
    return {
        {"number_text_fuzz", fuzzchecks::NumberText},
        {"save_text_fuzz", fuzzchecks::SaveText},
        {"backend_reply_fuzz", fuzzchecks::BackendReply},
        {"bundle_catalog_fuzz", fuzzchecks::BundleCatalog},
        {"sdk_reply_fuzz", fuzzchecks::SdkReply},
        {"sdk_record_fuzz", fuzzchecks::SdkRecord},
        {"sdk_signed_reply_fuzz", fuzzchecks::SignedReplyCheck},
        {"rich_text_fuzz", fuzzchecks::RichText},
        {"remote_config_fuzz", fuzzchecks::RemoteConfig},
        {"gm_console_fuzz",
         [&console](std::string_view input) {
             if (!console) {
                 console = std::make_unique<fuzzchecks::ConsoleSession>();
             }
             console->Run(input);
         }},
    };
}

TEST(FuzzFindings, EveryKeptInputPassesItsTargetsChecks) {
    const std::filesystem::path root = MOXIAN_FUZZ_DIR;
    int replayed = 0;
    std::unique_ptr<fuzzchecks::ConsoleSession> console;
    for (const auto& target : Targets(console)) {
        for (const char* kind : {"findings", "seeds"}) {
            const auto folder = root / kind / target.name;
            if (!std::filesystem::is_directory(folder)) {
                continue;
            }
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                SCOPED_TRACE(entry.path().string());
                std::ifstream file(entry.path(), std::ios::binary);
                const std::string bytes{std::istreambuf_iterator<char>(file), {}};
                target.check(bytes);
                ++replayed;
            }
        }
    }
    EXPECT_GT(replayed, 0);
}

// Found by the back-end reply fuzzer: a number beyond its field was converted anyway (wrapped, or
// undefined for a decimal). It is now an error of the reply.
TEST(FuzzFindings, ABackEndNumberBeyondItsFieldIsAnError) {
    const struct {
        const char* reply;
        bool ok;
    } rows[] = {
        {R"({"code":0,"data":{"revision":3}})", true},
        {R"({"code":2147483647,"data":{"revision":3.0}})", true},
        {R"({"code":13300000039360350390})", false},
        {R"({"code":1.33e20})", false},
        {R"({"code":2147483648})", false},
        {R"({"code":-2147483649})", false},
        {R"({"code":0,"data":{"revision":1e300}})", false},
        {R"({"code":0,"data":{"revision":-1e300}})", false},
        {R"({"code":0,"data":{"revision":2.5}})", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reply);
        EXPECT_EQ(static_cast<bool>(Tolvo::ParseCloudSavePushRsp(row.reply)), row.ok);
    }
    // A time in ticks takes the whole 64-bit range, and no more.
    EXPECT_TRUE(Tolvo::ParseCloudSavePullRsp(R"({"data":{"save_time":639341313903381760}})"));
    EXPECT_FALSE(Tolvo::ParseCloudSavePullRsp(R"({"data":{"save_time":9.3e18}})"));
}

// The account deletion wipes the local save when the back end says yes, so only an object without
// a failing code or an error is a yes: a page of an error proxy or a cut-off body is a no.
TEST(FuzzFindings, OnlyAWholeAnswerWithoutFailureDeletesTheAccount) {
    const struct {
        const char* reply;
        bool accepted;
    } rows[] = {
        {R"({"code":0,"data":null})", true},
        {R"({"message":"ok"})", true},
        {R"({"code":0.0})", true},
        {R"({"code":3,"message":"no such player"})", false},
        {R"({"code":"0"})", false},
        {R"({"code":0,"error":"busy"})", false},
        {"<html>bad gateway</html>", false},
        {R"({"code":0,"data":)", false},
        {"[]", false},
        {R"("ok")", false},
        {"", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reply);
        EXPECT_EQ(Tolvo::IsAccountDeletionAccepted(row.reply), row.accepted);
    }
}

// Found by reading the replies' numbers against their fields: Unix milliseconds or seconds too
// large for ticks were multiplied anyway (undefined, and a time in a wrong year), and a login's
// counts and server time were cut into their fields. They now read as no time, or fail the reply.
TEST(FuzzFindings, ReplyTimesAndCountsBeyondTheirFieldsAreNotWrapped) {
    const base::Ticks epoch = base::kUnixEpochTicks;
    const struct {
        const char* token;
        base::Ticks ticks;
    } times[] = {
        {"1767225600", epoch + 1767225600LL * base::kTicksPerSecond},
        {"1767225600123", epoch + 1767225600123LL * 10'000},
        {"1767225600.5", epoch + 17672256005LL * base::kTicksPerSecond / 10},
        {"639341313903381760", 639341313903381760LL},
        {"999999999999", 0},
        {"920000000000000", 0},
        {"600000000000000000", 0},
        {"8.7e14", 0},
        {"18446744073709551615", 0},
        {"-5", 0},
        {"\"not a time\"", 0},
    };
    for (const auto& row : times) {
        SCOPED_TRACE(row.token);
        EXPECT_EQ(Tolvo::ReadTimeToken(row.token).ticks, row.ticks);
    }

    const auto login = Tolvo::ParseLoginRsp(
        R"({"data":{"openid":"o","invite_count":"7","backflow_day":2.0,"server_time":1767225600}})");
    ASSERT_TRUE(login) << login.error();
    EXPECT_EQ(login->invite_count, 7);
    EXPECT_EQ(login->backflow_day, 2);
    EXPECT_EQ(login->server_time, epoch + 1767225600LL * base::kTicksPerSecond);
    for (const char* beyond : {R"({"data":{"openid":"o","invite_count":4294967297}})",
                               R"({"data":{"openid":"o","backflow_day":1e300}})",
                               R"({"data":{"openid":"o","invite_count":18446744073709551615}})",
                               R"({"data":{"openid":"o","is_gm":"yes"}})"}) {
        SCOPED_TRACE(beyond);
        EXPECT_FALSE(Tolvo::ParseLoginRsp(beyond));
    }
    // A server time no tick count holds is not learned; the login itself stands.
    for (const char* far : {R"({"openid":"o","server_time":1e300})",
                            R"({"openid":"o","server_time":9223372036854775807})"}) {
        SCOPED_TRACE(far);
        const auto read = Tolvo::ParseLoginRsp(far);
        ASSERT_TRUE(read);
        EXPECT_FALSE(read->server_time);
    }
    EXPECT_EQ(Tolvo::ParseInviteCount(R"({"code":0,"data":{"invite_count":3}})"), 3);
    EXPECT_FALSE(Tolvo::ParseInviteCount(R"({"code":0,"data":{"invite_count":1e12}})"));
    EXPECT_FALSE(Tolvo::ParseInviteCount(R"({"code":0,"data":{}})"));
    EXPECT_TRUE(Tolvo::IsBannedLoginRefusal(R"({"error":"account BANNED"})"));
    EXPECT_FALSE(Tolvo::IsBannedLoginRefusal("Account banned"));
}

// Found by reading the notice reply apart: an "errCode" beyond 32 bits was cut to its low bits
// and one of another type counted as 0, so a refusal such as 4294967296 or "5" showed its
// "data" as the notice. Such a code now makes the reply unreadable, and no notice is kept.
TEST(FuzzFindings, ANoticeCodeThatIsNoWholeNumberOfItsFieldIsNoSuccess) {
    const struct {
        const char* code;
        bool reads;
        int errCode;
    } rows[] = {
        {"0", true, 0},
        {"0.0", true, 0},
        {"null", true, 0},
        {"-2147483648", true, -2147483648},
        {"7", true, 7},
        {"4294967296", false, 0},
        {"18446744073709551616", false, 0},
        {"-2147483649", false, 0},
        {"0.5", false, 0},
        {"\"5\"", false, 0},
        {"true", false, 0},
        {"[0]", false, 0},
    };
    for (const auto& row : rows) {
        const std::string text = std::string(R"({"errCode":)") + row.code +
                                 R"(,"data":{"images":["https://a.example/x.png"]}})";
        SCOPED_TRACE(text);
        const auto reply = Veltra::ReadGameNoticeResponse(text);
        ASSERT_EQ(reply.has_value(), row.reads);
        if (reply) {
            EXPECT_EQ(reply->errCode, row.errCode);
            ASSERT_TRUE(reply->data);
            EXPECT_EQ(reply->data->images.size(), 1u);
        }
    }
    // No code at all is the service's success, as before.
    const auto bare = Veltra::ReadGameNoticeResponse(R"({"data":{"images":[]}})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->errCode, 0);
}

}  // namespace
