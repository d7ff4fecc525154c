#pragma once
// Hands out named visual effects: clones templates on demand into one pool, reuses idle clones of
// the same name, and destroys clones that stayed idle too long or exceed a per-name cap. It also
// shakes the camera and replays particle systems that live outside the pool. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "base/routine.h"
#include "engine/scene/node.h"
#include "game/core/scene_singleton.h"
#include "game/effects/vfx_asset_table.h"

class BundleAssetHandle;

namespace Tolvo {

class VFXController;

// When idle clones go: a pass every `cleanupInterval` seconds of game time destroys clones idle
// for more than `lruTimeLimit` seconds and, per name, the oldest beyond `maxPoolCapacityPerVFX`.
struct VFXPoolSettings {
    bool enableAutoCleanup = true;
    float cleanupInterval = 10;
    float lruTimeLimit = 60;
    int maxPoolCapacityPerVFX = 30;
};

class VFXManager : public SceneSingleton<VFXManager> {
public:
    // Without a local table, the table comes from the asset bundles under this key.
    static constexpr std::string_view k_vfxProfileAssetKey = "vfx_profile";
    static constexpr double k_bundleWaitTimeoutSeconds = 30.0;
    static constexpr int k_maxLoadAttempts = 3;

    VFXManager();
    ~VFXManager() override;

    // Scene values, set before Init. Without roots, the manager makes its own under its node.
    void SetRoots(engine::Node* activeRoot, engine::Node* poolRoot);
    void SetAssetTable(std::optional<VFXAssetTable> table) { mAssetTable = std::move(table); }
    const std::optional<VFXAssetTable>& AssetTable() const { return mAssetTable; }
    // Builds the templates the table file names (hidden, under the manager) and makes that the
    // asset table. False, with the errors logged, when the file cannot be read.
    bool LoadLocalTable(std::string_view assetPath = kLocalVFXTablePath);
    void SetBuiltinVFXs(std::vector<VFXEntry> entries) { mBuiltinVFXs = std::move(entries); }
    void SetPoolSettings(const VFXPoolSettings& settings) { mSettings = settings; }
    const VFXPoolSettings& PoolSettings() const { return mSettings; }

    // Life cycle, called by Game.
    void Init();
    void PostInit();
    void UnInit();

    // An idle clone of the name, else a new one; inactive, under the active root. None, with an
    // error logged, for a name without a template. Keep a clone across frames only through
    // WeakAs: idle clones are destroyed by the cleanup.
    VFXController* Get(std::string_view name);
    VFXController* GetAndPlay(std::string_view name, base::Vec2 position, float scaler);
    VFXController* GetAndPlay(std::string_view name, engine::Node& bone, float scaler);
    // Back under the pool root, idle.
    void ReleaseParticle(VFXController* vfx);

    // Replays a particle system that is not pooled, at a scene position; a scaler other than 1
    // multiplies its current scale, so the change accumulates over calls.
    void PlayIndependentParticle(engine::Node* particle, base::Vec2 position, float scaler);
    // Shakes the main camera's node; a running shake completes at once.
    void CameraShake(float duration, float strength, int vibrato);

    std::size_t PoolSize() const { return mPool.size(); }
    std::size_t CacheSize() const { return mCache.size(); }

private:
    using ControllerRef = std::weak_ptr<VFXController>;

    void AddToCache(const std::vector<VFXEntry>& entries);
    // Builds the templates a table file names, hidden under the manager.
    VFXAssetTable BuildTable(const VFXTableFile& file);
    base::Routine LoadVFXProfileFromBundle();
    void EnsureRoots();
    engine::Node* TemplateHolder();
    base::Routine CleanupLoop();
    void CleanupPool();

    engine::NodeRef mActiveRoot;
    engine::NodeRef mPoolRoot;
    engine::NodeRef mTemplateHolder;
    std::optional<VFXAssetTable> mAssetTable;
    // A table loaded from a bundle keeps its handle for the life of the manager.
    std::shared_ptr<BundleAssetHandle> m_vfxBundleHandle;
    std::vector<VFXEntry> mBuiltinVFXs;
    VFXPoolSettings mSettings;
    base::RoutineId mCleanupRoutine;
    std::map<std::string, ControllerRef, std::less<>> mCache;
    std::vector<ControllerRef> mPool;
};

}  // namespace Tolvo
