#pragma once
// The shared vocabulary of the asset-bundle system: where the content-delivery network and the
// cache are, the address of a file that exists both remotely and in the cache, the records the
// backend and the manager exchange, and the path and hash utilities. Global namespace, as the
// catalog's own types.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AssetBundle;
class Node;
}  // namespace engine

struct BundleCatalogBundleEntry;

// A file known by its cache-relative path, its place on the device and where it is downloaded
// from.
struct ArtifactAddress {
    std::string logicalPath;
    std::string platformPath;
    std::string sourceUrl;

    static ArtifactAddress Create(std::string_view logicalPath, std::string_view platformPath,
                                  std::string_view sourceUrl);
    bool IsValid() const { return !platformPath.empty() || !sourceUrl.empty(); }
    // Both paths with the suffix appended; the source stays.
    ArtifactAddress WithSuffix(std::string_view suffix) const;
};

// Where bundles come from and where they are kept. The values of a real build are data.
struct BundleRuntimeProfile {
    std::string cdnRoot;
    std::string cdnHeader = "tolvo/bundles";
    std::string cdnCatalog = "catalog.json";
    std::string cacheCatalog = "catalog/catalog.json";
    std::string cachePathHeader = "tolvo/bundles";
    int timeoutSeconds = 60;
    int maxRetryCount = 2;
    bool verboseLogging = true;

    // "" without a network root.
    std::string ResolveCatalogUrl() const;
    std::string ResolveBundleUrl(const BundleCatalogBundleEntry& bundleEntry) const;
};

struct BundleOperationResult {
    bool success = false;
    std::string errorMessage;

    static BundleOperationResult Success() { return {true, ""}; }
    static BundleOperationResult Fail(std::string errorMessage) {
        return {false, std::move(errorMessage)};
    }
};

struct BundleDownloadResult : BundleOperationResult {
    std::string savedPath;
    std::int64_t downloadedBytes = 0;
    std::int64_t responseCode = 0;

    static BundleDownloadResult FromSuccess(std::string savedPath, std::int64_t downloadedBytes,
                                            std::int64_t responseCode);
    static BundleDownloadResult FromError(std::string errorMessage);
};

struct BundleLoadResult : BundleOperationResult {
    std::string bundleID;
    std::shared_ptr<engine::AssetBundle> bundle;

    static BundleLoadResult FromSuccess(std::string bundleID,
                                        std::shared_ptr<engine::AssetBundle> bundle);
    static BundleLoadResult FromError(std::string bundleID, std::string errorMessage);
};

struct BundleDownloadRequest {
    ArtifactAddress artifact;
    int timeoutSeconds = 60;
    int retryCount = 0;
    std::map<std::string, std::string> headers;
    // The checksum a downloaded bundle must match before it is opened; 0 asks for no check.
    std::uint32_t crc = 0;
};

struct BundleLoadRequest {
    std::string bundleID;
    ArtifactAddress artifact;
    std::uint32_t crc = 0;
};

// Paths and names of the bundle build side and the cache.
struct BundlePathUtility {
    static constexpr std::string_view DEFAULT_BUILD_CONFIG =
        "Assets/Bundle/BundleBuildConfig.asset";
    static constexpr std::string_view DEFAULT_RUNTIME_CONFIG =
        "Assets/Bundle/BundleRuntimeConfig.asset";
    static constexpr std::string_view BUILD_TEMP_ROOT = "Assets/Bundle/__Temp__";
    static constexpr std::string_view BUILD_OUTPUT_ROOT = "Assets/Bundle/Output";

    static std::string CombineUrl(std::string_view root, std::string_view relative);
    static std::string AssetPathToKey(std::string_view path);
    static std::string AssetKeyToPath(std::string_view key);
    static std::string BundleIDToFileName(std::string_view id);
    static std::string SanitizeFileName(std::string_view input);
};

// Content digests of the build side: 32 lower-case hexadecimal digits of MD5, "" for nothing.
struct BundleUtils {
    static std::string ComputeFileHash(const std::string& path);
    static std::string ComputeBytesHash(std::string_view data);
};

// Lists the scene fills with what a bundle build leaves out; nothing reads them.
class BundleAssetCulling : public engine::Component {
public:
    std::vector<std::weak_ptr<engine::Node>> sprite_group_null;
    std::vector<std::weak_ptr<engine::Node>> img_group_null;
    std::vector<std::weak_ptr<engine::Node>> txt_group_null;
    bool null_all_text = false;
};

// Text helpers shared by the asset-bundle files: ordinal comparison without regard to case.
namespace bundle_text {
std::string Lower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
}  // namespace bundle_text
