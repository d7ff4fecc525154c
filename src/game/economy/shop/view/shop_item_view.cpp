/*
 * Fills one shop card from its slot and plays the shine on its face. Init stores the slot, writes
 * its data into the nodes found by Bind, clears the hints and then requests the shine, so SetHints
 * has to come after Init. A request made while the card is inactive waits in
 * mShouldPlayAppearEffect and mPendingShineColor until OnEnable. A running sweep is held in
 * mShineRoutine and is stopped by a new request or by OnDisable. Clicks are passed to the parent
 * view.
 */
#include "game/economy/shop/view/shop_item_view.h"

#include <algorithm>

#include "base/scheduler.h"
#include "base/text_format.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/shop_table.h"
#include "game/economy/shop/view/shop_view.h"
#include "game/ui/framework/ui_button.h"

namespace Tolvo {

namespace {

constexpr base::Color kRestColor{1, 1, 1, 1};
constexpr float kRestWidth = 0.1f;
// Keeps the sweep's time division away from zero.
constexpr float kMinAppearTime = 0.01f;

void ShowNode(engine::Node* node, bool on) {
    if (node) {
        node->SetActive(on);
    }
}

}  // namespace

void ShopItemView::Bind(engine::Binder& b) {
    b.Required(btn, "btn");
    b.Required(typeTxt, "typeTxt");
    b.Required(nameTxt, "nameTxt");
    b.Required(mFaceNode, "cardFace");
    b.Required(mIconBgNode, "iconBg");
    b.Required(mIconNode, "icon");
    // A sprite is made only once its node is resolved; a missing node leaves an empty sprite,
    // which the shine code tests with IsValid.
    cardFace = mFaceNode ? engine::Sprite::Of(*mFaceNode) : engine::Sprite();
    iconBg = mIconBgNode ? engine::Sprite::Of(*mIconBgNode) : engine::Sprite();
    icon = mIconNode ? engine::Sprite::Of(*mIconNode) : engine::Sprite();
    b.Required(originalPrice, "originalPrice");
    b.Required(finalPrice, "finalPrice");
    b.Optional(strikeThrough, "strikeThrough");
    b.Required(iconLock, "iconLock");
    b.Required(countLabel, "countLabel");
    b.Required(count, "count");
    b.Optional(demandHint, "demandHint");
    b.Optional(wishlistHint, "wishlistHint");
}

void ShopItemView::OnBound() {
    Listen(btn->onClick, &ShopItemView::OnClick);
}

void ShopItemView::Init(ShopSlotPtr slot, ShopView* root) {
    // Slot and parent are stored before the checks, so they are replaced even when the card cannot
    // be drawn.
    BindingSlot = std::move(slot);
    Parent = root;
    const ItemData* item = BindingSlot ? BindingSlot->Data : nullptr;
    const auto* tables = TableManager::Instance();
    if (!item || !tables || !Bound()) {
        return;
    }
    const ItemDatabase& catalogue = tables->table_item;
    typeTxt->SetText(catalogue.GetItemSubTypeName(item->subType).value_or(""));
    nameTxt->SetText(item->GetName());
    const base::Color color = catalogue.GetQualityColor(item->quality, false);
    iconBg.SetColor(color);
    // White items take a separate colour for the name, while the background keeps the plain
    // quality colour.
    nameTxt->SetColor(item->quality == ItemQuality::White ? catalogue.darkWhite : color);
    icon.SetSource(item->icon);

    const auto* shop = ShopManager::Instance();
    // Without a shop manager both prices are the catalogue price, so the card shows no discount.
    const PriceData price =
        shop ? shop->GetItemFinalPrice(item->buyPrice) : PriceData(item->buyPrice, item->buyPrice);
    originalPrice->SetText(base::FormatFixed(price.original, 0));
    const bool discounted = price.original > price.final_;
    finalPrice->GetNode().SetActive(discounted);
    ShowNode(strikeThrough, discounted);
    if (discounted) {
        finalPrice->SetText(base::FormatFixed(price.final_, 0));
    }
    iconLock->SetActive(BindingSlot->IsLocked);
    const auto* inventory = Inventory::Instance();
    const int owned = inventory ? inventory->GetItemCount(item->ID) : 0;
    countLabel->SetActive(owned > 0);
    if (owned > 0) {
        count->SetText(std::to_string(owned));
    }
    SetHints(false, false);
    RefreshAppearEffect(item->quality, color);
}

// The wishlist mark wins over the demand mark. Showing the demand mark hides the owned count, and
// clearing it does not bring the count back; Init does.
void ShopItemView::SetHints(bool wishlist, bool demanding) {
    ShowNode(wishlistHint, wishlist);
    if (demandHint) {
        const bool show = demanding && !wishlist;
        demandHint->SetActive(show);
        if (show) {
            countLabel->SetActive(false);
        }
    }
}

void ShopItemView::RefreshAppearEffect(ItemQuality quality, base::Color mainColor) {
    StopShine();
    // Relies on the order of the quality enum: anything ranked before Green gets no shine and
    // drops a request still waiting.
    if (static_cast<int>(quality) < static_cast<int>(ItemQuality::Green)) {
        mShouldPlayAppearEffect = false;
        mPendingShineColor = kRestColor;
        ResetAppearEffect();
        return;
    }
    mPendingShineColor = mainColor;
    mShouldPlayAppearEffect = true;
    if (IsActiveAndEnabled()) {
        PlayAppearEffectNow();
    }
}

void ShopItemView::PlayAppearEffectNow() {
    // Returns with the request still set, so the next OnEnable tries again.
    if (!cardFace.IsValid() || !GetNode().ActiveInHierarchy()) {
        return;
    }
    // The request is used up at the start, so a sweep cut short by OnDisable does not replay when
    // the card is enabled again.
    mShouldPlayAppearEffect = false;
    ApplyShineState(mPendingShineColor, 0, kRestWidth, 0);
    mShineRoutine = StartRoutine(ShineRoutine());
}

base::Routine ShopItemView::ShineRoutine() {
    const auto* shop = ShopManager::Instance();
    const ShopTable* table = shop ? shop->Table() : nullptr;
    const float duration = std::max(table ? table->appearAnimTime : 0.f, kMinAppearTime);
    const base::AnimationCurve* glow = table ? &table->shineGlow : nullptr;
    const base::AnimationCurve* width = table ? &table->shineWidth : nullptr;
    const base::AnimationCurve* location = table ? &table->shineLocation : nullptr;
    float elapsed = 0;
    while (elapsed < duration) {
        const float t = elapsed / duration;
        ApplyShineState(mPendingShineColor, EvaluateCurve(glow, t, 0),
                        EvaluateCurve(width, t, kRestWidth), EvaluateCurve(location, t, 0));
        co_await base::NextFrame{};
        // Unscaled time keeps the sweep's speed independent of the game's time scale.
        elapsed += static_cast<float>(GetScene().UnscaledDeltaTime());
    }
    ApplyShineState(mPendingShineColor, EvaluateCurve(glow, 1, 0),
                    EvaluateCurve(width, 1, kRestWidth), EvaluateCurve(location, 1, 0));
    // Forgets the finished routine, so ShinePlaying turns false and StopShine has nothing left to
    // stop.
    mShineRoutine.reset();
    ResetAppearEffect();
}

// The fallback also covers a curve without keys, as an unfilled table has.
float ShopItemView::EvaluateCurve(const base::AnimationCurve* curve, float time, float fallback) {
    return curve && !curve->Keys().empty() ? curve->Evaluate(time) : fallback;
}

void ShopItemView::ApplyShineState(base::Color color, float glow, float width, float location) {
    if (cardFace.IsValid()) {
        cardFace.SetShine(color, glow, width, location);
    }
}

void ShopItemView::ResetAppearEffect() {
    ApplyShineState(kRestColor, 0, kRestWidth, 0);
}

void ShopItemView::StopShine() {
    if (mShineRoutine) {
        StopRoutine(*mShineRoutine);
        mShineRoutine.reset();
    }
}

void ShopItemView::OnEnable() {
    if (mShouldPlayAppearEffect) {
        PlayAppearEffectNow();
    } else {
        ResetAppearEffect();
    }
}

void ShopItemView::OnDisable() {
    StopShine();
    ResetAppearEffect();
}

void ShopItemView::OnClick() {
    if (Parent) {
        Parent->OnClickItem(*this);
    }
}

}  // namespace Tolvo
