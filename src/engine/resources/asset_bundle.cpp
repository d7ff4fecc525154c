/*
 * Reads and writes bundles: a magic text, a version and an entry count, then the name, type and
 * data of each entry, each with its length in front. Open reads a file and passes the bytes to
 * Parse, which gives either a complete bundle or an error message. LoadAsset hands out shared
 * assets and remembers them weakly, so that Unload can mark those still in use as destroyed.
 */
#include "engine/resources/asset_bundle.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/hash.h"

namespace engine {

namespace {

constexpr std::string_view kMagic = "MXBUNDLE";

// Writes the lowest byte first whatever the machine's own order, so 258 becomes 02 01 00 00.
// Reader::U32 depends on this order.
void PutU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
    }
}

void PutText(std::string& out, std::string_view text) {
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out.append(text);
}

// Reads forward through the bytes and refuses to run past their end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : mBytes(bytes) {}

    bool U32(std::uint32_t& value) {
        // mPos never passes the end, so the subtraction cannot wrap below zero.
        if (mBytes.size() - mPos < 4) {
            return false;
        }
        value = 0;
        for (int i = 0; i < 4; ++i) {
            // The step through unsigned char matters where char is signed: a byte of 0xFF would
            // otherwise widen to a negative number and set all the higher bits.
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(mBytes[mPos + i]))
                     << (8 * i);
        }
        mPos += 4;
        return true;
    }

    // Compares the length with the bytes left instead of adding it to mPos, which a huge length
    // could overflow. On failure the length may already be consumed, so the reader should not be
    // used further; Parse returns at once.
    bool Text(std::string& text) {
        std::uint32_t size = 0;
        if (!U32(size) || mBytes.size() - mPos < size) {
            return false;
        }
        text.assign(mBytes.substr(mPos, size));
        mPos += size;
        return true;
    }

    bool Skip(std::string_view expected) {
        // Near the end substr gives a shorter piece, which simply compares unequal.
        if (mBytes.substr(mPos, expected.size()) != expected) {
            return false;
        }
        mPos += expected.size();
        return true;
    }

    bool AtEnd() const { return mPos == mBytes.size(); }
    std::size_t Remaining() const { return mBytes.size() - mPos; }

private:
    std::string_view mBytes;
    std::size_t mPos = 0;
};

// Folds only A to Z, independent of the locale; all other bytes have to match exactly.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

base::Expected<std::shared_ptr<AssetBundle>, std::string> AssetBundle::Open(
    const std::filesystem::path& file, std::uint32_t expectedCrc) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return base::Unexpected(fmt::format("cannot open bundle file {}", file.string()));
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return base::Unexpected(fmt::format("cannot read bundle file {}", file.string()));
    }
    return Parse(bytes, expectedCrc);
}

base::Expected<std::shared_ptr<AssetBundle>, std::string> AssetBundle::Parse(
    std::string_view bytes, std::uint32_t expectedCrc) {
    // An expected value of 0 means no check. Otherwise the checksum covers all the bytes, header
    // included.
    if (expectedCrc != 0) {
        const std::uint32_t actual = base::Crc32(bytes);
        if (actual != expectedCrc) {
            return base::Unexpected(fmt::format("checksum mismatch: expected {:08x}, found {:08x}",
                                                expectedCrc, actual));
        }
    }
    Reader reader(bytes);
    std::uint32_t version = 0;
    std::uint32_t count = 0;
    if (!reader.Skip(kMagic) || !reader.U32(version)) {
        return base::Unexpected(std::string("not a bundle file"));
    }
    if (version != kVersion) {
        return base::Unexpected(fmt::format("unknown bundle version {}", version));
    }
    // Each entry takes at least its three lengths, which bounds a forged count.
    if (!reader.U32(count) || count > reader.Remaining() / 12) {
        return base::Unexpected(std::string("damaged bundle header"));
    }
    auto bundle = std::make_shared<AssetBundle>();
    // The bound above keeps this reservation in proportion to the input: with 60 bytes left after
    // the count, at most 5 entries pass.
    bundle->mEntries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        BundleEntry entry;
        if (!reader.Text(entry.name) || !reader.Text(entry.type) || !reader.Text(entry.data)) {
            return base::Unexpected(fmt::format("damaged bundle entry {}", i));
        }
        bundle->mEntries.push_back(std::move(entry));
    }
    if (!reader.AtEnd()) {
        return base::Unexpected(std::string("trailing bytes after the last bundle entry"));
    }
    return bundle;
}

// Mirrors Parse, so the order of the fields has to change in both together, along with kVersion.
std::string AssetBundle::Encode(const std::vector<BundleEntry>& entries) {
    std::string out(kMagic);
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(entries.size()));
    for (const BundleEntry& entry : entries) {
        PutText(out, entry.name);
        PutText(out, entry.type);
        PutText(out, entry.data);
    }
    return out;
}

std::shared_ptr<const BundleAsset> AssetBundle::LoadAsset(std::string_view name) {
    // After Unload every lookup gives null, even for a name the bundle holds.
    if (!mLoaded) {
        return nullptr;
    }
    for (const BundleEntry& entry : mEntries) {
        // The first match wins, so a later entry whose name differs only in case is not reached.
        if (SameNameIgnoringCase(entry.name, name)) {
            auto asset = std::make_shared<BundleAsset>(entry.name, entry.type, entry.data);
            // Each call builds a new asset, even for a name loaded before, and the list keeps only
            // a weak reference, so the caller's pointer decides how long the asset lives.
            mLoadedAssets.push_back(asset);
            return asset;
        }
    }
    return nullptr;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    mLoaded = false;
    if (unloadAllLoadedObjects) {
        for (const auto& weak : mLoadedAssets) {
            if (auto asset = weak.lock()) {
                asset->mDestroyed = true;
            }
        }
    }
    // The list is emptied even when the assets were left unmarked, so a later call with true no
    // longer reaches them.
    mLoadedAssets.clear();
}

}  // namespace engine
