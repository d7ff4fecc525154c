// The catalog's lookups, addresses and path rules of the asset-bundle system.

#include <gtest/gtest.h>

#include <string>

#include "game/bundles/bundle_catalog.h"
#include "game/bundles/bundle_types.h"

namespace {

// The lists stay open to change after the first lookup: a lookup never reads a place the list
// no longer has, and finds what moved.
TEST(BundleCatalogTest, ALookupAfterTheListsChangedReadsOnlyWhatIsThere) {
    BundleCatalogData catalog;
    catalog.bundles = {{.bundleID = "ui", .fileName = "ui.bundle"},
                       {.bundleID = "audio", .fileName = "audio.bundle"}};
    const BundleCatalogBundleEntry* bundle = nullptr;
    ASSERT_TRUE(catalog.TryGetBundle("audio", bundle));
    // The first lookup found "audio" at position 1, and after pop_back the list holds only
    // position 0. A lookup that trusted the old position would read past the end. The failed
    // lookup must also set the out pointer to null, since it still pointed at the removed entry.
    catalog.bundles.pop_back();
    EXPECT_FALSE(catalog.TryGetBundle("audio", bundle));
    EXPECT_EQ(bundle, nullptr);
    // Inserting at the front moves "ui" from position 0 to 1, so a remembered position would now
    // give "fx". The insert may also reallocate the vector, which is why entry pointers from
    // earlier lookups can't be kept across a change.
    catalog.bundles.insert(catalog.bundles.begin(), {.bundleID = "fx", .fileName = "fx.bundle"});
    ASSERT_TRUE(catalog.TryGetBundle("ui", bundle));
    EXPECT_EQ(bundle->fileName, "ui.bundle");
}

TEST(BundleCatalogTest, LookupsIgnoreCaseAndTheLaterEntryWins) {
    auto catalog = BundleCatalogJson::Deserialize(R"({
        "bundles": [{"bundleID": "Audio", "fileName": "first.bundle"},
                    {"bundleID": "audio", "fileName": "second.bundle"},
                    {"bundleID": "", "fileName": "nameless.bundle"}],
        "assets": [{"assetKey": "Audio_Profile", "bundleID": "AUDIO"},
                   {"assetKey": "Ärmel_ПРОФИЛЬ", "bundleID": "Écho"}]})");
    // The result has two layers: the outer one tells whether the text parsed, the inner one
    // whether there is a catalog at all. Both are asserted before the double dereference below.
    ASSERT_TRUE(catalog);
    ASSERT_TRUE(*catalog);
    const BundleCatalogBundleEntry* bundle = nullptr;
    // "Audio" and "audio" are the same key without case, so the second entry takes the place of
    // the first for each spelling.
    ASSERT_TRUE((*catalog)->TryGetBundle("AUDIO", bundle));
    EXPECT_EQ(bundle->fileName, "second.bundle");
    ASSERT_TRUE((*catalog)->TryGetBundle("Audio", bundle));
    EXPECT_EQ(bundle->fileName, "second.bundle");
    // The list does hold an entry with an empty ID, yet an empty key finds nothing.
    EXPECT_FALSE((*catalog)->TryGetBundle("", bundle));
    const BundleCatalogAssetEntry* asset = nullptr;
    EXPECT_TRUE((*catalog)->TryGetAsset("audio_profile", asset));
    // Keys are compared without case in every script, not only in ASCII.
    ASSERT_TRUE((*catalog)->TryGetAsset("ärmel_профиль", asset));
    // Only the comparison ignores case; the stored bundleID comes back as it was written.
    EXPECT_EQ(asset->bundleID, "Écho");
    // Folding case doesn't drop accents: "a" and "ä" remain different letters.
    EXPECT_FALSE((*catalog)->TryGetAsset("armel_профиль", asset));
    EXPECT_EQ(BundlePathUtility::BundleIDToFileName("Écho"), "écho.bundle");
}

TEST(BundleCatalogTest, ALookupOnANeverIndexedCatalogBuildsItFirst) {
    BundleCatalogData catalog;
    catalog.assets.push_back({"vfx_profile", "effects"});
    const BundleCatalogAssetEntry* asset = nullptr;
    ASSERT_TRUE(catalog.TryGetAsset("VFX_PROFILE", asset));
    EXPECT_EQ(asset->bundleID, "effects");
}

TEST(BundleCatalogTest, ParseErrorsReachTheCallerAndNullIsNoCatalog) {
    // Broken text empties the outer layer, while the valid JSON text "null" fills it and leaves
    // the inner one empty.
    EXPECT_FALSE(BundleCatalogJson::Deserialize("{not json"));
    auto none = BundleCatalogJson::Deserialize("null");
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    BundleCatalogData catalog;
    catalog.bundles.push_back({"ui", "ui.bundle", "", "h", 7, 12});
    const auto again = BundleCatalogJson::Deserialize(BundleCatalogJson::Serialize(catalog, true));
    ASSERT_TRUE(again && *again);
    EXPECT_EQ((*again)->bundles.at(0).crc, 7u);
}

TEST(BundlePathTest, BundleAddressesKeepTheHeaderOnceAndEnsureTheScheme) {
    BundleRuntimeProfile profile;
    profile.cdnRoot = "cdn.example/";
    EXPECT_EQ(profile.ResolveCatalogUrl(), "https://cdn.example/tolvo/bundles/catalog.json");
    struct Case {
        std::string remotePath;
        std::string fileName;
        std::string url;
    };
    // The rows cover a full address, which is kept as it stands, a path that already starts with
    // the header in either case, which doesn't get it twice, a path with backslashes, which become
    // single slashes, and an empty remotePath, which falls back to fileName.
    const Case cases[] = {
        {"HTTPS://other.example/x.bundle", "x.bundle", "HTTPS://other.example/x.bundle"},
        {"tolvo/bundles/x.bundle", "", "https://cdn.example/tolvo/bundles/x.bundle"},
        {"Tolvo/Bundles", "", "https://cdn.example/Tolvo/Bundles"},
        {"\\sub\\x.bundle", "", "https://cdn.example/tolvo/bundles/sub/x.bundle"},
        {"", "plain.bundle", "https://cdn.example/tolvo/bundles/plain.bundle"},
    };
    for (const Case& c : cases) {
        BundleCatalogBundleEntry entry;
        entry.remotePath = c.remotePath;
        entry.fileName = c.fileName;
        EXPECT_EQ(profile.ResolveBundleUrl(entry), c.url) << c.remotePath;
    }
    // Without a root there is no address at all, rather than a relative path or a bare scheme.
    profile.cdnRoot.clear();
    EXPECT_EQ(profile.ResolveCatalogUrl(), "");
}

TEST(BundlePathTest, PathUtilitiesMapMissingInputToEmptyText) {
    EXPECT_EQ(BundlePathUtility::CombineUrl("a/", "/b"), "a/b");
    EXPECT_EQ(BundlePathUtility::CombineUrl("", ""), "");
    EXPECT_EQ(BundlePathUtility::BundleIDToFileName("UI/Main"), "ui_main.bundle");
    EXPECT_EQ(BundlePathUtility::BundleIDToFileName(""), "");
    // Surrounding spaces and the leading Assets folder go, and backslashes become slashes. The
    // next call puts the folder back and drops a leading slash, so no double slash appears.
    EXPECT_EQ(BundlePathUtility::AssetPathToKey(" Assets\\Art/x.png "), "Art/x.png");
    EXPECT_EQ(BundlePathUtility::AssetKeyToPath("/Art/x.png"), "Assets/Art/x.png");
    EXPECT_EQ(BundlePathUtility::AssetKeyToPath("  "), "");
    const ArtifactAddress address = ArtifactAddress::Create("c/a.json", "/d/c/a.json", "https://s");
    // The suffix goes on both local paths but not on the source address, so the file is still
    // fetched from the same place.
    const ArtifactAddress download = address.WithSuffix(".download");
    EXPECT_EQ(download.logicalPath, "c/a.json.download");
    EXPECT_EQ(download.platformPath, "/d/c/a.json.download");
    EXPECT_EQ(download.sourceUrl, "https://s");
    EXPECT_FALSE(ArtifactAddress{}.IsValid());
    // Empty bytes and a file that can't be read both give empty text instead of a digest, so
    // callers must take empty text as "no hash".
    EXPECT_EQ(BundleUtils::ComputeBytesHash(""), "");
    EXPECT_EQ(BundleUtils::ComputeBytesHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(BundleUtils::ComputeFileHash("/no/such/file"), "");
}

}  // namespace
