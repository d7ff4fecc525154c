/*
 * Drives the HTTP calls against a scripted client and checks both what is sent and what the caller
 * gets back. A test sets an answer, starts a call as a routine or an awaitable, steps the world
 * until it ends, then inspects the response record or the client's list of requests. That list
 * grows over a whole test, so the checks look at its last entry or at its size. Signed replies,
 * pictures and sounds are built in memory, which lets the tests control each byte that is verified
 * or decoded.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/gzip.h"
#include "base/hash.h"
#include "base/json_codec.h"
#include "base/utf8_text.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/http/api_response.h"
#include "sdk/http/http_date.h"
#include "sdk/http/http_json.h"
#include "sdk/http/http_sign.h"
#include "sdk/support/sdk_world.h"
#include "sdk/time/network_date_time.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Veltra::ApiEnvelope;
using Veltra::CoroutineRunner;
using Veltra::Http;
using Veltra::HttpResponse;
using Veltra::HttpSign;

// The query matters to the signing tests: a signed GET covers it as the parameters {"x": "1"}.
constexpr const char* kUrl = "https://api.example.org/thing?x=1";
constexpr const char* kKey = "shared-secret";

class HttpTest : public testing::Test {
protected:
    // The reply is captured by value and given to each request until the next Answer, so one call
    // can serve several fetches.
    void Answer(engine::HttpResponse reply) {
        http->SetAnswer([reply](const engine::HttpRequest&) { return std::optional(reply); });
    }

    // Runs a routine form to its end and a few frames more; every completion is kept.
    template <class T>
    std::vector<HttpResponse<T>> Run(std::function<base::Routine(Http::Callback<T>)> make) {
        // The callback refers to this local list, so the routine has to be finished before the
        // function returns.
        std::vector<HttpResponse<T>> done;
        CoroutineRunner::StartCoroutine(
            make([&done](HttpResponse<T> response) { done.push_back(std::move(response)); }));
        world.StepUntil([&] { return !done.empty(); }, 20);
        // These further frames give a wrongly repeated completion the chance to show up, which is
        // what lets callers assert a count of exactly one.
        world.Run(0.1);
        return done;
    }
    template <class T>
    HttpResponse<T> Fetch(bool signatureRequired = false) {
        auto done = Run<T>([&](Http::Callback<T> callback) {
            return Http::Get<T>(kUrl, {}, std::move(callback), true, -1, signatureRequired, kKey);
        });
        EXPECT_EQ(done.size(), 1u) << "onComplete runs exactly once";
        // The expectation above does not stop the test, so an empty list is turned into a default
        // record instead of reading its front.
        return done.empty() ? HttpResponse<T>{} : done.front();
    }
    engine::HttpRequest Posted(std::string body, bool gzip = true, std::string method = "POST") {
        Run<std::string>([&](Http::Callback<std::string> callback) {
            return Http::RequestCoroutine<std::string>(kUrl, method, {}, std::move(body),
                                                       std::move(callback), gzip);
        });
        // Returns a copy of the newest recorded request, so later traffic cannot change what the
        // caller holds. At least one request must have reached the client.
        return http->Requests().back();
    }

    std::shared_ptr<sdktest::ScriptedHttp> http = std::make_shared<sdktest::ScriptedHttp>();
    sdktest::SdkWorld world{{.http = http}};
};

std::string Gzipped(std::string_view text) {
    return base::GzipCompress(text);
}

TEST_F(HttpTest, BodiesOfAThousandBytesAndMoreGoOutCompressed) {
    Answer(sdktest::Reply(200, "ok"));
    std::string thirdBytes;
    for (int i = 0; i < 333; ++i) {
        thirdBytes += "仙";  // three bytes each: 999 in all
    }
    struct Case {
        std::string body;
        bool gzip;
        bool compressed;
    };
    // The limit counts bytes, not characters: 333 characters of three bytes stay plain at 999, and
    // one more letter makes 1000 and compresses. The last row shows that the gzip flag switches
    // compression off at any size tried here.
    const Case cases[] = {
        {std::string(999, 'a'), true, false},
        {std::string(1000, 'a'), true, true},
        {thirdBytes, true, false},
        {thirdBytes + "a", true, true},
        {std::string(5000, 'a'), false, false},
    };
    for (const auto& c : cases) {
        const auto request = Posted(c.body, c.gzip);
        // The plain requests here carry no headers at all, so emptiness is tested before back() is
        // read.
        const bool marked = !request.headers.empty() &&
                            request.headers.back() ==
                                std::pair<std::string, std::string>{"Content-Encoding", "gzip"};
        EXPECT_EQ(marked, c.compressed) << c.body.size();
        // A body that fails to decompress becomes "?", which equals none of the case bodies and so
        // fails the comparison.
        EXPECT_EQ(c.compressed ? base::GzipDecompress(request.body).value_or("?") : request.body,
                  c.body);
    }
    // An empty PUT body stays empty rather than becoming a gzip stream, which would have a header
    // even for no content. GET and DELETE drop the body they are given.
    EXPECT_TRUE(Posted("", true, "PUT").body.empty());
    const auto get = Posted(std::string(2000, 'a'), true, "GET");
    EXPECT_TRUE(get.body.empty());
    EXPECT_TRUE(get.headers.empty()) << "nothing to compress on a GET";
    EXPECT_TRUE(Posted(std::string(2000, 'a'), true, "DELETE").body.empty());
}

TEST_F(HttpTest, AnErrorStatusIsReadLikeAnyOtherReply) {
    Answer(sdktest::Reply(404, "not found"));
    // Read as text, a 404 is an ordinary result: the body is the data, the status is kept and no
    // error is set.
    const auto text = Fetch<std::string>();
    EXPECT_EQ(text.statusCode, 404);
    EXPECT_FALSE(text.error);
    EXPECT_EQ(text.data, "not found");
    EXPECT_TRUE(text.statusMsg);

    Answer(sdktest::Reply(500, "<html>down</html>"));
    // The same kind of reply fails when a record is wanted, because HTML does not parse as JSON.
    // The message quotes the body, and the status is still filled in.
    const auto record = Fetch<ApiEnvelope<>>();
    ASSERT_TRUE(record.error);
    EXPECT_EQ(record.error->message, "Bad response from server: <html>down</html>");
    EXPECT_FALSE(record.data);
    EXPECT_EQ(record.statusCode, 500);
}

TEST_F(HttpTest, RepliesReadByTheirEncoding) {
    const std::string json = R"({"errCode":4,"errMsg":"late"})";
    struct Case {
        const char* name;
        engine::HttpResponse reply;
        // Compared with the complete message, not just its start; no value means that no error may
        // be set.
        std::optional<std::string> error;  // of a record
        bool data;
    };
    // A gzip label on a body that is already plain is accepted. An encoding that cannot be undone
    // leaves no text to quote, so the message ends after its colon. The corrupt row keeps 12
    // bytes, the ten-byte gzip header and two more. An empty 200 gives neither data nor error.
    const Case cases[] = {
        {"gzip", sdktest::Reply(200, Gzipped(json), {{"Content-Encoding", "gzip"}}), {}, true},
        {"already inflated", sdktest::Reply(200, json, {{"content-encoding", "gzip"}}), {}, true},
        {"other encoding", sdktest::Reply(200, json, {{"Content-Encoding", "br"}}),
         "Bad response from server: ", false},
        {"corrupt gzip",
         sdktest::Reply(200, Gzipped(json).substr(0, 12), {{"Content-Encoding", "gzip"}}),
         "Bad response from server: ", false},
        {"empty", sdktest::Reply(200, ""), {}, false},
        {"unreachable", sdktest::Unreachable("Connection refused"),
         "Network error: Connection refused", false},
    };
    for (const auto& c : cases) {
        Answer(c.reply);
        const auto record = Fetch<ApiEnvelope<>>();
        EXPECT_EQ(record.error ? std::optional(record.error->message) : std::nullopt, c.error)
            << c.name;
        EXPECT_EQ(record.data.has_value(), c.data) << c.name;
        if (c.data) {
            EXPECT_EQ(record.data->errCode, 4) << c.name;
        }
    }
    // The reply that fails as a record gives no error as text, only missing data, so callers
    // reading text have to test data as well as error.
    Answer(sdktest::Reply(200, json, {{"Content-Encoding", "br"}}));
    const auto text = Fetch<std::string>();
    EXPECT_FALSE(text.error) << "text without text is no text";
    EXPECT_FALSE(text.data);
}

TEST_F(HttpTest, ARequestTheClientRefusesEndsOnceWithANetworkError) {
    // A line break inside a header value would start a new header on the wire. The refusal comes
    // through the callback as a network error, and the client records no request.
    std::vector<HttpResponse<std::string>> done = Run<std::string>([](auto callback) {
        return Http::Get<std::string>(kUrl, {{"X-Bad", "line\r\nInjected: 1"}},
                                      std::move(callback));
    });
    ASSERT_EQ(done.size(), 1u);
    ASSERT_TRUE(done[0].error);
    EXPECT_EQ(done[0].error->message.rfind("Network error: ", 0), 0u) << done[0].error->message;
    EXPECT_EQ(http->Requests().size(), 0u);
}

TEST_F(HttpTest, AMalformedAddressFailsWhereItIsWritten) {
    // These throw from the call itself, before any routine or task exists, so a callback would not
    // hear of them. A missing scheme, a relative path and a scheme other than HTTP are all
    // refused.
    EXPECT_THROW((void)Http::Get<std::string>("not a url"), std::invalid_argument);
    EXPECT_THROW((void)Http::GetAsync<std::string>("/relative/path"), std::invalid_argument);
    EXPECT_THROW((void)Http::Get<std::string>("ftp://example.org/f"), std::invalid_argument);
    EXPECT_EQ(http->Requests().size(), 0u);
}

TEST_F(HttpTest, EveryDatedReplyMovesTheNetworkClockAndOthersDoNot) {
    // A whole number of seconds, 2027-01-15 08:00:00 UTC, because an HTTP date has no finer part
    // and a fraction would be lost in formatting.
    const base::Ticks served = base::kUnixEpochTicks + 1'800'000'000LL * base::kTicksPerSecond;
    // 2030-01-01 is a Tuesday: a header whose day does not fit its date does not parse.
    Answer(sdktest::Reply(500, "x", {{"Date", "Mon, 01 Jan 2030 00:00:00 GMT"}}));
    Fetch<std::string>();
    auto* clock = Veltra::NetworkDateTime::Instance();
    // The clock object exists before it has been set, so the unparsable date has to be judged by
    // IsInitialized and not by a null instance.
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->IsInitialized());
    Answer(sdktest::Reply(500, "x", {{"Date", Veltra::FormatHttpDate(served)}}));
    Fetch<std::string>();
    EXPECT_TRUE(clock->IsInitialized()) << "an error status with a date sets the clock";
    // Fetch steps further frames after the reply, so the clock has already moved on from the
    // served time; hence a tolerance of one second instead of equality.
    const base::Ticks afterDated = clock->UtcNow();
    EXPECT_LT(afterDated - served, base::kTicksPerSecond);
    Answer(sdktest::Reply(200, "x", {{"Date", "yesterday"}}));
    Fetch<std::string>();
    EXPECT_LT(clock->UtcNow() - afterDated, base::kTicksPerSecond) << "the base did not move";
}

TEST_F(HttpTest, TheAwaitableFormYieldsTheRecordAndAStoppedHostDropsTheRequest) {
    Answer(sdktest::Reply(200, R"({"errCode":0,"errMsg":"fine"})"));
    auto task = Http::GetAsync<ApiEnvelope<>>(kUrl);
    const auto reply = world.Await(task);
    ASSERT_TRUE(reply && reply->data);
    EXPECT_EQ(reply->data->errMsg, "fine");

    // Having no answer keeps the request open, which is the state needed to see what stopping the
    // host does to it.
    http->SetAnswer([](const engine::HttpRequest&) { return std::nullopt; });
    auto pending = Http::GetAsync<std::string>(kUrl);
    // Frames run before the host is destroyed so that the request has gone out, and again
    // afterwards so that the abort can take effect.
    world.Run(0.1);
    CoroutineRunner::Runner()->GetNode().Destroy();
    world.Run(0.1);
    EXPECT_FALSE(pending.IsCompleted()) << "no completion is delivered";
    EXPECT_EQ(http->Aborted().size(), 1u) << "and the client forgets the request";
}

TEST(HttpNoHostTest, WithoutARoutineHostEveryAwaitableEndsAtOnceWithANetworkError) {
    testsupport::TempDir dir;
    // The environment holds bare pointers to the store and the clock, so both are declared before
    // the runtime and outlive it.
    auto prefs = engine::PreferenceStore::Open(dir.Path());
    base::ManualClock clock;
    Veltra::Environment env;
    env.prefs = prefs.store.get();
    env.clock = &clock;
    Veltra::Runtime runtime(std::move(env));  // no scene: outside play mode
    testsupport::LogCapture log;
    // No frame is stepped in this test, so a task that is completed here was completed inside the
    // call. IsCompleted is asked first, and the result is read only from a finished task.
    const auto failed = [](const auto& task) {
        return task.IsCompleted() && task.Get().error &&
               task.Get().error->message.starts_with("Network error: ");
    };
    EXPECT_TRUE(failed(Http::GetAsync<std::string>(kUrl)));
    EXPECT_TRUE(failed(Http::PostAsync<ApiEnvelope<>>(kUrl, {}, std::string("{}"))));
    EXPECT_TRUE(failed(Http::GetTexture2DAsync(Veltra::Uri(kUrl))));
    EXPECT_TRUE(failed(Http::GetAudioClipAsync(Veltra::Uri(kUrl))));
}

TEST(QueryStringTest, PairsArePercentDecodedAndTheLastOneWins) {
    using Map = std::map<std::string, std::string>;
    // The second "a" overwrites the first, "%20" becomes a space, and "c" without an equals sign
    // is kept with an empty value.
    EXPECT_EQ(Http::ParseQueryString("?a=1&b=x%20y&c&a=2"),
              (Map{{"a", "2"}, {"b", "x y"}, {"c", ""}}));
    // Without the leading question mark nothing is parsed, however well formed the pairs are.
    EXPECT_EQ(Http::ParseQueryString("a=1"), Map{});
    EXPECT_EQ(Http::ParseQueryString(""), Map{});
    // Text after a second equals sign is dropped, so the value is "v" and not "v=w".
    EXPECT_EQ(Http::ParseQueryString("?k=v=w"), (Map{{"k", "v"}}));
    // A plus sign stays a plus instead of turning into a space, the three escapes join into one
    // UTF-8 character, and an escape without hex digits is left as written.
    EXPECT_EQ(Http::ParseQueryString("?p=1+1&q=%E4%BB%99&r=%zz"),
              (Map{{"p", "1+1"}, {"q", "仙"}, {"r", "%zz"}}));
    // Two empty pairs share the empty key, so one entry remains.
    EXPECT_EQ(Http::ParseQueryString("?&"), (Map{{"", ""}}));
}

// Compares names with exact case and returns the first match. A missing header reads as empty, and
// std::stoll throws on an empty time, which fails the test.
std::string HeaderOf(const engine::HttpRequest& request, std::string_view name) {
    for (const auto& [key, value] : request.headers) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

TEST_F(HttpTest, SignedRequestsSignTheirQueryOrBody) {
    Answer(sdktest::Reply(200, R"({"errCode":1})"));
    Fetch<std::string>(true);
    const auto get = http->Requests().back();
    const std::string ts = HeaderOf(get, "X-Api-Ts");
    const std::string nonce = HeaderOf(get, "X-Api-Nonce");
    // 36 characters is the length of a UUID written with its hyphens: 32 digits and 4 separators.
    EXPECT_EQ(nonce.size(), 36u);
    EXPECT_EQ(HeaderOf(get, "X-Api-Signature"),
              HttpSign::GetSignature(base::Json{{"x", "1"}}, std::stoll(ts), nonce, kKey));

    // A POST without a body is signed as an empty object, giving "<ts>_<nonce>_<key>"; the x=1 of
    // the address is not included, unlike in the GET above.
    Run<std::string>([](auto callback) {
        return Http::Post<std::string>(kUrl, {}, std::nullopt, std::move(callback), true, -1, true,
                                       kKey);
    });
    const auto post = http->Requests().back();
    EXPECT_EQ(HeaderOf(post, "X-Api-Signature"),
              HttpSign::GetSignature(base::Json::object(), std::stoll(HeaderOf(post, "X-Api-Ts")),
                                     HeaderOf(post, "X-Api-Nonce"), kKey));

    // An array has no named values to put in key order. The call ends with an error in its
    // callback, and the count shows that nothing went out.
    const std::size_t before = http->Requests().size();
    auto refused = Run<std::string>([](auto callback) {
        return Http::Post<std::string>(kUrl, {}, "[1,2]", std::move(callback), true, -1, true,
                                       kKey);
    });
    ASSERT_EQ(refused.size(), 1u);
    ASSERT_TRUE(refused[0].error);
    EXPECT_EQ(http->Requests().size(), before) << "a body that cannot be signed is not sent";
}

// Signs at the present time, so the reply has to be fetched within the five minutes that
// verification allows. Lower-casing applies to the hashed text only; the body is sent as given.
engine::HttpResponse SignedReply(const std::string& body, const std::string& key) {
    const std::string ts = std::to_string(HttpSign::Now());
    const std::string nonce = "4d7c2a10-3b5e-4f61-9a08-6b2c1d0e9f37";
    const std::string signature =
        base::Sha256Hex(base::Utf8Lower(body + "_" + ts + "_" + nonce + "_" + key));
    return sdktest::Reply(
        200, body, {{"X-Api-Ts", ts}, {"X-Api-Nonce", nonce}, {"X-Api-Signature", signature}});
}

TEST_F(HttpTest, OnlyARefusalByErrorCodeSkipsTheVerificationOfASignedReply) {
    struct Case {
        const char* name;
        engine::HttpResponse reply;
        bool accepted;
    };
    // The exemption needs a numeric errCode other than zero: 3 passes unsigned, while 0, a missing
    // code and the text "3" all require a signature. A signature made with another key counts as a
    // failure even though the headers are complete.
    const Case cases[] = {
        {"unsigned success", sdktest::Reply(200, R"({"errCode":0,"errMsg":""})"), false},
        {"unsigned without code", sdktest::Reply(200, R"({"errMsg":"ok"})"), false},
        {"unsigned code as text", sdktest::Reply(200, R"({"errCode":"3"})"), false},
        {"unsigned refusal", sdktest::Reply(200, R"({"errCode":3,"errMsg":"no"})"), true},
        {"signed success", SignedReply(R"({"errCode":0,"errMsg":"Yes"})", kKey), true},
        {"signed with another key", SignedReply(R"({"errCode":0})", "other"), false},
    };
    for (const auto& c : cases) {
        Answer(c.reply);
        const auto record = Fetch<ApiEnvelope<>>(true);
        EXPECT_EQ(!record.error, c.accepted) << c.name;
        // A refused reply must not hand over its data next to the error.
        EXPECT_EQ(record.data.has_value(), c.accepted) << c.name;
        if (!c.accepted && record.error) {
            EXPECT_EQ(record.error->message.rfind("Response verification failed: ", 0), 0u);
        }
    }
    // A reply read as text has no error code to exempt it, so the unsigned one fails, and its body
    // is quoted in the message.
    Answer(sdktest::Reply(200, "plain words"));
    const auto text = Fetch<std::string>(true);
    ASSERT_TRUE(text.error) << "a reply read as text is verified too";
    EXPECT_EQ(text.error->message, "Response verification failed: plain words");
    // The digest is made over lower-cased text, yet the caller has to receive the body with its
    // capitals.
    Answer(SignedReply("Plain Words", kKey));
    EXPECT_EQ(Fetch<std::string>(true).data, "Plain Words");
}

}  // namespace

namespace {

// PNG is lossless, so the red value 181 filled in here can be expected unchanged from the decoder.
// The buffer has to be open for writing before save can use it.
std::string PngOf(int width, int height) {
    QImage image(width, height, QImage::Format_RGBA8888);
    image.fill(QColor(181, 57, 42));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// A second of silence as 16-bit mono PCM.
std::string Wav(int sampleRate) {
    // One channel of two-byte samples: a rate of 48000 gives 96000 bytes for the second.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sampleRate) * 2;
    std::string wav = "RIFF";
    // RIFF numbers are little-endian, so the lowest byte is pushed first whatever the byte order
    // of the machine.
    const auto put32 = [&wav](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        }
    };
    const auto put16 = [&wav](std::uint16_t v) {
        wav.push_back(static_cast<char>(v & 0xff));
        wav.push_back(static_cast<char>(v >> 8));
    };
    // The RIFF size counts what follows its own field: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header, 36 in all, plus the samples.
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    // The format chunk is 16 bytes long: PCM, one channel, sample rate, bytes per second, 2 bytes
    // per frame, 16 bits per sample. Rate, frame size and bytes per second have to agree with each
    // other.
    put32(16);
    put16(1);
    put16(1);
    put32(static_cast<std::uint32_t>(sampleRate));
    put32(static_cast<std::uint32_t>(sampleRate) * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

TEST_F(HttpTest, PicturesAndSoundsArriveDecodedOrAsTheirStatusAndReason) {
    // The Date header is valid on purpose: an ordinary reply with it would set the network clock,
    // and the check further down shows that a media download does not.
    Answer(sdktest::Reply(200, PngOf(3, 2), {{"Date", "Thu, 01 Jan 2026 00:00:00 GMT"}}));
    auto picture = world.Await(Http::GetTexture2DAsync("https://static.example.com/a.png"));
    ASSERT_TRUE(picture && picture->data);
    EXPECT_EQ(picture->data->width, 3);
    EXPECT_EQ(picture->data->height, 2);
    EXPECT_EQ(picture->data->rgba[0], 181);
    EXPECT_EQ(picture->statusCode, 0) << "media downloads leave the status unfilled";
    EXPECT_FALSE(Veltra::NetworkDateTime::Instance()->IsInitialized()) << "and the clock alone";

    // Media errors put the status in front of the reason, since statusCode is not filled for these
    // downloads. A picture that arrives but cannot be decoded therefore still reports 200, and an
    // unreachable server reports 0.
    Answer(sdktest::Reply(404, "gone"));
    picture = world.Await(Http::GetTexture2DAsync("https://static.example.com/a.png"));
    ASSERT_TRUE(picture && picture->error);
    EXPECT_EQ(picture->error->message, "404 - Error transferring - server replied: 404");
    EXPECT_FALSE(picture->data);

    Answer(sdktest::Reply(200, "not a picture"));
    picture = world.Await(Http::GetTexture2DAsync("https://static.example.com/a.png"));
    ASSERT_TRUE(picture && picture->error);
    EXPECT_EQ(picture->error->message, "200 - the picture cannot be decoded");

    Answer(sdktest::Reply(200, Wav(48000)));
    auto sound = world.Await(Http::GetAudioClipAsync("https://static.example.com/a.wav"));
    // Three things are checked in turn: the wait ended with a result, the result has data, and the
    // clip pointer in it is not null.
    ASSERT_TRUE(sound && sound->data && *sound->data);
    EXPECT_EQ((*sound->data)->Frames(), 48000);
    Answer(sdktest::Unreachable("Connection refused"));
    sound = world.Await(Http::GetAudioClipAsync("https://static.example.com/a.wav"));
    ASSERT_TRUE(sound && sound->error);
    EXPECT_EQ(sound->error->message, "0 - Connection refused");
}

}  // namespace
