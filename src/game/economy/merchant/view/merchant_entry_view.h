/*
 * Holds the card's widgets and its merchant, with the start split in two: Bind fills the pointers,
 * OnBound attaches the handlers and draws a merchant that came in early. Init is the entry point
 * for each redraw and hands over to InitEmpty or InitActive. The widget pointers are not owned and
 * stay null until Bind has run.
 */
#pragma once
// One card of the street: a merchant with its portrait, trade line, price and the trade and keep
// buttons, or an empty slot with the call button. Every refresh of the street draws it anew from
// its merchant.

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/economy/merchant/merchant_types.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_item_pool.h"

namespace engine {
class Label;
}

namespace Tolvo {

class MerchantItemEntryView;

class MerchantEntryView : public engine::View {
public:
    engine::Node* activeRoot = nullptr;
    engine::Sprite model;
    engine::Label* price = nullptr;
    engine::Sprite priceCurrencyIcon;
    UIButton* btnFullFill = nullptr;
    UIButton* btnKeep = nullptr;
    engine::Label* merchantName = nullptr;
    engine::Label* tradeItemName = nullptr;
    engine::Node* priceBuyHint = nullptr;
    engine::Node* priceSellHint = nullptr;
    engine::Sprite tradeMark;
    UIItemPool merchantItemPool;
    engine::Node* extendedStayLabel = nullptr;
    engine::Label* extendedStayTime = nullptr;
    engine::Node* emptyRoot = nullptr;
    UIButton* btnCome = nullptr;
    // Shared ownership, so the merchant shown stays valid after the street drops it. Null until
    // Init.
    MerchantPtr BindingData;

    void Init(MerchantPtr merchant);
    std::string GetPriceText() const;
    const MerchantItem* GetPrimaryItem() const;
    std::string FormatRemainTime(double seconds) const;
    const std::vector<MerchantItemEntryView*>& ItemViews() const { return mItemViews; }

    void OnClickFullFill();
    void OnClickKeep();
    void OnClickImmediateCome();
    void HandleFullFillResult(MerchantFullFillRsp rsp);
    void ShowSellEquippedConfirm();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    void InitEmpty();
    void InitActive();
    void RefreshPriceCurrencyIcon();
    void RefreshTradeMark();
    void RefreshTradeInfo();
    void RefreshSpecialStayTime();
    void RefreshPriceHints();

    engine::Node* mModelNode = nullptr;
    engine::Node* mCurrencyIconNode = nullptr;
    engine::Node* mTradeMarkNode = nullptr;
    // Not owned: the components sit on nodes of merchantItemPool, and the list is rebuilt at each
    // draw.
    std::vector<MerchantItemEntryView*> mItemViews;
    std::string h;
    std::string m;
    std::string s;
    // The handlers are attached with a plain reference to this card, so the connections must not
    // outlive it; as members they end with it.
    base::ScopedConnection mFullFill;
    base::ScopedConnection mKeep;
    base::ScopedConnection mCome;
};

}  // namespace Tolvo
