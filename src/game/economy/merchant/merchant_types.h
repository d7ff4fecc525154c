#pragma once
// The vocabulary of the merchant street: who stands in a slot, what a trade line holds, the
// candidates a roll weighs and the result of a trade. The type numbers are stored in the save.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "base/seeded_random.h"
#include "game/economy/inventory/item.h"
#include "game/economy/resource_entry.h"

namespace Tolvo {

struct ItemData;
struct ItemDatabase;
struct SkillDatabase;
class Inventory;
class Merchant;
class Skill;
class SkillManager;

enum class MerchantType { None = 0, Buyer = 1, Seller = 2 };

enum class MerchantItemCategory { None = 0, Equipment = 1, Book = 2, Material = 3 };

// InvalidSaveData and AlreadyFulfilled are returned by nothing and keep their numbers.
enum class MerchantFullFillRsp {
    Success = 0,
    InvalidMerchant = 1,
    InvalidSaveData = 2,
    AlreadyFulfilled = 3,
    UnsupportedMerchantType = 4,
    InvalidItem = 5,
    NotEnoughPoint = 6,
    InventoryFull = 7,
    ItemLimitOwn = 8,
    NotEnoughItem = 9,
    NeedConfirmSellEquipped = 10,
};

struct SellerItemCandidate {
    int itemID = 0;
    MerchantItemCategory category = MerchantItemCategory::None;
    int weight = 0;
};

struct BuyerItemCandidate {
    int itemID = 0;
    MerchantItemCategory category = MerchantItemCategory::None;
    int weight = 0;
    float qualityScore = 0;  // where the item sits in the player's own band, 0..1
};

// One trade line: a buyer pays priceType (VIP tokens) per copy handed over, a seller asks
// priceType (refresh points) per copy. A count below 1 counts as 1 everywhere.
struct MerchantItem {
    int itemID = 0;
    const ItemData* itemData = nullptr;
    MerchantItemCategory category = MerchantItemCategory::None;
    CurrencyID priceType = CurrencyID::None;
    int price = 0;
    int count = 1;

    int Copies() const { return count < 1 ? 1 : count; }
};

using MerchantPtr = std::shared_ptr<Merchant>;

// The working set of one roll, dropped after it. reservedMerchants holds the merchants that stay
// from before by identity, so it outlives a swap of the slot list.
struct MerchantRollContext {
    std::unique_ptr<base::SeededRandom> rng;
    const ItemDatabase* itemDb = nullptr;
    const SkillDatabase* skillDb = nullptr;
    const SkillManager* skillMgr = nullptr;
    Inventory* inventory = nullptr;
    std::set<int> shopAvailableItemIds;
    std::vector<MerchantPtr> reservedMerchants;
    // The player's best owned skill of each style.
    std::shared_ptr<Skill> bestFist;
    std::shared_ptr<Skill> bestSword;
    std::shared_ptr<Skill> bestSpell;
    std::shared_ptr<Skill> bestInternal;
    std::shared_ptr<Skill> bestExternal;
    ItemPtr equippedWeapon;
    ItemPtr equippedArmor;
};

}  // namespace Tolvo
