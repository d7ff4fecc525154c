#include "engine/http/host_map.h"

#include <QHostAddress>
#include <QString>
#include <QUrl>

namespace engine {

namespace {

bool IsLoopback(const QString& host) {
    if (host == QLatin1String("localhost")) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

}  // namespace

bool IsLoopbackUrl(std::string_view url) {
    return IsLoopback(
        QUrl(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size()))).host());
}

bool HostMap::Add(std::string_view host, std::string_view target) {
    const QUrl url(QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size())),
                   QUrl::StrictMode);
    const QString scheme = url.scheme();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const bool bare = url.path().isEmpty() || url.path() == QLatin1String("/");
    if (!url.isValid() || !web || !bare || !IsLoopback(url.host()) || host.empty()) {
        return false;
    }
    const QString name = QString::fromUtf8(host.data(), static_cast<qsizetype>(host.size()));
    mTargets.insert_or_assign(name.toLower().toStdString(),
                              Target{scheme.toStdString(), url.host().toStdString(), url.port()});
    return true;
}

std::string HostMap::Rewrite(const std::string& url) const {
    if (mTargets.empty()) {
        return url;
    }
    QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    const auto it = mTargets.find(parsed.host().toStdString());
    if (it == mTargets.end()) {
        return url;
    }
    parsed.setScheme(QString::fromStdString(it->second.scheme));
    parsed.setHost(QString::fromStdString(it->second.host));
    parsed.setPort(it->second.port);
    return parsed.toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace engine
