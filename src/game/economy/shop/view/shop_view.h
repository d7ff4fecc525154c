#pragma once
// The store tab of the main screen: the shop's slots as cards, the shop and VIP levels, the
// refresh tokens with their refill countdown, the refresh points, the luck line and the buttons
// that refresh, upgrade, take the advertisement bonus and open the VIP, point and wishlist
// pop-ups. Every number comes from the ShopManager; the page keeps only a click cooldown, the
// pending orange-sound check and the running "+n" animation.

#include <vector>

#include "base/big_double.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_handle.h"
#include "game/economy/shop/shop_types.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_item_pool.h"
#include "game/ui/subui/navigation.h"

namespace engine {
class Label;
}

namespace Tolvo {

struct EvtArg_CurrencyChange;
class ShopItemView;
class ShopWishlistMainPop;
class ShopWishlistWarnPop;

class ShopView : public UINavigationPage {
public:
    engine::Node* itemRoot = nullptr;
    UIItemPool* itemPool = nullptr;
    float refreshClickCooldown = 0.1f;
    engine::Label* refreshHint = nullptr;  // optional
    engine::Label* luckExplain = nullptr;  // optional
    UIButton* btnRefresh = nullptr;
    UIButton* btnBonus = nullptr;
    engine::Label* refreshAutoCount = nullptr;
    engine::Label* refreshAutoTimer = nullptr;
    engine::Label* refreshCount = nullptr;
    engine::Label* shopTitle = nullptr;
    engine::Node* maxLevelLabel = nullptr;
    UIButton* btnUpgrade = nullptr;
    engine::Label* vipLevel = nullptr;
    UIButton* btnVip = nullptr;
    engine::Label* pointCount = nullptr;     // optional
    engine::Sprite pointProgressFill;        // optional
    UIButton* btnPoint = nullptr;            // optional
    engine::Label* pointAddPopup = nullptr;  // optional
    UIButton* btnWishlist = nullptr;
    ShopWishlistMainPop* wishlistMainView = nullptr;  // set by the main screen
    ShopWishlistWarnPop* wishlistWarnView = nullptr;  // set by the main screen

    // Called once by the main screen after it is built.
    void Init();
    void OnShow() override;
    // Rebuilds the cards and the static information.
    void Refresh();
    void HandleCurrencyEvent(const EvtArg_CurrencyChange* evt);
    void RefreshLuckExplain();
    void OnClickItem(ShopItemView& view);

    void DoShopRefresh(bool skipWishlist);
    void OnClickRefresh() { DoShopRefresh(false); }
    void OnClickUpgrade();
    void OnClickBonus();
    void OnClickVip();
    void OnClickPoint();
    void OnClickWishlist();

    static bool CheckItemDemand(const ItemData* itemData);
    static bool IsMergePartDemanded(int itemId, bool requireUnlearnedBook);
    // Whether the current capacity level's cost still needs more of the item than is owned.
    static bool IsInventoryUpgradeMaterialDemanded(int itemId);

    void UpdateStaticInfo();
    void TryPlayManualRefreshOrangeSfx(const std::vector<ShopSlotPtr>& shopItems);
    void PlayPointAddPopup(const base::BigDouble& delta);

    // The cards of the last rebuild, in slot order.
    std::vector<ShopItemView*> Cards() const;
    bool PendingOrangeCheck() const { return mCheckOrangeSfxOnNextRefresh; }

protected:
    void OnCreate() override;
    void OnFrame(double dt) override;

private:
    void UpdatePoints(const base::BigDouble* delta);
    void UpdateRefreshButton();
    void UpdateCountdown();

    engine::SequenceHandle mPointPopupAnimTween;
    double mNextRefreshClickTime = 0;
    bool mCheckOrangeSfxOnNextRefresh = false;
    bool mInited = false;
    UIItemPool mPool;
};

}  // namespace Tolvo
