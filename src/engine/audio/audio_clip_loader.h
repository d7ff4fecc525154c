#pragma once
// Finds clips by name in the program's resources and decodes each one once.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// Returns the bytes of a resource path such as "audio/sfx_coin.wav", or nothing when absent.
using ResourceReader = std::function<std::optional<std::vector<std::byte>>(std::string_view path)>;

// Returns the bytes of a resource that stay put and unchanged for the rest of the program, or
// nothing when the resource is absent or has no such bytes.
using LastingResourceReader =
    std::function<std::optional<std::span<const std::byte>>(std::string_view path)>;

// Reads the Qt resources compiled into the program (":/" + path).
ResourceReader QtResourceReader();
// The compiled-in Qt resources stored without compression, in place.
LastingResourceReader QtLastingResources();

class AudioClipLoader {
public:
    // A file that `lasting` holds is read in place (AudioClip::FromLastingBytes), others through
    // `reader`.
    explicit AudioClipLoader(ResourceReader reader, std::string folder = "audio/",
                             LastingResourceReader lasting = {});

    // "sfx_coin" looks for folder + "sfx_coin.wav", then ".ogg"; a name with an extension is
    // taken as it is. Null, with one warning per name, when it is missing or cannot be decoded.
    AudioClipPtr Load(std::string_view name);
    void Clear() { mCache.clear(); }

private:
    AudioClipPtr Find(const std::string& name);

    ResourceReader mReader;
    std::string mFolder;
    LastingResourceReader mLasting;
    // Misses are kept too, so a missing clip warns once.
    std::unordered_map<std::string, AudioClipPtr> mCache;
};

}  // namespace engine
