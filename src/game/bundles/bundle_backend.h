#pragma once
// The file, network and bundle-opening layer under the bundle manager: catalog entries to cache
// files and download addresses, text files in the cache, downloads with back-to-back attempts,
// and the opening and closing of bundles. Main thread only; the routines are stepped by the
// caller's frame loop.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/expected.h"
#include "base/routine.h"
#include "game/bundles/bundle_types.h"

namespace engine {
class Scene;
}

class IBundleBackend {
public:
    using DownloadCallback = std::function<void(const BundleDownloadResult&)>;
    using LoadCallback = std::function<void(const BundleLoadResult&)>;
    // A cached text: none for an invalid address or a missing file, or the read error's message.
    using TextRead = base::Expected<std::optional<std::string>, std::string>;

    virtual ~IBundleBackend() = default;

    // Without an entry, the address of the catalog.
    virtual ArtifactAddress BuildArtifactAddress(const BundleRuntimeProfile& profile,
                                                 const BundleCatalogBundleEntry* catalogEntry) = 0;
    virtual std::string GetPersistentDataPath() = 0;
    virtual bool Exists(const ArtifactAddress& artifact) = 0;
    virtual void Delete(const ArtifactAddress& artifact) = 0;
    virtual TextRead ReadText(const ArtifactAddress& artifact) = 0;
    virtual BundleOperationResult WriteText(const ArtifactAddress& artifact,
                                            const std::string& content) = 0;
    virtual base::Routine Download(BundleDownloadRequest request, DownloadCallback callback) = 0;
    virtual base::Routine DownloadAssetBundle(BundleDownloadRequest request,
                                              LoadCallback callback) = 0;
    virtual base::Routine LoadAssetBundle(BundleLoadRequest request, LoadCallback callback) = 0;
    virtual void UnloadAssetBundle(const std::shared_ptr<engine::AssetBundle>& bundle,
                                   bool unloadAllLoadedObjects) = 0;
};

// The cache in the scene's data folder, downloads through the scene's HTTP client.
class DefaultBundleBackend : public IBundleBackend {
public:
    explicit DefaultBundleBackend(engine::Scene& scene);

    ArtifactAddress BuildArtifactAddress(const BundleRuntimeProfile& profile,
                                         const BundleCatalogBundleEntry* catalogEntry) override;
    std::string GetPersistentDataPath() override;
    bool Exists(const ArtifactAddress& artifact) override;
    void Delete(const ArtifactAddress& artifact) override;
    // None for an invalid address or a missing file; a read error is logged and answered with
    // its message.
    TextRead ReadText(const ArtifactAddress& artifact) override;
    // A write error is logged and answered with its message; an invalid address writes nothing.
    BundleOperationResult WriteText(const ArtifactAddress& artifact,
                                    const std::string& content) override;
    base::Routine Download(BundleDownloadRequest request, DownloadCallback callback) override;
    base::Routine DownloadAssetBundle(BundleDownloadRequest request,
                                      LoadCallback callback) override;
    base::Routine LoadAssetBundle(BundleLoadRequest request, LoadCallback callback) override;
    void UnloadAssetBundle(const std::shared_ptr<engine::AssetBundle>& bundle,
                           bool unloadAllLoadedObjects) override;

private:
    struct Attempt;
    // One GET of the request's source, written to its file on success.
    base::Routine RunAttempt(BundleDownloadRequest request, std::shared_ptr<Attempt> out);

    engine::Scene& mScene;
};
