/*
 * Decides whether a request may be sent by testing its address and then its headers, and answers
 * the first problem found as text.
 */
#include "engine/http/request_check.h"

#include <fmt/format.h>
#include <QString>
#include <QUrl>

#include <string_view>

namespace engine {

namespace {

std::optional<std::string> RejectUrl(std::string_view url) {
    const QUrl parsed(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())),
                      QUrl::StrictMode);
    if (!parsed.isValid() || parsed.isRelative()) {
        return fmt::format("malformed or relative address \"{}\"", url);
    }
    const QString scheme = parsed.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        return fmt::format("refused address \"{}\": only http and https are fetched", url);
    }
    if (parsed.host().isEmpty()) {
        return fmt::format("address \"{}\" has no host", url);
    }
    return std::nullopt;
}

// A line break would end the header early and let the rest pose as headers of its own.
bool BreaksLine(std::string_view text) {
    // The length is given because the set holds a NUL, which would otherwise end the literal
    // early.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> RejectRequest(const HttpRequest& request) {
    if (auto problem = RejectUrl(request.url)) {
        return problem;
    }
    for (const auto& [name, value] : request.headers) {
        // A colon or space would shift where the name ends, so "X-A: b" is refused as a name. The
        // message quotes the name but not the value.
        if (name.empty() || BreaksLine(name) || BreaksLine(value) ||
            name.find_first_of(" :") != std::string::npos) {
            return fmt::format("refused request to \"{}\": malformed header \"{}\"", request.url,
                               name);
        }
    }
    return std::nullopt;
}

}  // namespace engine
