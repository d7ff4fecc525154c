#pragma once
// The skins the player owns and wears, the passive effects the owned ones add to the relics' of
// the same id, and the portraits: their templates, loaded once per scene, and a pool of
// instances per skin. Owned skins and the worn one survive a rebirth. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/routine.h"
#include "game/core/event_arg.h"
#include "game/core/scene_singleton.h"
#include "game/progression/skin/skin_table.h"

namespace Tolvo {

struct SkinSave;
class SkinPortraitView;

// What a bundle load answers; the downloaded asset stays loaded while the handle lives.
struct SkinBundleAsset {
    // The scene template the asset provides; empty when the asset is something else.
    std::string templateName;
};
using SkinBundleHandle = std::shared_ptr<const SkinBundleAsset>;  // null: nothing was loaded
// Loads a downloadable template by catalog key and answers once, within the routine.
using SkinBundleLoader =
    std::function<base::Routine(std::string assetKey, std::function<void(SkinBundleHandle)> done)>;

class SkinManager : public SceneSingleton<SkinManager> {
public:
    using PreloadCallback = std::function<void(bool success)>;

    // The bundle service the downloadable portraits come through; unset, downloads are off and
    // every load answers nothing.
    SkinBundleLoader bundleLoader;

    void Init();
    void UnInit();

    const SkinTable* Table() const;
    SkinID CurrentSkin() const;
    // The saved list itself; empty without a save.
    const std::vector<int>& OwnedSkins() const;

    SkinState GetSkinState(SkinID id) const;
    // Claims an unlockable skin that is not for sale; it is owned, not worn.
    bool TryClaimSkin(SkinID id);
    // Whether TryBuySkin would buy the skin now: an unlockable CostPrice skin whose price the
    // wallet holds. Changes nothing.
    bool CheckBuySkin(SkinID id) const;
    // Buys an unlockable CostPrice skin for its currency price.
    bool TryBuySkin(SkinID id);
    void UnlockSkin(SkinID id);
    // Grants a skin outside its rule; no caller in the game.
    void UnlockSkinDirectly(SkinID id);
    bool EquipSkin(SkinID id);
    bool CheckCost(const ResourceEntry& cost) const;
    bool ConsumeCost(const ResourceEntry& cost);
    // 1 while some skin that is not for sale can be claimed, else 0.
    int CheckClaimableSkins() const;
    float GetEffectValue(RelicEffectID effectId) const;
    void RebuildEffectCache();

    // Loads every portrait template; callbacks that arrive while a load runs share its answer.
    void RequestPreloadSkins(PreloadCallback onComplete);
    void TriggerPreloadCallbacks(bool success);
    bool IsPreloading() const { return mIsPreloading; }
    // The preloaded template of a skin; empty when none is. No caller in the game.
    std::string GetPreloadedTemplate(SkinID id) const;

    // A portrait of the skin, from the pool or new; the Default portrait stands in for a skin
    // without one. Null when not even Default has one.
    SkinPortraitView* GetSkinInstance(SkinID id);
    SkinPortraitView* InstantiatePortrait(const std::string& templateName, SkinID id);
    void ReleaseSkinInstance(SkinPortraitView* instance);
    // Destroys every pooled portrait; the templates stay.
    void ClearAllCache();
    std::size_t PooledCount(SkinID id) const;

    // Developer console: back to owning and wearing Default only.
    void DebugClearAllSkins();

protected:
    void OnDestroy() override;

private:
    static SkinSave* Save();
    base::Routine PreloadAllSkinsRoutine();
    void HandleProgressChange(EventArg arg);

    std::map<SkinID, std::string> mPreloadedTemplates;
    std::map<SkinID, SkinBundleHandle> mBundleHandles;
    std::map<SkinID, std::vector<engine::NodeRef>> mPool;
    std::map<RelicEffectID, float> mEffectCache;
    std::vector<PreloadCallback> mPreloadCallbacks;
    bool mIsPreloading = false;
    bool mListening = false;
};

}  // namespace Tolvo
