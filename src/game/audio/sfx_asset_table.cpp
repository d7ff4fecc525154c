/*
 * Parses a sound table asset into its record and picks clip names from the entries, handing back
 * pointers into an entry's list that hold only while that list is unchanged.
 */
#include "game/audio/sfx_asset_table.h"

#include "base/log.h"
#include "base/random.h"
#include "base/table_loader.h"
#include "engine/resources/assets.h"

namespace Tolvo {

const std::string* SFXClipEntry::MainClip() const {
    return clips.empty() ? nullptr : &clips.front();
}

const std::string* SFXClipEntry::RandomClip(base::Random& random) const {
    if (clips.empty()) {
        return nullptr;
    }
    // The index is used unchecked, so this relies on Range leaving out its upper bound: three
    // clips give 0 to 2.
    const int index = random.Range(0, static_cast<int>(clips.size()));
    return &clips[static_cast<std::size_t>(index)];
}

std::optional<SFXAssetTable> LoadSFXAssetTable(std::string_view assetPath) {
    const auto text = engine::ReadAsset(assetPath);
    if (!text) {
        base::LogError("[SFXManager] Sound table {} is missing", assetPath);
        return std::nullopt;
    }
    auto table = base::LoadRecord<SFXAssetTable>(assetPath, *text);
    if (!table) {
        base::LogError("[SFXManager] {}", table.error().ToString());
        return std::nullopt;
    }
    return std::move(*table);
}

}  // namespace Tolvo
