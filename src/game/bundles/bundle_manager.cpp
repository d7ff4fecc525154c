/*
 * Prepares the bundle catalog and loads assets out of bundles, keeping the open ones in a table
 * under their lower-cased ID. Initialize starts Prepare, which reads the cached catalog and then
 * tries to replace it with the remote one; LoadAsync refuses until that has ended with a catalog
 * in hand. A load goes from asset key to bundle entry to OpenBundle, which tries the cached file
 * before the network. Handles lead back through Dispose and Release to Unload; they are not
 * counted per bundle, so releasing one unloads the bundle it came from.
 */
#include "game/bundles/bundle_manager.h"

#include "base/enum_names.h"
#include "engine/resources/asset_bundle.h"
#include "engine/scene/scene.h"
#include "game/platform/platform_sdk.h"

BundleAssetHandle::BundleAssetHandle(std::weak_ptr<BundleManager> owner, std::string bundleID,
                                     std::string assetKey,
                                     std::shared_ptr<const engine::BundleAsset> asset)
    : BundleID(std::move(bundleID)),
      AssetKey(std::move(assetKey)),
      mOwner(std::move(owner)),
      mAsset(std::move(asset)) {}

void BundleAssetHandle::Dispose() {
    // The handle holds its manager weakly and may outlive it; in that case there is nobody left to
    // release to.
    if (auto owner = mOwner.lock()) {
        owner->Release(this);
    }
}

// The bundle ID and asset key stay readable, and Release relies on that when it unloads right
// after this call.
void BundleAssetHandle::Clear() {
    mAsset.reset();
    mReleased = true;
}

const std::string* BundleAssetHandle::DataOfType(std::string_view type) const {
    // An asset can be destroyed while a handle still holds it, because another handle's release
    // unloads the whole bundle. The type name must match exactly.
    if (!mAsset || mAsset->IsDestroyed() || mAsset->Type() != type) {
        return nullptr;
    }
    return &mAsset->Data();
}

BundleManager::~BundleManager() {
    // The routines reach into the backend: they end before it does.
    StopAllRoutines();
}

void BundleManager::Initialize() {
    // Both are reset before any early return, so a failed start leaves loads refused instead of
    // running on an old catalog. Bundles already open stay in the table.
    mCatalog.reset();
    mIsInitialized = false;
    if (!runtimeProfile) {
        base::LogError("[BundleManager] BundleRuntimeConfig is null");
        return;
    }
    // The build's backend is made once: loads still running on other hosts go on using it.
    if (!mBackend && buildBackend) {
        mBackend = buildBackend(GetScene());
    }
    if (!mBackend) {
        base::LogWarning("[BundleManager] system is disabled on current platform. {}",
                         base::EnumName(Tolvo::PlatformSDK::ID()));
        return;
    }
    // Ends an earlier preparation that is still waiting, so that two of them never write the
    // catalog and its cache file in turn.
    StopAllRoutines();
    StartRoutine(Prepare());
}

base::Routine BundleManager::Prepare() {
    base::LogInfo("[BundleManager] Starting async preparations");
    const ArtifactAddress catalogAddress = mBackend->BuildArtifactAddress(*runtimeProfile, nullptr);
    const IBundleBackend::TextRead cachedText = mBackend->ReadText(catalogAddress);
    // A successful parse installs the catalog as a side effect and gives no error. A missing cache
    // file arrives as an absent text and ends in the warning, which is the normal course on a
    // first run.
    if (auto error = cachedText ? ParseCatalog(*cachedText)
                                : std::optional<std::string>(cachedText.error())) {
        base::LogWarning("[BundleManager] local catalog is invalid. errMsg:{}", *error);
    } else {
        base::LogInfo("[BundleManager] local catalog loaded");
    }
    auto report = std::make_shared<UpdateReport>();
    base::Routine update = UpdateRemoteCatalog(report);
    co_await std::move(update);
    // A failed update is fatal only when the cache gave no catalog either.
    if (!report->success) {
        if (mCatalog) {
            base::LogError(
                "[BundleManager] remote catalog update failed: {}. Continue with "
                "local catalog",
                report->error);
        } else {
            base::LogError(
                "[BundleManager] remote catalog update failed: {}. No local catalog "
                "available.",
                report->error);
            co_return;
        }
    } else if (Verbose()) {
        base::LogInfo("[BundleManager] catalog refreshed from remote");
    }
    if (mCatalog) {
        // Set only after the remote attempt is over, even when the cached catalog was usable from
        // the start, so loads do not begin on a catalog about to be replaced.
        mIsInitialized = true;
    } else {
        base::LogError("[BundleManager] catalog prepare finished but catalog is null");
    }
}

base::Routine BundleManager::UpdateRemoteCatalog(std::shared_ptr<UpdateReport> report) {
    if (!runtimeProfile || !mBackend) {
        report->error = "BundleManager runtime is not ready";
        co_return;
    }
    IBundleBackend& backend = *mBackend;
    const ArtifactAddress cached = backend.BuildArtifactAddress(*runtimeProfile, nullptr);
    // The download goes to a second file beside the cached one because the backend deletes its
    // target before the first attempt. Writing straight to the cached name would lose the good
    // catalog whenever the network fails.
    const ArtifactAddress temporary = cached.WithSuffix(".download");
    backend.Delete(temporary);
    BundleDownloadRequest request;
    request.artifact = temporary;
    request.timeoutSeconds = runtimeProfile->timeoutSeconds;
    request.retryCount = runtimeProfile->maxRetryCount;
    auto result = std::make_shared<std::optional<BundleDownloadResult>>();
    IBundleBackend::DownloadCallback keep = [result](const BundleDownloadResult& r) {
        *result = r;
    };
    base::Routine download = backend.Download(std::move(request), std::move(keep));
    co_await std::move(download);
    if (!*result) {
        report->error = "catalog download result is null";
        co_return;
    }
    if (!(*result)->success) {
        report->error = (*result)->errorMessage;
        co_return;
    }
    const IBundleBackend::TextRead read = backend.ReadText(temporary);
    if (!read) {
        backend.Delete(temporary);
        report->error = "catalog downloaded but read failed: " + read.error();
        co_return;
    }
    const std::optional<std::string>& text = *read;
    if (!text || text->empty()) {
        backend.Delete(temporary);
        report->error = "catalog downloaded but read failed";
        co_return;
    }
    auto parsed = BundleCatalogJson::Deserialize(*text);
    // Parsed before the cache is written, so a document that cannot be read never takes the place
    // of a readable one.
    if (!parsed || !*parsed) {
        backend.Delete(temporary);
        report->error = "catalog deserialize result is null";
        co_return;
    }
    // The text is stored as received, not serialized again. If this fails the update fails, and
    // the catalog in memory stays as it was.
    if (const BundleOperationResult written = backend.WriteText(cached, *text); !written.success) {
        backend.Delete(temporary);
        report->error = "catalog cache write failed: " + written.errorMessage;
        co_return;
    }
    backend.Delete(temporary);
    // Comes after the cache write, so the catalog in memory is not newer than the one the next
    // start will read.
    SetCatalog(std::move(*parsed));
    report->success = true;
}

// Gives the error text, or nothing on success, so a filled result means failure.
std::optional<std::string> BundleManager::ParseCatalog(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return std::string("catalog json is empty");
    }
    auto parsed = BundleCatalogJson::Deserialize(*text);
    if (!parsed) {
        return parsed.error();
    }
    if (!*parsed) {
        return std::string("catalog deserialize result is null");
    }
    SetCatalog(std::move(*parsed));
    return std::nullopt;
}

void BundleManager::SetCatalog(std::optional<BundleCatalogData> catalog) {
    if (!catalog) {
        base::LogError("[AssetSystem] BundleCatalogData is null");
        return;
    }
    // The lookups hold list positions, not pointers, so they remain right after the move into the
    // member.
    catalog->RebuildLookups();
    mCatalog = std::move(catalog);
}

base::Routine BundleManager::LoadAsync(std::string assetKey, HandleCallback callback) {
    // Each failing path answers with null exactly once, so a caller can wait for the callback
    // without a separate error signal.
    const auto answer = [&callback](std::shared_ptr<BundleAssetHandle> handle) {
        if (callback) {
            callback(std::move(handle));
        }
    };
    if (!mIsInitialized) {
        answer(nullptr);
        base::LogError("[BundleManager] BundleManager is not fully initialized");
        co_return;
    }
    if (!mCatalog) {
        answer(nullptr);
        base::LogError("[BundleManager] catalog is not ready");
        co_return;
    }
    // An empty key is answered with null but, unlike the other failures, not logged.
    if (assetKey.empty()) {
        answer(nullptr);
        co_return;
    }
    const BundleCatalogAssetEntry* asset = nullptr;
    const BundleCatalogBundleEntry* bundle = nullptr;
    if (!mCatalog->TryGetAsset(assetKey, asset)) {
        base::LogError("[BundleManager] asset not found in catalog: {}", assetKey);
        answer(nullptr);
        co_return;
    }
    if (asset->bundleID.empty()) {
        base::LogError("[BundleManager] asset bundle id is empty: {}", assetKey);
        answer(nullptr);
        co_return;
    }
    if (!mCatalog->TryGetBundle(asset->bundleID, bundle)) {
        base::LogError("[BundleManager] bundle not found in catalog: {}", asset->bundleID);
        answer(nullptr);
        co_return;
    }
    // Copies: the catalog may be replaced while the bundle opens.
    const BundleCatalogBundleEntry entry = *bundle;
    auto report = std::make_shared<OpenReport>();
    base::Routine open = OpenBundle(entry, report);
    co_await std::move(open);
    // Looked up only after the wait: other loads and releases may have changed the table
    // meanwhile, so the bundle may be gone even though opening it succeeded.
    const auto it = mLoadedBundles.find(bundle_text::Lower(entry.bundleID));
    if (!report->success || it == mLoadedBundles.end()) {
        answer(nullptr);
        co_return;
    }
    auto loaded = it->second.Bundle->LoadAsset(assetKey);
    if (!loaded) {
        base::LogError("[BundleManager] asset load failed. bundle:{}, key:{}", entry.bundleID,
                       assetKey);
        answer(nullptr);
        co_return;
    }
    base::LogInfo("[BundleManager] bundle loaded: {}, asset: {}", entry.bundleID, assetKey);
    if (callback) {
        callback(std::shared_ptr<BundleAssetHandle>(new BundleAssetHandle(
            WeakAs<BundleManager>(), entry.bundleID, assetKey, std::move(loaded))));
    }
}

base::Routine BundleManager::OpenBundle(BundleCatalogBundleEntry entry,
                                        std::shared_ptr<OpenReport> report) {
    // An open bundle is reused without touching the file or the network.
    if (IsBundleOpen(entry.bundleID)) {
        report->success = true;
        co_return;
    }
    const ArtifactAddress address = mBackend->BuildArtifactAddress(*runtimeProfile, &entry);
    if (Verbose()) {
        base::LogInfo("[BundleManager] start local load for bundle: {}", entry.bundleID);
    }
    auto local = std::make_shared<std::optional<BundleLoadResult>>();
    IBundleBackend::LoadCallback keepLocal = [local](const BundleLoadResult& r) { *local = r; };
    base::Routine load =
        mBackend->LoadAssetBundle({entry.bundleID, address, entry.crc}, std::move(keepLocal));
    co_await std::move(load);
    // Any local failure leads on to the download, be it a missing file, a checksum mismatch or an
    // address that was refused. A refused address fails there as well.
    if (*local && (*local)->success && (*local)->bundle) {
        Record(entry, (*local)->bundle);
        report->success = true;
        co_return;
    }
    if (Verbose()) {
        base::LogInfo("[BundleManager] local load failed, start remote download for bundle: {}",
                      entry.bundleID);
    }
    BundleDownloadRequest request;
    // Unlike the catalog, a bundle is downloaded over its own cache file. The local open has just
    // failed, so no usable copy is lost.
    request.artifact = address;
    request.timeoutSeconds = runtimeProfile->timeoutSeconds;
    request.retryCount = runtimeProfile->maxRetryCount;
    // Passed along so that the backend can check the new file against the catalog before it
    // reports success.
    request.crc = entry.crc;
    auto remote = std::make_shared<std::optional<BundleLoadResult>>();
    IBundleBackend::LoadCallback keepRemote = [remote](const BundleLoadResult& r) { *remote = r; };
    base::Routine download =
        mBackend->DownloadAssetBundle(std::move(request), std::move(keepRemote));
    co_await std::move(download);
    if (*remote && (*remote)->success && (*remote)->bundle) {
        Record(entry, (*remote)->bundle);
        report->success = true;
        co_return;
    }
    // The report is left without success, which LoadAsync turns into a null handle.
    base::LogError("[BundleManager] download and load bundle failed: {}. Error: {}", entry.bundleID,
                   *remote ? (*remote)->errorMessage : std::string());
}

void BundleManager::Record(const BundleCatalogBundleEntry& entry,
                           std::shared_ptr<engine::AssetBundle> bundle) {
    // The same lower-casing is used for storing, finding and removing, so "UI" and "ui" are one
    // bundle. An entry already there is replaced.
    mLoadedBundles[bundle_text::Lower(entry.bundleID)] = BundleLoadState{entry, std::move(bundle)};
}

bool BundleManager::IsBundleOpen(std::string_view bundleID) const {
    return mLoadedBundles.contains(bundle_text::Lower(bundleID));
}

void BundleManager::Release(BundleAssetHandle* handle) {
    if (handle == nullptr || handle->IsReleased()) {
        return;
    }
    // Marks the handle before unloading, so a second Dispose returns early and cannot unload a
    // bundle that was opened again since.
    handle->Clear();
    Unload(handle->BundleID);
}

void BundleManager::Unload(std::string_view bundleID) {
    if (bundleID.empty()) {
        return;
    }
    const auto it = mLoadedBundles.find(bundle_text::Lower(bundleID));
    if (it == mLoadedBundles.end()) {
        return;
    }
    if (mBackend) {
        // Passing true takes the loaded objects along with the bundle, including those that other
        // handles still refer to.
        mBackend->UnloadAssetBundle(it->second.Bundle, true);
    } else if (it->second.Bundle) {
        it->second.Bundle->Unload(true);
    }
    // Removed last, since the iterator is needed until here. The next load of this bundle opens it
    // afresh.
    mLoadedBundles.erase(it);
}
