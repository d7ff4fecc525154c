#pragma once
// The confirmation of a sale: the item's sell price and the confirm and cancel buttons.

#include "game/economy/inventory/item.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

class ItemSellConfirmView : public UIPopPage {
public:
    engine::Label* title = nullptr;        // optional; the template's own text
    engine::Label* description = nullptr;  // optional; the template's own text
    engine::Label* price = nullptr;
    UIButton* btnCancel = nullptr;
    UIButton* btnConfirm = nullptr;
    ItemPtr BindingItem;

    using UIPopPage::Show;
    void Show(ItemPtr item);
    void OnClickConfirm();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
};

}  // namespace Tolvo
