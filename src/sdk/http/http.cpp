#include "sdk/http/http.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <stdexcept>

#include "base/gzip.h"
#include "base/json_document.h"
#include "base/utf8_text.h"
#include "engine/http/http_client.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/runtime.h"
#include "sdk/http/http_date.h"
#include "sdk/http/http_sign.h"
#include "sdk/time/network_date_time.h"

namespace Veltra {

namespace {

std::atomic<bool> gLogging{false};

engine::HttpMethod MethodOf(std::string_view method) {
    if (method == "GET") {
        return engine::HttpMethod::Get;
    }
    if (method == "POST") {
        return engine::HttpMethod::Post;
    }
    if (method == "PUT") {
        return engine::HttpMethod::Put;
    }
    return engine::HttpMethod::Delete;
}

// The request's answer, shared with the client's callback. The callback holds it weakly, so an
// answer after the routine was stopped lands nowhere.
struct Pending {
    bool done = false;
    engine::HttpResponse reply;
};

// Drops the request from the client when the routine is stopped before the answer came, as long
// as the runtime (and so the client) is still there.
class CancelOnStop {
public:
    CancelOnStop(std::shared_ptr<HttpLink> link, std::shared_ptr<Pending> pending,
                 engine::HttpRequestId id)
        : mLink(std::move(link)), mPending(std::move(pending)), mId(id) {}
    CancelOnStop(const CancelOnStop&) = delete;
    CancelOnStop& operator=(const CancelOnStop&) = delete;
    ~CancelOnStop() {
        if (!mPending->done && mLink->client != nullptr) {
            mLink->client->Cancel(mId);
        }
    }

private:
    std::shared_ptr<HttpLink> mLink;
    std::shared_ptr<Pending> mPending;
    engine::HttpRequestId mId;
};

// The payload a signed request signs: the query of a GET, the JSON object of any other body.
base::Expected<base::Json, std::string> SigningPayload(const http_detail::Call& call) {
    base::Json payload = base::Json::object();
    if (call.method == "GET") {
        for (const auto& [key, value] : Http::ParseQueryString(call.uri.Query())) {
            payload[key] = value;
        }
        return payload;
    }
    if (!call.body || call.body->empty()) {
        return payload;
    }
    auto parsed = base::ParseJson(*call.body);
    if (!parsed || !parsed->is_object()) {
        return base::Unexpected(std::string("a signed request's body must be a JSON object"));
    }
    return std::move(*parsed);
}

void AttachBody(const http_detail::Call& call, engine::HttpRequest& request) {
    const bool carriesBody = call.method == "POST" || call.method == "PUT";
    if (!carriesBody || !call.body || call.body->empty()) {
        return;
    }
    // The text is UTF-8 already; a body is compressed by its byte count, not its characters.
    if (call.gzip && call.body->size() >= Http::MinContentLengthForGzip) {
        request.body = base::GzipCompress(*call.body);
        request.headers.emplace_back("Content-Encoding", "gzip");
    } else {
        request.body = *call.body;
    }
}

void FeedNetworkClock(const engine::HttpResponse& reply) {
    const auto header = reply.Header("Date");
    if (!header) {
        return;
    }
    const auto utc = ParseHttpDate(*header);
    if (!utc) {
        return;
    }
    if (NetworkDateTime* clock = NetworkDateTime::Instance()) {
        clock->UpdateNetworkDateTime(*utc + Runtime::Get().Clock().LocalOffset(*utc));
    }
}

void ReadReply(const engine::HttpResponse& reply, http_detail::Exchange& out) {
    out.statusCode = reply.status;
    if (!reply.errorText.empty()) {
        out.statusMsg = reply.errorText;
    }
    if (reply.transportError != engine::HttpTransportError::None) {
        out.error = HttpError{"Network error: " + reply.errorText};
    }
    FeedNetworkClock(reply);
    if (reply.body.empty()) {
        return;
    }
    const auto encoding = reply.Header("Content-Encoding");
    if (!encoding || encoding->empty()) {
        out.text = base::Utf8Repaired(reply.body);
    } else if (*encoding == "gzip") {
        if (!base::LooksGzipped(reply.body)) {
            out.text = base::Utf8Repaired(reply.body);  // the client has inflated it already
        } else if (auto inflated = base::GzipDecompress(reply.body)) {
            out.text = base::Utf8Repaired(*inflated);
        } else {
            // A broken stream is a reply that cannot be read, not a hang of the caller.
            out.error = HttpError{"Bad response from server: "};
            return;
        }
    }
    out.convert = true;
}

}  // namespace

namespace http_detail {

void CheckMethod(std::string_view method) {
    if (method != "GET" && method != "POST" && method != "PUT" && method != "DELETE") {
        throw std::invalid_argument("unknown HTTP method " + std::string(method));
    }
}

base::Routine Send(Call call, std::shared_ptr<Exchange> out) {
    engine::HttpRequest request;
    request.method = MethodOf(call.method);
    request.url = call.uri.Text();
    if (call.timeout != -1) {
        request.timeout = std::chrono::seconds(call.timeout);
    }
    request.headers = call.headers;
    if (call.signatureRequired) {
        auto payload = SigningPayload(call);
        if (!payload) {
            out->error = HttpError{"Network error: " + payload.error()};
            co_return;
        }
        HttpSign::Sign(request, *payload, call.secretKey.value_or(""));
    }
    AttachBody(call, request);

    auto reply = std::make_shared<engine::HttpResponse>();
    co_await Transfer(std::move(request), reply);
    ReadReply(*reply, *out);
    out->reply = std::move(*reply);
}

base::Routine Transfer(engine::HttpRequest request, std::shared_ptr<engine::HttpResponse> out) {
    Runtime* runtime = Runtime::Current();
    const auto link = runtime != nullptr ? runtime->HttpHandle() : nullptr;
    if (!link || link->client == nullptr) {
        out->transportError = engine::HttpTransportError::Other;
        out->errorText = "the SDK has no HTTP client";
        co_return;
    }
    auto pending = std::make_shared<Pending>();
    const engine::HttpRequestId id = link->client->Send(
        std::move(request), [weak = std::weak_ptr<Pending>(pending)](engine::HttpResponse reply) {
            if (auto held = weak.lock()) {
                held->reply = std::move(reply);
                held->done = true;
            }
        });
    const CancelOnStop guard(link, pending, id);
    // A named awaitable: the compiler mishandles a temporary one that holds a capturing lambda.
    const base::WaitUntil answered{[pending] { return pending->done; }};
    co_await answered;
    *out = std::move(pending->reply);
}

bool ReplyVerifies(const Exchange& exchange, const std::optional<std::string>& secretKey) {
    return HttpSign::ReplyPasses(exchange.reply, exchange.text.value_or(""), secretKey.value_or(""),
                                 HttpSign::Now());
}

}  // namespace http_detail

const HttpHeaders& Http::HeadersJson() {
    static const HttpHeaders headers{{"Content-Type", "application/json"}};
    return headers;
}

bool Http::StartOnHost(base::Routine routine) {
    return CoroutineRunner::StartCoroutine(std::move(routine)) != base::RoutineId{};
}

void Http::EnableLogging() {
    gLogging = true;
}

void Http::DisableLogging() {
    gLogging = false;
}

bool Http::LoggingEnabled() {
    return gLogging;
}

}  // namespace Veltra
