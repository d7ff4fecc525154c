#pragma once
// One HTTP request and the answer it ends with. Both are plain values; headers keep their order.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete };

std::string_view MethodName(HttpMethod method);

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // Only http and https are sent; anything else fails at once.
    std::string url;
    // Sent in this order; a later entry of the same name replaces an earlier one.
    HttpHeaders headers;
    // Sent with POST and PUT only.
    std::string body;
    // For the whole request, redirects included; zero or less waits as long as it takes.
    std::chrono::milliseconds timeout{0};
};

// Why no answer arrived. An answer with an error status (4xx, 5xx) is not a transport error.
enum class HttpTransportError { None, Timeout, Dns, Refused, Tls, Other };

std::string_view TransportErrorName(HttpTransportError error);

struct HttpResponse {
    // The status of the answer; 0 when none arrived.
    int status = 0;
    // The server's reason phrase ("Not Found"), empty when none arrived.
    std::string reason;
    // The client's account of what went wrong: empty after a success, the status described for
    // an error status, the failure described when no answer arrived.
    std::string errorText;
    HttpTransportError transportError = HttpTransportError::None;
    HttpHeaders headers;
    std::string body;

    // An answer arrived and its status is 2xx.
    bool Ok() const {
        return transportError == HttpTransportError::None && status >= 200 && status < 300;
    }
    // The first header of the name, compared without regard to case.
    std::optional<std::string_view> Header(std::string_view name) const;
};

}  // namespace engine
