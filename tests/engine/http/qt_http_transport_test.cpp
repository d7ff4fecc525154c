/*
 * Runs HttpClient with the Qt transport against a real server on loopback. Fetch sends a request,
 * then turns the Qt event loop and polls the client until the callback has run. The echo route
 * returns what the server received, so a response body shows what was really sent. The cases keep
 * two outcomes apart: an HTTP status, even an error, is an answer, while a timeout, a refused
 * connection, a bad redirect or a failed TLS handshake is a transport error with its own kind.
 */
#include "engine/http/qt_http_transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/http/http_client.h"
#include "support/loopback_server.h"
#include "support/qt_pump.h"
#include "support/temp_dir.h"

namespace {

using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpTransportError;
using testsupport::LoopbackServer;
using testsupport::PumpUntil;

// Answers with method, X-Probe, Content-Type and body joined by bars. A missing header leaves its
// field empty, so a bare GET reads GET|||.
void Echo(const httplib::Request& request, httplib::Response& response) {
    response.set_header("X-Echo", "yes");
    response.set_content(request.method + "|" + request.get_header_value("X-Probe") + "|" +
                             request.get_header_value("Content-Type") + "|" + request.body,
                         "text/plain");
}

// Turns the asynchronous client into a blocking call. It uses EXPECT because ASSERT cannot be used
// in a function that returns a value; with no answer the caller gets an empty response.
HttpResponse Fetch(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> answer;
    client.Send(std::move(request), [&](HttpResponse response) { answer = std::move(response); });
    EXPECT_TRUE(PumpUntil([&] {
        // Needed on each turn: the event loop brings the answer to the client, but only Poll runs
        // the callback.
        client.Poll();
        return answer.has_value();
    })) << "no answer";
    return answer.value_or(HttpResponse{});
}

HttpRequest Request(std::string url, HttpMethod method = HttpMethod::Get) {
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    return request;
}

class QtHttpTransportTest : public testing::Test {
protected:
    // Routes are registered before Start, so the server has them all when the first request comes
    // in.
    QtHttpTransportTest() {
        auto& routes = server.Routes();
        routes.Get("/echo", Echo);
        routes.Post("/echo", Echo);
        routes.Put("/echo", Echo);
        routes.Delete("/echo", Echo);
        routes.Get("/fail", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("boom", "text/plain");
        });
        routes.Get("/stall",
                   [this](const httplib::Request&, httplib::Response&) { server.Stall(); });
        routes.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/echo");
        });
        routes.Get("/loop", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/loop");
        });
        routes.Get("/to-ftp", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("ftp://127.0.0.1/file");
        });
        routes.Get("/text", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(LongText(), "text/plain");
        });
        server.Start();
    }

    // Long and repetitive, so the compressed form is certain to be shorter than the text.
    static std::string LongText() {
        std::string text;
        for (int i = 0; i < 400; ++i) {
            text += "line " + std::to_string(i) + "\n";
        }
        return text;
    }

    // Declared before `client`, so the client and its open requests go first, while the server
    // still exists.
    LoopbackServer server;
    HttpClient client{engine::MakeQtHttpTransport()};
};

TEST_F(QtHttpTransportTest, FourVerbsCarryHeadersAndBodies) {
    struct Case {
        HttpMethod method;
        const char* echoed;
    };
    // GET and DELETE carry no body even when one is given.
    const Case cases[] = {
        {HttpMethod::Get, "GET|probe||"},
        {HttpMethod::Post, "POST|probe|application/json|{\"a\":1}"},
        {HttpMethod::Put, "PUT|probe|application/json|{\"a\":1}"},
        {HttpMethod::Delete, "DELETE|probe||"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::MethodName(c.method));
        HttpRequest request = Request(server.Url("/echo"), c.method);
        request.headers = {{"X-Probe", "probe"}, {"Content-Type", "application/json"}};
        // Content-Type is the last header in the list, so pop_back removes just that one, and the
        // echo's third field is empty for these verbs.
        if (c.method == HttpMethod::Get || c.method == HttpMethod::Delete) {
            request.headers.pop_back();
        }
        // Set for all four verbs, so the empty last field echoed for GET and DELETE shows that the
        // transport left the body out.
        request.body = "{\"a\":1}";
        const HttpResponse response = Fetch(client, request);
        EXPECT_TRUE(response.Ok()) << response.errorText;
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.reason, "OK");
        EXPECT_EQ(response.errorText, "");
        EXPECT_EQ(response.body, c.echoed);
        // The server sends the name as X-Echo; finding it in lower case shows that lookup ignores
        // case.
        EXPECT_EQ(response.Header("x-echo").value_or(""), "yes");
    }
}

// The server compresses text for whoever accepts it. Left to the client, the body arrives decoded
// and says so by carrying no encoding; asked for by the caller, it arrives as sent.
TEST_F(QtHttpTransportTest, CompressedAnswerIsDecodedOnlyWhenTheClientAskedForIt) {
    const HttpResponse decoded = Fetch(client, Request(server.Url("/text")));
    EXPECT_EQ(decoded.body, LongText());
    EXPECT_FALSE(decoded.Header("Content-Encoding"));

    HttpRequest raw = Request(server.Url("/text"));
    // Naming the encoding makes decoding the caller's job, so the body must arrive still
    // compressed.
    raw.headers = {{"Accept-Encoding", "gzip"}};
    const HttpResponse encoded = Fetch(client, raw);
    EXPECT_EQ(encoded.Header("Content-Encoding").value_or(""), "gzip");
    ASSERT_GE(encoded.body.size(), 2u);
    // These two bytes open every gzip stream.
    EXPECT_EQ(encoded.body.substr(0, 2), "\x1f\x8b");
    EXPECT_LT(encoded.body.size(), LongText().size());
}

TEST_F(QtHttpTransportTest, ErrorStatusIsAnAnswerNotAFailure) {
    const HttpResponse failed = Fetch(client, Request(server.Url("/fail")));
    // The exchange itself worked, so there is no transport error; Ok() is still false and the
    // error text is filled in from the status.
    EXPECT_EQ(failed.transportError, HttpTransportError::None);
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(failed.body, "boom");
    EXPECT_FALSE(failed.Ok());
    EXPECT_NE(failed.errorText, "");

    const HttpResponse missing = Fetch(client, Request(server.Url("/nowhere")));
    EXPECT_EQ(missing.transportError, HttpTransportError::None);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(QtHttpTransportTest, StalledRequestEndsAtItsTimeout) {
    HttpRequest request = Request(server.Url("/stall"));
    request.timeout = std::chrono::milliseconds(200);
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse response = Fetch(client, request);
    // Far above the 200 ms asked for, so a slow machine passes, while a request that ignores its
    // timeout does not.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(response.transportError, HttpTransportError::Timeout);
    // No status line ever arrived, so the status stays 0.
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.errorText, "");
}

TEST_F(QtHttpTransportTest, ClientGoneWhileARequestStalls) {
    // Separate from the fixture's client, so it can be destroyed in the middle of the test.
    auto early = std::make_unique<HttpClient>(engine::MakeQtHttpTransport());
    bool called = false;
    early->Send(Request(server.Url("/stall")), [&](HttpResponse) { called = true; });
    // The condition never holds, so this runs the event loop for the full 50 ms and gives the
    // request time to go out. The result is of no interest.
    PumpUntil([] { return false; }, std::chrono::milliseconds(50));
    early.reset();
    // Gives events left over from the destroyed client a chance to run; none may reach the
    // callback.
    PumpUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_FALSE(called);
}

TEST_F(QtHttpTransportTest, RefusedConnectionIsATransportError) {
    // Nothing listens on this port, so the connection is turned down at once rather than timing
    // out.
    const auto url = "http://127.0.0.1:" + std::to_string(testsupport::UnusedLoopbackPort()) + "/";
    const HttpResponse response = Fetch(client, Request(url));
    EXPECT_EQ(response.transportError, HttpTransportError::Refused) << response.errorText;
    EXPECT_EQ(response.status, 0);
}

TEST_F(QtHttpTransportTest, RedirectsFollowedWithinLimits) {
    const HttpResponse moved = Fetch(client, Request(server.Url("/moved")));
    EXPECT_EQ(moved.status, 200);
    // The body comes from the echo route, so the redirect was followed, and still with GET.
    EXPECT_EQ(moved.body, "GET|||");

    // One route redirects to itself without end, the other leads away from http; both must end in
    // an error instead of being followed on.
    for (const char* path : {"/loop", "/to-ftp"}) {
        SCOPED_TRACE(path);
        const HttpResponse refused = Fetch(client, Request(server.Url(path)));
        EXPECT_EQ(refused.transportError, HttpTransportError::Other) << refused.errorText;
        EXPECT_NE(refused.errorText, "");
    }
}

TEST_F(QtHttpTransportTest, MappedHostReachesTheLoopbackServer) {
    // Maps the host to the server's base address. The request below asks for https, yet the plain
    // http server answers it, so the mapping replaces the scheme too.
    ASSERT_TRUE(client.Hosts().Add("cdn.example.com", server.Url()));
    const HttpResponse response = Fetch(client, Request("https://cdn.example.com/echo"));
    EXPECT_EQ(response.status, 200) << response.errorText;
    EXPECT_EQ(response.body, "GET|||");
}

// A server whose certificate nobody vouches for is refused, never trusted on sight.
TEST(QtHttpTransportTlsTest, UntrustedCertificateIsRefused) {
    // Declared before the server, so the certificate files outlast it.
    testsupport::TempDir dir;
    const auto cert = dir.Path() / "cert.pem";
    const auto key = dir.Path() / "key.pem";
    // Makes a self-signed certificate that does name the loopback address, so a host mismatch
    // cannot be the cause and only the lack of a trusted issuer is left.
    const std::string make =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
        key.string() + " -out " + cert.string() + " >/dev/null 2>&1";
    // Without a usable openssl command there is no certificate to test with, so the case is
    // skipped rather than failed.
    if (std::system(make.c_str()) != 0) {
        GTEST_SKIP() << "no openssl tool to make a certificate";
    }
    LoopbackServer server(LoopbackServer::Tls{cert, key});
    server.Routes().Get("/echo", Echo);
    server.Start();
    HttpClient client(engine::MakeQtHttpTransport());

    const HttpResponse response = Fetch(client, Request(server.Url("/echo")));
    EXPECT_EQ(response.transportError, HttpTransportError::Tls) << response.errorText;
    // The handshake fails before any HTTP is exchanged, so there is neither status nor body.
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.body, "");
}

}  // namespace
