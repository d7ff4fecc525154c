#pragma once
// The inventory tab: a grid as large as the inventory can grow, owned items newest first, then
// empty cells up to the capacity and locked cells beyond it; category tabs, the sort choice, the
// capacity with its upgrade, and the detail of the selected item. The rules are the
// inventory's; this screen shows them.

#include <string>
#include <vector>

#include "base/signal.h"
#include "game/core/event_arg.h"
#include "game/economy/inventory/inventory.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_item_pool.h"
#include "game/ui/subui/navigation.h"

namespace engine {
class Dropdown;
class Label;
class ScrollView;
}  // namespace engine

namespace Tolvo {

class InventorySlot;
class ItemDetailView;

class InventoryView : public UINavigationPage {
public:
    struct CategoryBtnEntry {
        std::vector<ItemSubType> types;  // none: every item
        UIButton* btn = nullptr;
        std::string displayName;  // shown as it stands
    };

    engine::ScrollView* gridScroll = nullptr;
    engine::Node* gridContent = nullptr;
    UIItemPool slotItemPool;
    int maxGridCount = 64;
    engine::Node* emptySelectionHint = nullptr;  // optional
    engine::Node* detailRoot = nullptr;          // optional
    ItemDetailView* itemDetails = nullptr;
    UIButton* btnUpgradeCapacity = nullptr;
    engine::Label* capacityLabel = nullptr;
    UIButton* btnPosterShare = nullptr;
    std::vector<CategoryBtnEntry> categoryBtns;
    engine::Dropdown* sortDropdown = nullptr;

    bool Bound() const { return mBound; }
    const std::vector<InventorySlot*>& Slots() const { return mSlots; }
    InventorySlot* CurrentSelectedSlot() const { return mCurrentSelectedSlot; }
    const CategoryBtnEntry* CurrentTab() const { return mCurrentTab; }
    // The cells whose look the last refresh changed.
    int CellsRedrawn() const { return mCellsRedrawn; }

    void Init();
    void OnShow() override;
    void Refresh(bool newOpen, const EvtArg_InventoryChange* args);
    void OnFilterTab(const CategoryBtnEntry* entry);
    void OnSortChanged(int index);
    void OnSlotClick(InventorySlot* slot);
    InventorySlot* GetSlotByItem(const ItemPtr& item) const;
    void OnRefreshDetail(const ItemPtr& item);
    void OnClickUpgradeCapacity();
    void OnClickPosterShare();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Bind(engine::Binder& b);
    // The upgrade button's look follows the upgrade's own check; the wallet's changes call it
    // again while the tab is shown.
    void RefreshCapacityButton();
    void OnCurrencyChanged(EventArg arg);
    bool Shows(const CategoryBtnEntry* tab, const Item& item) const;
    bool ConfirmCapacityUpgrade();
    void FillSortOptions();

    std::vector<InventorySlot*> mSlots;
    InventorySlot* mCurrentSelectedSlot = nullptr;
    const CategoryBtnEntry* mCurrentTab = nullptr;
    int mCellsRedrawn = 0;
    std::vector<base::ScopedConnection> mConnections;
    bool mBound = false;
    bool mListening = false;
};

}  // namespace Tolvo
