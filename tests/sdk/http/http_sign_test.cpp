/*
 * Checks request signing and reply verification against a digest the tests compute themselves. The
 * plain tests compare whole signatures and the order of parameter keys. The fixture tests build a
 * correctly signed reply, damage at most one part of it, and read both the verdict and the log
 * line that gives the reason. The last test goes the other way and recomputes the signature from
 * the headers that signing put on a request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/hash.h"
#include "base/utf8_text.h"
#include "sdk/http/http_sign.h"
#include "sdk/support/sdk_world.h"
#include "support/log_capture.h"

namespace {

using Veltra::HttpSign;

// Lower-cases before hashing, so a test may pass "N-1" or "n-1" and get the same digest.
std::string Expected(std::string canonical) {
    return base::Sha256Hex(base::Utf8Lower(canonical));
}

TEST(HttpSignTest, TheCanonicalTextIsTheValuesInKeyOrderThenTimeNonceAndKey) {
    EXPECT_EQ(HttpSign::GetSignature(base::Json{{"b", 2}, {"a", "X"}}, 1700000000123, "N-1", "Key"),
              Expected("x_2_1700000000123_n-1_key"));
    // Without parameters the text starts at the time, with no leading underscore.
    EXPECT_EQ(HttpSign::GetSignature(base::Json::object(), 5, "n", "k"), Expected("5_n_k"));
    // A null value is written as nothing but keeps its separator, hence the text begins with an
    // underscore.
    EXPECT_EQ(HttpSign::GetSignature(base::Json{{"a", nullptr}, {"b", "v"}}, 5, "n", "k"),
              Expected("_v_5_n_k"));
    EXPECT_EQ(HttpSign::GetSignature(base::Json{{"ok", true}, {"name", "ÄÖ仙"}}, 5, "n", ""),
              Expected("äö仙_true_5_n_"))
        << "the whole text is lower-cased by Unicode, not ASCII alone";
}

TEST(HttpSignTest, KeysSortAsTheServersCultureSortsThem) {
    std::vector<std::string> keys{"b", "B", "a", "_x", "10", "A", "ab", "Ab", "aB"};
    // Plain byte order would put "10" before "_x" and every capital before the small letters. Here
    // case only breaks ties, small letter first, and the earliest difference decides: "ab", "aB",
    // "Ab".
    std::sort(keys.begin(), keys.end(), HttpSign::KeyLess);
    EXPECT_EQ(keys, (std::vector<std::string>{"_x", "10", "a", "A", "ab", "aB", "Ab", "b", "B"}));
}

class HttpVerifyTest : public testing::Test {
protected:
    engine::HttpResponse Reply(const std::string& body, std::int64_t ts, const std::string& nonce,
                               std::string signature = {}) {
        engine::HttpResponse reply;
        reply.status = 200;
        reply.body = body;
        const std::string tsText = std::to_string(ts);
        // An empty nonce keeps its place in the signed text, as in "{}_<ts>__k3y", although its
        // header is left out below.
        if (signature.empty()) {
            signature = Expected(body + "_" + tsText + "_" + nonce + "_" + kKey);
        }
        // Tests reach into this list by position: the time is at 0 and the signature at 1, so the
        // optional nonce has to come last.
        reply.headers = {{"X-Api-Ts", tsText}, {"X-Api-Signature", signature}};
        if (!nonce.empty()) {
            reply.headers.emplace_back("X-Api-Nonce", nonce);
        }
        return reply;
    }
    bool Verify(const engine::HttpResponse& reply) {
        return HttpSign::Verify(reply, reply.body, kKey);
    }

    static constexpr const char* kKey = "k3y";
    sdktest::SdkWorld world{{.http = std::make_shared<sdktest::ScriptedHttp>()}};
};

TEST_F(HttpVerifyTest, AReplyMustBeSignedWithinFiveMinutesOfTheDevicesClock) {
    testsupport::LogCapture log;
    // The bounds are exact to the millisecond, 299999 passing and 300000 failing, so the clock
    // must read the same for each Verify below.
    const std::int64_t now = HttpSign::Now();
    EXPECT_TRUE(Verify(Reply("{}", now - 299999, "n")));
    EXPECT_TRUE(Verify(Reply("{}", now + 299999, "n")));
    EXPECT_FALSE(Verify(Reply("{}", now - 300000, "n")));
    EXPECT_FALSE(Verify(Reply("{}", now + 300000, "n")));
    EXPECT_TRUE(log.Contains(base::LogLevel::Info, "Response verified success"));
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "Response verification failed: "));
    // With a positive now, subtracting INT64_MIN leaves the 64-bit range, so a plain signed
    // difference cannot be used for the distance.
    EXPECT_FALSE(Verify(Reply("{}", INT64_MIN, "n"))) << "no overflow in the distance";
    EXPECT_FALSE(Verify(Reply("{}", INT64_MAX, "n")));
}

TEST_F(HttpVerifyTest, EachBrokenPartOfTheHeadersFailsWithItsReason) {
    testsupport::LogCapture log;
    const std::int64_t now = HttpSign::Now();
    EXPECT_TRUE(Verify(Reply("{}", now, ""))) << "a missing nonce is signed as empty";

    auto upper = Reply("{}", now, "n");
    std::string& signature = upper.headers[1].second;
    std::transform(signature.begin(), signature.end(), signature.begin(), ::toupper);
    EXPECT_FALSE(Verify(upper)) << "the digest is compared exactly";

    auto notANumber = Reply("{}", now, "n");
    notANumber.headers[0].second = "soon";
    EXPECT_FALSE(Verify(notANumber));
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "Response parsed timestamp is not long type"));

    engine::HttpResponse bare;
    bare.body = "{}";
    EXPECT_FALSE(Verify(bare));
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "Response signature or timestamp is empty"));
}

TEST_F(HttpVerifyTest, SigningAddsTheHeadersAfterTheCallersOwn) {
    engine::HttpRequest request;
    // The caller's own nonce stays at index 0, and the signature covers the one appended at index
    // 2.
    request.headers = {{"X-Api-Nonce", "mine"}};
    HttpSign::Sign(request, base::Json{{"x", "1"}}, kKey);
    ASSERT_EQ(request.headers.size(), 4u);
    EXPECT_EQ(request.headers[1].first, "X-Api-Ts");
    EXPECT_EQ(request.headers[2].first, "X-Api-Nonce");
    EXPECT_EQ(request.headers[3].first, "X-Api-Signature");
    EXPECT_EQ(request.headers[3].second,
              HttpSign::GetSignature(base::Json{{"x", "1"}}, std::stoll(request.headers[1].second),
                                     request.headers[2].second, kKey));
}

}  // namespace
