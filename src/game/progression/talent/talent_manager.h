#pragma once
// The run's rebirth talent. Each rebirth clears the talent and opens a pending selection: the
// talent pop-up makes a free first draw of candidates, weighted by talent and rarity, the player
// may redraw up to MAX_ROLL_COUNT times and keeps one. A reborn player without a talent can start
// the selection later from the attribute summary. Every other system reads a talent only through
// GetTalentEffect (or the current entry, for the weapon talents). The state lives in the rebirth
// record and a pending selection survives a restart with its set and redraw count. Main thread
// only.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/game_modules.h"
#include "game/core/scene_singleton.h"
#include "game/progression/talent/talent_table.h"

namespace Tolvo {

struct TalentSave;

class TalentManager : public SceneSingleton<TalentManager>, public IRebirthModule {
public:
    static constexpr int MAX_ROLL_COUNT = 3;

    void Init();

    // The table of the table holder unless one was set.
    const TalentTable* Table() const;
    void SetTable(const TalentTable* table) { mTable = table; }

    const TalentEntry* CurrentTalent() const { return mCurrentTalent ? &*mCurrentTalent : nullptr; }
    std::span<const TalentEntry> PendingCandidates() const { return mPendingCandidates; }
    bool HasPendingSelection() const { return mSelectionPending; }
    bool HasRolledCandidates() const { return !mPendingCandidates.empty(); }
    bool HasCurrentTalent() const { return mCurrentTalent.has_value(); }
    float CurrentEffectValue() const { return mCurrentTalent ? mCurrentTalent->effect : 0.f; }
    int RollCountUsed() const { return mRollCountUsed; }
    int MaxRollCount() const { return MAX_ROLL_COUNT; }
    bool CanRollPendingCandidates() const {
        return mSelectionPending && mRollCountUsed < MAX_ROLL_COUNT;
    }

    const TalentEntry* GetTalent(TalentID id) const;
    bool HasTalent(TalentID id) const;
    // The held talent's effect when it is the one asked, negative as 0; else 0.
    float GetTalentEffect(TalentID id) const;

    // A reborn player (rebirth count 2 or more) who holds no talent.
    bool NeedsBackfillSelection() const;
    bool TryBeginBackfillSelection();
    // The free first draw of a pending selection; it uses no redraw and is written at once.
    bool TryEnsureInitialRoll();
    // A redraw; a failed draw uses none.
    bool TryRollPendingCandidates();
    SelectTalentRsp TrySelectTalent(TalentID id);
    bool TryResumePendingRollAtStartup();
    void DebugResetTalentSelection();

    void OnRebirthPrepare() override {}
    void OnRebirthReset() override { PreparePendingRoll(); }
    void OnRebirthRenew() override {}

    // A row's draw weight: its rarity's weight times its own, negatives as 0.
    float GetRollWeight(const TalentEntry* entry) const;
    // The drawable rows in table order: each id once, only rows with a weight above 0.
    std::vector<TalentEntry> BuildRollPool() const;
    // The pick for a unit roll in [0, 1): the first row whose running weight reaches roll times
    // the sum, the last when rounding leaves none; uniform by the roll when no weight is positive.
    std::optional<std::size_t> PickWeightedTalent(std::span<const TalentEntry> pool,
                                                  float roll) const;
    static std::string GetTalentLabel(const TalentEntry* entry);

private:
    TalentSave* EnsureSaveData() const;
    void LoadFromSave();
    void SyncSave();
    void PreparePendingRoll();
    bool TryGeneratePendingRoll();
    void LogPendingCandidates(std::string_view source) const;
    static void ForceSave();

    const TalentTable* mTable = nullptr;
    std::optional<TalentEntry> mCurrentTalent;
    bool mSelectionPending = false;
    int mRollCountUsed = 0;
    std::vector<TalentEntry> mPendingCandidates;
};

}  // namespace Tolvo
