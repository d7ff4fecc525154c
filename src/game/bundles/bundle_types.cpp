/*
 * Turns catalog entries, asset paths and bundle ids into the URLs, keys and file names the bundle
 * system works with, and builds its result records. URL building runs in one direction: slashes
 * are normalised, the network header is put in front, the root is joined on and a scheme is added
 * last. Keys and file names go through similar clean-up, so different spellings of one path meet
 * in one form. Everything here works on its arguments and the profile's fields, with no state kept
 * between calls.
 */
#include "game/bundles/bundle_types.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/hash.h"
#include "base/utf8_text.h"
#include "game/bundles/bundle_catalog.h"

namespace bundle_text {

// Keys and ids may be written in any script, so case is folded by the Unicode rules.
std::string Lower(std::string_view text) {
    return base::Utf8Lower(text);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return Lower(a) == Lower(b);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return Lower(text).starts_with(Lower(prefix));
}

}  // namespace bundle_text

namespace {

using bundle_text::StartsWithIgnoreCase;

bool HasScheme(std::string_view url) {
    return StartsWithIgnoreCase(url, "http://") || StartsWithIgnoreCase(url, "https://");
}

// An empty URL stays empty instead of becoming a bare scheme, so callers can still test for it.
std::string EnsureScheme(std::string url) {
    if (url.empty() || HasScheme(url)) {
        return url;
    }
    return "https://" + url;
}

std::string Slashed(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string TrimSlashes(std::string text, bool leading, bool trailing) {
    if (leading) {
        // Text made of slashes alone has no other character to find, so the whole of it is erased.
        text.erase(0, text.find_first_not_of('/') == std::string::npos
                          ? text.size()
                          : text.find_first_not_of('/'));
    }
    if (trailing) {
        while (!text.empty() && text.back() == '/') {
            text.pop_back();
        }
    }
    return text;
}

// The remote path below the network header, unless it already starts with it.
std::string PrefixWithHeader(std::string_view path, std::string_view header) {
    std::string relative = TrimSlashes(Slashed(path), true, false);
    const std::string prefix = TrimSlashes(Slashed(header), true, true);
    // The slash added to the prefix makes the match end at a folder border: with the header
    // "tolvo/bundles", the path "tolvo/bundles2/a" does not count as prefixed and becomes
    // "tolvo/bundles/tolvo/bundles2/a".
    if (prefix.empty() || bundle_text::EqualsIgnoreCase(relative, prefix) ||
        StartsWithIgnoreCase(relative, prefix + "/")) {
        return relative;
    }
    return prefix + "/" + relative;
}

std::string JoinPath(std::string_view a, std::string_view b) {
    if (a.empty()) {
        return std::string(b);
    }
    if (b.empty()) {
        return std::string(a);
    }
    std::string out(a);
    if (out.back() != '/') {
        out.push_back('/');
    }
    out.append(b);
    return out;
}

}  // namespace

ArtifactAddress ArtifactAddress::Create(std::string_view logicalPath, std::string_view platformPath,
                                        std::string_view sourceUrl) {
    return {std::string(logicalPath), std::string(platformPath), std::string(sourceUrl)};
}

// The source URL is left alone, so a suffixed address names a sibling file on the device that
// still comes from the same download.
ArtifactAddress ArtifactAddress::WithSuffix(std::string_view suffix) const {
    if (suffix.empty()) {
        return *this;
    }
    return {logicalPath + std::string(suffix), platformPath + std::string(suffix), sourceUrl};
}

std::string BundleRuntimeProfile::ResolveCatalogUrl() const {
    if (cdnRoot.empty()) {
        return "";
    }
    return EnsureScheme(BundlePathUtility::CombineUrl(cdnRoot, JoinPath(cdnHeader, cdnCatalog)));
}

std::string BundleRuntimeProfile::ResolveBundleUrl(const BundleCatalogBundleEntry& entry) const {
    // A remote path with its own scheme is complete already, so neither the root nor the header is
    // applied.
    if (!entry.remotePath.empty() && HasScheme(entry.remotePath)) {
        return entry.remotePath;
    }
    // An entry without a remote path is looked up by its file name below the header.
    const std::string& path = entry.remotePath.empty() ? entry.fileName : entry.remotePath;
    return EnsureScheme(BundlePathUtility::CombineUrl(cdnRoot, PrefixWithHeader(path, cdnHeader)));
}

BundleDownloadResult BundleDownloadResult::FromSuccess(std::string savedPath,
                                                       std::int64_t downloadedBytes,
                                                       std::int64_t responseCode) {
    BundleDownloadResult result;
    result.success = true;
    result.savedPath = std::move(savedPath);
    result.downloadedBytes = downloadedBytes;
    result.responseCode = responseCode;
    return result;
}

// Success keeps its default of false, and the path, byte count and response code stay empty or
// zero.
BundleDownloadResult BundleDownloadResult::FromError(std::string errorMessage) {
    BundleDownloadResult result;
    result.errorMessage = std::move(errorMessage);
    return result;
}

BundleLoadResult BundleLoadResult::FromSuccess(std::string bundleID,
                                               std::shared_ptr<engine::AssetBundle> bundle) {
    BundleLoadResult result;
    result.success = true;
    result.bundleID = std::move(bundleID);
    result.bundle = std::move(bundle);
    return result;
}

BundleLoadResult BundleLoadResult::FromError(std::string bundleID, std::string errorMessage) {
    BundleLoadResult result;
    result.bundleID = std::move(bundleID);
    result.errorMessage = std::move(errorMessage);
    return result;
}

// Slashes are trimmed on both sides of the joint, so exactly one remains there: "root/" and "/a/b"
// give "root/a/b". If one side is empty, the other comes back untouched.
std::string BundlePathUtility::CombineUrl(std::string_view root, std::string_view relative) {
    if (root.empty()) {
        return std::string(relative);
    }
    if (relative.empty()) {
        return std::string(root);
    }
    return TrimSlashes(std::string(root), false, true) + "/" +
           TrimSlashes(std::string(relative), true, false);
}

// Backslashes are turned first, because the prefix test below looks for a forward slash. For
// example, " Assets\Sounds\hit.wav " becomes "Assets/Sounds/hit.wav" after trimming, then
// "Sounds/hit.wav". Blank text gives "". The case of the remaining key is kept.
std::string BundlePathUtility::AssetPathToKey(std::string_view path) {
    if (path.empty()) {
        return "";
    }
    std::string key = Slashed(path);
    const auto first = key.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return "";
    }
    key = key.substr(first, key.find_last_not_of(" \t\r\n") - first + 1);
    if (StartsWithIgnoreCase(key, "Assets/")) {
        key.erase(0, 7);
    }
    return TrimSlashes(std::move(key), true, false);
}

// Normalising first means a key that already carries the "Assets/" prefix does not get it twice.
std::string BundlePathUtility::AssetKeyToPath(std::string_view key) {
    const std::string normal = AssetPathToKey(key);
    return normal.empty() ? "" : "Assets/" + normal;
}

// The extension is added before cleaning and lowering, so the whole name gets one treatment:
// "UI/Main" becomes "ui_main.bundle". Ids that differ only in case, or only in which forbidden
// character they hold, share a file name.
std::string BundlePathUtility::BundleIDToFileName(std::string_view id) {
    if (id.empty()) {
        return "";
    }
    return bundle_text::Lower(SanitizeFileName(std::string(id) + ".bundle"));
}

// Forbidden on any of the platforms the game ships to, so a name is the same everywhere.
std::string BundlePathUtility::SanitizeFileName(std::string_view input) {
    std::string out(input);
    for (char& c : out) {
        // Bytes of multi-byte UTF-8 characters are negative where char is signed and would pass
        // for control characters; the unsigned copy keeps them intact.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    return out;
}

std::string BundleUtils::ComputeFileHash(const std::string& path) {
    // Binary mode keeps line-end translation from changing the digest. The whole file is held in
    // memory while it is hashed, and one that cannot be opened gives "".
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return "";
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return base::Md5Hex(bytes);
}

std::string BundleUtils::ComputeBytesHash(std::string_view data) {
    return data.empty() ? "" : base::Md5Hex(data);
}
