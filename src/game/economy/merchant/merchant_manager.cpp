/*
 * Divides server time into waves of a fixed length and keeps a list of merchants, one per slot,
 * for the current one. When the wave number changes, merchants with enough extended waves stay and
 * the other slots are rolled again. The live list is what the methods work on; the save holds a
 * flat copy that SyncSaveFromRuntime rewrites after a new wave, a trade, an extension or a summon.
 * Init has to come first, because Load sets the interval the clock divides by. Player actions step
 * the wave before they look at the list, and raise the change event last.
 */
#include "game/economy/merchant/merchant_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/log.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/item/item_data.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/online/network_manager.h"
#include "game/save/save_manager.h"

namespace Tolvo {

namespace {

constexpr const char* kInvalidInterval = "[MerchantManager] Invalid merchant interval config";

void RaiseChange() {
    EventManager::TriggerEvent(GameEvent::OnMerchantChange);
}

GameSave* GameData() {
    auto* save = SaveManager::Instance();
    return save ? save->Data() : nullptr;
}

void MarkDirty() {
    if (auto* save = SaveManager::Instance()) {
        save->MarkDirty();
    }
}

// Type numbers from the save pass through here before they are cast to MerchantType. None and
// unknown numbers both fail, and such a slot is treated as empty.
bool IsMerchantTypeNumber(int type) {
    return type == static_cast<int>(MerchantType::Buyer) ||
           type == static_cast<int>(MerchantType::Seller);
}

}  // namespace

const MerchantTable* MerchantManager::Table() const {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_merchant : nullptr;
}

// Null when the manager, its data or the merchant section is absent. The pointer aims into the
// save data itself, so changes made through it are changes to the save.
MerchantsSave* MerchantManager::Save() const {
    auto* data = GameData();
    return data && data->merchant ? &*data->merchant : nullptr;
}

// Until Load has stored the interval, the table's value is used directly. A result of 0 or less
// means no usable interval, and callers test for that before dividing.
base::Ticks MerchantManager::EffectiveIntervalTicks() const {
    if (mWaveIntervalTicks > 0) {
        return mWaveIntervalTicks;
    }
    const auto* table = Table();
    return table ? table->IntervalTicks() : 0;
}

// ---- Life cycle and clock ---------------------------------------------------------------------

void MerchantManager::Init() {
    Load();
    mCheckTimer = 0;
}

void MerchantManager::OnUpdate(float dt) {
    mCheckTimer += dt;
    // The overshoot is dropped when the timer restarts. That causes no drift, because wave numbers
    // come from the server clock and this timer only decides how often to look.
    if (mCheckTimer >= CHECK_INTERVAL) {
        mCheckTimer = 0;
        UpdateCurrentWave(false);
    }
}

base::Ticks MerchantManager::GetServerTime() {
    return NetworkManager::Instance() ? NetworkManager::ServerTime() : NetworkManager::LocalTime();
}

// Waves are aligned to tick zero of the clock, not to the start of the game. With an interval of
// 100 ticks and a time of 1,250, the wave is 12, running from 1,200 to 1,300. PreviousWaveIndex
// moves on every successful call, so a second call within the same wave leaves both indexes equal
// and returns false.
bool MerchantManager::RecalculateWaveTime() {
    if (mWaveIntervalTicks <= 0) {
        base::LogError("{}", kInvalidInterval);
        return false;
    }
    const base::Ticks now = GetServerTime();
    PreviousWaveIndex = CurrentWaveIndex;
    CurrentWaveIndex = now / mWaveIntervalTicks;
    CurrentWaveStartTime = CurrentWaveIndex * mWaveIntervalTicks;
    CurrentWaveEndTime = CurrentWaveStartTime + mWaveIntervalTicks;
    return CurrentWaveIndex != PreviousWaveIndex;
}

// Keeps the summon count while the saved wave began on the current server day, and clears it
// otherwise. With four-hour waves, saved wave 13 began at hour 52, which is day 2: at hour 71 the
// count stays, at hour 72 day 3 begins and it goes back to 0.
void MerchantManager::NormalizeDailySummonTimes(MerchantsSave& save) {
    const base::Ticks interval = EffectiveIntervalTicks();
    if (interval > 0 && save.currentWaveIndex >= 0 &&
        (interval * save.currentWaveIndex) / base::kTicksPerDay ==
            GetServerTime() / base::kTicksPerDay) {
        return;
    }
    if (save.today_summon_times != 0) {
        save.today_summon_times = 0;
        MarkDirty();
    }
}

void MerchantManager::UpdateCurrentWave(bool forceRefresh) {
    auto* data = GameData();
    if (!Table() || !data) {
        return;
    }
    if (!data->merchant) {
        base::LogError("[MerchantManager] MerchantsSave is null in SaveData");
        return;
    }
    if (Table()->IntervalTicks() <= 0) {
        base::LogError("{}", kInvalidInterval);
        return;
    }
    // Has to run before SyncSaveFromRuntime, which overwrites the saved wave index that the day is
    // worked out from.
    NormalizeDailySummonTimes(*data->merchant);
    // The recalculation stands first so that it also runs on a forced refresh; the other way
    // round, the short circuit would skip it and leave the wave times stale. A forced refresh
    // within the same wave has a delta of 0, so merchants that fit their slot stay and the other
    // slots are rolled.
    if (RecalculateWaveTime() || forceRefresh) {
        GenerateWaveRuntime();
        SyncSaveFromRuntime();
        RaiseChange();
    }
}

// ---- Save and runtime -------------------------------------------------------------------------

void MerchantManager::Load() {
    auto* data = GameData();
    const auto* table = Table();
    if (!data || !table) {
        return;
    }
    if (!data->merchant) {
        data->merchant = MerchantsSave{};
        MarkDirty();
    }
    MerchantsSave& save = *data->merchant;
    // The list gets its final length first, then its entries get their ids, and the running
    // counter is taken from the result. In another order, the counter could miss ids that were
    // just given out.
    EnsureMerchantStateSlots(save);
    EnsureInstanceIds(save);
    InitializeNextMerchantInstanceId(&save);
    mWaveIntervalTicks = table->IntervalTicks();
    if (mWaveIntervalTicks <= 0) {
        base::LogError("{}", kInvalidInterval);
        return;
    }
    NormalizeDailySummonTimes(save);
    RecalculateWaveTime();
    // The saved index decides here, not the return value of the recalculation, which only compares
    // with what this manager held before. In the same wave the saved merchants are restored as
    // they were, unless their types no longer fit the slots.
    if (CurrentWaveIndex == save.currentWaveIndex) {
        const bool invalid = HasInvalidMerchantTypeData(&save);
        RebuildRuntimeFromSave(&save);
        if (!invalid) {
            return;
        }
    } else {
        RebuildRuntimeFromSave(&save);
    }
    // Makes the wave delta span the time the game was closed. Saved in wave 40 and loaded in wave
    // 43, the delta is 3: a merchant with 3 extended waves stays with 0 left, one with 2 is
    // replaced.
    PreviousWaveIndex = save.currentWaveIndex;
    GenerateWaveRuntime();
    SyncSaveFromRuntime();
    RaiseChange();
}

// Brings the saved list to the configured number of slots. With 2 buyers and 1 seller, a list of 5
// loses its last two entries and a list of 1 gains two empty ones. When the table is missing or
// has no slots, existing entries are left as they are.
void MerchantManager::EnsureMerchantStateSlots(MerchantsSave& save) {
    const auto* table = Table();
    const int slotCount =
        table ? std::max(0, table->initialBuyerCount) + std::max(0, table->initialSellerCount) : 0;
    if (slotCount == 0 || !table) {
        if (!save.merchant_states) {
            save.merchant_states = std::vector<MerchantStateSave>{};
            MarkDirty();
        }
        return;
    }
    const bool wasMissing = !save.merchant_states;
    // The list is moved out here and only put back at the end, so a return added in between would
    // lose the saved merchants.
    std::vector<MerchantStateSave> states =
        wasMissing ? std::vector<MerchantStateSave>{} : std::move(*save.merchant_states);
    const int present = static_cast<int>(states.size());
    for (auto& state : states) {
        if (!state.item_list) {
            state.item_list = std::vector<int>{};
        }
    }
    bool changed = wasMissing || present != slotCount;
    if (present > slotCount) {
        states.resize(static_cast<std::size_t>(slotCount));
        changed = true;
    }
    while (static_cast<int>(states.size()) < slotCount) {
        states.push_back(CreateEmptyState());
        changed = true;
    }
    save.merchant_states = std::move(states);
    if (changed) {
        MarkDirty();
    }
}

// Gives every filled slot a positive id and every empty slot 0, and keeps the saved counter above
// the ids it meets. For filled slots with ids 3, 0 and 9 and a counter of 5, the middle one gets
// 5, and the 9 then lifts the counter to 10.
void MerchantManager::EnsureInstanceIds(MerchantsSave& save) {
    if (!save.merchant_states) {
        return;
    }
    std::int64_t next = std::max<std::int64_t>(1, save.next_instance_id);
    bool changed = false;
    for (auto& state : *save.merchant_states) {
        if (IsEmptyState(&state)) {
            if (state.instance_id != 0) {
                state.instance_id = 0;
                changed = true;
            }
        } else if (state.instance_id > 0) {
            if (state.instance_id >= next) {
                next = state.instance_id + 1;
            }
        } else {
            state.instance_id = next++;
            changed = true;
        }
    }
    if (changed || next != save.next_instance_id) {
        save.next_instance_id = next;
        MarkDirty();
    }
}

// Starts from the saved counter or one past the highest id in use, whichever is larger, so a
// counter that lags behind the list can't hand out an id a merchant already has.
void MerchantManager::InitializeNextMerchantInstanceId(const MerchantsSave* save) {
    if (!save) {
        mNextMerchantInstanceId = 1;
        return;
    }
    std::int64_t next = std::max<std::int64_t>(1, save->next_instance_id);
    if (save->merchant_states) {
        for (const auto& state : *save->merchant_states) {
            if (!IsEmptyState(&state) && state.instance_id + 1 > next) {
                next = state.instance_id + 1;
            }
        }
    }
    mNextMerchantInstanceId = next;
}

// Tells Load whether the saved merchants still fit the slot layout. If the table goes from 2
// buyers and 1 seller to 1 and 2, a buyer saved in slot 1 now stands in a seller's place and the
// wave is built again.
bool MerchantManager::HasInvalidMerchantTypeData(const MerchantsSave* save) const {
    if (!save || !save->merchant_states) {
        return false;
    }
    const auto slotTypes = BuildWaveSlotTypes();
    const auto& states = *save->merchant_states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const auto& state = states[i];
        if (state.prototype_id >= 0 && !IsMerchantTypeNumber(state.type)) {
            return true;
        }
        // A slot emptied by a trade is no disagreement with the layout: counting it as one would
        // refill traded slots at every restart within the wave.
        if (IsEmptyState(&state) || i >= slotTypes.size()) {
            continue;
        }
        if (state.type != static_cast<int>(slotTypes[i])) {
            return true;
        }
    }
    return false;
}

// Each saved slot becomes a live merchant at the same index. An entry that can't be restored turns
// into an empty merchant there; leaving it out would shift the later slots away from their types.
void MerchantManager::RebuildRuntimeFromSave(MerchantsSave* save) {
    mCurrentActiveMerchants.clear();
    if (!save || !save->merchant_states) {
        return;
    }
    EnsureMerchantStateSlots(*save);
    const auto& states = *save->merchant_states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        mCurrentActiveMerchants.push_back(
            BuildRuntimeMerchantFromState(states[i], static_cast<int>(i)));
    }
}

MerchantPtr MerchantManager::BuildRuntimeMerchantFromState(const MerchantStateSave& state,
                                                           int positionIndex) const {
    const auto* table = Table();
    const auto* prototype = table ? table->GetPrototype(state.prototype_id) : nullptr;
    if (state.prototype_id < 0 || !IsMerchantTypeNumber(state.type) || !prototype) {
        return Merchant::CreateEmpty(positionIndex);
    }
    const auto type = static_cast<MerchantType>(state.type);
    return std::make_shared<Merchant>(
        state.instance_id, prototype, type, positionIndex, state.extended_waves,
        BuildRuntimeMerchantItems(type, state.item_list.value_or(std::vector<int>{})));
}

// Rewrites the slot list, wave index and id counter from the live state. The summon count is left
// alone, so SummonMerchantNow raises it in the save directly. This only marks the save dirty;
// trades and summons call ForceSave afterwards.
void MerchantManager::SyncSaveFromRuntime() {
    auto* data = GameData();
    if (!data) {
        return;
    }
    if (!data->merchant) {
        data->merchant = MerchantsSave{};
    }
    MerchantsSave& save = *data->merchant;
    save.currentWaveIndex = CurrentWaveIndex;
    std::vector<MerchantStateSave> states;
    states.reserve(mCurrentActiveMerchants.size());
    for (const auto& merchant : mCurrentActiveMerchants) {
        states.push_back(merchant ? BuildSaveStateFromRuntimeMerchant(*merchant)
                                  : CreateEmptyState());
    }
    save.merchant_states = std::move(states);
    save.next_instance_id = std::max<std::int64_t>(1, mNextMerchantInstanceId);
    MarkDirty();
}

MerchantStateSave MerchantManager::BuildSaveStateFromRuntimeMerchant(const Merchant& merchant) {
    // An empty merchant may have no prototype, so this test has to come before the prototype's ID
    // is read.
    if (merchant.IsEmpty()) {
        return CreateEmptyState();
    }
    MerchantStateSave state;
    state.instance_id = merchant.InstanceID();
    state.prototype_id = merchant.Prototype()->ID;
    state.type = static_cast<int>(merchant.Type());
    state.extended_waves = merchant.ExtendedWaves();
    state.item_list = FlattenMerchantItemIds(merchant);
    return state;
}

// A line of 3 copies of item 7 is stored as 7, 7, 7. Only ids go into the save, so prices and
// currencies have to be worked out again when the merchant is rebuilt.
std::vector<int> MerchantManager::FlattenMerchantItemIds(const Merchant& merchant) {
    std::vector<int> ids;
    for (const auto& line : merchant.Items()) {
        if (line.itemID > 0) {
            ids.insert(ids.end(), static_cast<std::size_t>(line.Copies()), line.itemID);
        }
    }
    return ids;
}

std::int64_t MerchantManager::GetNextMerchantInstanceId() {
    // Ids start at 1 because 0 marks an empty slot. The raised counter reaches the save with the
    // next SyncSaveFromRuntime.
    const std::int64_t id = std::max<std::int64_t>(1, mNextMerchantInstanceId);
    mNextMerchantInstanceId = id + 1;
    return id;
}

MerchantStateSave MerchantManager::CreateEmptyState() {
    MerchantStateSave state;
    state.instance_id = 0;
    state.prototype_id = -1;
    state.type = static_cast<int>(MerchantType::None);
    state.extended_waves = 0;
    state.item_list = std::vector<int>{};
    return state;
}

// Looks at the saved numbers only, not at the table. A state whose prototype has left the table
// counts as filled here, although the live merchant built from it is empty.
bool MerchantManager::IsEmptyState(const MerchantStateSave* state) {
    return !state || state->prototype_id < 0 || !IsMerchantTypeNumber(state->type);
}

MerchantType MerchantManager::GetMerchantType(const MerchantStateSave* state) {
    if (!state || !IsMerchantTypeNumber(state->type)) {
        return MerchantType::None;
    }
    return static_cast<MerchantType>(state->type);
}

void MerchantManager::SetMerchantType(MerchantStateSave& state, MerchantType type) {
    state.type = static_cast<int>(type);
}

// ---- Wave building ----------------------------------------------------------------------------

std::vector<MerchantType> MerchantManager::BuildWaveSlotTypes() const {
    std::vector<MerchantType> types;
    const auto* table = Table();
    if (!table) {
        return types;
    }
    // Buyers come first, then sellers: counts of 2 and 1 give Buyer, Buyer, Seller. Saved and live
    // merchants are matched to this layout by index, so changing the order changes what each slot
    // means. Negative counts become 0, as in EnsureMerchantStateSlots, so both agree on the number
    // of slots.
    types.insert(types.end(), static_cast<std::size_t>(std::max(0, table->initialBuyerCount)),
                 MerchantType::Buyer);
    types.insert(types.end(), static_cast<std::size_t>(std::max(0, table->initialSellerCount)),
                 MerchantType::Seller);
    return types;
}

MerchantType MerchantManager::GetSlotType(int index) const {
    const auto types = BuildWaveSlotTypes();
    return index >= 0 && index < static_cast<int>(types.size())
               ? types[static_cast<std::size_t>(index)]
               : MerchantType::None;
}

// Builds the next list beside the present one and swaps it in when complete, since the loop still
// reads the old merchants. Each slot keeps its reserved merchant, takes a newly rolled one, or
// stays empty if no prototype is found.
void MerchantManager::GenerateWaveRuntime() {
    auto built = BuildMerchantRollContext();
    MerchantRollContext& ctx = *built;
    const auto slotTypes = BuildWaveSlotTypes();
    // Compares the previous and current wave index, so the wave times must be up to date by now.
    // The set of used looks is read from its result and has to follow it.
    HandleReservedMerchants(ctx, slotTypes);
    std::set<int> used = BuildReservedPrototypeIdSet(ctx);
    const auto* table = Table();
    std::vector<MerchantPtr> next;
    next.reserve(slotTypes.size());
    for (std::size_t i = 0; i < slotTypes.size(); ++i) {
        const int index = static_cast<int>(i);
        const MerchantType type = slotTypes[i];
        if (i < mCurrentActiveMerchants.size()) {
            const auto& present = mCurrentActiveMerchants[i];
            if (present && !present->IsEmpty() && present->Type() == type &&
                IsReservedMerchant(&ctx, present.get())) {
                // The same object goes into the new list, so its instance id and trade lines carry
                // over and screens holding it still point at the live merchant.
                present->SetPositionIndex(index);
                next.push_back(present);
                continue;
            }
        }
        const auto ids = RollMerchantIds(1, &ctx, &used);
        const auto* prototype = table && !ids.empty() ? table->GetPrototype(ids.front()) : nullptr;
        if (prototype) {
            next.push_back(std::make_shared<Merchant>(GetNextMerchantInstanceId(), prototype, type,
                                                      index, 0, std::vector<MerchantItem>{}));
            // Added after each pick, so that later slots in this wave avoid the same look while
            // unused ones remain.
            used.insert(prototype->ID);
        } else {
            next.push_back(Merchant::CreateEmpty(index));
        }
    }
    mCurrentActiveMerchants = std::move(next);
    // Both draw from the one generator, so their order is part of the roll.
    DetermineBuyerItems(&ctx);
    DetermineSellerItems(&ctx);
}

// Picks the merchants that outlast the wave step and charges them for it. With 3 extended waves
// and a delta of 2, a merchant stays with 1 left; with 0 and a delta of 1 it goes. The charge is
// written to the merchant itself, so a second call for the same step would charge it again.
void MerchantManager::HandleReservedMerchants(MerchantRollContext& ctx,
                                              const std::vector<MerchantType>& slotTypes) {
    ctx.reservedMerchants.clear();
    if (mCurrentActiveMerchants.empty() || slotTypes.empty()) {
        return;
    }
    const int delta = GetWaveDelta(PreviousWaveIndex, CurrentWaveIndex);
    const std::size_t count = std::min(mCurrentActiveMerchants.size(), slotTypes.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto& merchant = mCurrentActiveMerchants[i];
        if (!merchant || merchant->IsEmpty() || merchant->Type() != slotTypes[i]) {
            continue;
        }
        if (delta <= 0 || merchant->ExtendedWaves() >= delta) {
            ctx.reservedMerchants.push_back(merchant);
            merchant->SetExtendedWaves(std::max(0, merchant->ExtendedWaves() - delta));
        }
    }
}

// A clock that stands still or runs backwards gives 0, which lets the present merchants stay. Long
// gaps are capped at the int maximum so the narrowing can't wrap to a negative number.
int MerchantManager::GetWaveDelta(std::int64_t fromWaveIndex, std::int64_t toWaveIndex) {
    if (fromWaveIndex >= toWaveIndex) {
        return 0;
    }
    const std::int64_t delta = toWaveIndex - fromWaveIndex;
    return static_cast<int>(std::min<std::int64_t>(delta, std::numeric_limits<int>::max()));
}

std::vector<int> MerchantManager::RollMerchantIds(int count, MerchantRollContext* ctx,
                                                  const std::set<int>* currentUsedPids) const {
    std::vector<int> ids;
    const auto* table = Table();
    if (count <= 0 || !ctx || !table) {
        return ids;
    }
    const auto all = table->GetPrototypes();
    if (all.empty()) {
        return ids;
    }
    std::vector<const MerchantPrototype*> pool;
    for (const auto* prototype : all) {
        if (prototype->ID > 0 && (!currentUsedPids || !currentUsedPids->contains(prototype->ID))) {
            pool.push_back(prototype);
        }
    }
    // Once every look is taken, the whole table is used again: a repeated look is preferred to an
    // empty slot.
    if (pool.empty()) {
        pool = all;
    }
    // Without a generator (no tables reachable) the looks keep their table order.
    if (ctx->rng) {
        // Shuffles in place from the back: each step swaps a random entry among the first k into
        // position k - 1, and the ids are then read from the front. The draw is used as an index,
        // so it must lie between 0 and k - 1. A last single entry has nothing to swap with, hence
        // the stop at 2.
        for (int k = static_cast<int>(pool.size()); k >= 2; --k) {
            const int j = ctx->rng->Next(k);
            std::swap(pool[static_cast<std::size_t>(j)], pool[static_cast<std::size_t>(k - 1)]);
        }
    }
    const int take = std::min(count, static_cast<int>(pool.size()));
    for (int i = 0; i < take; ++i) {
        if (pool[static_cast<std::size_t>(i)]->ID > 0) {
            ids.push_back(pool[static_cast<std::size_t>(i)]->ID);
        }
    }
    if (static_cast<int>(pool.size()) < count) {
        base::LogWarning(
            "[MerchantManager] Merchant prototype count ({}) is smaller than required slot count "
            "({}). Reusing prototype visuals within the same wave.",
            pool.size(), count);
        // Tops the list up with repeats: 3 looks for a count of 5 give those 3 and then 2 drawn
        // again from the same pool.
        while (static_cast<int>(ids.size()) < count) {
            const int j = ctx->rng ? ctx->rng->Next(static_cast<int>(pool.size())) : 0;
            ids.push_back(pool[static_cast<std::size_t>(j)]->ID);
        }
    }
    return ids;
}

std::set<int> MerchantManager::BuildReservedPrototypeIdSet(const MerchantRollContext& ctx) {
    std::set<int> ids;
    for (const auto& merchant : ctx.reservedMerchants) {
        if (merchant && !merchant->IsEmpty() && merchant->Prototype()->ID > 0) {
            ids.insert(merchant->Prototype()->ID);
        }
    }
    return ids;
}

bool MerchantManager::IsReservedMerchant(const MerchantRollContext* ctx, const Merchant* merchant) {
    if (!ctx || !merchant) {
        return false;
    }
    // Compares addresses, not ids, so only the very object that HandleReservedMerchants kept will
    // match.
    return std::any_of(ctx->reservedMerchants.begin(), ctx->reservedMerchants.end(),
                       [merchant](const MerchantPtr& kept) { return kept.get() == merchant; });
}

// ---- Player actions ---------------------------------------------------------------------------

MerchantFullFillRsp MerchantManager::CompleteMerchant(std::int64_t instanceId,
                                                      bool forceSellEquipped) {
    // Stepping the wave first means a merchant whose stay has just ended is already gone, and the
    // lookup below answers InvalidMerchant instead of trading with it.
    UpdateCurrentWave(false);
    // This shared pointer keeps the merchant alive after its slot is overwritten further down.
    const MerchantPtr merchant = GetActiveMerchantByInstanceId(instanceId);
    if (!merchant) {
        return MerchantFullFillRsp::InvalidMerchant;
    }
    MerchantFullFillRsp rsp = MerchantFullFillRsp::UnsupportedMerchantType;
    if (merchant->Type() == MerchantType::Buyer) {
        rsp = CompleteBuyer(*merchant, forceSellEquipped);
    } else if (merchant->Type() == MerchantType::Seller) {
        rsp = CompleteSeller(*merchant);
    }
    if (rsp != MerchantFullFillRsp::Success) {
        return rsp;
    }
    // The slot is emptied, not erased, so the other merchants keep their positions. A later wave
    // or a summon can fill it.
    const int position = merchant->PositionIndex();
    if (position >= 0 && position < static_cast<int>(mCurrentActiveMerchants.size())) {
        mCurrentActiveMerchants[static_cast<std::size_t>(position)] =
            Merchant::CreateEmpty(position);
    }
    // The sync comes before ForceSave so that the stored state has the slot already empty;
    // otherwise a restart could bring the finished merchant back. Listeners are told last and read
    // the final list.
    SyncSaveFromRuntime();
    if (auto* save = SaveManager::Instance()) {
        save->ForceSave();
    }
    RaiseChange();
    return MerchantFullFillRsp::Success;
}

MerchantFullFillRsp MerchantManager::CompleteBuyer(const Merchant& merchant,
                                                   bool forceSellEquipped) {
    if (merchant.Items().empty() || merchant.Items().front().itemID <= 0 ||
        !merchant.Items().front().itemData) {
        return MerchantFullFillRsp::InvalidItem;
    }
    const MerchantItem line = merchant.Items().front();
    const int need = line.Copies();
    auto* inventory = Inventory::Instance();
    if (!inventory || inventory->GetItemCount(line.itemID) < need) {
        return MerchantFullFillRsp::NotEnoughItem;
    }
    // Equipped pieces count as owned but need the player's consent. With 3 owned, 1 of them
    // equipped and 3 wanted, only 2 are free, so the caller is told to ask and may call again with
    // forceSellEquipped set.
    if (!forceSellEquipped && line.itemData->Category() == ItemCategory::Equipment &&
        inventory->GetNonEquippedItemCount(line.itemID) < need) {
        return MerchantFullFillRsp::NeedConfirmSellEquipped;
    }
    // The goods leave before any payment is granted, so a failed removal pays nothing.
    if (!inventory->RemoveItems(line.itemID, need)) {
        return MerchantFullFillRsp::NotEnoughItem;
    }
    auto* game = Game::Instance();
    const int total = merchant.GetTotalPrice();
    if (line.priceType == CurrencyID::None || line.price <= 0 || !game) {
        return MerchantFullFillRsp::Success;
    }
    game->GrantResource(ResourceEntry(ResourceType::Currency, static_cast<int>(line.priceType),
                                      base::BigDouble(total)),
                        ResourceNotification::Single);
    return MerchantFullFillRsp::Success;
}

MerchantFullFillRsp MerchantManager::CompleteSeller(const Merchant& merchant) {
    if (merchant.Items().empty() || merchant.Items().front().itemID <= 0 ||
        !merchant.Items().front().itemData) {
        return MerchantFullFillRsp::InvalidItem;
    }
    const MerchantItem line = merchant.Items().front();
    const auto* inventory = Inventory::Instance();
    // The refusals that cost nothing come first. ConsumeCurrency takes the money as it checks, so
    // a test that can still refuse the trade belongs above it.
    if (!inventory || inventory->IsFull()) {
        return MerchantFullFillRsp::InventoryFull;
    }
    if (!inventory->CanAddItem(line.itemData)) {
        return MerchantFullFillRsp::ItemLimitOwn;
    }
    auto* wallet = WalletManager::Instance();
    if (line.priceType == CurrencyID::None || !wallet ||
        !wallet->ConsumeCurrency(line.priceType, base::BigDouble(line.price), "MerchantBuy")) {
        return MerchantFullFillRsp::NotEnoughPoint;
    }
    if (auto* game = Game::Instance()) {
        game->GrantResource(
            ResourceEntry(ResourceType::Item, line.itemID, base::BigDouble(line.Copies())),
            ResourceNotification::Single);
    }
    return MerchantFullFillRsp::Success;
}

bool MerchantManager::ExtendMerchantStay(std::int64_t instanceId, int extraWaves) {
    if (extraWaves <= 0) {
        return false;
    }
    UpdateCurrentWave(false);
    const MerchantPtr merchant = GetActiveMerchantByInstanceId(instanceId);
    if (!merchant) {
        return false;
    }
    // Extensions add up and are used one per wave. Adding 2 in wave 10 to a merchant that had none
    // keeps it through wave 12, and it leaves when wave 13 begins.
    merchant->AddExtendedWaves(extraWaves);
    SyncSaveFromRuntime();
    RaiseChange();
    return true;
}

bool MerchantManager::SummonMerchantNow(const MerchantPtr& slotMerchant) {
    if (!slotMerchant || !slotMerchant->IsEmpty()) {
        return false;
    }
    // Read before the wave step, which may replace the list the argument came from.
    const int i = slotMerchant->PositionIndex();
    UpdateCurrentWave(false);
    if (!CanSummonMerchant()) {
        return false;
    }
    const auto slotTypes = BuildWaveSlotTypes();
    if (i < 0 || i >= static_cast<int>(slotTypes.size())) {
        return false;
    }
    // The live list can be shorter than the layout, for instance when nothing has been built yet.
    // Padding it makes the index below valid.
    while (mCurrentActiveMerchants.size() < slotTypes.size()) {
        mCurrentActiveMerchants.push_back(
            Merchant::CreateEmpty(static_cast<int>(mCurrentActiveMerchants.size())));
    }
    const auto index = static_cast<std::size_t>(i);
    // Checked again on the current list, because the wave step may have filled the slot since the
    // caller saw it empty.
    if (mCurrentActiveMerchants[index] && !mCurrentActiveMerchants[index]->IsEmpty()) {
        return false;
    }
    auto built = BuildMerchantRollContext();
    MerchantRollContext& ctx = *built;
    std::set<int> used;
    // The merchants in the other slots are all reserved, so the summon leaves them standing, and
    // their looks are excluded from the roll while others remain.
    for (std::size_t k = 0; k < mCurrentActiveMerchants.size(); ++k) {
        const auto& other = mCurrentActiveMerchants[k];
        if (k == index || !other || other->IsEmpty()) {
            continue;
        }
        ctx.reservedMerchants.push_back(other);
        if (other->Prototype()->ID > 0) {
            used.insert(other->Prototype()->ID);
        }
    }
    const MerchantType type = slotTypes[index];
    const auto ids = RollMerchantIds(1, &ctx, &used);
    const auto* table = Table();
    const auto* prototype = table && !ids.empty() ? table->GetPrototype(ids.front()) : nullptr;
    if (!prototype) {
        return false;
    }
    mCurrentActiveMerchants[index] = std::make_shared<Merchant>(
        GetNextMerchantInstanceId(), prototype, type, i, 0, std::vector<MerchantItem>{});
    if (type == MerchantType::Seller) {
        DetermineSellerItems(&ctx);
    } else if (type == MerchantType::Buyer) {
        DetermineBuyerItems(&ctx);
    }
    // Counted only once the merchant stands in its slot, so the early returns above don't use up a
    // summon.
    if (auto* save = Save()) {
        ++save->today_summon_times;
    }
    SyncSaveFromRuntime();
    if (auto* store = SaveManager::Instance()) {
        store->ForceSave();
    }
    RaiseChange();
    return true;
}

bool MerchantManager::CanSummonMerchant() {
    auto* save = Save();
    const auto* table = Table();
    if (!table || !save) {
        return false;
    }
    // Runs before the comparison so that yesterday's count can't block today's summons. It may
    // write to the save, which is why this query isn't const.
    NormalizeDailySummonTimes(*save);
    return table->dailySummonTimesLimit > 0 &&
           save->today_summon_times < table->dailySummonTimesLimit;
}

int MerchantManager::GetRemainingSummonTimes() {
    auto* save = Save();
    const auto* table = Table();
    if (!table || !save) {
        return 0;
    }
    NormalizeDailySummonTimes(*save);
    // The outer bound covers a limit lowered after summons were made: a limit of 3 with 5 already
    // used gives 0, not -2.
    return std::max(0, std::max(0, table->dailySummonTimesLimit) - save->today_summon_times);
}

int MerchantManager::GetDailySummonTimesLimit() const {
    const auto* table = Table();
    return table ? std::max(0, table->dailySummonTimesLimit) : 0;
}

// ---- Queries ----------------------------------------------------------------------------------

MerchantPtr MerchantManager::GetActiveMerchantByInstanceId(std::int64_t instanceId) const {
    for (const auto& merchant : mCurrentActiveMerchants) {
        // Empty slots share the id 0, so they are skipped before ids are compared.
        if (merchant && !merchant->IsEmpty() && merchant->InstanceID() == instanceId) {
            return merchant;
        }
    }
    return nullptr;
}

std::optional<MerchantItem> MerchantManager::GetPrimaryMerchantItem(std::int64_t instanceId) const {
    const auto merchant = GetActiveMerchantByInstanceId(instanceId);
    if (!merchant || merchant->Items().empty()) {
        return std::nullopt;
    }
    // Returns a copy, so the caller's line outlives a change of the merchant list.
    return merchant->Items().front();
}

double MerchantManager::GetRemainingWaveSeconds() const {
    // The end time is only renewed at the periodic check, so the clock can already be past it; the
    // result is then 0, not negative.
    const base::Ticks left = CurrentWaveEndTime - GetServerTime();
    return left > 0 ? static_cast<double>(left) / base::kTicksPerSecond : 0.0;
}

double MerchantManager::GetRemainingWaveSeconds(const Merchant* merchant) const {
    double seconds = GetRemainingWaveSeconds();
    if (!merchant) {
        return seconds;
    }
    const base::Ticks interval = EffectiveIntervalTicks();
    if (interval > 0) {
        // Each extended wave adds a full interval. With 30 minutes left in a two-hour wave and 2
        // extended waves, the stay is 1,800 + 2 x 7,200 = 16,200 seconds.
        seconds += static_cast<double>(interval) * merchant->ExtendedWaves() /
                   static_cast<double>(base::kTicksPerSecond);
    }
    return seconds;
}

int MerchantManager::GetCurrentDailyWaveIndex() const {
    const base::Ticks interval = EffectiveIntervalTicks();
    if (interval <= 0) {
        return 0;
    }
    // Counts from 0 at the start of the server day, unlike CurrentWaveIndex, which counts from
    // tick zero. With six-hour waves, 13:00 falls in wave 2.
    return static_cast<int>((GetServerTime() % base::kTicksPerDay) / interval);
}

}  // namespace Tolvo
