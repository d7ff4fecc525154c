#pragma once
// The single holder of the owned items: one Item per unit, in display order, under a capacity
// that grows by purchased levels and relic effects. It equips by body part and tracks the current
// weapon, writes the inventory record and raises OnInventoryChange after every change. The item
// actions of the detail screen (forge, merge, exchange, unique options) act on it too.
// Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "game/core/game_modules.h"
#include "game/core/scene_singleton.h"
#include "game/economy/inventory/item.h"
#include "game/economy/item/item_database.h"

namespace Tolvo {

enum class SkillLearnRsp;

struct ItemSave;

enum class InventoryChangeReason {
    Default = 0,
    CapacityUpgrade = 1,
    ItemUpgrade = 2,
    Merged = 3,
    ItemSold = 4,
    Equip = 5,
    Unequip = 6,
    BookLearned = 7,
    Sorted = 8,
    ItemDestroyed = 9,
};

// The payload of OnInventoryChange; one object refilled for every notice. The load notice has
// none at all.
struct EvtArg_InventoryChange {
    InventoryChangeReason reason = InventoryChangeReason::Default;
    ItemPtr mainItem;  // the item the change is about, or none
};

enum class ItemEquipRsp { None = 0, InvalidItem = 1, RequirementFail = 2 };
enum class InventoyCapacityUpgradeRsp {
    None = 0,
    ErrCommon = 1,
    MaxLevel = 2,
    NotAffordable = 3,
    NotEnoughMaterial = 4
};
enum class ItemUpgradeRsp {
    Success = 0,
    InvalidItem = 1,
    NotAffordable = 2,
    AlreadyMaxLevel = 3,
    UpgradeFail = 4,
    NoCraftTool = 5,
    UpgradeFailButProtect = 6,
};
enum class ItemMergeRsp { None = 0, InvalidItem = 1, NotMergeableItem = 2, NotEnoughMaterial = 3 };
enum class ItemExchangeRsp { None = 0, InvalidItem = 1, ItemNotExchangable = 2 };

class Inventory : public SceneSingleton<Inventory>, public IRebirthModule {
public:
    static constexpr float kFirstNewsDelay = 30;

    const ItemDatabase* Table() const;
    int UpgradeLevel = 0;
    std::vector<ItemPtr> slots;
    // The definition of the equipped weapon, or none.
    const EquipmentItem* CurrentWeapon = nullptr;

    // Queries.
    int Capacity() const;
    bool IsFull() const { return static_cast<int>(slots.size()) >= Capacity(); }
    static bool IsSingleOwnershipItem(const ItemData* item);
    bool CanAddItem(const ItemData* item) const;
    std::vector<ItemPtr> GetItems(int id) const;
    int GetItemCount(int id) const;
    int GetNonEquippedItemCount(int id) const;
    const std::vector<ItemPtr>& GetAllItems() const { return slots; }
    bool HaveItemOfType(ItemSubType subType) const;
    bool HaveBookOfSkill(int skillID) const;
    bool IsItemEquipped(int itemID) const;
    ItemPtr GetEquipmentOfPart(EquipmentItem::EquipPart part) const;
    ItemPtr GetEquippedWeapon() const {
        return GetEquipmentOfPart(EquipmentItem::EquipPart::Weapon);
    }
    int GetNewItemCount() const;
    // What UpgradeCapacity would answer now, changing nothing.
    InventoyCapacityUpgradeRsp CheckUpgradeCapacity() const;
    // 1 while the capacity upgrade would go through, else 0 (the badge's count).
    int CheckCapacityUpgradable() const;
    bool IsMaxLevel() const;
    bool ShouldAskForAdUpgrade() const { return UpgradeLevel < 6; }

    // Changes; each writes the save at once and raises OnInventoryChange unless said otherwise.
    // Loads from the save, repairing doubled single-copy items; the notice has no payload.
    void Init();
    bool AddItem(const ItemData* item, int level, bool force);
    bool AddItem(int id, int level, bool force);
    // No capacity check; one unit only of a single-copy item.
    bool AddItems(int id, int count);
    bool RemoveItem(const ItemPtr& item);
    bool RemoveItem(const ItemData* item);
    // Non-equipped units go first. The cost road of item lines.
    bool RemoveItems(int id, int count);
    bool DestroyItem(const ItemPtr& item);
    // The notice names the item now one place before the sold one, so a selection can stay.
    void OnItemSold(const ItemPtr& item);
    // The detail screen's toggle.
    ItemEquipRsp EquipItem(const ItemPtr& item);
    ItemEquipRsp EquipItem(const ItemPtr& instance, const EquipmentItem& data, bool silent,
                           bool ignoreRequirements);
    ItemEquipRsp UnequipItem(const ItemPtr& instance, const EquipmentItem& data, bool silent);
    InventoyCapacityUpgradeRsp UpgradeCapacity();
    bool SwapItem(int indexA, int indexB);
    // 0 quality, 1 class, 2 price; any other index keeps the order, and still announces.
    void SortItems(int sortIndex);
    void DebugSetCapacityLevel(int level);

    // Item actions.
    // Success when the unit can be forged now; otherwise the reason UpgradeItem would give.
    ItemUpgradeRsp CheckUpgradeItem(const ItemPtr& item) const;
    ItemUpgradeRsp UpgradeItem(const ItemPtr& item);
    bool CheckItemMerge(const ItemPtr& item) const;
    ItemMergeRsp MergeItem(const ItemPtr& item);
    std::vector<int> GetMissingParts(int itemID) const;
    ItemExchangeRsp ExchangeItem(const ItemPtr& instance);
    // Teaches the book's skill, its requirement checked; the book is used up only on success.
    SkillLearnRsp LearnBook(const ItemPtr& instance);
    bool SetUniqueItemLevel(const ItemPtr& item, int statIndex);

    // Only single-copy equipment and unique items of factor 1 survive, unequipped.
    void OnRebirthPrepare() override {}
    void OnRebirthReset() override;
    void OnRebirthRenew() override {}

    // The rare-item news banner of an item id; the name is shown as plain text.
    void ShowNewsBanner(int itemID, const std::string& playerName);
    std::optional<std::string> NewsBannerText(int itemID, const std::string& playerName) const;
    float NextNewsTime() const { return mNextNewsTime; }

protected:
    void OnFrame(double dt) override;

private:
    void SyncSave(InventoryChangeReason reason, ItemPtr mainItem, bool immediate);
    // Takes a unit out of the list, unequipping it silently first.
    void Detach(std::size_t index);
    std::optional<std::size_t> IndexOf(const ItemPtr& item) const;
    ItemPtr AddNew(const ItemData* item, int level);
    void CheckRareItemNews(const ItemData* item);
    void ResetNewsTimer();
    std::string AnonymousName() const;
    bool RepairSingleOwnershipDuplicates(std::vector<ItemSave>& saved) const;

    EvtArg_InventoryChange evtArg;
    float mNextNewsTime = kFirstNewsDelay;
};

}  // namespace Tolvo
