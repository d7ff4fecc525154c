/*
 * Parses an address strictly and answers the first rule it breaks as text: form, then scheme, then
 * host.
 */
#include "engine/http/url_check.h"

#include <fmt/format.h>
#include <QString>
#include <QUrl>

namespace engine {

std::optional<std::string> RejectUrl(std::string_view url) {
    const QUrl parsed(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())),
                      QUrl::StrictMode);
    // "example.com/a" has no scheme, so QUrl calls it relative and it stops here.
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

}  // namespace engine
