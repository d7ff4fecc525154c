/*
 * Runs the inventory page: a pooled grid of cells, filter tabs, a sort list, a detail panel and
 * the purchase of more capacity. Init wires the controls after OnCreate has bound the nodes, and
 * Refresh then rebuilds the whole page from the inventory's list. Taps and refreshes both end in
 * OnSlotClick, which moves the highlight and hands the item to the detail panel. Sorting and
 * buying capacity act on the inventory itself. The current tab and the selected cell are the state
 * carried between refreshes.
 */
#include "game/economy/inventory/view/inventory_view.h"

#include "base/text_format.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game_utils.h"
#include "game/economy/inventory/view/inventory_slot.h"
#include "game/economy/item/view/item_detail_view.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_cost_confirm_panel.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

namespace {

using LocalizationSystem::Localization;

constexpr float kCurrentTabLift = 12;
constexpr int kMaxCategoryTabs = 8;
// The position in this list is the index given to Inventory::SortItems, so the order must stay
// quality, class, price.
constexpr const char* kSortKeys[] = {"inventory_tag_quality", "inventory_tag_class",
                                     "inventory_tag_price"};

// The text is dropped when there is no UI manager or overlay yet.
void Toast(const std::string& text) {
    auto* manager = UIManager::Instance();
    if (UIOverlay* overlay = manager ? manager->Overlay() : nullptr) {
        overlay->ShowPopupTips(text, -1);
    }
}

UIGame* MainScreen() {
    auto* manager = UIManager::Instance();
    return manager ? manager->GameUI() : nullptr;
}

}  // namespace

void InventoryView::OnCreate() {
    engine::Binder binder(GetNode());
    Bind(binder);
    // Init and Refresh do nothing while this is false, which lets them use the required nodes
    // without null checks.
    mBound = binder.ReportErrors();
}

void InventoryView::Bind(engine::Binder& b) {
    b.Required(gridScroll, "gridScroll");
    b.Required(gridContent, "gridContent");

    b.Optional(emptySelectionHint, "emptySelectionHint");
    b.Optional(detailRoot, "detailRoot");
    b.Required(itemDetails, "itemDetails");
    b.Required(btnUpgradeCapacity, "btnUpgradeCapacity");
    b.Required(capacityLabel, "capacityLabel");
    b.Required(btnPosterShare, "btnPosterShare");
    b.Required(sortDropdown, "sortDropdown");
    engine::Node* cells = nullptr;
    b.Required(cells, "slotItemPool");
    engine::Template cell;
    b.Required(cell, "slotTemplate");
    slotItemPool.SetTemplate(cell);
    slotItemPool.SetRoot(cells);
    // The tabs are "category0", "category1", ... with their sub types as designer values.
    categoryBtns.clear();
    for (int i = 0; i < kMaxCategoryTabs; ++i) {
        UIButton* btn = nullptr;
        b.Optional(btn, "category" + std::to_string(i));
        // The tabs must be numbered without a gap: with category0, category1 and category3, the
        // page gets two tabs.
        if (!btn) {
            break;
        }
        CategoryBtnEntry entry;
        entry.btn = btn;
        for (int type : TemplateValues::Ints(btn->GetNode(), "types")) {
            entry.types.push_back(static_cast<ItemSubType>(type));
        }
        entry.displayName = TemplateValues::String(btn->GetNode(), "displayName");
        categoryBtns.push_back(std::move(entry));
    }
}

void InventoryView::Init() {
    if (!mBound) {
        return;
    }
    // Dropping the old connections first lets Init run again without a tap being handled twice.
    mConnections.clear();
    auto weak = WeakAs<InventoryView>();
    mConnections.push_back(btnUpgradeCapacity->AddCallback([weak] {
        if (auto self = weak.lock()) {
            self->OnClickUpgradeCapacity();
        }
    }));
    FillSortOptions();
    mConnections.push_back(LocalizationSystem::LocalizationManager::LanguageChanged.Connect(
        [weak](LocalizationSystem::Language /*lang*/) {
            if (auto self = weak.lock()) {
                self->FillSortOptions();
            }
        }));
    mConnections.push_back(sortDropdown->onValueChanged.Connect([weak](int index) {
        if (auto self = weak.lock()) {
            self->OnSortChanged(index);
        }
    }));
    if (const auto* inventory = Inventory::Instance(); inventory && inventory->Table()) {
        const auto& levels = inventory->Table()->inventoryLevelConfigs;
        if (!levels.empty()) {
            // The last row of the level table is taken as the largest capacity.
            maxGridCount = levels.back().capacity;
        }
    }
    btnPosterShare->GetNode().SetActive(false);
    // The event subscription is not part of mConnections, so clearing those does not end it. This
    // flag keeps a second Init from subscribing again and tells OnDestroy whether there is
    // anything to undo.
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnCurrencyChange, this,
                                     &InventoryView::OnCurrencyChanged);
        mListening = true;
    }
    for (const CategoryBtnEntry& entry : categoryBtns) {
        if (!entry.btn) {
            continue;
        }
        // The address of the entry serves as the tab's identity, here and in mCurrentTab.
        // categoryBtns must therefore not grow or be refilled while these callbacks are connected.
        const CategoryBtnEntry* tab = &entry;
        mConnections.push_back(entry.btn->AddCallback([weak, tab] {
            if (auto self = weak.lock()) {
                self->OnFilterTab(tab);
            }
        }));
        if (!entry.displayName.empty()) {
            entry.btn->SetText(entry.displayName);
        }
    }
}

// The sort choices in the player's script; a change of language writes them again and keeps the
// choice.
void InventoryView::FillSortOptions() {
    std::vector<std::string> options;
    for (const char* key : kSortKeys) {
        options.push_back(Localization::Get(key));
    }
    // The choice is read before the options are replaced and put back without a notice. A notice
    // would run OnSortChanged and reorder the player's items merely because the language changed.
    const int chosen = sortDropdown->Value();
    sortDropdown->SetOptions({});
    sortDropdown->SetOptions(std::move(options));
    sortDropdown->SetValueWithoutNotify(chosen);
}

void InventoryView::OnDestroy() {
    if (mListening) {
        EventManager::StopListening(GameEvent::OnCurrencyChange, this,
                                    &InventoryView::OnCurrencyChanged);
        mListening = false;
    }
    UINavigationPage::OnDestroy();
}

void InventoryView::OnCurrencyChanged(EventArg /*arg*/) {
    // A hidden page can skip this, because OnShow runs a full Refresh that updates the button too.
    if (mBound && GetNode().ActiveInHierarchy()) {
        RefreshCapacityButton();
    }
}

void InventoryView::RefreshCapacityButton() {
    const auto* inventory = Inventory::Instance();
    // Dimmed while the upgrade would be refused; a tap still shows its cost or the top level.
    btnUpgradeCapacity->SetDimmed(!inventory || inventory->CheckUpgradeCapacity() !=
                                                    InventoyCapacityUpgradeRsp::None);
}

void InventoryView::OnShow() {
    UINavigationPage::OnShow();
    // Opening starts afresh: first tab, scroll position reset and, if the tab has items, the first
    // cell selected.
    Refresh(true, nullptr);
}

bool InventoryView::Shows(const CategoryBtnEntry* tab, const Item& item) const {
    // A tab without types is the "all" tab; having no tab at all filters nothing either.
    if (!tab || tab->types.empty()) {
        return true;
    }
    for (ItemSubType type : tab->types) {
        if (item.Prototype && item.Prototype->subType == type) {
            return true;
        }
    }
    return false;
}

void InventoryView::Refresh(bool newOpen, const EvtArg_InventoryChange* args) {
    auto* inventory = Inventory::Instance();
    if (!mBound || !inventory || !inventory->Table()) {
        return;
    }
    // The selected item, taken before the cells are refilled: afterwards the selected cell may
    // show another item.
    const ItemPtr selectedItem = mCurrentSelectedSlot ? mCurrentSelectedSlot->BindingItem : nullptr;

    // 1. The grid, rebuilt from the pool.
    slotItemPool.ReleaseAll();
    mSlots.clear();
    mCurrentSelectedSlot = nullptr;
    // Cells are made for the highest capacity, not the current one, so the player also sees the
    // locked places still to be bought.
    const int cells = inventory->Table()->InventoryMaxCapacity();
    for (int i = 0; i < cells; ++i) {
        engine::Node* node = slotItemPool.Get();
        if (!node) {
            break;
        }
        node->SetParent(*gridContent);
        node->SetLocalScale(1.f);
        // The pool may hand the nodes out in another order than last time; the sibling index puts
        // each one at the place that matches its position in mSlots.
        node->SetSiblingIndex(i);
        // A reused node keeps its component and with it the record of what it last drew, so a
        // refill with the same content costs no redraw.
        auto& slot = node->GetOrAddComponent<InventorySlot>();
        // A grid filled while hidden draws its cells then, not on opening.
        slot.BindNow();
        mSlots.push_back(&slot);
    }
    // 2, 3. The current tab, lifted.
    if (newOpen && !categoryBtns.empty()) {
        mCurrentTab = &categoryBtns.front();
    }
    for (const CategoryBtnEntry& entry : categoryBtns) {
        if (!entry.btn) {
            continue;
        }
        if (engine::Node* icon = entry.btn->GetNode().FindRecursive("icon")) {
            // The height is set to an absolute value, so repeated refreshes do not lift the icon
            // further, and a tab that is no longer current drops back to 0.
            icon->SetLocalPosition(
                {icon->LocalPosition().x, &entry == mCurrentTab ? kCurrentTabLift : 0.f});
        }
    }
    // 4. Capacity.
    const int capacity = inventory->Capacity();
    capacityLabel->SetText(base::Format("{0}: {1}/{2}", Localization::Get("inventory_capacity"),
                                        inventory->GetAllItems().size(), capacity));
    RefreshCapacityButton();
    // 5. The shown items, newest first.
    std::vector<ItemPtr> shown;
    const auto& items = inventory->GetAllItems();
    // The list is walked from its end: with A, B, C in the inventory, C lands in cell 0 and A in
    // cell 2.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (*it && Shows(mCurrentTab, **it)) {
            shown.push_back(*it);
        }
    }
    // 6. Cells.
    mCellsRedrawn = 0;
    for (std::size_t i = 0; i < mSlots.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool filled = i < shown.size();
        // With capacity 12 and 5 shown items, cells 0 to 4 are filled, 5 to 11 empty and the rest
        // locked. Filled is tested first because AddItems can exceed the capacity: with 14 shown
        // items, cells 12 and 13 still show theirs instead of a lock.
        const auto state = filled             ? InventorySlot::State::Filled
                           : index < capacity ? InventorySlot::State::Empty
                                              : InventorySlot::State::Locked;
        if (mSlots[i]->Setup(this, index, filled ? shown[i] : nullptr, state)) {
            ++mCellsRedrawn;
        }
        // A pooled cell can still carry the highlight from before the rebuild, and Setup does not
        // touch it. The selection step below turns it on again for one cell.
        mSlots[i]->OnDeselect();
    }
    // 7. Scroll.
    if (newOpen || (args && args->reason == InventoryChangeReason::Merged)) {
        gridScroll->SetVerticalPosition(1);
    }
    // 8. Selection.
    InventorySlot* target = nullptr;
    // After a sale the selected item is gone from the list, so the neighbour named by the notice
    // takes over. Otherwise the selection follows the item itself, even if it now sits in another
    // cell.
    if (args && args->reason == InventoryChangeReason::ItemSold && args->mainItem) {
        target = GetSlotByItem(args->mainItem);
    } else if (!newOpen && selectedItem) {
        target = GetSlotByItem(selectedItem);
    }
    // This also covers an item that the current tab filters out. An unfilled first cell means the
    // tab has nothing to show, and the detail panel is cleared.
    if (!target && !mSlots.empty() &&
        mSlots.front()->CurrentState == InventorySlot::State::Filled) {
        target = mSlots.front();
    }
    if (target) {
        // The target is a filled cell here, so this cannot open the capacity purchase. It counts
        // as a real selection, though, and clears the item's new flag, even when the page has just
        // been opened.
        OnSlotClick(target);
    } else {
        OnRefreshDetail(nullptr);
    }
}

InventorySlot* InventoryView::GetSlotByItem(const ItemPtr& item) const {
    // Empty and locked cells hold a null item, so without this check a null would match the first
    // of them.
    if (!item) {
        return nullptr;
    }
    for (InventorySlot* slot : mSlots) {
        // Units are compared by pointer, which tells two copies of the same item apart.
        if (slot->BindingItem == item) {
            return slot;
        }
    }
    return nullptr;
}

void InventoryView::OnFilterTab(const CategoryBtnEntry* entry) {
    if (entry == mCurrentTab) {
        return;
    }
    mCurrentTab = entry;
    // Not a fresh opening: that would jump back to the first tab. The selected item stays selected
    // if the new tab shows it.
    Refresh(false, nullptr);
}

void InventoryView::OnSortChanged(int index) {
    if (auto* inventory = Inventory::Instance()) {
        // No refresh is made here; the inventory reorders its own list and announces the change.
        inventory->SortItems(index);
    }
}

void InventoryView::OnSlotClick(InventorySlot* slot) {
    if (!slot) {
        return;
    }
    // Returning before the selection is touched keeps the current item and its details in place
    // behind the purchase panel.
    if (slot->CurrentState == InventorySlot::State::Locked) {
        OnClickUpgradeCapacity();
        return;
    }
    if (mCurrentSelectedSlot) {
        mCurrentSelectedSlot->OnDeselect();
    }
    mCurrentSelectedSlot = slot;
    slot->OnSelect();
    // An empty cell can be selected, but it shows the hint instead of details. As it holds no item
    // to follow, the next refresh falls back to the first filled cell.
    OnRefreshDetail(slot->CurrentState == InventorySlot::State::Empty ? nullptr
                                                                      : slot->BindingItem);
}

// The hint and the item details exclude each other: a null item brings up the hint, any other item
// hides it.
void InventoryView::OnRefreshDetail(const ItemPtr& item) {
    if (detailRoot) {
        detailRoot->SetActive(true);
    }
    if (emptySelectionHint) {
        emptySelectionHint->SetActive(false);
    }
    if (!item) {
        if (emptySelectionHint) {
            emptySelectionHint->SetActive(true);
        }
        itemDetails->Hide();
        return;
    }
    itemDetails->Show(item);
}

void InventoryView::OnClickUpgradeCapacity() {
    auto* inventory = Inventory::Instance();
    if (!inventory || !inventory->Table()) {
        return;
    }
    // At the top level there is nothing to buy, so the player gets the message without a cost
    // panel. Lack of money is not checked here, so the panel can still show the price.
    if (inventory->UpgradeLevel >= inventory->Table()->InventoryMaxLevel()) {
        Toast(Localization::Get("inventory_upgrade_err_max_level"));
        return;
    }
    UIGame* game = MainScreen();
    if (!game || !game->costConfirmPop) {
        return;
    }
    // The price of the next step stands in the row of the current level. If that row is missing,
    // the panel opens with an empty cost list.
    const InventoryLevelConfig* row =
        inventory->Table()->GetInventoryLevelConfig(inventory->UpgradeLevel);
    const std::vector<ResourceEntry> costs = row ? row->costs : std::vector<ResourceEntry>{};
    auto weak = WeakAs<InventoryView>();
    game->costConfirmPop->Show(
        Localization::Get("inventory_capacity_upgrade"),
        base::Format("{0}<color=green>+3</color>", Localization::Get("inventory_capacity")), costs,
        [weak] {
            // The page may be gone by the time the player confirms; then nothing is bought and the
            // answer is false.
            auto self = weak.lock();
            return self && self->ConfirmCapacityUpgrade();
        });
}

bool InventoryView::ConfirmCapacityUpgrade() {
    auto* inventory = Inventory::Instance();
    if (!inventory) {
        return false;
    }
    // The answer is taken from the purchase itself, since the player's means may have changed
    // while the panel was open. True goes back to the panel on success alone; each refusal
    // explains itself with a message.
    switch (inventory->UpgradeCapacity()) {
        case InventoyCapacityUpgradeRsp::None:
            if (auto* sfx = SFXManager::Instance()) {
                sfx->PlayClip("sfx_warn", 1.f, false);
            }
            Toast(GameUtils::ColorByTag(Localization::Get("inventory_capacity_upgrade_success"),
                                        "yellow"));
            return true;
        case InventoyCapacityUpgradeRsp::MaxLevel:
            Toast(Localization::Get("inventory_upgrade_err_max_level"));
            return false;
        case InventoyCapacityUpgradeRsp::NotAffordable:
            Toast(Localization::Get("common_not_enough_coin"));
            // The offer of more coins is for the early levels: at upgrade level 5 the panel still
            // opens, from 6 on the message stands alone.
            if (inventory->ShouldAskForAdUpgrade()) {
                if (UIGame* game = MainScreen()) {
                    game->ToggleAddCoinPanel(true);
                }
            }
            return false;
        case InventoyCapacityUpgradeRsp::NotEnoughMaterial:
            Toast(Localization::Get("inventory_upgrade_err_no_material"));
            return false;
        default:
            Toast(Localization::Get("inventory_upgrade_err_common"));
            return false;
    }
}

void InventoryView::OnClickPosterShare() {
    PlatformSDK::Share(ShareSource::SharePoster);
}

}  // namespace Tolvo
