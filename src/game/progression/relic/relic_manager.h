#pragma once
// The relics the player owns and the sum of their passive effects. Relics are bought with
// rebirth tokens and kept across rebirths; in the first run, once its last level is cleared and
// while none is owned, one relic of the player's choice is free, and the rebirth waits for it.
// Every change rewrites the save's relic list and writes the save at once. Main thread only.

#include <map>
#include <vector>

#include "game/core/game_modules.h"
#include "game/core/scene_singleton.h"
#include "game/progression/relic/relic_item.h"

namespace Tolvo {

struct ItemDatabase;

class RelicManager : public SceneSingleton<RelicManager>, public IRebirthModule {
public:
    void Init();

    // The owned rows, in the order of the save and then of purchase.
    std::vector<const RelicItem*> GetOwnedRelics() const;
    int GetOwnedRelicCount() const { return static_cast<int>(mOwnedIds.size()); }
    bool HasRelic(int relicId) const { return GetRelicByID(relicId) != nullptr; }
    const RelicItem* GetRelicByID(int relicId) const;
    // The summed value of an effect over the owned relics; 0 when none has it.
    float GetEffectValue(RelicEffectID effectId) const;
    bool HasEffect(RelicEffectID effectId) const { return mEffectCache.contains(effectId); }
    // The first owned relic, in owned order, with an entry of that effect.
    const RelicItem* GetRelicByEffect(RelicEffectID effectId) const;
    // True once at least one relic exists in the catalogue and every one of them is owned.
    bool HasOwnAllRelics() const;

    // The first run's free relic: its last level cleared and no relic owned yet.
    bool IsCurrentPurchaseFree() const;
    // What TryPurchase would answer now, changing nothing.
    RelicPurchaseRsp CheckPurchase(int relicId) const;
    RelicPurchaseRsp TryPurchase(int relicId);

    // Developer console.
    void DebugAddRelic(int relicId);
    void DebugClearAllRelics();

    // Relics outlive the run: the rebirth leaves them and their save record alone.
    void OnRebirthPrepare() override {}
    void OnRebirthReset() override {}
    void OnRebirthRenew() override {}

private:
    static const ItemDatabase* Catalogue();
    static const RelicItem* FindRow(int relicId);
    void LoadFromSave();
    // Rebuilds the effect sums and announces them.
    void RebuildEffectCache();
    void SyncSave();
    void CheckAchievements();

    // Ids rather than rows, so that nothing points into a catalogue that is loaded again.
    std::vector<int> mOwnedIds;
    std::map<RelicEffectID, float> mEffectCache;
};

}  // namespace Tolvo
