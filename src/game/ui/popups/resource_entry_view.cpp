/*
 * Shows one item or currency on a reusable line and remembers which, so that a click can open the
 * matching detail. The ResourceEntry overload of SetUp dispatches by type to the item or the
 * currency overload. Each of those records its own binding and clears the other, so at most one is
 * set when OnClick reads them.
 */
#include "game/ui/popups/resource_entry_view.h"

#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_resource_detail_panel.h"

namespace Tolvo {

void ResourceEntryView::Bind(engine::Binder& b) {
    engine::Node* node = nullptr;
    b.Required(node, "inkBg");
    inkBg = node ? engine::Sprite::Of(*node) : engine::Sprite();
    b.Required(node, "itemIcon");
    itemIcon = node ? engine::Sprite::Of(*node) : engine::Sprite();
    b.Required(itemName, "itemName");
    b.Required(countRoot, "countRoot");
    b.Required(itemCount, "itemCount");
    b.Optional(btn, "btn");
}

void ResourceEntryView::OnBound() {
    // Without a button the line is for display only.
    if (!btn) {
        return;
    }
    Listen(btn->onClick, &ResourceEntryView::OnClick);
}

void ResourceEntryView::OnClick() {
    auto* manager = UIManager::Instance();
    UIGame* game = manager ? manager->GameUI() : nullptr;
    CommonResourceDetailPanel* detail = game ? game->resourceDetailPop.Get() : nullptr;
    if (!detail) {
        return;
    }
    // With neither binding set, as after ClearBindingData, the click does nothing.
    if (mBindingItem) {
        detail->Show(mBindingItem);
    } else if (mBindingCurrency != CurrencyID::None) {
        detail->Show(mBindingCurrency, CommonOptionCMD::None);
    }
}

void ResourceEntryView::SetUp(const ResourceEntry& entry, HandleCountType count) {
    switch (entry.type) {
        case ResourceType::Currency:
            SetUp(static_cast<CurrencyID>(entry.id), entry.amount, count);
            break;
        case ResourceType::Item: {
            const auto* tables = TableManager::Instance();
            // The cast to int drops any fraction, so an amount of 3.7 is shown as 3. An id that is
            // not in the tables is passed on as null.
            SetUp(tables ? tables->table_item.GetItem(entry.id) : nullptr,
                  static_cast<int>(entry.amount.ToDouble()), count);
            break;
        }
        case ResourceType::Treasure:
            break;
        default:
            Hide();
            break;
    }
}

void ResourceEntryView::SetUp(const ItemData* item, int amount, HandleCountType count) {
    // The binding is recorded before the check below, so it is right even when the line has no
    // widgets bound yet.
    mBindingItem = item;
    mBindingCurrency = CurrencyID::None;
    if (!item || !Bound()) {
        return;
    }
    itemName->SetText(item->GetName());
    itemIcon.SetSource(item->icon);
    inkBg.SetColor(item->QualityColor());
    // Hidden first, so the Hide mode needs no branch and a reused line loses its earlier count.
    countRoot->SetActive(false);
    if (count == HandleCountType::Progress) {
        const auto* inventory = Inventory::Instance();
        const int owned = inventory ? inventory->GetItemCount(item->ID) : 0;
        countRoot->SetActive(true);
        // With 3 owned and 5 required this reads "3/5"; without an inventory the owned part is 0.
        itemCount->SetText(base::Format("{0}/{1}", owned, amount));
    } else if (count == HandleCountType::Number) {
        countRoot->SetActive(true);
        itemCount->SetText(base::Format("{0}", amount));
    }
}

void ResourceEntryView::SetUp(CurrencyID id, const base::BigDouble& amount, HandleCountType count) {
    mBindingCurrency = id;
    mBindingItem = nullptr;
    const auto* tables = TableManager::Instance();
    const CurrencyMetadata* config = tables ? tables->table_economy.GetCurrencyConfig(id) : nullptr;
    // A currency without table data hides the whole line, not only its count.
    if (!config) {
        Hide();
        return;
    }
    // Undoes an earlier Hide, since the same line may have been set up before with an unknown
    // currency.
    GetNode().SetActive(true);
    if (!Bound()) {
        return;
    }
    itemName->SetText(config->GetDisplayName());
    itemIcon.SetSource(config->icon);
    inkBg.SetColor(config->color);
    countRoot->SetActive(false);
    if (count == HandleCountType::Progress) {
        const auto* wallet = WalletManager::Instance();
        // Without a wallet the owned side reads 0.
        const base::BigDouble owned = wallet ? wallet->GetBalance(id) : base::BigDouble(0);
        countRoot->SetActive(true);
        itemCount->SetText(base::FormatFixed(owned, 0) + "/" + base::FormatFixed(amount, 0));
    } else if (count == HandleCountType::Number) {
        countRoot->SetActive(true);
        itemCount->SetText(amount.ToString());
    }
}

// Changes only what is seen: the binding stays, so a click still opens the detail of the bound
// item or currency. The checks also allow a call before the widgets are bound.
void ResourceEntryView::SetOverrideDisplay(std::string_view name, std::string_view icon) {
    if (itemName) {
        itemName->SetText(name);
    }
    if (itemIcon.IsValid()) {
        itemIcon.SetSource(icon);
    }
}

// Leaves the icon and texts in place; only the click loses its target.
void ResourceEntryView::ClearBindingData() {
    mBindingItem = nullptr;
    mBindingCurrency = CurrencyID::None;
}

void ResourceEntryView::Hide() {
    GetNode().SetActive(false);
}

}  // namespace Tolvo
