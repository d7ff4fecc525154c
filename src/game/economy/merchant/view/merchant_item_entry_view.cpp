/*
 * Fills one item line of a merchant card and opens the detail panel on a tap. Init keeps its own
 * copy of the line and draws at once or, if the view is not bound yet, leaves the drawing to
 * OnBound. For a buyer the text and the tick both compare the inventory's count with Copies(),
 * read anew at each draw; a seller's line shows the item name and no tick.
 */
#include "game/economy/merchant/view/merchant_item_entry_view.h"

#include <algorithm>

#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/item/item_data.h"
#include "game/economy/merchant/merchant.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_resource_detail_panel.h"

namespace Tolvo {

void MerchantItemEntryView::Bind(engine::Binder& b) {
    engine::Node* icon = nullptr;
    b.Required(icon, "itemIcon");
    itemIcon = icon ? engine::Sprite::Of(*icon) : engine::Sprite();
    engine::Node* bg = nullptr;
    b.Required(bg, "itemBg");
    itemBg = bg ? engine::Sprite::Of(*bg) : engine::Sprite();
    b.Required(itemDesc, "itemDesc");
    b.Required(completeMark, "completeMark");
    b.Required(btnClick, "btnClick");
}

void MerchantItemEntryView::OnBound() {
    auto weak = WeakAs<MerchantItemEntryView>();
    mClick = btnClick->AddCallback([weak] {
        if (auto self = weak.lock()) {
            self->OnClick();
        }
    });
    if (BindingData) {
        Init(BindingMerchant, *BindingData);
    }
}

void MerchantItemEntryView::Init(MerchantPtr merchant, const MerchantItem& line) {
    BindingMerchant = std::move(merchant);
    // OnBound passes the stored line back in, so this may assign BindingData's value to itself,
    // which changes nothing.
    BindingData = line;
    if (!Bound()) {
        return;  // drawn once bound
    }
    if (!line.itemData) {
        GetNode().SetActive(false);
        return;
    }
    // Needed on a reused node that an earlier line without item data had switched off.
    GetNode().SetActive(true);
    itemIcon.SetSource(line.itemData->icon);
    itemDesc->SetPlainText(GetItemDesc());
    if (const auto* tables = TableManager::Instance()) {
        itemBg.SetColor(tables->table_item.GetQualityColor(line.itemData->quality, false));
    }
    completeMark->SetActive(ShouldShowCompleteMark());
}

std::string MerchantItemEntryView::GetItemDesc() const {
    if (!BindingData || !BindingData->itemData) {
        return {};
    }
    if (BindingMerchant && BindingMerchant->Type() == MerchantType::Buyer) {
        // Owning 3 of an asked 5 gives "3/5"; a line with count 0 asks for 1, through Copies().
        return base::Format("{0}/{1}", GetOwnedItemCount(), BindingData->Copies());
    }
    return BindingData->itemData->GetName();
}

// Met at equality: 5 owned of 5 asked ticks, 4 does not, and a surplus keeps the tick.
bool MerchantItemEntryView::ShouldShowCompleteMark() const {
    return BindingData && BindingMerchant && BindingMerchant->Type() == MerchantType::Buyer &&
           GetOwnedItemCount() >= BindingData->Copies();
}

// An unknown count reads as 0, which keeps the tick off because Copies() is at least 1.
int MerchantItemEntryView::GetOwnedItemCount() const {
    const auto* inventory = Inventory::Instance();
    if (!BindingData || BindingData->itemID <= 0 || !inventory) {
        return 0;
    }
    return std::max(0, inventory->GetItemCount(BindingData->itemID));
}

void MerchantItemEntryView::OnClick() {
    auto* manager = UIManager::Instance();
    auto* game = manager ? manager->GameUI() : nullptr;
    if (game && game->resourceDetailPop && BindingData && BindingData->itemData) {
        game->resourceDetailPop->Show(BindingData->itemData);
    }
}

}  // namespace Tolvo
