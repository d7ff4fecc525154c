#include "engine/http/http_client.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/http/request_check.h"

namespace engine {

// Answers handed over by the transport, from any thread, until the next Poll. Shared with the
// transport's completions, so a late answer after the client is gone lands here harmlessly.
struct HttpClient::Inbox {
    std::mutex mutex;
    std::vector<std::pair<HttpRequestId, HttpResponse>> answers;

    void Put(HttpRequestId id, HttpResponse response) {
        std::lock_guard guard(mutex);
        answers.emplace_back(id, std::move(response));
    }
};

HttpClient::HttpClient(std::unique_ptr<HttpTransport> transport)
    : mTransport(std::move(transport)), mInbox(std::make_shared<Inbox>()) {}

HttpClient::~HttpClient() {
    for (const auto& [id, callback] : mCallbacks) {
        mTransport->Abort(id);
    }
}

HttpRequestId HttpClient::Send(HttpRequest request, Callback done) {
    const HttpRequestId id = mNextId++;
    mCallbacks.emplace(id, std::move(done));
    if (auto problem = RejectRequest(request)) {
        HttpResponse refused;
        refused.transportError = HttpTransportError::Other;
        refused.errorText = std::move(*problem);
        mInbox->Put(id, std::move(refused));
        return id;
    }
    request.url = mHosts.Rewrite(request.url);
    mTransport->Start(id, std::move(request), [inbox = mInbox, id](HttpResponse response) {
        inbox->Put(id, std::move(response));
    });
    return id;
}

HttpRequestId HttpClient::Download(std::string url, Callback done, HttpHeaders headers) {
    HttpRequest request;
    request.url = std::move(url);
    request.headers = std::move(headers);
    return Send(std::move(request), std::move(done));
}

void HttpClient::Cancel(HttpRequestId id) {
    if (mCallbacks.erase(id) > 0) {
        mTransport->Abort(id);
    }
}

std::size_t HttpClient::Poll() {
    std::vector<std::pair<HttpRequestId, HttpResponse>> ready;
    {
        std::lock_guard guard(mInbox->mutex);
        ready.swap(mInbox->answers);
    }
    std::size_t ran = 0;
    for (auto& [id, response] : ready) {
        // A callback may cancel a request whose answer is further down this batch.
        const auto it = mCallbacks.find(id);
        if (it == mCallbacks.end()) {
            continue;
        }
        Callback callback = std::move(it->second);
        mCallbacks.erase(it);
        if (callback) {
            callback(std::move(response));
        }
        ++ran;
    }
    return ran;
}

}  // namespace engine
