/*
 * Fills the sale confirmation with the item's price, keeps the item until a button is pressed, and
 * hands it to the shop only on confirm.
 */
#include "game/economy/item/view/item_sell_confirm_view.h"

#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/economy/shop/shop_manager.h"

namespace Tolvo {

void ItemSellConfirmView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Optional(title, "title");
    b.Optional(description, "description");
    b.Required(price, "price");
    b.Required(btnCancel, "btnCancel");
    b.Required(btnConfirm, "btnConfirm");
}

void ItemSellConfirmView::OnStart() {
    UIPopPage::OnStart();
    Listen(btnConfirm->onClick, &ItemSellConfirmView::OnClickConfirm);
    Listen(btnCancel->onClick, [this] { Close(); });
}

void ItemSellConfirmView::Show(ItemPtr item) {
    BindingItem = std::move(item);
    if (BindingItem && BindingItem->Prototype) {
        // Without an item or its prototype the label keeps the text it had.
        price->SetText(base::FormatFixed(BindingItem->Prototype->SellPrice(), 0));
    }
    // Opened last, so the page appears with its price already set.
    UIPopPage::Show();
}

void ItemSellConfirmView::OnClickConfirm() {
    if (auto* shop = ShopManager::Instance()) {
        shop->SellItem(BindingItem);
    }
    Close();
}

}  // namespace Tolvo
