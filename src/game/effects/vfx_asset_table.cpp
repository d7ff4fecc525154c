/*
 * Loads the effect table in two steps, reading the text and then parsing it, and logs each failure
 * here so a caller only has to test the result.
 */
#include "game/effects/vfx_asset_table.h"

#include "base/log.h"
#include "base/table_loader.h"
#include "engine/resources/assets.h"

namespace Tolvo {

std::optional<VFXTableFile> LoadVFXTableFile(std::string_view assetPath) {
    const auto text = engine::ReadAsset(assetPath);
    if (!text) {
        base::LogError("[VFXManager] Effect table {} is missing", assetPath);
        return std::nullopt;
    }
    auto table = base::LoadRecord<VFXTableFile>(assetPath, *text);
    if (!table) {
        base::LogError("[VFXManager] {}", table.error().ToString());
        return std::nullopt;
    }
    // Moves the rows out of the load result instead of copying them.
    return std::move(*table);
}

}  // namespace Tolvo
