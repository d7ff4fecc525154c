/*
 * Turns a clip name into a clip and remembers the answer. Load() looks in the cache first; on a
 * miss Find() builds the candidate paths and asks the lasting reader, then the copying reader, for
 * each path in turn. The first bytes found settle the result. The two Qt functions build such
 * readers over the compiled-in resources.
 */
#include "engine/audio/audio_clip_loader.h"

#include <QFile>
#include <QResource>
#include <QString>
#include <array>
#include <cstring>

#include "base/log.h"

namespace engine {

namespace {
constexpr std::array<std::string_view, 2> kExtensions{".wav", ".ogg"};
}

ResourceReader QtResourceReader() {
    return [](std::string_view path) -> std::optional<std::vector<std::byte>> {
        QFile file(QStringLiteral(":/") +
                   QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        const QByteArray data = file.readAll();
        // An empty file gives an empty vector rather than nullopt, so it counts as found and goes
        // on to the decoder.
        std::vector<std::byte> bytes(static_cast<std::size_t>(data.size()));
        std::memcpy(bytes.data(), data.constData(), bytes.size());
        return bytes;
    };
}

LastingResourceReader QtLastingResources() {
    return [](std::string_view path) -> std::optional<std::span<const std::byte>> {
        // Compiled-in resources live in the program's own image until it exits.
        const QResource resource(
            QStringLiteral(":/") +
            QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
        // For a compressed resource data() points at the packed bytes, which are no use as a clip.
        // Returning nothing sends Find() on to the other reader, where QFile unpacks them.
        if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
            resource.data() == nullptr) {
            return std::nullopt;
        }
        return std::span(reinterpret_cast<const std::byte*>(resource.data()),
                         static_cast<std::size_t>(resource.size()));
    };
}

AudioClipLoader::AudioClipLoader(ResourceReader reader, std::string folder,
                                 LastingResourceReader lasting)
    : mReader(std::move(reader)), mFolder(std::move(folder)), mLasting(std::move(lasting)) {}

AudioClipPtr AudioClipLoader::Load(std::string_view name) {
    std::string key(name);
    if (auto cached = mCache.find(key); cached != mCache.end()) {
        return cached->second;
    }
    AudioClipPtr clip = Find(key);
    // Find() reads key by reference, so key may be moved into the cache only after it.
    mCache.emplace(std::move(key), clip);
    return clip;
}

AudioClipPtr AudioClipLoader::Find(const std::string& name) {
    // A dot anywhere counts: with the default folder "ui.click" is looked up as "audio/ui.click"
    // alone, with no ".wav" added.
    const bool hasExtension = name.find('.') != std::string::npos;
    std::vector<std::string> paths;
    if (hasExtension) {
        paths.push_back(mFolder + name);
    } else {
        for (std::string_view extension : kExtensions) {
            paths.push_back(mFolder + name + std::string(extension));
        }
    }
    for (const std::string& path : paths) {
        // Either reader may be an empty std::function, which would throw if called, so each is
        // tested first.
        if (const auto lasting = mLasting ? mLasting(path) : std::nullopt) {
            return AudioClip::FromLastingBytes(name, *lasting);
        }
        if (std::optional<std::vector<std::byte>> bytes = mReader ? mReader(path) : std::nullopt) {
            // The result is final, null included: a ".wav" that fails to decode is not followed by
            // a try at ".ogg".
            return AudioClip::Decode(name, *bytes);
        }
    }
    base::LogWarning("Audio: no clip '{}' in {}", name, mFolder);
    return nullptr;
}

}  // namespace engine
