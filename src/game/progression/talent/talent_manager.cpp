/*
 * Runs the talent selection over four fields, the held talent, the pending flag, the redraw count
 * and the candidates, and mirrors them into the save record. PreparePendingRoll opens a selection,
 * TryGeneratePendingRoll fills the candidates by weighted draw, and TrySelectTalent closes it with
 * one of them. SyncSave copies the fields into the record and marks it dirty; ForceSave follows
 * after a draw, a choice or a debug reset. Init has to run first, as it is what loads the saved
 * state.
 */
#include "game/progression/talent/talent_manager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/enum_names.h"
#include "base/log.h"
#include "base/text_format.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/scene_random.h"
#include "game/core/tables/table_manager.h"
#include "game/save/save_manager.h"

namespace Tolvo {

const TalentTable* TalentManager::Table() const {
    if (mTable) {
        return mTable;
    }
    if (!Game::Instance()) {
        return nullptr;
    }
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_talent : nullptr;
}

// Null means there is no save manager, no loaded data or no rebirth record. Otherwise the talent
// record and its id list are created when absent, so callers may dereference rolled_candidate_ids
// without a check.
TalentSave* TalentManager::EnsureSaveData() const {
    auto* save = SaveManager::Instance();
    GameSave* data = save ? save->Data() : nullptr;
    if (!data || !data->ng) {
        return nullptr;
    }
    auto& record = data->ng->ng_talent;
    if (!record) {
        record.emplace();
    }
    if (!record->rolled_candidate_ids) {
        record->rolled_candidate_ids.emplace();
    }
    return &*record;
}

void TalentManager::ForceSave() {
    if (auto* save = SaveManager::Instance()) {
        save->ForceSave();
    }
}

void TalentManager::Init() {
    EnsureSaveData();
    // The lookup is rebuilt before LoadFromSave, which resolves the saved ids through it.
    if (const auto* table = Table()) {
        table->Init();
    } else {
        base::LogWarning("[TalentManager] TalentTable is missing.");
    }
    LoadFromSave();
    EventManager::TriggerEvent(GameEvent::OnTalentChange);
}

const TalentEntry* TalentManager::GetTalent(TalentID id) const {
    const auto* table = Table();
    return table ? table->GetTalent(id) : nullptr;
}

bool TalentManager::HasTalent(TalentID id) const {
    return mCurrentTalent && mCurrentTalent->id == id;
}

float TalentManager::GetTalentEffect(TalentID id) const {
    if (!HasTalent(id)) {
        return 0;
    }
    return std::max(mCurrentTalent->effect, 0.f);
}

bool TalentManager::NeedsBackfillSelection() const {
    const auto* levels = LevelManager::Instance();
    return levels && levels->NGCount() >= 2 && !HasCurrentTalent();
}

bool TalentManager::TryBeginBackfillSelection() {
    if (!NeedsBackfillSelection()) {
        return false;
    }
    // A selection already open keeps its candidates and redraw count. The result therefore says
    // that a selection is pending, not that this call started it.
    if (!mSelectionPending) {
        PreparePendingRoll();
    }
    return true;
}

float TalentManager::GetRollWeight(const TalentEntry* entry) const {
    if (!entry) {
        return 0;
    }
    const auto* table = Table();
    const float rarity = table ? table->GetRarityWeight(entry->rarity) : 1.f;
    return rarity * std::max(entry->weight, 0.f);
}

std::vector<TalentEntry> TalentManager::BuildRollPool() const {
    std::vector<TalentEntry> pool;
    const auto* table = Table();
    if (!table) {
        return pool;
    }
    std::set<TalentID> taken;
    for (const auto& row : table->talentPool) {
        // The id is claimed before the weight is looked at, so a first row with weight 0 also
        // keeps later rows of the same id out, in line with the table lookup, where the first row
        // wins.
        if (row.id == TalentID::None || !taken.insert(row.id).second) {
            continue;
        }
        if (GetRollWeight(&row) > 0) {
            pool.push_back(row);
        }
    }
    return pool;
}

std::optional<std::size_t> TalentManager::PickWeightedTalent(std::span<const TalentEntry> pool,
                                                             float roll) const {
    if (pool.empty()) {
        return std::nullopt;
    }
    const float unit = std::clamp(roll, 0.f, 1.f);
    double sum = 0;
    for (const auto& entry : pool) {
        sum += GetRollWeight(&entry);
    }
    // Without any positive weight the roll is spread evenly over the rows: with 3 rows, 0.5 gives
    // 1.5 and so index 1, while a roll of 1 gives 3 and is capped to index 2.
    if (sum <= 0) {
        const auto index = static_cast<std::size_t>(unit * static_cast<double>(pool.size()));
        return std::min(index, pool.size() - 1);
    }
    // With weights 1, 3 and 6 the sum is 10; a roll of 0.35 makes the target 3.5, the running sum
    // goes 1, then 4, and index 1 is picked.
    const double target = sum * unit;
    double running = 0;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        running += GetRollWeight(&pool[i]);
        if (running >= target) {
            return i;
        }
    }
    return pool.size() - 1;
}

// Replaces the candidates with a fresh draw and syncs the record, but leaves the redraw count and
// the forced save to the callers, since the first draw and a redraw treat the count differently.
bool TalentManager::TryGeneratePendingRoll() {
    if (!mSelectionPending) {
        return false;
    }
    const auto* table = Table();
    if (!table) {
        base::LogWarning("[TalentManager] Cannot roll talents without TalentTable.");
        return false;
    }
    std::vector<TalentEntry> pool = BuildRollPool();
    if (pool.empty()) {
        base::LogWarning("[TalentManager] Talent pool is empty, roll skipped.");
        return false;
    }
    // The old set is dropped only once the table and a filled pool are at hand, so a redraw that
    // fails before this leaves the current candidates as they were.
    mPendingCandidates.clear();
    // The empty pool was turned away above, so the upper bound is at least 1, as clamp needs. A
    // count of 3 over 2 rows draws 2, and a count of 0 draws 1.
    const int count = std::clamp(table->rollCandidateCount, 1, static_cast<int>(pool.size()));
    for (int i = 0; i < count; ++i) {
        const auto pick = PickWeightedTalent(pool, SceneRandom().Value());
        if (!pick) {
            break;
        }
        mPendingCandidates.push_back(pool[*pick]);
        // Taking the row out keeps a talent from appearing twice in a set. The next pick sums the
        // remaining weights anew: once the 6 is gone from 1, 3 and 6, the other two share a total
        // of 4.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(*pick));
    }
    if (mPendingCandidates.empty()) {
        base::LogWarning("[TalentManager] Talent roll failed to generate any candidate.");
        return false;
    }
    SyncSave();
    return true;
}

bool TalentManager::TryEnsureInitialRoll() {
    // Open only while nothing is drawn and no redraw is used, so calling this again after a
    // success changes nothing.
    if (!mSelectionPending || HasRolledCandidates() || mRollCountUsed != 0) {
        return false;
    }
    if (!TryGeneratePendingRoll()) {
        return false;
    }
    LogPendingCandidates("InitialRoll");
    ForceSave();
    return true;
}

bool TalentManager::TryRollPendingCandidates() {
    if (!CanRollPendingCandidates()) {
        return false;
    }
    const bool hadSet = HasRolledCandidates();
    if (!TryGeneratePendingRoll()) {
        return false;
    }
    // Counted after the draw, so a failure costs nothing. The draw has already synced the old
    // count, which is why SyncSave runs again before the forced save.
    ++mRollCountUsed;
    SyncSave();
    LogPendingCandidates(hadSet ? "RollRefresh" : "Roll");
    ForceSave();
    return true;
}

SelectTalentRsp TalentManager::TrySelectTalent(TalentID id) {
    if (!mSelectionPending) {
        return SelectTalentRsp::Fail;
    }
    // Only a talent from the current set can be chosen; any other id fails and leaves the
    // selection open.
    const auto it = std::find_if(mPendingCandidates.begin(), mPendingCandidates.end(),
                                 [id](const auto& entry) { return entry.id == id; });
    if (it == mPendingCandidates.end()) {
        return SelectTalentRsp::Fail;
    }
    // The row is copied before the clear below destroys the one the iterator points to.
    mCurrentTalent = *it;
    mSelectionPending = false;
    mPendingCandidates.clear();
    SyncSave();
    ForceSave();
    // Raised after the fields and the record are updated, so listeners that query the manager see
    // the new talent.
    EventManager::TriggerEvent(GameEvent::OnTalentChange);
    base::LogInfo("[TalentManager] Selected talent: {}", GetTalentLabel(&*mCurrentTalent));
    return SelectTalentRsp::Success;
}

// Changes no state: it tells the caller whether a selection is waiting and logs a restored set.
bool TalentManager::TryResumePendingRollAtStartup() {
    if (!mSelectionPending) {
        return false;
    }
    if (HasRolledCandidates()) {
        LogPendingCandidates("StartupResume");
    }
    return true;
}

void TalentManager::DebugResetTalentSelection() {
    mCurrentTalent.reset();
    mSelectionPending = false;
    mRollCountUsed = 0;
    mPendingCandidates.clear();
    SyncSave();
    ForceSave();
    EventManager::TriggerEvent(GameEvent::OnTalentChange);
    base::LogInfo("[TalentManager] Talent selection reset.");
}

// Drops the held talent at once, so its effect reads as 0 until a new one is chosen. The record is
// only marked dirty here, without a forced save.
void TalentManager::PreparePendingRoll() {
    mCurrentTalent.reset();
    mSelectionPending = true;
    mRollCountUsed = 0;
    mPendingCandidates.clear();
    SyncSave();
    EventManager::TriggerEvent(GameEvent::OnTalentChange);
}

void TalentManager::SyncSave() {
    TalentSave* record = EnsureSaveData();
    if (!record) {
        return;
    }
    // 0 is the number of TalentID::None and stands for no talent; LoadFromSave skips the lookup
    // for it.
    record->current_talent_id = mCurrentTalent ? static_cast<int>(mCurrentTalent->id) : 0;
    record->selection_pending = mSelectionPending;
    record->roll_count_used = mRollCountUsed;
    auto& ids = *record->rolled_candidate_ids;
    ids.clear();
    for (const auto& entry : mPendingCandidates) {
        if (entry.id != TalentID::None) {
            ids.push_back(static_cast<int>(entry.id));
        }
    }
    if (auto* save = SaveManager::Instance()) {
        save->MarkDirty();
    }
}

// Rebuilds the fields from the record and brings them back to a state the other methods can rely
// on. Each correction sets repaired, and the record is rewritten only then.
void TalentManager::LoadFromSave() {
    mCurrentTalent.reset();
    mPendingCandidates.clear();
    const TalentSave* record = EnsureSaveData();
    if (!record) {
        mSelectionPending = false;
        mRollCountUsed = 0;
        return;
    }
    bool repaired = false;
    mSelectionPending = record->selection_pending;
    mRollCountUsed = std::max(record->roll_count_used, 0);
    if (mRollCountUsed != record->roll_count_used) {
        repaired = true;
    }
    // Saved ids are plain numbers: one the table does not list, whatever its value, is dropped.
    if (record->current_talent_id != 0) {
        if (const auto* entry = GetTalent(static_cast<TalentID>(record->current_talent_id))) {
            mCurrentTalent = *entry;
        } else {
            base::LogWarning("[TalentManager] Current talent id not found in table: {}",
                             record->current_talent_id);
            repaired = true;
        }
    }
    std::set<int> seen;
    for (const int id : *record->rolled_candidate_ids) {
        const auto* entry = GetTalent(static_cast<TalentID>(id));
        // Ids missing from the table and repeats are dropped while the order is kept: 3, 3, 5
        // loads as 3, 5 when both are listed.
        if (entry && seen.insert(id).second) {
            mPendingCandidates.push_back(*entry);
        } else {
            repaired = true;
        }
    }
    // A held talent and an open selection exclude each other; the open selection wins.
    if (mSelectionPending && mCurrentTalent) {
        mCurrentTalent.reset();
        repaired = true;
    }
    // Candidates belong to an open selection only, so leftovers are cleared with the flag off.
    if (!mSelectionPending && !mPendingCandidates.empty()) {
        mPendingCandidates.clear();
        repaired = true;
    }
    if (mRollCountUsed > MAX_ROLL_COUNT) {
        mRollCountUsed = MAX_ROLL_COUNT;
        repaired = true;
    }
    if (repaired) {
        SyncSave();
    }
}

std::string TalentManager::GetTalentLabel(const TalentEntry* entry) {
    if (!entry) {
        return "None";
    }
    const std::string idName = TalentIdName(entry->id);
    return entry->name.empty() ? idName : base::Format("{0}({1})", entry->name, idName);
}

void TalentManager::LogPendingCandidates(std::string_view source) const {
    if (mPendingCandidates.empty()) {
        return;
    }
    std::string line = base::Format("[TalentManager] {0} talent roll candidates:", source);
    for (std::size_t i = 0; i < mPendingCandidates.size(); ++i) {
        const auto& entry = mPendingCandidates[i];
        const std::string_view rarity = base::EnumName(entry.rarity);
        // Positions are numbered from 1, and a rarity without an enumerator name is logged as its
        // number.
        line += base::Format(
            " [{0}] {1} / {2} / effect={3}", static_cast<int>(i + 1), GetTalentLabel(&entry),
            rarity.empty() ? std::to_string(static_cast<int>(entry.rarity)) : std::string(rarity),
            base::FormatFixed(static_cast<double>(entry.effect), 3));
    }
    base::LogInfo("{}", line);
}

}  // namespace Tolvo
