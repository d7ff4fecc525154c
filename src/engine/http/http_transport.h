#pragma once
// What sends requests for the HTTP client. The program hands in the Qt transport; tests and
// tools may hand in their own.

#include <cstdint>
#include <functional>

#include "engine/http/http_types.h"

namespace engine {

using HttpRequestId = std::uint64_t;

class HttpTransport {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpTransport() = default;

    // Starts the request. `done` is called once, from any thread, possibly before Start returns.
    virtual void Start(HttpRequestId id, HttpRequest request, Completion done) = 0;
    // Gives up on a request that has not ended. `done` may still be called; it is then ignored.
    virtual void Abort(HttpRequestId id) = 0;
};

}  // namespace engine
