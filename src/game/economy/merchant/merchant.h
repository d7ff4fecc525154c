#pragma once
// One slot of the current wave: a merchant with its look, role and trade lines, or the empty
// slot. The manager owns the slot list; screens and rolls hold merchants by shared pointer, so a
// merchant they saw lives on after the list is replaced.

#include <cstdint>
#include <vector>

#include "game/economy/merchant/merchant_types.h"

namespace Tolvo {

struct MerchantPrototype;

class Merchant {
public:
    Merchant(std::int64_t instanceId, const MerchantPrototype* prototype, MerchantType type,
             int positionIndex, int extendedWaves, std::vector<MerchantItem> items);
    static MerchantPtr CreateEmpty(int positionIndex);

    std::int64_t InstanceID() const { return mInstanceID; }
    const MerchantPrototype* Prototype() const { return mPrototype; }
    MerchantType Type() const { return mType; }
    int PositionIndex() const { return mPositionIndex; }
    const std::vector<MerchantItem>& Items() const { return mItems; }
    int ExtendedWaves() const { return mExtendedWaves; }
    bool IsEmpty() const { return mPrototype == nullptr || mType == MerchantType::None; }

    void SetPositionIndex(int index) { mPositionIndex = index; }
    void SetExtendedWaves(int n) { mExtendedWaves = n < 0 ? 0 : n; }
    void AddExtendedWaves(int n);
    void SetItems(std::vector<MerchantItem> items) { mItems = std::move(items); }

    // Price x copies over every line.
    int GetTotalPrice() const;
    // A buyer whose first line the inventory holds enough copies of.
    bool CanBuyerFullFill(int& currentOwnedCount, int& requiredCount) const;
    // A seller whose whole price the wallet covers; the balance counts whole units only.
    bool CanSellerAffordable(int& currentCurrency, int& requiredCurrency) const;

private:
    std::int64_t mInstanceID = 0;
    const MerchantPrototype* mPrototype = nullptr;
    MerchantType mType = MerchantType::None;
    int mPositionIndex = 0;
    int mExtendedWaves = 0;
    std::vector<MerchantItem> mItems;
};

}  // namespace Tolvo
