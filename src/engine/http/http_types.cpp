#include "engine/http/http_types.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string_view MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
    }
    return "GET";
}

std::string_view TransportErrorName(HttpTransportError error) {
    switch (error) {
        case HttpTransportError::None:
            return "none";
        case HttpTransportError::Timeout:
            return "timeout";
        case HttpTransportError::Dns:
            return "dns";
        case HttpTransportError::Refused:
            return "refused";
        case HttpTransportError::Tls:
            return "tls";
        case HttpTransportError::Other:
            return "other";
    }
    return "other";
}

std::optional<std::string_view> HttpResponse::Header(std::string_view name) const {
    auto sameLetters = [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, sameLetters)) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
