#pragma once
// The SDK's configuration assets are JSON files under "sdk/" in the compiled-in assets, read by
// resource name with the codec. A key the record does not know is an error: it is a misspelling
// in a file we author. Heavy (brings the codec); for .cpp files.

#include <memory>
#include <string>
#include <string_view>

#include "base/json_codec.h"
#include "base/log.h"
#include "engine/resources/assets.h"

namespace Veltra {

inline std::string ConfigAssetPath(std::string_view resource) {
    return "sdk/" + std::string(resource) + ".json";
}

// The asset read into a new T; null (and an error in the log) when it is missing or unreadable.
template <class T>
std::unique_ptr<T> LoadConfigAsset(std::string_view resource) {
    const std::string path = ConfigAssetPath(resource);
    const auto text = engine::ReadAsset(path);
    if (!text) {
        base::LogError("[Config] the asset '{}' is missing", path);
        return nullptr;
    }
    auto value = base::DeserializeJson<T>(*text, {.rejectUnknownKeys = true});
    if (!value) {
        base::LogError("[Config] the asset '{}' cannot be read: {}", path,
                       value.error().ToString());
        return nullptr;
    }
    return std::make_unique<T>(std::move(*value));
}

}  // namespace Veltra
