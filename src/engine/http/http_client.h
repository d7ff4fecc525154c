#pragma once
// The one way the program speaks HTTP. Requests go out through the transport handed in; their
// answers wait until the frame loop calls Poll, which runs the callbacks in the order the
// answers came. A callback therefore never runs inside Send, and always on the polling thread.
//
// Thread rules: Send, Cancel, Poll and the host map belong to the main thread. Transports may
// finish requests on any thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/http/host_map.h"
#include "engine/http/http_transport.h"
#include "engine/http/http_types.h"

namespace engine {

class HttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;

    explicit HttpClient(std::unique_ptr<HttpTransport> transport);
    // Abandons what is in flight; none of its callbacks runs.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Sends the request; `done` runs once, from a later Poll. A request to an address that is
    // not http(s), or with a header that breaks its line, is not sent: its failure arrives at
    // the next Poll.
    HttpRequestId Send(HttpRequest request, Callback done);
    // A plain GET whose body is the payload: images, sounds and other files.
    HttpRequestId Download(std::string url, Callback done, HttpHeaders headers = {});
    // Drops a request; its callback never runs.
    void Cancel(HttpRequestId id);

    // Runs the callbacks of the answers that have arrived; returns how many ran.
    std::size_t Poll();
    std::size_t InFlight() const { return mCallbacks.size(); }

    HostMap& Hosts() { return mHosts; }

private:
    struct Inbox;

    std::unique_ptr<HttpTransport> mTransport;
    std::shared_ptr<Inbox> mInbox;
    std::unordered_map<HttpRequestId, Callback> mCallbacks;
    HostMap mHosts;
    HttpRequestId mNextId = 1;
};

}  // namespace engine
