#pragma once
// The records the shop rules share with their screens: one offered slot, a price pair and the
// results of the player's shop actions.

#include <memory>

#include "game/economy/item/item_data.h"

namespace Tolvo {

// One offered slot. Screens and the rules hold slots by shared pointer, so a card keeps its slot
// alive across removal, refresh and sorting; identity is the pointer.
struct ShopSlot {
    ShopSlot(const ItemData* data, bool locked) : Data(data), IsLocked(locked) {}
    const ItemData* Data = nullptr;  // into the catalogue, which never changes at run time
    bool IsLocked = false;           // a locked slot survives refreshes
};
using ShopSlotPtr = std::shared_ptr<ShopSlot>;

struct PriceData {
    PriceData() = default;
    PriceData(double original, double final) : original(original), final_(final) {}
    double original = 0;  // the catalogue price
    double final_ = 0;    // after the VIP discount
};

enum class ShopUpgradeRsp { Success = 0, NotAffordable = 1, ErrMaxLevel = 2 };
enum class ShopLockRsp {
    SuccessLocked = 0,
    SuccessUnlocked = 1,
    InvalidSlot = 2,
    ErrMaxLocked = 3
};
enum class ShopRefreshRsp {
    SuccessConsumed = 0,
    SuccessFree = 1,
    NotAffordable = 2,
    FoundWishlist = 3
};
enum class ShopTransactionResult {
    Success = 0,
    NotEnoughMoney = 1,
    InventoryFull = 2,
    InvalidItem = 3,
    ItemLimitOwn = 4
};

}  // namespace Tolvo
