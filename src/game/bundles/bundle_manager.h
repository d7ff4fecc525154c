#pragma once
// The entry of the asset-bundle system: at start it loads the cached catalog, refreshes it from
// the content-delivery network and, once a catalog is in force, loads assets by key. A load
// opens the key's bundle from the cache or downloads it, takes the asset out and hands it over
// in a handle; releasing any handle of a bundle closes that bundle with everything loaded from
// it (handles are not counted). Which backend a build carries is the program's choice: a build
// without one leaves the system off and every load answers with no handle. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/log.h"
#include "base/routine.h"
#include "game/bundles/bundle_backend.h"
#include "game/bundles/bundle_catalog.h"
#include "game/core/scene_singleton.h"

namespace engine {
class AssetBundle;
class BundleAsset;
}  // namespace engine

class BundleManager;

// One asset taken out of a bundle.
class BundleAssetHandle {
public:
    std::string BundleID;
    std::string AssetKey;

    const std::shared_ptr<const engine::BundleAsset>& Asset() const { return mAsset; }
    bool IsReleased() const { return mReleased; }

    // The asset read as a T: a record that names its type in `kBundleAssetType` and whose data is
    // its JSON form. None when the asset is gone, of another type, or unreadable (logged).
    template <class T>
    std::optional<T> GetAsset() const {
        return ReadAsset<T>(T::kBundleAssetType);
    }

    // Releases the handle through its manager, which closes its bundle.
    void Dispose();

private:
    friend class BundleManager;
    BundleAssetHandle(std::weak_ptr<BundleManager> owner, std::string bundleID,
                      std::string assetKey, std::shared_ptr<const engine::BundleAsset> asset);
    // Forgets the asset without closing anything.
    void Clear();
    // The data of a live asset of that type; none otherwise.
    const std::string* DataOfType(std::string_view type) const;
    template <class T>
    std::optional<T> ReadAsset(std::string_view type) const;

    std::weak_ptr<BundleManager> mOwner;
    std::shared_ptr<const engine::BundleAsset> mAsset;
    bool mReleased = false;
};

class BundleManager : public Tolvo::SceneSingleton<BundleManager> {
public:
    using BackendFactory = std::function<std::unique_ptr<IBundleBackend>(engine::Scene&)>;
    using HandleCallback = std::function<void(std::shared_ptr<BundleAssetHandle>)>;

    struct BundleLoadState {
        BundleCatalogBundleEntry CatalogEntry;
        std::shared_ptr<engine::AssetBundle> Bundle;
    };

    // Scene-set: where bundles come from, and the backend of this build (none: the system is
    // off, as on the phone build).
    std::optional<BundleRuntimeProfile> runtimeProfile;
    BackendFactory buildBackend;

    ~BundleManager() override;

    // Start-up, while the game is entered; a second call starts over with the open bundles kept.
    void Initialize();
    // Calls back exactly once, with a handle or with none. The caller runs the routine, as a rule
    // by awaiting it from a routine of its own.
    base::Routine LoadAsync(std::string assetKey, HandleCallback callback);
    void Release(BundleAssetHandle* handle);
    void Unload(std::string_view bundleID);

    BundleCatalogData* Catalog() { return mCatalog ? &*mCatalog : nullptr; }
    IBundleBackend* Backend() const { return mBackend.get(); }
    bool IsInitialized() const { return mIsInitialized; }
    bool IsBundleOpen(std::string_view bundleID) const;

private:
    struct UpdateReport {
        bool success = false;
        std::string error;
    };
    struct OpenReport {
        bool success = false;
    };

    base::Routine Prepare();
    base::Routine UpdateRemoteCatalog(std::shared_ptr<UpdateReport> report);
    base::Routine OpenBundle(BundleCatalogBundleEntry entry, std::shared_ptr<OpenReport> report);
    // Puts a parsed catalog in force; an empty text, a parse error or a null document fail
    // with the reason.
    std::optional<std::string> ParseCatalog(const std::optional<std::string>& text);
    void SetCatalog(std::optional<BundleCatalogData> catalog);
    void Record(const BundleCatalogBundleEntry& entry, std::shared_ptr<engine::AssetBundle> bundle);
    bool Verbose() const { return runtimeProfile && runtimeProfile->verboseLogging; }

    std::optional<BundleCatalogData> mCatalog;
    std::unique_ptr<IBundleBackend> mBackend;
    bool mIsInitialized = false;
    // Lower-cased bundle id to what is open under it.
    std::map<std::string, BundleLoadState> mLoadedBundles;
};

// Decodes a record from its JSON text; defined where the JSON codec is.
namespace bundle_detail {
template <class T>
std::optional<T> DecodeAsset(const std::string& label, const std::string& data);
}

template <class T>
std::optional<T> BundleAssetHandle::ReadAsset(std::string_view type) const {
    const std::string* data = DataOfType(type);
    return data ? bundle_detail::DecodeAsset<T>(AssetKey, *data) : std::nullopt;
}
