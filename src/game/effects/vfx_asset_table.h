#pragma once
// The effect table: named effect templates. The file names a QML template for each effect; the
// manager builds the templates once and clones them on demand.
//
// File form (tables/VFXAssetTable.json):
//     {"entries": [{"name": "vfx_hit_spark", "scene": "vfx/HitSpark"}, ...]}
// where "vfx/HitSpark" is the template scenes/vfx/HitSpark.qml.

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvo {

class VFXController;

// One named template. The template is a node the scene holds; a gone template counts as none.
struct VFXEntry {
    std::string name;
    std::weak_ptr<VFXController> vfx;

    bool Is(std::string_view other) const { return name == other; }
};

struct VFXAssetTable {
    std::vector<VFXEntry> entries;
};

// The table as written in its file.
struct VFXTableRow {
    std::string name;
    std::string scene;
};
BOOST_DESCRIBE_STRUCT(VFXTableRow, (), (name, scene))

struct VFXTableFile {
    // The type name a bundle gives this table.
    static constexpr std::string_view kBundleAssetType = "VFXAssetTable";
    std::vector<VFXTableRow> entries;
};
BOOST_DESCRIBE_STRUCT(VFXTableFile, (), (entries))

inline constexpr std::string_view kLocalVFXTablePath = "tables/VFXAssetTable.json";

// Reads the effect table's file from the compiled-in assets; none, with the error logged, when it
// is missing or malformed.
std::optional<VFXTableFile> LoadVFXTableFile(std::string_view assetPath = kLocalVFXTablePath);

}  // namespace Tolvo
