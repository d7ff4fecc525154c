#pragma once
// The record every request of the SDK's HTTP utility ends with. Callers test `error` first and
// `statusCode` second: an HTTP error status alone sets no error, and its body is read like any
// other.

#include <cstdint>
#include <optional>
#include <string>

namespace Veltra {

struct HttpError {
    std::string message;
};

template <class T>
struct HttpResponse {
    // The reply's status; 0 when no reply arrived (and for image downloads).
    std::int64_t statusCode = 0;
    // The HTTP client's text: none after a clean success, else its account of the status or of
    // the failure.
    std::optional<std::string> statusMsg;
    // A transport failure, an unconvertible reply or a failed verification.
    std::optional<HttpError> error;
    // The reply converted to T; none without a body or when the conversion failed.
    std::optional<T> data;
};

}  // namespace Veltra
