#include "game/bundles/bundle_catalog.h"

#include <nlohmann/json.hpp>

#include "base/json_codec.h"
#include "game/bundles/bundle_types.h"

void BundleCatalogData::RebuildLookups() {
    mBundleLookup.emplace();
    mAssetLookup.emplace();
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        if (!bundles[i].bundleID.empty()) {
            (*mBundleLookup)[bundle_text::Lower(bundles[i].bundleID)] = i;
        }
    }
    for (std::size_t i = 0; i < assets.size(); ++i) {
        if (!assets[i].assetKey.empty()) {
            (*mAssetLookup)[bundle_text::Lower(assets[i].assetKey)] = i;
        }
    }
}

bool BundleCatalogData::TryGetBundle(std::string_view bundleID,
                                     const BundleCatalogBundleEntry*& entry) {
    if (!mBundleLookup) {
        RebuildLookups();
    }
    const auto it = mBundleLookup->find(bundle_text::Lower(bundleID));
    entry = it == mBundleLookup->end() ? nullptr : &bundles[it->second];
    return entry != nullptr;
}

bool BundleCatalogData::TryGetAsset(std::string_view assetKey,
                                    const BundleCatalogAssetEntry*& entry) {
    if (!mAssetLookup) {
        RebuildLookups();
    }
    const auto it = mAssetLookup->find(bundle_text::Lower(assetKey));
    entry = it == mAssetLookup->end() ? nullptr : &assets[it->second];
    return entry != nullptr;
}

base::Expected<std::optional<BundleCatalogData>, std::string> BundleCatalogJson::Deserialize(
    std::string_view json) {
    auto catalog = base::DeserializeJson<std::optional<BundleCatalogData>>(json);
    if (!catalog) {
        return base::Unexpected(catalog.error().ToString());
    }
    if (*catalog) {
        (*catalog)->RebuildLookups();
    }
    return std::move(*catalog);
}

std::string BundleCatalogJson::Serialize(const BundleCatalogData& catalog, bool indented) {
    const base::Json json = base::ToJson(catalog);
    return indented ? json.dump(2) : base::DumpJson(json);
}
