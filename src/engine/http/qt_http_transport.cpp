/*
 * Turns HTTP requests into Qt network replies and reports outcomes through the caller's callback.
 * Start refuses bad requests at once, sends the rest and records them in mPending by id. That map
 * decides who ends a request: Finish, reached from the reply's finished signal or through the
 * timer's abort, removes the entry and calls back, while Abort and the destructor drop it without
 * a call. Replies and timers are driven by the event loop of the thread that owns the manager.
 */
#include "engine/http/qt_http_transport.h"

#include <fmt/format.h>
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/http/request_check.h"

namespace engine {

namespace {

// Enough for a moved service and a login hop; more is a loop.
constexpr int kMaxRedirects = 5;

HttpResponse Failure(HttpTransportError error, std::string text) {
    HttpResponse response;
    response.transportError = error;
    response.errorText = std::move(text);
    return response;
}

// A code without a case of its own lands in Other, even NoError, which ReadAnswer passes when a
// reply ended without an error but has no status.
HttpTransportError Classify(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::TimeoutError:
            return HttpTransportError::Timeout;
        case QNetworkReply::HostNotFoundError:
            return HttpTransportError::Dns;
        case QNetworkReply::ConnectionRefusedError:
            return HttpTransportError::Refused;
        case QNetworkReply::SslHandshakeFailedError:
            return HttpTransportError::Tls;
        default:
            return HttpTransportError::Other;
    }
}

// Errors of the connection, a proxy or the protocol (a refused redirect among them) mean no usable
// answer arrived; content and server errors come with an answer and its status.
bool IsTransportFailure(QNetworkReply::NetworkError error) {
    // Qt groups its codes by range: connection errors below 100, proxy errors from 101, content
    // errors in the 200s, protocol errors in the 300s and server errors in the 400s.
    // ContentNotFoundError (203) therefore gives false and a 404 keeps its status, while
    // TooManyRedirectsError (9) gives true.
    const int code = static_cast<int>(error);
    return (code > 0 && code < 200) || (code >= 300 && code < 400);
}

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // A char may be negative, and std::tolower is undefined for such values, hence the
               // casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool SetsHeader(const HttpRequest& request, std::string_view name) {
    return std::ranges::any_of(
        request.headers, [name](const auto& header) { return SameLetters(header.first, name); });
}

// When the client asked for compression itself, it hands over the decoded body; the encoding
// header would then describe bytes nobody sees.
void DropDecodedEncoding(HttpHeaders& headers) {
    std::erase_if(headers, [](const auto& header) {
        if (!SameLetters(header.first, "Content-Encoding")) {
            return false;
        }
        const std::string_view value = header.second;
        return value == "gzip" || value == "deflate" || value == "br" || value == "zstd";
    });
}

QNetworkRequest BuildRequest(const HttpRequest& request) {
    QNetworkRequest built(QUrl(QString::fromStdString(request.url), QUrl::StrictMode));
    built.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
    built.setMaximumRedirectsAllowed(kMaxRedirects);
    // Requests carry exactly the headers their caller set: no cookie jar, no cache.
    built.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    built.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    built.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    for (const auto& [name, value] : request.headers) {
        built.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    const bool hasBody = request.method == HttpMethod::Post || request.method == HttpMethod::Put;
    // Checked after the caller's headers are copied, because setRawHeader also fills the parsed
    // Content-Type and a caller's own value must win. An empty Post or Put body gets the default
    // too.
    if (hasBody && !built.header(QNetworkRequest::ContentTypeHeader).isValid()) {
        built.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    }
    return built;
}

class QtHttpTransport final : public HttpTransport {
public:
    QtHttpTransport() : mManager(std::make_unique<QNetworkAccessManager>()) {}
    ~QtHttpTransport() override;

    void Start(HttpRequestId id, HttpRequest request, Completion done) override;
    void Abort(HttpRequestId id) override;

private:
    struct Pending {
        QNetworkReply* reply = nullptr;  // owned by the manager until deleted
        Completion done;
        std::chrono::milliseconds timeout{0};
        bool clientDecodes = true;  // the caller left Accept-Encoding to the client
        // Set by the timer just before it aborts, since an aborted reply reports a cancellation
        // and not a timeout.
        bool timedOut = false;
    };

    QNetworkReply* Send(const HttpRequest& request);
    void Finish(HttpRequestId id);
    static HttpResponse ReadAnswer(QNetworkReply& reply);
    static void Discard(QNetworkReply* reply);

    std::unique_ptr<QNetworkAccessManager> mManager;
    std::unordered_map<HttpRequestId, Pending> mPending;
};

// Pending callbacks are dropped uncalled. Discard disconnects each reply before aborting it, so no
// Finish can erase from mPending while this loop walks it.
QtHttpTransport::~QtHttpTransport() {
    for (auto& [id, pending] : mPending) {
        Discard(pending.reply);
    }
}

void QtHttpTransport::Start(HttpRequestId id, HttpRequest request, Completion done) {
    if (auto problem = RejectRequest(request)) {
        // The callback runs here, before Start returns, and nothing is left pending under the id.
        done(Failure(HttpTransportError::Other, std::move(*problem)));
        return;
    }
    QNetworkReply* reply = Send(request);
    mPending[id] =
        Pending{reply, std::move(done), request.timeout, !SetsHeader(request, "Accept-Encoding")};
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, id] { Finish(id); });
    if (request.timeout.count() > 0) {
        // The timer goes with the reply; one that fires after the end finds nothing pending.
        QTimer::singleShot(request.timeout, reply, [this, id] {
            const auto it = mPending.find(id);
            if (it != mPending.end()) {
                // abort() emits finished at once, so Finish runs inside that call and erases the
                // entry; the flag has to be set first, and the iterator isn't usable afterwards.
                it->second.timedOut = true;
                it->second.reply->abort();
            }
        });
    }
}

QNetworkReply* QtHttpTransport::Send(const HttpRequest& request) {
    const QNetworkRequest built = BuildRequest(request);
    switch (request.method) {
        case HttpMethod::Post:
            return mManager->post(built, QByteArray::fromStdString(request.body));
        case HttpMethod::Put:
            return mManager->put(built, QByteArray::fromStdString(request.body));
        case HttpMethod::Delete:
            return mManager->deleteResource(built);
        case HttpMethod::Get:
            break;
    }
    return mManager->get(built);
}

// Ends a request silently: its callback is destroyed without being called. An id that has already
// finished or was never started is ignored.
void QtHttpTransport::Abort(HttpRequestId id) {
    const auto it = mPending.find(id);
    if (it == mPending.end()) {
        return;
    }
    QNetworkReply* reply = it->second.reply;
    mPending.erase(it);
    Discard(reply);
}

void QtHttpTransport::Discard(QNetworkReply* reply) {
    // Order matters: abort() emits finished, which would otherwise reach Finish. deleteLater
    // leaves the object alive until control returns to the event loop, so this also works from
    // inside one of the reply's own signals.
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    reply->abort();
    reply->deleteLater();
}

void QtHttpTransport::Finish(HttpRequestId id) {
    const auto it = mPending.find(id);
    if (it == mPending.end()) {
        return;
    }
    // Taken out of the map before the callback runs, so the callback may start or abort requests
    // without disturbing anything used here.
    Pending pending = std::move(it->second);
    mPending.erase(it);
    QNetworkReply& reply = *pending.reply;
    reply.disconnect();
    // Finish runs inside the reply's own signal, so the reply can't be deleted on the spot; it
    // also stays readable below.
    reply.deleteLater();

    HttpResponse response;
    if (pending.timedOut) {
        response = Failure(HttpTransportError::Timeout,
                           fmt::format("no answer within {} ms", pending.timeout.count()));
    } else {
        response = ReadAnswer(reply);
        if (pending.clientDecodes) {
            DropDecodedEncoding(response.headers);
        }
    }
    pending.done(std::move(response));
}

HttpResponse QtHttpTransport::ReadAnswer(QNetworkReply& reply) {
    const QNetworkReply::NetworkError error = reply.error();
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    HttpResponse response;
    if (status.isValid()) {
        response.status = status.toInt();
        response.reason =
            reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray().toStdString();
    }
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        response.headers.emplace_back(name.toStdString(), value.toStdString());
    }
    response.body = reply.readAll().toStdString();
    // A status alone doesn't make an answer: a redirect loop can end with a 302 and still counts
    // as a failure. Without a status the error may be NoError, and then the fixed text is used.
    if (IsTransportFailure(error) || !status.isValid()) {
        response.transportError = Classify(error);
        response.errorText = error != QNetworkReply::NoError ? reply.errorString().toStdString()
                                                             : "the server sent no answer";
    } else if (error != QNetworkReply::NoError) {
        // An answer with an error status, such as 404, keeps its status, headers and body and
        // gains just the text.
        response.errorText = reply.errorString().toStdString();
    }
    return response;
}

}  // namespace

std::unique_ptr<HttpTransport> MakeQtHttpTransport() {
    return std::make_unique<QtHttpTransport>();
}

}  // namespace engine
