/*
 * Turns effect names into playable clones: Init indexes the templates by name, and Get serves an
 * idle clone from the pool or copies the matching template. Released clones stay in the same pool
 * list, so whether one is free is read from the clone itself. The index and the pool hold weak
 * references, which are checked for life before a clone is handed out. A routine started by Init
 * trims the idle clones from time to time.
 */
#include "game/effects/vfx_manager.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "game/bundles/bundle_asset_json.h"
#include "game/bundles/bundle_profile_loader.h"
#include "game/core/game.h"
#include "game/effects/effect_template.h"
#include "game/effects/vfx_controller.h"

namespace Tolvo {

namespace {

constexpr float kShakeRandomness = 90;

// Whether a scale factor differs from 1 by more than the engine's float tolerance.
bool ChangesScale(float scaler) {
    // The tolerance grows with factors above 1. A scaler of 1.0000005 is within 0.000001 of 1 and
    // counts as no change, while 1.5 is far outside its tolerance of 0.0000015.
    return std::fabs(scaler - 1.f) >= 1e-6f * std::max(1.f, std::fabs(scaler));
}

std::shared_ptr<VFXController> Live(const std::weak_ptr<VFXController>& ref) {
    auto vfx = ref.lock();
    // Locking alone is not enough: a shared pointer held elsewhere can keep a component in memory
    // after it or its node was destroyed.
    return vfx && !vfx->IsDestroyed() && !vfx->GetNode().IsDestroyed() ? vfx : nullptr;
}

}  // namespace

VFXManager::VFXManager() = default;
VFXManager::~VFXManager() = default;

void VFXManager::SetRoots(engine::Node* activeRoot, engine::Node* poolRoot) {
    mActiveRoot = activeRoot ? activeRoot->Ref() : engine::NodeRef{};
    mPoolRoot = poolRoot ? poolRoot->Ref() : engine::NodeRef{};
}

void VFXManager::EnsureRoots() {
    // Only a missing root is made, so roots given through SetRoots are kept and a second Init does
    // not add another pair.
    if (mActiveRoot.expired()) {
        mActiveRoot = GetScene().CreateNode("vfxActive", &GetNode()).Ref();
    }
    if (mPoolRoot.expired()) {
        mPoolRoot = GetScene().CreateNode("vfxPool", &GetNode()).Ref();
    }
}

// Templates wait under an inactive node, so they never run as effects themselves.
engine::Node* VFXManager::TemplateHolder() {
    if (auto holder = mTemplateHolder.lock()) {
        return holder.get();
    }
    engine::Node& holder = GetScene().CreateNode("vfxTemplates", &GetNode());
    holder.SetActive(false);
    mTemplateHolder = holder.Ref();
    return &holder;
}

bool VFXManager::LoadLocalTable(std::string_view assetPath) {
    const auto file = LoadVFXTableFile(assetPath);
    if (!file) {
        return false;
    }
    // Replaced only after a successful read, so a failed one leaves the earlier table in place.
    mAssetTable = BuildTable(*file);
    return true;
}

VFXAssetTable VFXManager::BuildTable(const VFXTableFile& file) {
    VFXAssetTable table;
    for (const VFXTableRow& row : file.entries) {
        VFXEntry entry{row.name, {}};
        // A row whose scene cannot be built keeps an entry with an empty reference. AddToCache
        // skips it, so Get later reports that name as not loaded.
        if (engine::Node* root = GetScene().Instantiate(row.scene, TemplateHolder())) {
            entry.vfx = PrepareEffectTemplate(*root).WeakAs<VFXController>();
        }
        table.entries.push_back(std::move(entry));
    }
    return table;
}

void VFXManager::Init() {
    mPool.clear();
    mCache.clear();
    EnsureRoots();
    AddToCache(mBuiltinVFXs);
    if (mAssetTable) {
        AddToCache(mAssetTable->entries);
    }
    base::LogInfo("VFX module initialized");
    if (mSettings.enableAutoCleanup) {
        // Stops the loop of an earlier Init, or two of them would clean the same pool.
        StopRoutine(mCleanupRoutine);
        mCleanupRoutine = StartRoutine(CleanupLoop());
    }
}

void VFXManager::PostInit() {
    // Init has already cached the entries of a local table, so there is nothing to fetch.
    if (mAssetTable) {
        base::LogInfo("VFX module post init done. Using local VFX assets");
        return;
    }
    base::LogInfo("VFX module post init done. Start loading VFX assets from bundle");
    StartRoutine(LoadVFXProfileFromBundle());
}

base::Routine VFXManager::LoadVFXProfileFromBundle() {
    // Shared with the loading routine, which leaves its result in the handle field; an empty
    // handle afterwards means that no profile was loaded.
    auto load = std::make_shared<BundleProfileLoad>();
    load->assetKey = std::string(k_vfxProfileAssetKey);
    load->waitTimeoutSeconds = k_bundleWaitTimeoutSeconds;
    load->maxLoadAttempts = k_maxLoadAttempts;
    load->messages = {
        "[VFXManager] Timed out waiting for BundleManager after {0}s. VFX profile not loaded.",
        "[VFXManager] VFX profile load failed (attempt {0}/{1}). Retrying in {2}s...",
        "[VFXManager] Failed to load VFX profile after {0} attempts. VFX will remain in "
        "builtin-only mode.",
    };
    base::Routine run = LoadBundleProfile(GetScene(), load);
    co_await std::move(run);
    std::shared_ptr<BundleAssetHandle> handle = std::move(load->handle);
    if (!handle) {
        co_return;
    }
    auto file = handle->GetAsset<VFXTableFile>();
    if (!file) {
        base::LogError("[VFXManager] Loaded asset is not a VFXAssetTable");
        handle->Dispose();
        co_return;
    }
    mAssetTable = BuildTable(*file);
    // Names cached by Init stay as they are, so a bundle entry cannot replace a built-in of the
    // same name; it only logs the duplicate.
    AddToCache(mAssetTable->entries);
    base::LogInfo("[VFXManager] VFX profile loaded from bundle. Cached:{}", mCache.size());
    m_vfxBundleHandle = std::move(handle);
}

void VFXManager::UnInit() {
    StopRoutine(mCleanupRoutine);
    mCleanupRoutine = {};
    // Clones still handed out are destroyed as well, so callers must not use their pointers after
    // this.
    for (const ControllerRef& ref : mPool) {
        if (const auto vfx = ref.lock()) {
            vfx->GetNode().Destroy();
        }
    }
    mPool.clear();
    mCache.clear();
}

// The first template of a name wins; built-ins come first.
void VFXManager::AddToCache(const std::vector<VFXEntry>& entries) {
    for (const VFXEntry& entry : entries) {
        if (entry.name.empty() || !Live(entry.vfx)) {
            continue;
        }
        if (!mCache.emplace(entry.name, entry.vfx).second) {
            base::LogWarning("[VFXManager] Duplicate VFX entry name found: {}", entry.name);
        }
    }
}

VFXController* VFXManager::Get(std::string_view name) {
    const auto activeRoot = mActiveRoot.lock();
    for (const ControllerRef& ref : mPool) {
        // Clones are matched by node name, so renaming one takes it out of reuse. Get does not
        // mark a clone as taken, only playing does: two calls for one name without a Play between
        // them can return the same clone.
        if (const auto vfx = Live(ref);
            vfx && vfx->IsAvailable() && vfx->GetNode().Name() == name) {
            if (activeRoot) {
                vfx->GetNode().SetParent(*activeRoot);
            }
            return vfx.get();
        }
    }
    const auto cached = mCache.find(name);
    // A template that was destroyed since it was cached counts as not loaded.
    const auto prototype = cached == mCache.end() ? nullptr : Live(cached->second);
    if (!prototype) {
        base::LogError("VFX asset is not loaded: {}", name);
        return nullptr;
    }
    engine::Node* clone = GetScene().Clone(prototype->GetNode(), activeRoot.get());
    if (!clone) {
        return nullptr;
    }
    clone->SetName(std::string(name));
    auto& vfx = clone->GetOrAddComponent<VFXController>();
    // Gives the clone its implementation and original scale before the caller sees it, and makes a
    // later OnCreate leave it alone.
    vfx.Prepare();
    clone->SetActive(false);
    mPool.push_back(vfx.WeakAs<VFXController>());
    return &vfx;
}

VFXController* VFXManager::GetAndPlay(std::string_view name, base::Vec2 position, float scaler) {
    VFXController* vfx = Get(name);
    if (vfx) {
        vfx->Play(position, scaler);
    }
    return vfx;
}

VFXController* VFXManager::GetAndPlay(std::string_view name, engine::Node& bone, float scaler) {
    VFXController* vfx = Get(name);
    if (vfx) {
        vfx->Play(bone, scaler);
    }
    return vfx;
}

void VFXManager::ReleaseParticle(VFXController* vfx) {
    if (!vfx) {
        return;
    }
    // Moved away first, so an effect that was attached to a bone no longer hangs on it while idle.
    // Without a pool root the clone still goes idle, where it is.
    if (const auto poolRoot = mPoolRoot.lock()) {
        vfx->GetNode().SetParent(*poolRoot);
    }
    vfx->ToggleActive(false);
}

void VFXManager::PlayIndependentParticle(engine::Node* particle, base::Vec2 position,
                                         float scaler) {
    engine::ParticleSystem system =
        particle ? ParticleSystemOf(*particle) : engine::ParticleSystem{};
    if (!system.IsValid()) {
        base::LogWarning("PlayIndependentParticle called with null particle.");
        return;
    }
    if (!particle->ActiveSelf()) {
        particle->SetActive(true);
    }
    system.StopAndClear(true);
    system.Clear(true);
    particle->SetWorldPosition(position);
    if (ChangesScale(scaler)) {
        particle->SetLocalScale(particle->LocalScale() * scaler);
    }
    system.Play(true);
}

void VFXManager::CameraShake(float duration, float strength, int vibrato) {
    const Game* game = Game::Instance();
    engine::Camera* camera = game && game->GameCamera ? game->GameCamera : engine::Camera::Main();
    if (!camera) {
        return;
    }
    engine::Node& node = camera->GetNode();
    // Completing the old shake before starting a new one keeps the new one from taking a
    // half-shaken position as its rest position.
    engine::KillTweens(node, true);
    engine::ShakeOptions options;
    options.vibrato = static_cast<float>(vibrato);
    options.randomness = kShakeRandomness;
    options.snapping = false;
    options.fadeOut = true;
    options.mode = engine::ShakeMode::Full;
    engine::ShakePosition(node, duration, strength, options);
}

base::Routine VFXManager::CleanupLoop() {
    for (;;) {
        // Settings are read on each turn, so a new interval counts from the next wait, and
        // switching cleanup off only makes the passes idle without ending the loop.
        co_await base::WaitSeconds{mSettings.cleanupInterval};
        if (mSettings.enableAutoCleanup) {
            CleanupPool();
        }
    }
}

// Handed-out clones are never counted or destroyed.
void VFXManager::CleanupPool() {
    std::erase_if(mPool, [](const ControllerRef& ref) { return !Live(ref); });
    std::map<std::string, std::vector<std::shared_ptr<VFXController>>, std::less<>> groups;
    for (const ControllerRef& ref : mPool) {
        if (auto vfx = Live(ref); vfx && vfx->IsAvailable()) {
            groups[vfx->GetNode().Name()].push_back(std::move(vfx));
        }
    }
    const double now = GetScene().Time();
    std::vector<std::shared_ptr<VFXController>> doomed;
    for (auto& entry : groups) {
        auto& group = entry.second;
        // Walks from the back, so erasing an element does not shift the ones still to be visited.
        for (auto it = group.size(); it-- > 0;) {
            // The comparison is strict: with a limit of 60, a clone idle for exactly 60 seconds
            // stays.
            if (now - group[it]->LastRecycleTime() > mSettings.lruTimeLimit) {
                doomed.push_back(group[it]);
                group.erase(group.begin() + static_cast<std::ptrdiff_t>(it));
            }
        }
        // A negative cap is raised to 0, which keeps no idle clones. Cast directly, it would
        // become a huge number and lift the limit.
        const auto cap = static_cast<std::size_t>(std::max(0, mSettings.maxPoolCapacityPerVFX));
        if (group.size() > cap) {
            std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) {
                return a->LastRecycleTime() < b->LastRecycleTime();
            });
            // The group is now sorted with the longest idle first, so its front is what goes: with
            // 33 clones and a cap of 30, the first three.
            doomed.insert(doomed.end(), group.begin(),
                          group.begin() + static_cast<std::ptrdiff_t>(group.size() - cap));
        }
    }
    for (const auto& vfx : doomed) {
        // The pool entry is removed before the node is destroyed, so the pool never lists a clone
        // this pass has destroyed.
        std::erase_if(mPool, [&](const ControllerRef& ref) { return ref.lock() == vfx; });
        vfx->GetNode().Destroy();
    }
}

}  // namespace Tolvo
