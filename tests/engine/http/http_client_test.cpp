/*
 * Drives HttpClient over a fake transport, so the test decides when and in what order answers
 * arrive. Send passes the transport an id and a completion; running the completion only leaves an
 * answer with the client, and Poll later runs the caller's callback. The cases check this order,
 * cancelling, the client's destruction, requests refused before they go out, and host mapping, by
 * comparing what reached the transport with what Poll delivered.
 */
#include "engine/http/http_client.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpRequestId;
using engine::HttpResponse;
using engine::HttpTransport;
using engine::HttpTransportError;

// Records what it is asked to send; answers when the test says so, or at once when told to.
class FakeTransport final : public HttpTransport {
public:
    void Start(HttpRequestId id, HttpRequest request, Completion done) override {
        started.push_back(request.url);
        // Runs the completion while the client is still inside Send, the case where a callback
        // could come too early.
        if (answerAtOnce) {
            HttpResponse response;
            response.status = 200;
            response.body = request.url;
            done(std::move(response));
            return;
        }
        waiting[id] = std::move(done);
    }
    // Only notes the id and keeps the completion, so a test can still answer a cancelled request
    // and see the client drop it.
    void Abort(HttpRequestId id) override { aborted->push_back(id); }

    // The id must be waiting, since `at` throws for one that is unknown or already answered.
    void Answer(HttpRequestId id, int status) {
        HttpResponse response;
        response.status = status;
        waiting.at(id)(std::move(response));
        waiting.erase(id);
    }

    bool answerAtOnce = false;
    std::vector<std::string> started;
    // Outlives the transport, so a test can read it after the client is gone.
    std::shared_ptr<std::vector<HttpRequestId>> aborted =
        std::make_shared<std::vector<HttpRequestId>>();
    std::map<HttpRequestId, Completion> waiting;
};

struct HttpClientTest : testing::Test {
    HttpClientTest() : client(MakeTransport()) {}
    std::unique_ptr<HttpTransport> MakeTransport() {
        auto owned = std::make_unique<FakeTransport>();
        // The client takes ownership, so this pointer is good only as long as the client lives.
        transport = owned.get();
        return owned;
    }
    // `statuses` is kept as a pointer until the answer is delivered, so it must outlive the
    // request.
    HttpRequestId Get(const std::string& url, std::vector<int>* statuses) {
        HttpRequest request;
        request.url = url;
        return client.Send(
            request, [statuses](HttpResponse response) { statuses->push_back(response.status); });
    }

    // Must stay ahead of `client`: building the client calls MakeTransport, which sets this
    // pointer, and a later nullptr initialiser would wipe it.
    FakeTransport* transport = nullptr;
    HttpClient client;
};

TEST_F(HttpClientTest, AnswersRunOnlyFromPollInArrivalOrder) {
    transport->answerAtOnce = true;
    std::vector<std::string> bodies;
    client.Download("http://a.test/1", [&](HttpResponse r) { bodies.push_back(r.body); });
    EXPECT_TRUE(bodies.empty()) << "a callback ran inside Send";

    transport->answerAtOnce = false;
    std::vector<int> statuses;
    const auto second = Get("http://a.test/2", &statuses);
    const auto third = Get("http://a.test/3", &statuses);
    // Answered in reverse, so 503 must be delivered before 204: arrival counts, not the order of
    // sending.
    transport->Answer(third, 503);
    transport->Answer(second, 204);
    // Answered requests still count as in flight until Poll has delivered them.
    EXPECT_EQ(client.InFlight(), 3u);

    EXPECT_EQ(client.Poll(), 3u);
    EXPECT_EQ(bodies, std::vector<std::string>{"http://a.test/1"});
    EXPECT_EQ(statuses, (std::vector<int>{503, 204}));
    EXPECT_EQ(client.Poll(), 0u);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
    std::vector<int> statuses;
    const auto first = Get("http://a.test/1", &statuses);
    client.Cancel(first);
    EXPECT_EQ(*transport->aborted, std::vector<HttpRequestId>{first});
    // Stands for an answer that was already on its way when the request was cancelled.
    transport->Answer(first, 200);

    // A callback that cancels a request whose answer waits further down the same batch.
    HttpRequestId third = 0;
    HttpRequest request;
    request.url = "http://a.test/2";
    // `third` is captured by reference because its id is known only after the next Send; the
    // callback reads it during Poll.
    const auto second = client.Send(request, [&](HttpResponse) { client.Cancel(third); });
    third = Get("http://a.test/3", &statuses);
    transport->Answer(second, 200);
    transport->Answer(third, 200);
    // Two answers are waiting, but the first callback cancels the second, so one is delivered and
    // counted.
    EXPECT_EQ(client.Poll(), 1u);
    EXPECT_TRUE(statuses.empty());
}

TEST(HttpClientLifetimeTest, AnswerAfterTheClientIsGoneIsDropped) {
    auto owned = std::make_unique<FakeTransport>();
    FakeTransport* fake = owned.get();
    // A shared copy keeps the list readable after the client has destroyed the transport.
    const auto aborted = fake->aborted;
    HttpTransport::Completion late;
    bool called = false;
    {
        HttpClient client(std::move(owned));
        HttpRequest request;
        request.url = "http://a.test/";
        const auto id = client.Send(request, [&](HttpResponse) { called = true; });
        // Copied out of the fake, so it can be run after both transport and client are gone.
        late = fake->waiting.at(id);
        EXPECT_EQ(*aborted, std::vector<HttpRequestId>{});
    }
    // Nothing was aborted while the client lived; its destruction aborts the one open request.
    EXPECT_EQ(aborted->size(), 1u);
    late(HttpResponse{});
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, RefusedRequestsFailAtTheNextPollWithoutGoingOut) {
    struct Case {
        const char* url;
        engine::HttpHeaders headers;
        const char* named;  // the error text names it
    };
    // URLs with another scheme, no scheme, no host or a space in the host, then headers that would
    // break the request text: a line break in a value would start a header of its own, and a colon
    // in a name would move the start of the value.
    const Case cases[] = {
        {"ftp://files.test/a", {}, "ftp://files.test/a"},
        {"file:///etc/passwd", {}, "file:///etc/passwd"},
        {"javascript:alert(1)", {}, "javascript:alert(1)"},
        {"relative/path", {}, "relative/path"},
        {"http://", {}, "http://"},
        {"http://bad host/", {}, "http://bad host/"},
        {"http://a.test/", {{"X-Id", "1\r\nX-Admin: yes"}}, "X-Id"},
        {"http://a.test/", {{"X-Id:", "1"}}, "X-Id:"},
        {"http://a.test/", {{"", "1"}}, "malformed header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        HttpRequest request;
        request.url = c.url;
        request.headers = c.headers;
        std::vector<HttpResponse> answers;
        client.Send(request, [&](HttpResponse r) { answers.push_back(std::move(r)); });
        // A refusal waits for Poll like any other answer.
        EXPECT_TRUE(answers.empty());
        client.Poll();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].transportError, HttpTransportError::Other);
        EXPECT_NE(answers[0].errorText.find(c.named), std::string::npos) << answers[0].errorText;
    }
    EXPECT_TRUE(transport->started.empty());
}

TEST_F(HttpClientTest, MappedHostsGoToLoopbackAndOthersUnchanged) {
    EXPECT_TRUE(client.Hosts().Add("CDN.example.com", "http://127.0.0.1:8123"));
    // The slash at the end of the target is not doubled: /v1 goes out with a single slash after
    // the port.
    EXPECT_TRUE(client.Hosts().Add("api.example.com", "http://localhost:9000/"));
    for (const char* target : {"http://203.0.113.9:80", "http://cdn.other.com", "ftp://127.0.0.1",
                               "http://127.0.0.1:80/prefix", "not a url"}) {
        // Targets must be plain http on loopback with no path. These use the host mapped above, so
        // the checks below also show that a rejected Add leaves the earlier mapping alone.
        EXPECT_FALSE(client.Hosts().Add("cdn.example.com", target)) << target;
    }
    std::vector<int> statuses;
    Get("https://cdn.example.com/img/a%20b.png?size=2&x=%2F", &statuses);
    Get("https://api.example.com/v1", &statuses);
    // The mapped name counts only as the whole host: here it stands in the path, and in the next
    // request it merely begins a longer host name.
    Get("https://example.com/cdn.example.com", &statuses);
    Get("http://cdn.example.com.evil.test/", &statuses);
    // Scheme, host and port are replaced, while path and query pass through as written: %20 and
    // %2F are not decoded.
    EXPECT_EQ(transport->started,
              (std::vector<std::string>{
                  "http://127.0.0.1:8123/img/a%20b.png?size=2&x=%2F", "http://localhost:9000/v1",
                  "https://example.com/cdn.example.com", "http://cdn.example.com.evil.test/"}));
}

}  // namespace
