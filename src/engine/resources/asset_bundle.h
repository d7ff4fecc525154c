#pragma once
// Asset bundles: files of named data assets that the game downloads and caches. A bundle holds
// data only (tables and texts, each with the name of its type); nothing in it is ever run.
//
// File form, all integers little-endian:
//     "MXBUNDLE"  u32 version (1)  u32 entry count
//     per entry:  u32 name length, name  u32 type length, type  u32 data length, data
// The CRC-32 of the whole file is the checksum a catalog records for it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/expected.h"

namespace engine {

// One asset as written into a bundle.
struct BundleEntry {
    std::string name;
    std::string type;
    std::string data;
};

// An asset loaded from an open bundle. Closing the bundle with its objects destroys it: the
// object stays readable for whoever holds it, but reports itself destroyed.
class BundleAsset {
public:
    BundleAsset(std::string name, std::string type, std::string data)
        : mName(std::move(name)), mType(std::move(type)), mData(std::move(data)) {}

    const std::string& Name() const { return mName; }
    const std::string& Type() const { return mType; }
    const std::string& Data() const { return mData; }
    bool IsDestroyed() const { return mDestroyed; }

private:
    friend class AssetBundle;
    std::string mName;
    std::string mType;
    std::string mData;
    bool mDestroyed = false;
};

class AssetBundle {
public:
    static constexpr std::uint32_t kVersion = 1;

    // Reads and checks a bundle file. A non-zero checksum must match the file's CRC-32.
    static base::Expected<std::shared_ptr<AssetBundle>, std::string> Open(
        const std::filesystem::path& file, std::uint32_t expectedCrc);
    static base::Expected<std::shared_ptr<AssetBundle>, std::string> Parse(
        std::string_view bytes, std::uint32_t expectedCrc);
    // The file form of the entries; the bundle build side and tests write bundles with it.
    static std::string Encode(const std::vector<BundleEntry>& entries);

    // The asset of that name (compared without regard to case), loaded anew on each call; none
    // when the bundle has no such asset or is closed.
    std::shared_ptr<const BundleAsset> LoadAsset(std::string_view name);
    // Closes the bundle; with `unloadAllLoadedObjects` every asset loaded from it is destroyed.
    void Unload(bool unloadAllLoadedObjects);
    bool IsLoaded() const { return mLoaded; }
    const std::vector<BundleEntry>& Entries() const { return mEntries; }

private:
    std::vector<BundleEntry> mEntries;
    std::vector<std::weak_ptr<BundleAsset>> mLoadedAssets;
    bool mLoaded = true;
};

}  // namespace engine
