/*
 * Finds catalog entries through maps from lower-cased names to list positions, and converts the
 * catalog to and from JSON. The maps are built after parsing or at the first lookup. Because the
 * lists are public and may change later, each hit is checked against its entry, and a mismatch
 * rebuilds the maps and looks once more. Entries are returned as pointers into the lists, valid
 * until the list changes.
 */
#include "game/bundles/bundle_catalog.h"

#include <nlohmann/json.hpp>

#include "base/json_codec.h"
#include "game/bundles/bundle_types.h"

void BundleCatalogData::RebuildLookups() {
    // Replaces any earlier map with an empty one, so names removed from the lists do not linger.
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

namespace {

// The entry a lookup names: null when the key has none, nothing when the place it names no
// longer holds that entry (the lists are open to change after the lookups were built, and a stale
// place must never be read).
template <class Entry, class Id>
std::optional<const Entry*> Looked(const std::unordered_map<std::string, std::size_t>& lookup,
                                   const std::vector<Entry>& list, const std::string& key, Id id) {
    const auto it = lookup.find(key);
    if (it == lookup.end()) {
        // A missing key is taken as final, without a rebuild: an entry appended later is found
        // only after the maps are rebuilt.
        return nullptr;
    }
    // If "ui" was at place 2 and the first entry is erased, place 2 holds another entry or none.
    // The caller then rebuilds and finds it at place 1.
    if (it->second >= list.size() || bundle_text::Lower(list[it->second].*id) != key) {
        return std::nullopt;
    }
    return &list[it->second];
}

}  // namespace

bool BundleCatalogData::TryGetBundle(std::string_view bundleID,
                                     const BundleCatalogBundleEntry*& entry) {
    const std::string key = bundle_text::Lower(bundleID);
    if (!mBundleLookup) {
        RebuildLookups();
    }
    auto found = Looked(*mBundleLookup, bundles, key, &BundleCatalogBundleEntry::bundleID);
    if (!found) {
        RebuildLookups();
        found = Looked(*mBundleLookup, bundles, key, &BundleCatalogBundleEntry::bundleID);
    }
    // The output is overwritten on failure too, so callers get null rather than an old pointer.
    entry = found.value_or(nullptr);
    return entry != nullptr;
}

bool BundleCatalogData::TryGetAsset(std::string_view assetKey,
                                    const BundleCatalogAssetEntry*& entry) {
    const std::string key = bundle_text::Lower(assetKey);
    if (!mAssetLookup) {
        RebuildLookups();
    }
    auto found = Looked(*mAssetLookup, assets, key, &BundleCatalogAssetEntry::assetKey);
    if (!found) {
        RebuildLookups();
        found = Looked(*mAssetLookup, assets, key, &BundleCatalogAssetEntry::assetKey);
    }
    entry = found.value_or(nullptr);
    return entry != nullptr;
}

base::Expected<std::optional<BundleCatalogData>, std::string> BundleCatalogJson::Deserialize(
    std::string_view json) {
    auto catalog = base::DeserializeJson<std::optional<BundleCatalogData>>(json);
    if (!catalog) {
        return base::Unexpected(catalog.error().ToString());
    }
    // A document holding null is passed on as none, with no lookups to build.
    if (*catalog) {
        (*catalog)->RebuildLookups();
    }
    return std::move(*catalog);
}

std::string BundleCatalogJson::Serialize(const BundleCatalogData& catalog, bool indented) {
    const base::Json json = base::ToJson(catalog);
    return indented ? json.dump(2) : base::DumpJson(json);
}
