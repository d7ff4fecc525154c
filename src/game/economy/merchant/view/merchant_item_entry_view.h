#pragma once
// One item line inside a merchant's card: the item's icon on its quality colour, what is asked
// ("owned/asked" for a buyer, the name for a seller) and a tick once a buyer's ask is met. A tap
// opens the item's detail.

#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/economy/merchant/merchant_types.h"
#include "game/ui/framework/ui_button.h"

namespace engine {
class Label;
}

namespace Tolvo {

class MerchantItemEntryView : public engine::View {
public:
    engine::Sprite itemIcon;
    engine::Sprite itemBg;
    engine::Label* itemDesc = nullptr;
    engine::Node* completeMark = nullptr;
    UIButton* btnClick = nullptr;
    MerchantPtr BindingMerchant;
    std::optional<MerchantItem> BindingData;

    void Init(MerchantPtr merchant, const MerchantItem& line);
    std::string GetItemDesc() const;
    bool ShouldShowCompleteMark() const;
    int GetOwnedItemCount() const;
    void OnClick();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    base::ScopedConnection mClick;
};

}  // namespace Tolvo
