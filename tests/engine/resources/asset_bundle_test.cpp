// The bundle file form: what is written reads back, and a damaged or unexpected file is refused
// with a reason rather than read past its end.

#include "engine/resources/asset_bundle.h"

#include <gtest/gtest.h>

#include <string>

#include "base/hash.h"

namespace {

// The second entry has no data, and must still load as an asset.
const std::vector<engine::BundleEntry> kEntries = {
    {"audio_profile", "SFXAssetTable", R"({"clips":[]})"},
    {"empty", "Text", ""},
};

TEST(AssetBundleTest, WrittenBundlesReadBackAndTheirChecksumIsChecked) {
    const std::string bytes = engine::AssetBundle::Encode(kEntries);
    auto bundle = engine::AssetBundle::Parse(bytes, base::Crc32(bytes));
    ASSERT_TRUE(bundle) << bundle.error();
    auto asset = (*bundle)->LoadAsset("audio_profile");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Type(), "SFXAssetTable");
    EXPECT_EQ(asset->Data(), R"({"clips":[]})");
    EXPECT_TRUE((*bundle)->LoadAsset("empty"));
    // Names match in any case but only as a whole: "audio" does not find "audio_profile".
    EXPECT_TRUE((*bundle)->LoadAsset("Audio_Profile"));
    EXPECT_FALSE((*bundle)->LoadAsset("audio"));
    // An expected checksum of 0 turns the check off. Any other value has to match, and the single
    // bit flipped below is enough for a refusal.
    EXPECT_TRUE(engine::AssetBundle::Parse(bytes, 0));
    auto wrong = engine::AssetBundle::Parse(bytes, base::Crc32(bytes) ^ 1u);
    ASSERT_FALSE(wrong);
    EXPECT_NE(wrong.error().find("checksum"), std::string::npos);
}

TEST(AssetBundleTest, DamagedFilesAreRefused) {
    const std::string bytes = engine::AssetBundle::Encode(kEntries);
    std::string forgedCount = bytes;
    forgedCount[12] = '\xff';
    forgedCount[13] = '\xff';
    std::string longName = bytes;
    longName[16] = '\x7f';
    // The length must fit exactly: a file one byte short and a file one byte too long are both
    // refused.
    const std::string cases[] = {
        "",
        "not a bundle at all",
        bytes.substr(0, bytes.size() - 1),
        bytes + "x",
        forgedCount,
        longName,
        [&] {
            std::string v = bytes;
            v[8] = '\x02';
            return v;
        }(),
    };
    // Parsing with checksum 0 means each refusal has to come from the checks on the file's own
    // structure.
    for (const std::string& damaged : cases) {
        EXPECT_FALSE(engine::AssetBundle::Parse(damaged, 0)) << damaged.size();
    }
}

// Unload(true) destroys loaded assets even while a caller still holds them, and the held handle
// can still be asked whether its asset is gone. Unload(false) leaves them alive.
TEST(AssetBundleTest, ClosingWithItsObjectsDestroysWhatWasLoaded) {
    auto bundle = engine::AssetBundle::Parse(engine::AssetBundle::Encode(kEntries), 0);
    ASSERT_TRUE(bundle);
    auto kept = (*bundle)->LoadAsset("audio_profile");
    (*bundle)->Unload(true);
    EXPECT_TRUE(kept->IsDestroyed());
    EXPECT_FALSE((*bundle)->IsLoaded());
    // A closed bundle answers a load with an empty result, even for a name it held before.
    EXPECT_FALSE((*bundle)->LoadAsset("audio_profile"));

    auto other = engine::AssetBundle::Parse(engine::AssetBundle::Encode(kEntries), 0);
    auto survivor = (*other)->LoadAsset("empty");
    (*other)->Unload(false);
    EXPECT_FALSE(survivor->IsDestroyed());
}

}  // namespace
