/*
 * Holds one slot's merchant and answers whether the player can meet its trade. The price total
 * feeds the seller's check, while the buyer's check counts copies of the first line only. Both
 * checks report the two numbers they compared through their reference arguments.
 */
#include "game/economy/merchant/merchant.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"

namespace Tolvo {

Merchant::Merchant(std::int64_t instanceId, const MerchantPrototype* prototype, MerchantType type,
                   int positionIndex, int extendedWaves, std::vector<MerchantItem> items)
    : mInstanceID(instanceId),
      mPrototype(prototype),
      mType(type),
      mPositionIndex(positionIndex),
      mExtendedWaves(std::max(0, extendedWaves)),
      mItems(std::move(items)) {}

MerchantPtr Merchant::CreateEmpty(int positionIndex) {
    return std::make_shared<Merchant>(0, nullptr, MerchantType::None, positionIndex, 0,
                                      std::vector<MerchantItem>{});
}

void Merchant::AddExtendedWaves(int n) {
    if (n > 0) {
        mExtendedWaves += n;
    }
}

int Merchant::GetTotalPrice() const {
    std::int64_t total = 0;
    for (const auto& line : mItems) {
        // Widened before multiplying, so large lines don't overflow on the way: 2,000,000 x 2,000
        // is summed as 4,000,000,000 and then clamped to 2,147,483,647.
        total += static_cast<std::int64_t>(line.price) * line.Copies();
    }
    return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

bool Merchant::CanBuyerFullFill(int& currentOwnedCount, int& requiredCount) const {
    // Zeroed first, so a caller that shows the numbers gets 0 of 0 when the check stops early.
    currentOwnedCount = 0;
    requiredCount = 0;
    const auto* inventory = Inventory::Instance();
    if (!mPrototype || mType != MerchantType::Buyer || mItems.empty() || !inventory) {
        return false;
    }
    const auto& line = mItems.front();
    if (line.itemID <= 0) {
        return false;
    }
    requiredCount = line.Copies();
    currentOwnedCount = std::max(0, inventory->GetItemCount(line.itemID));
    return currentOwnedCount >= requiredCount;
}

bool Merchant::CanSellerAffordable(int& currentCurrency, int& requiredCurrency) const {
    currentCurrency = 0;
    requiredCurrency = 0;
    const auto* wallet = WalletManager::Instance();
    if (!mPrototype || mType != MerchantType::Seller || mItems.empty() || !wallet ||
        mItems.front().priceType == CurrencyID::None) {
        return false;
    }
    requiredCurrency = std::max(0, GetTotalPrice());
    const float balance =
        static_cast<float>(wallet->GetBalance(mItems.front().priceType).ToDouble());
    const float whole = std::floor(balance);
    // As a float the int maximum rounds up to 2,147,483,648. Testing against it first keeps the
    // cast in range, since converting a larger float to int is undefined.
    currentCurrency = whole >= static_cast<float>(std::numeric_limits<int>::max())
                          ? std::numeric_limits<int>::max()
                          : std::max(0, static_cast<int>(std::max(0.f, whole)));
    return currentCurrency >= requiredCurrency;
}

}  // namespace Tolvo
