#pragma once
// The sound table: named effect sounds and music, each a list of clip variants. Clips are the
// file names of the program's audio resources ("sfx_coin_collect" is audio/sfx_coin_collect.wav),
// decoded the first time they play, so music that never plays never takes memory.
//
// File form (tables/SFXAssetTable.json):
//     {"defaultLooperMusic": "bgm_main",
//      "clips": [{"name": "sfx_btn_common", "clips": ["sfx_btn_common"]}, ...],
//      "bgms": [{"name": "bgm_main", "clips": ["bgm_main"]}, ...]}

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class Random;
}

namespace Tolvo {

// One named sound and its variants.
struct SFXClipEntry {
    std::string name;
    std::vector<std::string> clips;

    // The first clip; none when the list is empty.
    const std::string* MainClip() const;
    // One clip drawn uniformly from the whole list; none when the list is empty.
    const std::string* RandomClip(base::Random& random) const;
    bool Is(std::string_view other) const { return name == other; }
};
BOOST_DESCRIBE_STRUCT(SFXClipEntry, (), (name, clips))

struct SFXAssetTable {
    // The type name a bundle gives this table.
    static constexpr std::string_view kBundleAssetType = "SFXAssetTable";
    std::string defaultLooperMusic;
    std::vector<SFXClipEntry> clips;
    std::vector<SFXClipEntry> bgms;  // only the main clip of a music entry ever plays
};
BOOST_DESCRIBE_STRUCT(SFXAssetTable, (), (defaultLooperMusic, clips, bgms))

inline constexpr std::string_view kLocalSFXTablePath = "tables/SFXAssetTable.json";

// Reads a sound table from the compiled-in assets; none, with the error logged, when it is
// missing or malformed.
std::optional<SFXAssetTable> LoadSFXAssetTable(std::string_view assetPath = kLocalSFXTablePath);

}  // namespace Tolvo
