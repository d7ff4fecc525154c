/*
 * Draws one merchant card from its BindingData and turns its buttons into calls on
 * MerchantManager. Init stores the merchant and picks the empty or the active layout; before
 * binding it just stores, and OnBound draws later. A handler passes on an instance id or a slot
 * and shows the manager's answer as a tip. Trade answers meet in HandleFullFillResult, whether
 * they come from the button or from the confirm box. Ad rewards and box answers arrive later, so
 * their callbacks hold the card weakly and look the manager up again.
 */
#include "game/economy/merchant/view/merchant_entry_view.h"

#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/merchant/merchant_manager.h"
#include "game/economy/merchant/view/merchant_item_entry_view.h"
#include "game/economy/merchant/view/merchant_view.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

using LocalizationSystem::Localization;

// Does nothing without a UI manager or an overlay, so callers need no check of their own.
void Tip(const std::string& text) {
    auto* manager = UIManager::Instance();
    if (auto* overlay = manager ? manager->Overlay() : nullptr) {
        overlay->ShowPopupTips(text, -1);
    }
}

void SetShown(engine::Node* node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

// Shows the sprite when it has a picture, hides it otherwise.
void ShowSprite(engine::Node* node, engine::Sprite& sprite, const std::string& source) {
    // The source is set even when empty, so the sprite is not left on the last merchant's picture.
    sprite.SetSource(source);
    SetShown(node, !source.empty());
}

}  // namespace

// Sprites are built from nodes found by name, and the nodes are kept as well because ShowSprite
// toggles them. A node that is not found leaves a default Sprite.
void MerchantEntryView::Bind(engine::Binder& b) {
    b.Required(activeRoot, "activeRoot");
    b.Required(mModelNode, "model");
    model = mModelNode ? engine::Sprite::Of(*mModelNode) : engine::Sprite();
    b.Required(price, "price");
    b.Required(mCurrencyIconNode, "priceCurrencyIcon");
    priceCurrencyIcon =
        mCurrencyIconNode ? engine::Sprite::Of(*mCurrencyIconNode) : engine::Sprite();
    b.Required(btnFullFill, "btnFullFill");
    b.Required(btnKeep, "btnKeep");
    b.Required(merchantName, "merchantName");
    b.Required(tradeItemName, "tradeItemName");
    b.Required(priceBuyHint, "priceBuyHint");
    b.Required(priceSellHint, "priceSellHint");
    b.Required(mTradeMarkNode, "tradeMark");
    tradeMark = mTradeMarkNode ? engine::Sprite::Of(*mTradeMarkNode) : engine::Sprite();
    engine::Node* lines = nullptr;
    b.Required(lines, "merchantItemPool");
    engine::Template line;
    b.Required(line, "merchantItemTemplate");
    merchantItemPool.SetTemplate(line);
    merchantItemPool.SetRoot(lines);
    b.Required(extendedStayLabel, "extendedStayLabel");
    b.Required(extendedStayTime, "extendedStayTime");
    b.Required(emptyRoot, "emptyRoot");
    b.Required(btnCome, "btnCome");
}

void MerchantEntryView::OnBound() {
    const auto bind = [this](UIButton* button, base::ScopedConnection& slot,
                             void (MerchantEntryView::*handler)()) {
        // Clearing first leaves the button with this one handler, even if something was attached
        // to it earlier.
        button->ClearCallback();
        slot = button->AddCallback(*this, handler);
    };
    bind(btnFullFill, mFullFill, &MerchantEntryView::OnClickFullFill);
    bind(btnKeep, mKeep, &MerchantEntryView::OnClickKeep);
    bind(btnCome, mCome, &MerchantEntryView::OnClickImmediateCome);
    // A merchant given before binding was stored undrawn by Init; this second call draws it.
    if (BindingData) {
        Init(BindingData);
    }
}

// A null merchant is accepted and draws the empty card, like a slot whose IsEmpty() is true. Each
// further call redraws the same card.
void MerchantEntryView::Init(MerchantPtr merchant) {
    BindingData = std::move(merchant);
    // The street refreshes before it shows, so a new card may not be bound yet: it draws itself
    // when it is.
    if (!Bound()) {
        return;
    }
    // Read before InitActive, because RefreshSpecialStayTime formats with these texts.
    h = Localization::Get("common_hour");
    m = Localization::Get("common_minute");
    s = Localization::Get("common_second");
    if (BindingData && !BindingData->IsEmpty()) {
        InitActive();
    } else {
        InitEmpty();
    }
}

// Also undoes what InitActive left on a reused card: pictures, item lines, price, name, the keep
// button and the stay label.
void MerchantEntryView::InitEmpty() {
    SetShown(activeRoot, false);
    SetShown(emptyRoot, true);
    ShowSprite(mModelNode, model, "");
    ShowSprite(mCurrencyIconNode, priceCurrencyIcon, "");
    ShowSprite(mTradeMarkNode, tradeMark, "");
    merchantItemPool.Clear();
    mItemViews.clear();
    price->SetText("");
    merchantName->SetText("");
    auto* merchants = MerchantManager::Instance();
    // The call button needs a slot of type Seller and a manager that allows a summon now; a buyer
    // slot or a card with no merchant does not get it.
    const bool offerCall =
        merchants && BindingData &&
        merchants->GetSlotType(BindingData->PositionIndex()) == MerchantType::Seller &&
        merchants->CanSummonMerchant();
    SetShown(&btnCome->GetNode(), offerCall);
    const int left = merchants ? merchants->GetRemainingSummonTimes() : 0;
    const int limit = merchants ? merchants->GetDailySummonTimesLimit() : 0;
    btnCome->SetText(Localization::Get("merchange_seller_summon_times", left, limit));
    SetShown(&btnKeep->GetNode(), false);
    SetShown(extendedStayLabel, false);
}

// Runs from Init after the check that BindingData is set and not empty, so the pointer is used
// here without a test.
void MerchantEntryView::InitActive() {
    SetShown(activeRoot, true);
    SetShown(emptyRoot, false);
    const auto* prototype = BindingData->Prototype();
    ShowSprite(mModelNode, model, prototype->icon);
    merchantName->SetPlainText(prototype->GetName());
    // The views sit on pooled nodes, so their raw pointers are dropped together with those nodes
    // before new ones are fetched.
    merchantItemPool.Clear();
    mItemViews.clear();
    for (const auto& line : BindingData->Items()) {
        engine::Node* node = merchantItemPool.Get();
        // With no node to draw on, this line is left out and the others go on; mItemViews can then
        // be shorter than Items().
        if (!node) {
            continue;
        }
        // A pooled node may already carry the component from an earlier draw, hence get-or-add.
        auto& view = node->GetOrAddComponent<MerchantItemEntryView>();
        view.Init(BindingData, line);
        mItemViews.push_back(&view);
    }
    price->SetText(GetPriceText());
    // Keep is offered while no extension runs: at 0 extended waves the button shows, at 1 it is
    // hidden and the stay label shows instead.
    SetShown(&btnKeep->GetNode(), BindingData->ExtendedWaves() <= 0);
    RefreshPriceCurrencyIcon();
    RefreshTradeMark();
    RefreshTradeInfo();
    RefreshSpecialStayTime();
    RefreshPriceHints();
}

// A total of 30 gives "30". Zero, a negative total or no merchant gives an empty text, so no "0"
// appears.
std::string MerchantEntryView::GetPriceText() const {
    const int total = BindingData ? BindingData->GetTotalPrice() : 0;
    return total > 0 ? std::to_string(total) : std::string();
}

// The first line stands for the whole trade: its currency, name and quality appear beside the
// total price. The pointer leads into the merchant's own list, so use it at once and don't keep it
// across a trade.
const MerchantItem* MerchantEntryView::GetPrimaryItem() const {
    return BindingData && !BindingData->Items().empty() ? &BindingData->Items().front() : nullptr;
}

void MerchantEntryView::RefreshPriceCurrencyIcon() {
    const auto* line = GetPrimaryItem();
    const auto* tables = TableManager::Instance();
    const auto* config = line && line->priceType != CurrencyID::None && tables
                             ? tables->table_economy.GetCurrencyConfig(line->priceType)
                             : nullptr;
    // A missing line, currency, table or config row ends in an empty source, which hides the icon.
    ShowSprite(mCurrencyIconNode, priceCurrencyIcon, config ? config->icon : std::string());
}

void MerchantEntryView::RefreshTradeMark() {
    const auto* merchants = MerchantManager::Instance();
    const auto* table = merchants ? merchants->Table() : nullptr;
    if (!BindingData || !table) {
        ShowSprite(mTradeMarkNode, tradeMark, "");
        return;
    }
    // Any type other than Buyer takes the sell mark.
    ShowSprite(mTradeMarkNode, tradeMark,
               BindingData->Type() == MerchantType::Buyer ? table->buyMark : table->sellMark);
}

void MerchantEntryView::RefreshTradeInfo() {
    const auto* line = GetPrimaryItem();
    const auto* tables = TableManager::Instance();
    if (!line || !line->itemData || !tables) {
        tradeItemName->SetText("");
        // White is set back because a reused label would otherwise keep the last item's quality
        // colour.
        tradeItemName->SetColor(base::Color::White());
        return;
    }
    tradeItemName->SetPlainText(line->itemData->GetName());
    tradeItemName->SetColor(tables->table_item.GetQualityColor(line->itemData->quality, true));
}

void MerchantEntryView::RefreshSpecialStayTime() {
    const bool extended = BindingData && BindingData->ExtendedWaves() > 0;
    SetShown(extendedStayLabel, extended);
    const auto* merchants = MerchantManager::Instance();
    if (extended && merchants) {
        // The manager is asked about this merchant, while the panel's countdown asks without one,
        // so the two can differ. The text is written when the card is drawn, not by a frame step
        // of its own.
        extendedStayTime->SetText(
            FormatRemainTime(merchants->GetRemainingWaveSeconds(BindingData.get())));
    }
}

// The two hints exclude each other; a card without a merchant counts as the seller side.
void MerchantEntryView::RefreshPriceHints() {
    const bool buyer = BindingData && BindingData->Type() == MerchantType::Buyer;
    SetShown(priceBuyHint, buyer);
    SetShown(priceSellHint, !buyer);
}

std::string MerchantEntryView::FormatRemainTime(double seconds) const {
    return FormatMerchantRemainTime(seconds, h, m, s);
}

// Passing false says the player has not confirmed the sale of worn gear. The manager may then
// answer NeedConfirmSellEquipped, which leads to the box and a second call with true.
void MerchantEntryView::OnClickFullFill() {
    auto* merchants = MerchantManager::Instance();
    if (!BindingData || !merchants) {
        return;
    }
    // The trade rebuilds the street, and this card with it; the card's own copy of the merchant
    // keeps the one it showed.
    const MerchantPtr merchant = BindingData;
    HandleFullFillResult(merchants->CompleteMerchant(merchant->InstanceID(), false));
}

// Gives feedback and changes no trade state itself. The switch has no default, so a new
// MerchantFullFillRsp value shows nothing until it gets a case here.
void MerchantEntryView::HandleFullFillResult(MerchantFullFillRsp rsp) {
    switch (rsp) {
        case MerchantFullFillRsp::Success:
            if (auto* sfx = SFXManager::Instance()) {
                sfx->PlayClip("sfx_coin_collect", 1.f);
            }
            Tip(Localization::Get("merchant_trande_common_success"));
            break;
        case MerchantFullFillRsp::InvalidMerchant:
        case MerchantFullFillRsp::InvalidSaveData:
        case MerchantFullFillRsp::AlreadyFulfilled:
        case MerchantFullFillRsp::UnsupportedMerchantType:
        case MerchantFullFillRsp::InvalidItem:
        case MerchantFullFillRsp::ItemLimitOwn:
            Tip(Localization::Get("merchant_trande_common_fail"));
            break;
        case MerchantFullFillRsp::NotEnoughPoint:
            Tip(Localization::Get("merchant_trade_sell_not_affordable"));
            break;
        case MerchantFullFillRsp::InventoryFull:
            Tip(Localization::Get("inventory_full"));
            break;
        case MerchantFullFillRsp::NotEnoughItem:
            Tip(Localization::Get("merchant_trade_buy_not_enough_item"));
            break;
        case MerchantFullFillRsp::NeedConfirmSellEquipped:
            ShowSellEquippedConfirm();
            break;
    }
}

// What the box needs is checked first; if a part is missing, no box opens and the trade stays
// undone.
void MerchantEntryView::ShowSellEquippedConfirm() {
    const auto* line = GetPrimaryItem();
    auto* manager = UIManager::Instance();
    auto* overlay = manager ? manager->Overlay() : nullptr;
    if (!BindingData || !line || !line->itemData || !overlay) {
        return;
    }
    // The answer carries the id and a weak card pointer, so an open box keeps neither the card nor
    // the merchant alive.
    const std::int64_t instanceId = BindingData->InstanceID();
    auto weak = WeakAs<MerchantEntryView>();
    overlay->ShowMessageBox(
        Localization::Get("merchant_confirm_sell_title"),
        Localization::Get("merchant_confirm_sell_equipped_msg", line->itemData->GetName()),
        [weak, instanceId](bool confirmed) {
            auto* merchants = MerchantManager::Instance();
            if (!confirmed || !merchants) {
                return;
            }
            // The sale goes ahead even if the card is gone by now, since the manager works from
            // the id; just the feedback needs the card.
            const auto rsp = merchants->CompleteMerchant(instanceId, true);
            if (auto self = weak.lock()) {
                self->HandleFullFillResult(rsp);
            }
        });
}

// Extends nothing at the click: the call sits in the reward callback, and without that callback
// the stay is unchanged.
void MerchantEntryView::OnClickKeep() {
    if (!BindingData) {
        return;
    }
    auto weak = WeakAs<MerchantEntryView>();
    PlatformSDK::PlayRewardAd(
        RewardSenario::KeepMerchant,
        [weak] {
            auto self = weak.lock();
            auto* merchants = MerchantManager::Instance();
            // Unlike the confirmed sale, this needs the card alive, because the merchant is read
            // from it when the reward arrives.
            if (!self || !self->BindingData || !merchants) {
                return;
            }
            // Taken before the keep rebuilds the street and this card with it.
            const MerchantPtr merchant = self->BindingData;
            const std::string name =
                merchant->Prototype() ? merchant->Prototype()->GetName() : std::string();
            if (merchants->ExtendMerchantStay(merchant->InstanceID(), 1)) {
                Tip(name + Localization::Get("merchant_stay_success"));
            } else {
                Tip(Localization::Get("merchant_request_common_fail"));
            }
        },
        {}, -1);
}

// Acts on an empty slot alone. Such a slot still has a Merchant object, whose PositionIndex tells
// its place in the street.
void MerchantEntryView::OnClickImmediateCome() {
    if (!BindingData || !BindingData->IsEmpty()) {
        return;
    }
    auto weak = WeakAs<MerchantEntryView>();
    PlatformSDK::PlayRewardAd(
        RewardSenario::CallMerchant,
        [weak] {
            auto self = weak.lock();
            auto* merchants = MerchantManager::Instance();
            if (!self || !merchants) {
                return;
            }
            // The copied pointer holds the slot object through the summon, even if this card is
            // bound to another merchant meanwhile.
            const MerchantPtr slot = self->BindingData;
            Tip(Localization::Get(merchants->SummonMerchantNow(slot)
                                      ? "merchant_call_success"
                                      : "merchant_request_common_fail"));
        },
        {}, -1);
}

}  // namespace Tolvo
