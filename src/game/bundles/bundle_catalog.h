#pragma once
// The bundle catalog: which bundle holds each asset key and which file holds each bundle. It is
// a JSON document kept in the cache and refreshed from the network; keys and ids are found
// without regard to case.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/expected.h"

struct BundleCatalogBundleEntry {
    std::string bundleID;
    std::string fileName;
    // Below the network root, or a whole http(s) address.
    std::string remotePath;
    std::string hash;
    // Checked when the bundle file is opened; 0 asks for no check.
    std::uint32_t crc = 0;
    std::int64_t sizeBytes = 0;
};
BOOST_DESCRIBE_STRUCT(BundleCatalogBundleEntry, (),
                      (bundleID, fileName, remotePath, hash, crc, sizeBytes))

struct BundleCatalogAssetEntry {
    std::string assetKey;
    // The asset's name inside the bundle is its key.
    std::string bundleID;
};
BOOST_DESCRIBE_STRUCT(BundleCatalogAssetEntry, (), (assetKey, bundleID))

class BundleCatalogData {
public:
    std::vector<BundleCatalogBundleEntry> bundles;
    std::vector<BundleCatalogAssetEntry> assets;

    // Rebuilds both lookups from the lists; an empty id or key is skipped, and a later entry
    // replaces an earlier one of the same id or key.
    void RebuildLookups();
    // Build the lookups first when they were never built.
    bool TryGetBundle(std::string_view bundleID, const BundleCatalogBundleEntry*& entry);
    bool TryGetAsset(std::string_view assetKey, const BundleCatalogAssetEntry*& entry);

private:
    // Lower-cased id or key to the index in its list.
    std::optional<std::unordered_map<std::string, std::size_t>> mBundleLookup;
    std::optional<std::unordered_map<std::string, std::size_t>> mAssetLookup;
};
BOOST_DESCRIBE_STRUCT(BundleCatalogData, (), (bundles, assets))

struct BundleCatalogJson {
    // A document that holds null gives none; a parse error is the caller's to report.
    static base::Expected<std::optional<BundleCatalogData>, std::string> Deserialize(
        std::string_view json);
    static std::string Serialize(const BundleCatalogData& catalog, bool indented);
};
