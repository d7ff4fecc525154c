/*
 * Reads and lists files in Qt's resource tree. Each public function first passes its path through
 * ResourcePath, and a refused path gives the same answer as a missing file: no value, false or an
 * empty list. Listed paths have the form that ReadAsset takes, so a caller can hand them straight
 * back.
 */
#include "engine/resources/assets.h"

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace engine {

namespace {

// Compiled-in assets live under ":/"; a path with ".." or a leading "/" is refused rather than
// resolved, so no name can reach outside that tree.
std::optional<QString> ResourcePath(std::string_view path) {
    // The ".." test matches anywhere, so a name such as "a..b" is refused as well. An empty folder
    // name is refused too and lists nothing, not the root's files.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos ||
        path.find(':') != std::string_view::npos) {
        return std::nullopt;
    }
    return QStringLiteral(":/") +
           QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

}  // namespace

std::optional<std::string> ReadAsset(std::string_view path) {
    const auto resource = ResourcePath(path);
    if (!resource) {
        return std::nullopt;
    }
    QFile file(*resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool AssetExists(std::string_view path) {
    const auto resource = ResourcePath(path);
    return resource && QFile::exists(*resource);
}

std::vector<std::string> ListAssets(std::string_view folder) {
    std::vector<std::string> out;
    const auto resource = ResourcePath(folder);
    if (!resource) {
        return out;
    }
    const QDir dir(*resource);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        out.push_back(std::string(folder) + "/" + name.toStdString());
    }
    return out;
}

std::vector<std::string> ListAssetsBelow(std::string_view folder) {
    std::vector<std::string> out;
    const auto resource = ResourcePath(folder);
    if (!resource) {
        return out;
    }
    QDirIterator files(*resource, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // Drops the ":/" prefix: ":/art/bg/a.svg" becomes "art/bg/a.svg".
        out.push_back(files.next().mid(2).toStdString());
    }
    // QDirIterator promises no order, so the sort is what makes the result stable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
