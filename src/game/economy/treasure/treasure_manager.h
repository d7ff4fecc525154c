#pragma once
// Raw treasure stones and their appraisal: a kill may drop a stone (stored up to a capacity) and,
// by chance, VIP or refresh tokens; spending a stone draws a treasure and a grade, which is sold
// for its value less the appraisal cost and recorded in the collection. Every change of the
// treasure record is written at once. Main thread only.

#include <optional>
#include <vector>

#include "base/big_double.h"
#include "game/core/game_modules.h"
#include "game/core/scene_singleton.h"
#include "game/economy/treasure/treasure_table.h"

namespace Tolvo {

struct TreasureSave;

// The payload of OnTreasureChange when a treasure is claimed; other raisings carry none.
struct EvtArg_TreasureChange {
    int tsid = 0;
};

// One appraisal in progress.
struct TreasureRevealResult {
    const TreasureConfig* treasure = nullptr;
    float grade = 0;
};

class TreasureManager : public SceneSingleton<TreasureManager>, public IRebirthModule {
public:
    static constexpr int kDefaultRawCapacity = 3;

    void Init();

    // The drops of one slain minion: coin and perhaps a stone, then perhaps tokens. Grants nothing.
    std::vector<ResourceEntry> DropLoots(base::BigDouble pReward, double killsPerHour);
    std::vector<ResourceEntry> DropMain(base::BigDouble pReward);
    std::vector<ResourceEntry> DropSurprise(double killsPerHour);
    // Stores a looted stone below capacity; the line's amount becomes what was stored (1 or 0).
    void CollectionTreasureRaw(ResourceEntry& reward);

    int GetRawCount() const;
    int GetRawCapacity() const;
    bool IsCapacityFull() const { return GetRawCount() >= GetRawCapacity(); }
    double GetStartCost() const;
    // Checks and spends one stone; the coin is only checked, and taken from the sale.
    TreasureGameStartRsp RequestStartScratchGame();
    std::optional<TreasureRevealResult> DrawTreasureReveal();
    double GetFinalValue(int tsid, float discount, bool isNewFound) const;
    bool CollectTreasureValue(const TreasureRevealResult* result, float profitMultiplier);

    TreasureState GetItemState(int id) const;
    bool IsUnlocked(int id) const { return GetItemState(id) != TreasureState::Locked; }
    bool IsClaimed(int id) const { return GetItemState(id) == TreasureState::Claimed; }
    bool ClaimTreasure(int id);
    int GetClaimableTreasureCount() const;
    int GetFoundCountByTag(TreasureTag tags) const;
    int GetDiscovedCountByTag(TreasureTag tags) const;
    int GetTotalCountByTag(TreasureTag tags) const;
    float GetBestGrade(int id) const;
    bool IsDroppable(const TreasureConfig* config) const;
    void DebugClearAllTreasures();

    // Stones, records and best grades survive a rebirth.
    void OnRebirthPrepare() override {}
    void OnRebirthReset() override {}
    void OnRebirthRenew() override {}

private:
    const TreasureTable* Table() const;
    static TreasureSave* Save();
    static void ForceSave();
    int CountByTag(TreasureTag tags, bool (*keep)(TreasureState)) const;
};

}  // namespace Tolvo
