#pragma once
// One reward or cost line, the form every grant, cost, loot drop and offline reward takes.

#include <boost/describe.hpp>

#include "base/big_double.h"

namespace Tolvo {

enum class CurrencyID {
    None = 0,
    Coin = 1,
    Gem = 2,
    ShopRefreshToken = 3,
    BattleExp = 4,
    ShopVipToken = 5,
    NgToken = 6,
    ShopRefreshPoint = 7,
};
BOOST_DESCRIBE_ENUM(CurrencyID, None, Coin, Gem, ShopRefreshToken, BattleExp, ShopVipToken, NgToken,
                    ShopRefreshPoint)

enum class ResourceType { Undefine = 0, Item = 1, Currency = 2, Treasure = 3 };
BOOST_DESCRIBE_ENUM(ResourceType, Undefine, Item, Currency, Treasure)

// How a grant is announced.
enum class ResourceNotification { Silent = 0, Single = 1, Packed = 2 };
BOOST_DESCRIBE_ENUM(ResourceNotification, Silent, Single, Packed)

struct ResourceEntry {
    ResourceEntry() = default;
    ResourceEntry(ResourceType type, int id, base::BigDouble amount, bool unitAmount = false)
        : type(type), id(id), amount(amount), unitAmount(unitAmount) {}

    ResourceType type = ResourceType::Undefine;
    int id = 0;  // an item id, a CurrencyID value or a treasure id
    base::BigDouble amount;
    // For coin: the amount counts hours of battle income.
    bool unitAmount = false;

    // Scales a positive amount by a positive rate other than 1; anything else stays as it is.
    void ApplyRate(double rate) {
        if (rate > 0 && rate != 1 && amount > base::BigDouble(0)) {
            amount *= base::BigDouble(rate);
        }
    }
};
BOOST_DESCRIBE_STRUCT(ResourceEntry, (), (type, id, amount, unitAmount))

}  // namespace Tolvo
