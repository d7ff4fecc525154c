#pragma once
// Finds clips by name in the program's resources and decodes each one once.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// Returns the bytes of a resource path such as "audio/sfx_coin.wav", or nothing when absent.
using ResourceReader = std::function<std::optional<std::vector<std::byte>>(std::string_view path)>;

// Reads the Qt resources compiled into the program (":/" + path).
ResourceReader QtResourceReader();

class AudioClipLoader {
public:
    explicit AudioClipLoader(ResourceReader reader, std::string folder = "audio/");

    // "sfx_coin" looks for folder + "sfx_coin.wav", then ".ogg"; a name with an extension is
    // taken as it is. Null, with one warning per name, when it is missing or cannot be decoded.
    AudioClipPtr Load(std::string_view name);
    void Clear() { mCache.clear(); }

private:
    AudioClipPtr Find(const std::string& name);

    ResourceReader mReader;
    std::string mFolder;
    // Misses are kept too, so a missing clip warns once.
    std::unordered_map<std::string, AudioClipPtr> mCache;
};

}  // namespace engine
