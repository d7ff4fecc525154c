/*
 * Holds the player's bag as a list of single units and keeps the save record in step with it. Init
 * repairs the record and builds the units from it; later changes edit `slots`, largely through
 * AddNew and Detach, and then call SyncSave, which writes the whole list back and raises the
 * change event. What is worn lives in two places, each unit's IsEquiped and CurrentWeapon, and
 * EquipItem and UnequipItem keep them in agreement. Rare items entering the bag and a frame timer
 * both feed the news banner.
 */
#include "game/economy/inventory/inventory.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/ui/label.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/core/scene_random.h"
#include "game/core/tables/table_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

// Creates the inventory record on first use, so null means there is no save manager or no loaded
// data, not a new player.
InventorySave* SaveRecord() {
    auto* save = SaveManager::Instance();
    if (!save || !save->Data()) {
        return nullptr;
    }
    auto& inventory = save->Data()->inventory;
    if (!inventory) {
        inventory.emplace();
    }
    return &*inventory;
}

}  // namespace

// Null while no table holder exists, so callers test the result before using it.
const ItemDatabase* Inventory::Table() const {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_item : nullptr;
}

int Inventory::Capacity() const {
    const auto* table = Table();
    const auto* row = table ? table->GetInventoryLevelConfig(UpgradeLevel) : nullptr;
    int capacity = row ? row->capacity : 0;
    if (const auto* attributes = AttributeManager::Instance()) {
        // The relic bonus is cut to a whole number: 2.9 adds 2 slots. Without a level row the base
        // is 0 and the bonus alone counts.
        capacity += static_cast<int>(
            attributes->GetTotalPassiveEffectValue(RelicEffectID::InventoyCapacityAdd));
    }
    return capacity;
}

bool Inventory::IsSingleOwnershipItem(const ItemData* item) {
    if (!item) {
        return false;
    }
    // Unique items count whatever their factor; equipment counts when its factor is 1.
    return item->Category() == ItemCategory::Unique ||
           (item->Category() == ItemCategory::Equipment && item->factor == 1);
}

bool Inventory::CanAddItem(const ItemData* item) const {
    // A null item passes, because the ownership test is false for it and stops the ID from being
    // read. Callers reject null themselves.
    return !(IsSingleOwnershipItem(item) && GetItemCount(item->ID) > 0);
}

std::vector<ItemPtr> Inventory::GetItems(int id) const {
    std::vector<ItemPtr> items;
    for (const auto& item : slots) {
        if (item->Prototype->ID == id) {
            items.push_back(item);
        }
    }
    return items;
}

// Units do not stack: each fills a slot of its own, so the number owned is the number of matching
// slots.
int Inventory::GetItemCount(int id) const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [id](const ItemPtr& item) {
        return item->Prototype->ID == id;
    }));
}

int Inventory::GetNonEquippedItemCount(int id) const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [id](const ItemPtr& item) {
        return item->Prototype->ID == id && !item->IsEquiped;
    }));
}

bool Inventory::HaveItemOfType(ItemSubType subType) const {
    return std::any_of(slots.begin(), slots.end(), [subType](const ItemPtr& item) {
        return item->Prototype->subType == subType;
    });
}

bool Inventory::HaveBookOfSkill(int skillID) const {
    return std::any_of(slots.begin(), slots.end(), [skillID](const ItemPtr& item) {
        const auto* book = dynamic_cast<const BookItem*>(item->Prototype);
        return book && book->skillID == skillID;
    });
}

bool Inventory::IsItemEquipped(int itemID) const {
    return std::any_of(slots.begin(), slots.end(), [itemID](const ItemPtr& item) {
        return item->Prototype->ID == itemID && item->IsEquiped;
    });
}

ItemPtr Inventory::GetEquipmentOfPart(EquipmentItem::EquipPart part) const {
    // Several items without a part may be worn at once, so None has no single answer.
    if (part == EquipmentItem::EquipPart::None) {
        return nullptr;
    }
    for (const auto& item : slots) {
        const auto* equipment = dynamic_cast<const EquipmentItem*>(item->Prototype);
        if (equipment && item->IsEquiped && equipment->Part() == part) {
            return item;
        }
    }
    return nullptr;
}

int Inventory::GetNewItemCount() const {
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const ItemPtr& item) { return item->IsNew; }));
}

InventoyCapacityUpgradeRsp Inventory::CheckUpgradeCapacity() const {
    const auto* table = Table();
    // A missing table is reported as the maximum level, while IsMaxLevel answers false in that
    // case.
    if (!table || UpgradeLevel >= table->InventoryMaxLevel()) {
        return InventoyCapacityUpgradeRsp::MaxLevel;
    }
    // The row of the current level holds the price of leaving it: level 2 pays the costs in row 2
    // to reach level 3.
    const auto* row = table->GetInventoryLevelConfig(UpgradeLevel);
    const auto* game = Game::Instance();
    if (!row || !game) {
        return InventoyCapacityUpgradeRsp::ErrCommon;
    }
    // The first cost the player cannot meet decides the answer, so the order of the costs matters
    // when both coins and materials are short.
    for (const auto& cost : row->costs) {
        if (!game->CheckResource(cost)) {
            return cost.type == ResourceType::Currency
                       ? InventoyCapacityUpgradeRsp::NotAffordable
                       : InventoyCapacityUpgradeRsp::NotEnoughMaterial;
        }
    }
    return InventoyCapacityUpgradeRsp::None;
}

int Inventory::CheckCapacityUpgradable() const {
    return CheckUpgradeCapacity() == InventoyCapacityUpgradeRsp::None ? 1 : 0;
}

bool Inventory::IsMaxLevel() const {
    const auto* table = Table();
    return table && UpgradeLevel >= table->InventoryMaxLevel();
}

// Call it once after a change is complete: listeners run before it returns and should find the bag
// in its final state.
void Inventory::SyncSave(InventoryChangeReason reason, ItemPtr mainItem, bool immediate) {
    if (auto* record = SaveRecord()) {
        record->capacity_level = UpgradeLevel;
        // The saved list is replaced, not patched, so removed units vanish from it and the order
        // of the slots is kept.
        auto& items = record->items.emplace();
        items.reserve(slots.size());
        for (const auto& item : slots) {
            // IsNew is not written, so the mark does not survive a reload.
            items.push_back({item->Prototype->ID, item->Level, item->IsEquiped});
        }
        // Needs no null check, since SaveRecord gives a record only when the manager exists.
        auto* save = SaveManager::Instance();
        if (immediate) {
            save->ForceSave();
        } else {
            save->MarkDirty();
        }
    }
    // The event goes out even when there is no record to write. Its argument is a member reused
    // for each change, so the next SyncSave overwrites what a listener was pointed to.
    evtArg.reason = reason;
    evtArg.mainItem = std::move(mainItem);
    EventManager::TriggerEvent(GameEvent::OnInventoryChange, &evtArg);
}

// Leaves one entry for each single-ownership ID, at the place of its first copy. For equipment the
// highest level wins, and at equal levels a worn copy wins. Levels 2, 4 worn and 4 of item 7
// become one worn level 4, logged as "7 x2". Returns true when the list was changed, which tells
// Init to save it.
bool Inventory::RepairSingleOwnershipDuplicates(std::vector<ItemSave>& saved) const {
    const auto* table = Table();
    if (!table) {
        return false;
    }
    std::vector<ItemSave> repaired;
    // Positions are kept rather than pointers, because `repaired` may move its entries as it
    // grows.
    std::map<int, std::size_t> kept;           // id to its position in `repaired`
    std::vector<std::pair<int, int>> dropped;  // id and count, in order first dropped
    bool changed = false;
    for (const auto& entry : saved) {
        const auto* item = table->GetItem(entry.id, false);
        if (!item || !IsSingleOwnershipItem(item)) {
            // IDs unknown to the table are passed through here; Init logs and skips them.
            repaired.push_back(entry);
            continue;
        }
        const auto found = kept.find(entry.id);
        if (found == kept.end()) {
            kept.emplace(entry.id, repaired.size());
            repaired.push_back(entry);
            continue;
        }
        changed = true;
        auto it = std::find_if(dropped.begin(), dropped.end(),
                               [&](const auto& d) { return d.first == entry.id; });
        if (it == dropped.end()) {
            dropped.emplace_back(entry.id, 1);
        } else {
            ++it->second;
        }
        // A unique item keeps its first entry, since its level is a chosen option and a higher one
        // is not better.
        if (item->Category() == ItemCategory::Equipment) {
            ItemSave& keep = repaired[found->second];
            if (entry.level > keep.level ||
                (entry.level == keep.level && entry.equiped && !keep.equiped)) {
                keep = entry;
            }
        }
    }
    // An unchanged list is left untouched, which spares Init a forced save at every start.
    if (!changed) {
        return false;
    }
    saved = std::move(repaired);
    std::string list;
    for (const auto& [id, count] : dropped) {
        list += (list.empty() ? "" : ", ") + fmt::format("{} x{}", id, count);
    }
    base::LogWarning("[Inventory] Removed duplicate single-ownership items from save: {}", list);
    return true;
}

void Inventory::Init() {
    slots.clear();
    CurrentWeapon = nullptr;
    auto* record = SaveRecord();
    const auto* table = Table();
    if (record) {
        UpgradeLevel = record->capacity_level;
        // A record may hold a level beyond the end of the table; lowering it keeps the capacity
        // row findable.
        if (table && UpgradeLevel > table->InventoryMaxLevel()) {
            UpgradeLevel = table->InventoryMaxLevel();
        }
        // The repair must come before the units are built, or the duplicates would enter the bag.
        if (record->items && RepairSingleOwnershipDuplicates(*record->items)) {
            SaveManager::Instance()->ForceSave();
        }
        for (const auto& entry : record->items.value_or(std::vector<ItemSave>{})) {
            const auto* item = table ? table->GetItem(entry.id, false) : nullptr;
            if (!item) {
                base::LogError("Item ID {} not found in Database!", entry.id);
                // The entry stays in the record until the next SyncSave rewrites the list from
                // `slots` without it.
                continue;
            }
            slots.push_back(std::make_shared<Item>(item, entry.level, entry.equiped));
        }
    }
    // The loop walks a copy, so nothing that happens while equipping can upset the iteration.
    const auto loaded = slots;
    for (const auto& item : loaded) {
        const auto* equipment = dynamic_cast<const EquipmentItem*>(item->Prototype);
        if (equipment && item->IsEquiped) {
            // Equips again what was saved as worn, which also restores CurrentWeapon. Requirements
            // are ignored so that saved gear stays on whatever the attributes are at this moment.
            // If two saved items claim one part, the later one takes it.
            EquipItem(item, *equipment, true, true);
        }
    }
    // Raised once for the whole load and without an argument, unlike the event from SyncSave.
    EventManager::TriggerEvent(GameEvent::OnInventoryChange);
}

// Checks neither capacity nor ownership and does not save. The caller asks CanAddItem first and
// calls SyncSave after its last unit.
ItemPtr Inventory::AddNew(const ItemData* item, int level) {
    auto added = std::make_shared<Item>(item, level, false);
    added->IsNew = true;
    slots.push_back(added);
    CheckRareItemNews(item);
    return added;
}

bool Inventory::AddItem(const ItemData* item, int level, bool force) {
    // `force` lifts the capacity limit but not the ownership rule.
    if (!item || (IsFull() && !force) || !CanAddItem(item)) {
        return false;
    }
    AddNew(item, level);
    SyncSave(InventoryChangeReason::Default, nullptr, true);
    return true;
}

bool Inventory::AddItem(int id, int level, bool force) {
    const auto* table = Table();
    // An unknown ID becomes a null item, which the other overload refuses.
    return AddItem(table ? table->GetItem(id, false) : nullptr, level, force);
}

// Ignores capacity. A count of zero or less succeeds without a change, and five of a
// single-ownership item add one and still return true.
bool Inventory::AddItems(int id, int count) {
    if (count <= 0) {
        return true;
    }
    const auto* table = Table();
    const auto* item = table ? table->GetItem(id, false) : nullptr;
    if (!item || !CanAddItem(item)) {
        return false;
    }
    const int units = IsSingleOwnershipItem(item) ? 1 : count;
    for (int i = 0; i < units; ++i) {
        AddNew(item, 0);
    }
    // One save and one event cover all the units added.
    SyncSave(InventoryChangeReason::Default, nullptr, true);
    return true;
}

std::optional<std::size_t> Inventory::IndexOf(const ItemPtr& item) const {
    // Compares the units themselves, not their IDs, so two items of the same kind are told apart.
    const auto it = std::find(slots.begin(), slots.end(), item);
    if (!item || it == slots.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(it - slots.begin());
}

// Takes a valid index and neither saves nor raises an event, so the caller must follow with
// SyncSave. Indexes behind the removed unit move down by one.
void Inventory::Detach(std::size_t index) {
    // A copy, not a reference, so the unit is still held after its slot is erased.
    const ItemPtr item = slots[index];
    // Whatever takes a unit away unequips it first, so the current weapon never outlives it.
    if (const auto* equipment = dynamic_cast<const EquipmentItem*>(item->Prototype);
        equipment && item->IsEquiped) {
        UnequipItem(item, *equipment, true);
    }
    slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(index));
}

bool Inventory::RemoveItem(const ItemPtr& item) {
    const auto index = IndexOf(item);
    if (!index) {
        return false;
    }
    Detach(*index);
    SyncSave(InventoryChangeReason::Default, nullptr, true);
    return true;
}

// Removes every unit with this ID, worn ones included, unlike the overload that takes one unit.
bool Inventory::RemoveItem(const ItemData* item) {
    if (!item || GetItemCount(item->ID) == 0) {
        return false;
    }
    // Runs from the back, so an erase moves only slots already visited.
    for (std::size_t i = slots.size(); i-- > 0;) {
        if (slots[i]->Prototype->ID == item->ID) {
            Detach(i);
        }
    }
    SyncSave(InventoryChangeReason::Default, nullptr, true);
    return true;
}

bool Inventory::RemoveItems(int id, int count) {
    if (count <= 0) {
        return true;
    }
    // All or nothing: with too few units the bag stays untouched.
    if (GetItemCount(id) < count) {
        return false;
    }
    int left = count;
    // The first pass takes unworn units, the second worn ones, each from the back of the bag. With
    // three units, one of them worn, removing two leaves the worn one on.
    for (const bool equipped : {false, true}) {
        for (std::size_t i = slots.size(); i-- > 0 && left > 0;) {
            if (slots[i]->Prototype->ID == id && slots[i]->IsEquiped == equipped) {
                Detach(i);
                --left;
            }
        }
    }
    SyncSave(InventoryChangeReason::Default, nullptr, true);
    return true;
}

bool Inventory::DestroyItem(const ItemPtr& item) {
    const auto index = IndexOf(item);
    if (!index) {
        return false;
    }
    Detach(*index);
    // The event carries the destroyed unit, which is no longer in the bag when listeners look.
    SyncSave(InventoryChangeReason::ItemDestroyed, item, true);
    return true;
}

// Removes the unit but pays nothing; ExchangeItem grants the currency after this call.
void Inventory::OnItemSold(const ItemPtr& item) {
    const auto index = IndexOf(item);
    if (!index) {
        return;
    }
    Detach(*index);
    ItemPtr neighbour;
    if (!slots.empty()) {
        // Listeners get the slot before the sold one, or the new first slot. From A, B, C, selling
        // B passes A, and selling A passes B. An emptied bag passes null.
        neighbour = slots[*index == 0 ? 0 : *index - 1];
    }
    SyncSave(InventoryChangeReason::ItemSold, neighbour, true);
}

ItemEquipRsp Inventory::EquipItem(const ItemPtr& item) {
    const auto* equipment = item ? dynamic_cast<const EquipmentItem*>(item->Prototype) : nullptr;
    // A stale screen may still hold a unit that has left the bag.
    if (!equipment || !IndexOf(item)) {
        return ItemEquipRsp::InvalidItem;
    }
    // The same call puts an item on and takes it off, depending on its present state.
    if (item->IsEquiped) {
        return UnequipItem(item, *equipment, false);
    }
    return EquipItem(item, *equipment, false, false);
}

ItemEquipRsp Inventory::EquipItem(const ItemPtr& instance, const EquipmentItem& data, bool silent,
                                  bool ignoreRequirements) {
    // Tested before anything changes, so a failed requirement leaves the worn gear as it is.
    // Without an attribute manager every stat counts as zero.
    if (!ignoreRequirements) {
        const auto* attributes = AttributeManager::Instance();
        for (const auto& requirement : data.requirements) {
            const base::BigDouble have =
                attributes ? attributes->GetStatValue(requirement.id) : base::BigDouble{};
            if (have < requirement.baseValue) {
                return ItemEquipRsp::RequirementFail;
            }
        }
    }
    // One item is worn for each part. The old one comes off silently, so the single SyncSave below
    // records both changes, and items without a part displace nothing.
    if (data.Part() != EquipmentItem::EquipPart::None) {
        if (const auto worn = GetEquipmentOfPart(data.Part()); worn && worn != instance) {
            UnequipItem(worn, static_cast<const EquipmentItem&>(*worn->Prototype), true);
        }
    }
    instance->SetEquip(true);
    if (data.IsWeapon()) {
        // Points to the shared design data, not to the unit in the bag.
        CurrentWeapon = &data;
    }
    // A silent call skips the save, the event and the achievements; the caller takes care of what
    // it needs.
    if (silent) {
        return ItemEquipRsp::None;
    }
    SyncSave(InventoryChangeReason::Equip, instance, true);
    if (auto* save = SaveManager::Instance()) {
        if (data.quality == ItemQuality::Blue) {
            save->MarkAchievementUnlocked(AchievementID::Equip_Blue);
        } else if (data.quality == ItemQuality::Orange) {
            save->MarkAchievementUnlocked(AchievementID::Equip_Orange);
        }
    }
    return ItemEquipRsp::None;
}

ItemEquipRsp Inventory::UnequipItem(const ItemPtr& instance, const EquipmentItem& data,
                                    bool silent) {
    instance->SetEquip(false);
    // Compares the design data, so taking off one weapon does not clear another that has become
    // current.
    if (data.IsWeapon() && CurrentWeapon == &data) {
        CurrentWeapon = nullptr;
    }
    if (!silent) {
        SyncSave(InventoryChangeReason::Unequip, instance, true);
    }
    return ItemEquipRsp::None;
}

InventoyCapacityUpgradeRsp Inventory::UpgradeCapacity() {
    if (const InventoyCapacityUpgradeRsp check = CheckUpgradeCapacity();
        check != InventoyCapacityUpgradeRsp::None) {
        return check;
    }
    const auto* table = Table();
    // Must be read before the level rises, because the price belongs to the level being left. The
    // check above has proved that the table, the row and the game exist.
    const auto* row = table->GetInventoryLevelConfig(UpgradeLevel);
    Game::Instance()->ConsumeResources(row->costs, "");
    UpgradeLevel = std::min(UpgradeLevel + 1, table->InventoryMaxLevel());
    SyncSave(InventoryChangeReason::CapacityUpgrade, nullptr, true);
    using Analytics::AnalyticsParamKey;
    auto bag = Analytics::AnalyticsParamBag::Rent();
    // Both values are read after the increase, so they report the new level and the capacity it
    // gives, relic bonus included.
    bag->SetInt(AnalyticsParamKey::Inventory_Level, UpgradeLevel)
        .SetInt(AnalyticsParamKey::Inventory_Capacity, Capacity());
    Analytics::Fire(Analytics::AnalyticsEventKey::Inventory_Upgrade, std::move(bag));
    if (UpgradeLevel == table->InventoryMaxLevel()) {
        if (auto* save = SaveManager::Instance()) {
            save->MarkAchievementUnlocked(AchievementID::Inventory_Upgrade_Max);
        }
    }
    return InventoyCapacityUpgradeRsp::None;
}

bool Inventory::SwapItem(int indexA, int indexB) {
    const int size = static_cast<int>(slots.size());
    if (indexA < 0 || indexB < 0 || indexA >= size || indexB >= size) {
        return false;
    }
    // Swapping a slot with itself succeeds without a save or an event.
    if (indexA == indexB) {
        return true;
    }
    std::swap(slots[static_cast<std::size_t>(indexA)], slots[static_cast<std::size_t>(indexB)]);
    SyncSave(InventoryChangeReason::Default, nullptr, true);
    return true;
}

// The keys use design data only and each ends with the ID, so only units of the same item can tie.
// The stable sort leaves those in their bag order, whatever their levels.
void Inventory::SortItems(int sortIndex) {
    const auto by = [this](auto key) {
        std::stable_sort(slots.begin(), slots.end(), [&key](const ItemPtr& a, const ItemPtr& b) {
            return key(*a->Prototype) < key(*b->Prototype);
        });
    };
    switch (sortIndex) {
        case 0:
            by([](const ItemData& d) {
                return std::make_tuple(static_cast<int>(d.quality), d.ID);
            });
            break;
        case 1:
            by([](const ItemData& d) {
                // The minus sign puts higher subtypes first: 3 and 1 become -3 and -1. Within a
                // subtype, quality rises.
                return std::make_tuple(-static_cast<int>(d.subType), static_cast<int>(d.quality),
                                       d.ID);
            });
            break;
        case 2:
            by([](const ItemData& d) { return std::make_tuple(d.buyPrice, d.ID); });
            break;
        // An unknown index keeps the order but still saves and raises the event.
        default:
            break;
    }
    SyncSave(InventoryChangeReason::Sorted, nullptr, true);
}

void Inventory::DebugSetCapacityLevel(int level) {
    const auto* table = Table();
    // Without a table the range shrinks to 0, so any requested level becomes 0.
    const int max = table ? table->InventoryMaxLevel() : 0;
    UpgradeLevel = std::clamp(level, 0, max);
    SyncSave(InventoryChangeReason::CapacityUpgrade, nullptr, true);
}

void Inventory::OnRebirthReset() {
    std::vector<ItemPtr> kept;
    for (const auto& item : slots) {
        // Done for dropped units as well, so one still held elsewhere no longer counts as worn.
        item->SetEquip(false);
        const auto category = item->Prototype->Category();
        // The factor applies to both categories here, so this is stricter than
        // IsSingleOwnershipItem: a unique item with another factor is lost.
        if ((category == ItemCategory::Equipment || category == ItemCategory::Unique) &&
            item->Prototype->factor == 1) {
            kept.push_back(item);
        }
    }
    slots = std::move(kept);
    CurrentWeapon = nullptr;
    UpgradeLevel = 0;
    // Writes the record directly instead of through SyncSave, so no change event is raised and the
    // save is only marked dirty.
    if (auto* record = SaveRecord()) {
        record->capacity_level = 0;
        auto& items = record->items.emplace();
        for (const auto& item : slots) {
            items.push_back({item->Prototype->ID, item->Level, false});
        }
        SaveManager::Instance()->MarkDirty();
    }
}

void Inventory::ResetNewsTimer() {
    const auto* table = Table();
    if (!table) {
        return;
    }
    mNextNewsTime = SceneRandom().Range(table->newsIntervalRange.x, table->newsIntervalRange.y);
}

std::string Inventory::AnonymousName() const {
    // The leaderboards' name for a player without one, numbered.
    const auto* tables = TableManager::Instance();
    const std::string name = tables ? tables->table_ranking.GetDefaultPlayerName()
                                    : Localization::Get("inventory_news_anonymous");
    // Adds a four-digit number, drawn anew on each call, so the same player may appear under
    // different numbers.
    return name + std::to_string(SceneRandom().Range(1000, 9999));
}

void Inventory::OnFrame(double dt) {
    const auto* table = Table();
    if (!table || table->rareItemAnnouncementPool.empty()) {
        return;
    }
    mNextNewsTime -= static_cast<float>(dt);
    if (mNextNewsTime > 0) {
        return;
    }
    // The wait starts afresh instead of carrying over the excess, so one very long frame shows one
    // banner, not several.
    ResetNewsTimer();
    const auto& pool = table->rareItemAnnouncementPool;
    // Relies on the upper bound being excluded: a pool of 3 must give 0 to 2. The test for an
    // empty pool above guarantees at least one choice.
    const int pick = SceneRandom().Range(0, static_cast<int>(pool.size()));
    ShowNewsBanner(pool[static_cast<std::size_t>(pick)], AnonymousName());
}

void Inventory::CheckRareItemNews(const ItemData* item) {
    const auto* table = Table();
    if (!table || !item) {
        return;
    }
    const auto& pool = table->rareItemAnnouncementPool;
    if (std::find(pool.begin(), pool.end(), item->ID) == pool.end()) {
        return;
    }
    // Restarts the wait, so a timed banner does not follow right behind the player's own.
    ResetNewsTimer();
    const int id = item->ID;
    // The profile may arrive after the bag is gone, so the callback holds a weak reference and
    // does nothing if it cannot be locked.
    auto weak = WeakAs<Inventory>();
    PlatformSDK::GetUserProfile(
        [weak, id](bool success, const std::string& nickname, const std::string&) {
            if (auto self = weak.lock()) {
                // A failed request or an empty nickname falls back to a numbered name, so the
                // banner still appears.
                self->ShowNewsBanner(
                    id, success && !nickname.empty() ? nickname : self->AnonymousName());
            }
        });
}

std::optional<std::string> Inventory::NewsBannerText(int itemID,
                                                     const std::string& playerName) const {
    const auto* table = Table();
    const auto* item = table ? table->GetItem(itemID, true) : nullptr;
    if (!item) {
        // No text for an unknown item, which makes ShowNewsBanner skip the banner.
        return std::nullopt;
    }
    const std::string name =
        item->name.empty() ? Localization::Get("common_item_1") : item->GetName();
    // The player's name comes from the platform: it is shown as written, never read as markup.
    return Localization::Get(
        "inventory_banner_notice",
        GameUtils::ColorByTag(engine::EscapeRichText(playerName), "brown"),
        GameUtils::Colorize(name, table->GetQualityColor(item->quality, true)));
}

void Inventory::ShowNewsBanner(int itemID, const std::string& playerName) {
    const auto text = NewsBannerText(itemID, playerName);
    auto* ui = UIManager::Instance();
    if (auto* overlay = ui ? ui->Overlay() : nullptr; overlay && text) {
        overlay->ShowNewsMarquee(*text);
    }
}

}  // namespace Tolvo
