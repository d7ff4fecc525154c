/*
 * Keeps the owned relic ids in memory and derives everything else from them: the rows by lookup in
 * the catalogue, the effect sums by a full rebuild, and the save list by a full rewrite. A change
 * runs in a fixed order: the id is added, the sums are rebuilt and announced, the save is written,
 * then achievements are checked. Init must run before the first query, or the player seems to own
 * nothing. Loading keeps the ids unique and known to the table, which the count-based checks rely
 * on.
 */
#include "game/progression/relic/relic_manager.h"

#include <algorithm>

#include "base/log.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/item/item_database.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

constexpr const char* kPurchaseReason = "RelicUnlock";

// Returns a pointer into the live save data, or null when no save is loaded. With create set, a
// missing inventory or relic list is made on the way; without it, a missing part also gives null,
// which lets the loader tell an absent list from an empty one.
std::vector<RelicSave>* RelicList(bool create) {
    auto* save = SaveManager::Instance();
    if (!save || !save->Data()) {
        return nullptr;
    }
    auto& inventory = save->Data()->inventory;
    if (!inventory) {
        if (!create) {
            return nullptr;
        }
        inventory.emplace();
    }
    if (!inventory->relics) {
        if (!create) {
            return nullptr;
        }
        inventory->relics.emplace();
    }
    return &*inventory->relics;
}

}  // namespace

std::string RelicItem::GetFunctionDesc() const {
    return Localization::Get(functionDesc);
}

const ItemDatabase* RelicManager::Catalogue() {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_item : nullptr;
}

// A linear search over the relic rows. The pointer leads into the catalogue, so it is for use at
// once and not for keeping across a table reload.
const RelicItem* RelicManager::FindRow(int relicId) {
    const ItemDatabase* catalogue = Catalogue();
    if (!catalogue) {
        return nullptr;
    }
    const auto it = std::find_if(catalogue->relics.begin(), catalogue->relics.end(),
                                 [relicId](const RelicItem& row) { return row.ID == relicId; });
    return it == catalogue->relics.end() ? nullptr : &*it;
}

void RelicManager::Init() {
    LoadFromSave();
}

void RelicManager::LoadFromSave() {
    mOwnedIds.clear();
    const std::vector<RelicSave>* saved = RelicList(false);
    if (!saved) {
        // A save with no relic list gets an empty one here, and the load ends without announcing a
        // change.
        RelicList(true);
        return;
    }
    for (const RelicSave& entry : *saved) {
        // HasRelic looks at the ids accepted so far in this loop, so saved ids 3, 5, 3 load as 3,
        // 5 when both are in the table.
        if (HasRelic(entry.id)) {
            base::LogWarning("[RelicManager] Duplicate relic ID {} in save, skipped.", entry.id);
            continue;
        }
        // An id without a row would count as owned yet give no effect, and could make
        // HasOwnAllRelics true too early.
        if (!FindRow(entry.id)) {
            base::LogWarning("[RelicManager] Relic ID {} not found in table, skipped.", entry.id);
            continue;
        }
        mOwnedIds.push_back(entry.id);
    }
    RebuildEffectCache();
    base::LogInfo("[RelicManager] Loaded {} relics from save.", mOwnedIds.size());
}

std::vector<const RelicItem*> RelicManager::GetOwnedRelics() const {
    std::vector<const RelicItem*> rows;
    rows.reserve(mOwnedIds.size());
    for (const int id : mOwnedIds) {
        if (const RelicItem* row = FindRow(id)) {
            rows.push_back(row);
        }
    }
    return rows;
}

const RelicItem* RelicManager::GetRelicByID(int relicId) const {
    return std::find(mOwnedIds.begin(), mOwnedIds.end(), relicId) == mOwnedIds.end()
               ? nullptr
               : FindRow(relicId);
}

float RelicManager::GetEffectValue(RelicEffectID effectId) const {
    const auto it = mEffectCache.find(effectId);
    return it == mEffectCache.end() ? 0.f : it->second;
}

const RelicItem* RelicManager::GetRelicByEffect(RelicEffectID effectId) const {
    for (const RelicItem* row : GetOwnedRelics()) {
        if (std::any_of(row->effects.begin(), row->effects.end(),
                        [effectId](const RelicEffectEntry& e) { return e.id == effectId; })) {
            return row;
        }
    }
    return nullptr;
}

bool RelicManager::HasOwnAllRelics() const {
    const ItemDatabase* catalogue = Catalogue();
    // Comparing counts is enough because owned ids are unique and were found in the table when
    // added. The empty check keeps a catalogue without relics from counting as complete.
    return catalogue && !catalogue->relics.empty() && mOwnedIds.size() >= catalogue->relics.size();
}

bool RelicManager::IsCurrentPurchaseFree() const {
    const auto* levels = LevelManager::Instance();
    // Owning a single relic ends the offer, so it can be taken once, and it also needs the first
    // run to be ready for rebirth.
    return levels && levels->NGCount() == 1 && levels->CanRebirth() && mOwnedIds.empty();
}

RelicPurchaseRsp RelicManager::CheckPurchase(int relicId) const {
    const RelicItem* row = FindRow(relicId);
    if (!row) {
        return RelicPurchaseRsp::InvalidRelic;
    }
    if (HasRelic(relicId)) {
        return RelicPurchaseRsp::AlreadyOwned;
    }
    // Asked before the wallet, so a player with no tokens can still take the free relic. Unknown
    // and owned relics are already turned away above.
    if (IsCurrentPurchaseFree()) {
        return RelicPurchaseRsp::SuccessFree;
    }
    const auto* wallet = WalletManager::Instance();
    if (!wallet || !wallet->HasEnough(CurrencyID::NgToken, row->tokenCost)) {
        return RelicPurchaseRsp::NotAffordable;
    }
    return RelicPurchaseRsp::Success;
}

RelicPurchaseRsp RelicManager::TryPurchase(int relicId) {
    const RelicPurchaseRsp check = CheckPurchase(relicId);
    if (check != RelicPurchaseRsp::Success && check != RelicPurchaseRsp::SuccessFree) {
        return check;
    }
    const RelicItem* row = FindRow(relicId);
    // Noted before the id is added: from then on a relic is owned and IsCurrentPurchaseFree would
    // answer false.
    const bool free = check == RelicPurchaseRsp::SuccessFree;
    if (!free) {
        auto* wallet = WalletManager::Instance();
        // Payment comes before ownership, so a failed withdrawal returns with the owned list, the
        // sums and the save unchanged.
        if (!wallet ||
            !wallet->ConsumeCurrency(CurrencyID::NgToken, row->tokenCost, kPurchaseReason)) {
            return RelicPurchaseRsp::NotAffordable;
        }
    }
    mOwnedIds.push_back(relicId);
    RebuildEffectCache();
    SyncSave();
    base::LogInfo("[RelicManager] Purchased relic: {} (ID:{}), IsFree:{}", row->name, relicId,
                  free ? "True" : "False");
    CheckAchievements();
    return free ? RelicPurchaseRsp::SuccessFree : RelicPurchaseRsp::Success;
}

void RelicManager::RebuildEffectCache() {
    mEffectCache.clear();
    for (const RelicItem* row : GetOwnedRelics()) {
        for (const RelicEffectEntry& entry : row->effects) {
            if (entry.id != RelicEffectID::None) {
                // A new entry starts at 0, so two relics giving 0.1 and 0.2 of one effect sum to
                // 0.3. None is left out, so HasEffect never reports it.
                mEffectCache[entry.id] += entry.value;
            }
        }
    }
    // Sent after the sums are complete, so listeners read the new values. The save list is
    // rewritten later, so a listener must not expect the change there yet.
    EventManager::TriggerEvent(GameEvent::OnRelicChange);
}

void RelicManager::SyncSave() {
    std::vector<RelicSave>* list = RelicList(true);
    if (!list) {
        return;
    }
    // The list is rewritten whole from the owned ids, in their order, so an id skipped at load
    // leaves the save here.
    list->clear();
    for (const int id : mOwnedIds) {
        list->push_back(RelicSave{id});
    }
    if (auto* save = SaveManager::Instance()) {
        save->ForceSave();
    }
}

void RelicManager::CheckAchievements() {
    auto* save = SaveManager::Instance();
    if (!save) {
        return;
    }
    // The steps are separate tests, not alternatives, so a player with eight relics is given the
    // three and eight marks in the same call.
    if (GetOwnedRelicCount() >= 3) {
        save->MarkAchievementUnlocked(AchievementID::Relic_3);
    }
    if (GetOwnedRelicCount() >= 8) {
        save->MarkAchievementUnlocked(AchievementID::Relic_8);
    }
    if (HasOwnAllRelics()) {
        save->MarkAchievementUnlocked(AchievementID::Relic_All);
    }
}

void RelicManager::DebugAddRelic(int relicId) {
    if (HasRelic(relicId)) {
        base::LogInfo("[RelicManager] Already owns relic ID {}", relicId);
        return;
    }
    const RelicItem* row = FindRow(relicId);
    if (!row) {
        base::LogWarning("[RelicManager] Relic ID {} not found in table.", relicId);
        return;
    }
    // Past the price and the free offer, this follows the same steps as a purchase. It also uses
    // up the free offer, since a relic is now owned.
    mOwnedIds.push_back(relicId);
    RebuildEffectCache();
    SyncSave();
    base::LogInfo("[RelicManager] Debug added relic: {} (ID:{})", row->name, relicId);
    CheckAchievements();
}

// Clears the sums and the saved list too, but takes back no achievement. With nothing owned, the
// free relic of a first run can be offered again.
void RelicManager::DebugClearAllRelics() {
    mOwnedIds.clear();
    RebuildEffectCache();
    SyncSave();
    base::LogInfo("[RelicManager] All relics cleared.");
}

}  // namespace Tolvo
