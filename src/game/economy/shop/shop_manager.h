#pragma once
// The item shop: a row of slots drawn by weight from the shop table, refreshed with refresh
// tokens, lockable, bought from and sold back to, and a shop level bought with coin. Its other
// half is the VIP level derived from VIP tokens, the refresh points that paid refreshes earn, the
// wishlist that guards a refresh, and the search over every item the shop can offer.
// Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "base/big_double.h"
#include "game/core/event_arg.h"
#include "game/core/game_modules.h"
#include "game/core/scene_singleton.h"
#include "game/economy/inventory/item.h"
#include "game/economy/shop/shop_types.h"

namespace Tolvo {

struct ShopTable;
struct ShopSave;
struct VipLevelConfig;
struct ShopWeightedCandidate;

class ShopManager : public SceneSingleton<ShopManager>,
                    public IOfflineModule,
                    public IRebirthModule {
public:
    // Below this shop level a failed upgrade offers coin for an advertisement.
    static constexpr int kAdUpgradeLevelLimit = 13;

    const ShopTable* Table() const;

    int CurrentShopLevel = 1;
    std::vector<ShopSlotPtr> CurrentShopItems;  // the row in display order
    int CurrentVipLevel = 0;                    // derived, never saved

    void Init();
    void UnInit();
    void OnUpdate(float dt);

    int CurrentRefreshCount() const;
    bool ShouldAutoRecover() const;
    float AutoRefreshTimer() const { return mAutoRefreshTimer; }
    int GetFinalShopSlotAmount() const;
    PriceData GetItemFinalPrice(double basePrice) const;
    int GetRefreshCountBonus() const;
    bool CheckShopUpgradable() const;
    bool IsShopMaxLevel() const;
    bool ShouldAskForAdUpgrade() const { return CurrentShopLevel < kAdUpgradeLevelLimit; }
    double GetLuckExplainableEffect() const;

    // What RefreshShop would answer, changing nothing: NotAffordable without a token,
    // FoundWishlist while a wished item is on offer (unless ignored), else SuccessConsumed for a
    // refresh that goes ahead (whether it comes free is a chance drawn when it runs).
    ShopRefreshRsp CheckRefreshShop(bool ignoreWishlist) const;
    ShopRefreshRsp RefreshShop(bool ignoreWishlist);
    ShopLockRsp ToggleLock(const ShopSlotPtr& slot);
    ShopTransactionResult BuyItem(const ShopSlotPtr& slot);
    void SellItem(const ItemPtr& item);
    ShopUpgradeRsp UpgradeShop();
    void AddRefreshCount(int amount, bool silent);
    bool AddRefreshCountBonus();
    void RemoveShopItem(const ShopSlotPtr& slot);
    void AddShopItem(const ItemData* data);

    base::BigDouble CurrentOfflineEarnings() const override { return mOfflineEarnings; }
    base::BigDouble CalculateOfflineEarnings(double seconds) override;
    ResourceEntry ClaimOfflineEarnings() override;

    void OnRebirthPrepare() override {}
    void OnRebirthReset() override;
    void OnRebirthRenew() override;

    // The first candidate whose running weight reaches r x total, for r in [0, 1]; weightless
    // candidates are never picked. None when the total is not positive.
    static const ItemData* PickWeighted(const std::vector<ShopWeightedCandidate>& candidates,
                                        double totalWeight, float r);

    // VIP.
    const VipLevelConfig* CurrentVipConfig() const;
    bool IsVipMaxLevel() const;
    // Tokens above the thresholds of the rows below the current level, and the current row's
    // threshold (1 without a row).
    std::pair<base::BigDouble, base::BigDouble> GetVipProgress() const;
    void RefreshVipLevel();
    void EnsureRelicVipTokenFloor();

    // Refresh points.
    int CurrentRefreshPointSaveMax() const;
    int MaxRefreshPointSaveMax() const;
    int CurrentRefreshCountForPoints() const;
    void ClampRefreshPointsToSaveMax();
    void AccumulateRefreshPoints(int consumedRefreshTokenCount);

    // Wishlist.
    bool IsWishlistEntranceEnabled() const;
    bool IsItemInWishlist(int itemID) const;
    bool MarkItemWishlist(int itemID);
    bool RemoveItemWishlist(int itemID);
    std::vector<const ItemData*> GetWishlistItems() const;
    std::vector<const ItemData*> GetCurrentShopWishlistItems() const;
    bool HasWishlistItemInCurrentShop() const { return !GetCurrentShopWishlistItems().empty(); }
    void EnsureWishlistAvailableOrClear();

    // Search.
    std::vector<const ItemData*> GetSearchableShopItems() const;
    std::vector<const ItemData*> SearchByKeyword(const std::string& keyword) const;
    bool CanItemAppearInShop(int itemID) const;
    int GetShopSearchUnlockLevel(int itemID) const;

private:
    ShopSave* Save() const;
    void WriteSave(bool immediate);
    void LoadShopItems();
    void SortShopItems();
    void DoRefreshInternal();
    double HeroLuck() const;
    float PassiveValue(int effectId) const;
    void HandleCurrencyChange(EventArg args);
    void HandlePassiveEffectChange(EventArg args);

    float mAutoRefreshTimer = 0;
    base::BigDouble mOfflineEarnings;
    bool mListening = false;
};

}  // namespace Tolvo
