/*
 * Fills the shop page from ShopManager and turns taps into manager calls or pop-ups. OnCreate
 * binds the nodes and must run before Init, which attaches the handlers and does nothing while
 * btnRefresh is unbound. Refresh rebuilds the row of pooled cards from the current slots, then
 * redraws labels and buttons, then decides whether a rare find deserves a sound. Currency events
 * redraw only the part they touch or call Refresh, while the countdown is redrawn on every frame.
 * A refresh tap and the rebuild after it share one flag, mCheckOrangeSfxOnNextRefresh, raised by
 * the tap and cleared by the next rebuild.
 */
#include "game/economy/shop/view/shop_view.h"

#include <algorithm>
#include <cmath>

#include "base/text_format.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/shop_table.h"
#include "game/economy/shop/view/shop_item_view.h"
#include "game/economy/shop/view/shop_popups.h"
#include "game/economy/shop/view/shop_wishlist.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/skill/skill_manager.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_resource_detail_panel.h"

namespace Tolvo {

using LocalizationSystem::Localization;

namespace {

// How far the "+N" text climbs from y 0, in local units; the time below is shared by its climb and
// its fade.
constexpr float kPointPopupRise = 50;
constexpr double kPointPopupTime = 1;

// The message is dropped when there is no UI manager or overlay.
void Tip(const std::string& text) {
    auto* manager = UIManager::Instance();
    if (UIOverlay* overlay = manager ? manager->Overlay() : nullptr) {
        overlay->ShowPopupTips(text, -1);
    }
}

// Null while the UI manager is absent, so callers test the result before they reach for a pop-up.
UIGame* Main() {
    auto* manager = UIManager::Instance();
    return manager ? manager->GameUI() : nullptr;
}

// Points into the table manager's own data; the caller must not delete it.
const ItemDatabase* Catalogue() {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_item : nullptr;
}

}  // namespace

void ShopView::OnCreate() {
    engine::Binder b(GetNode());
    b.Required(itemRoot, "itemRoot");
    engine::Template card;
    b.Required(card, "cardTemplate");
    engine::Node* poolRoot = nullptr;
    b.Required(poolRoot, "itemPool");
    // The pool needs both its template and its root before Refresh takes the first card from it.
    mPool.SetTemplate(card);
    mPool.SetRoot(poolRoot);
    itemPool = &mPool;
    b.Optional(refreshHint, "refreshHint");
    b.Optional(luckExplain, "luckExplain");
    b.Required(btnRefresh, "btnRefresh");
    b.Required(btnBonus, "btnBonus");
    b.Required(refreshAutoCount, "refreshAutoCount");
    b.Required(refreshAutoTimer, "refreshAutoTimer");
    b.Required(refreshCount, "refreshCount");
    b.Required(shopTitle, "shopTitle");
    b.Required(maxLevelLabel, "maxLevelLabel");
    b.Required(btnUpgrade, "btnUpgrade");
    b.Required(vipLevel, "vipLevel");
    b.Required(btnVip, "btnVip");
    b.Optional(pointCount, "pointCount");
    engine::Node* fill = nullptr;
    b.Optional(fill, "pointProgressFill");
    // Without a fill node this stays a default Sprite, which UpdatePoints screens out with
    // IsValid.
    pointProgressFill = fill ? engine::Sprite::Of(*fill) : engine::Sprite();
    b.Optional(btnPoint, "btnPoint");
    b.Optional(pointAddPopup, "pointAddPopup");
    b.Required(btnWishlist, "btnWishlist");
    AlertViewUI* upgradeAlert = nullptr;
    b.Optional(upgradeAlert, "upgradeAlert");
    if (upgradeAlert) {
        upgradeAlert->SetPath(AlertDefine::Shop_Upgrade);
    }
    b.ReportErrors();
}

void ShopView::Init() {
    // A second call must not attach the handlers again, or one tap would run them twice. When the
    // buttons are not yet bound, mInited stays false, so a later call can still do the work.
    if (mInited || !btnRefresh) {
        return;
    }
    mInited = true;
    const auto bind = [this](UIButton* button, void (ShopView::*handler)()) {
        // Optional buttons such as btnPoint may be null and are skipped.
        if (button) {
            Listen(button->onClick, handler);
        }
    };
    bind(btnRefresh, &ShopView::OnClickRefresh);
    bind(btnUpgrade, &ShopView::OnClickUpgrade);
    bind(btnBonus, &ShopView::OnClickBonus);
    bind(btnVip, &ShopView::OnClickVip);
    bind(btnPoint, &ShopView::OnClickPoint);
    bind(btnWishlist, &ShopView::OnClickWishlist);
    // Hidden until a gain of points plays it through PlayPointAddPopup.
    if (pointAddPopup) {
        pointAddPopup->GetNode().SetActive(false);
    }
}

void ShopView::OnShow() {
    // The page opens without a wishlist window left over from an earlier visit.
    if (wishlistMainView) {
        wishlistMainView->Close();
    }
    if (wishlistWarnView) {
        wishlistWarnView->Close();
    }
    // Cards bind their templates once they are live, so the page is switched on before the
    // rebuild; the show itself follows it.
    GetNode().SetActive(true);
    Refresh();
    UINavigationPage::OnShow();
}

// Collects the cards now in use, skipping nodes without a ShopItemView. The nodes belong to the
// pool and Refresh hands them out again, so a card kept past a rebuild may show another slot.
std::vector<ShopItemView*> ShopView::Cards() const {
    std::vector<ShopItemView*> cards;
    for (engine::Node* node : mPool.GetActiveItems()) {
        if (auto* card = node->GetComponent<ShopItemView>()) {
            cards.push_back(card);
        }
    }
    return cards;
}

void ShopView::Refresh() {
    auto* shop = ShopManager::Instance();
    if (!shop || !itemRoot) {
        return;
    }
    // Every card goes back first, so the row is built from nothing and cannot keep one for a slot
    // that has gone.
    mPool.ReleaseAll();
    // A copy: a card's click may rebuild the row while this loop would still walk it.
    const std::vector<ShopSlotPtr> slots = shop->CurrentShopItems;
    for (const ShopSlotPtr& slot : slots) {
        engine::Node* node = mPool.Get();
        if (!node) {
            break;
        }
        node->SetParent(*itemRoot);
        node->SetLocalScale(1.f);
        // Pooled nodes may already sit under a parent in any order; moving each to the end makes
        // the row follow the slots' order.
        node->SetAsLastSibling();
        auto& card = node->GetOrAddComponent<ShopItemView>();
        if (!card.Bound()) {
            continue;
        }
        card.Init(slot, this);
        const ItemData* item = slot ? slot->Data : nullptr;
        // An empty slot or one without data gets no wish mark, and CheckItemDemand answers false
        // for null.
        const bool wished = item && shop->IsItemInWishlist(item->ID);
        card.SetHints(wished, CheckItemDemand(item));
    }
    UpdateStaticInfo();
    TryPlayManualRefreshOrangeSfx(slots);
}

void ShopView::UpdateStaticInfo() {
    auto* shop = ShopManager::Instance();
    const ShopTable* table = shop ? shop->Table() : nullptr;
    if (!shop || !table) {
        return;
    }
    shopTitle->SetText(Localization::Get("shop_level_count", shop->CurrentShopLevel));
    vipLevel->SetText(Localization::Get("shop_vip_exp_count", shop->CurrentVipLevel));
    // Below the top level the upgrade button shows; at it, the label takes its place. With a
    // maximum of 10, level 9 shows the button and level 10 the label.
    const bool canUpgrade = shop->CurrentShopLevel < table->MaxShopLevel();
    btnUpgrade->GetNode().SetActive(canUpgrade);
    maxLevelLabel->SetActive(!canUpgrade);

    // While tokens recover by themselves, the count sits beside a timer; otherwise a separate
    // count label is used. The text goes to whichever of the two is visible.
    const bool recovering = shop->ShouldAutoRecover();
    refreshAutoCount->GetNode().SetActive(recovering);
    refreshAutoTimer->GetNode().SetActive(recovering);
    refreshCount->GetNode().SetActive(!recovering);
    const std::string tokens =
        base::Format("{0}{1}", shop->CurrentRefreshCount(), Localization::Get("common_times"));
    (recovering ? refreshAutoCount : refreshCount)->SetText(tokens);
    UpdateRefreshButton();
    UpdateCountdown();
    btnBonus->SetText(
        base::Format("+{0}{1}", shop->GetRefreshCountBonus(), Localization::Get("common_times")));

    // A null delta redraws the balance without playing the "+N" text.
    UpdatePoints(nullptr);

    const bool wishlistOpen = shop->IsWishlistEntranceEnabled();
    btnWishlist->GetNode().SetActive(wishlistOpen);
    // With the entrance closed its button is hidden, so windows opened earlier are closed too.
    if (!wishlistOpen) {
        if (wishlistMainView) {
            wishlistMainView->Close();
        }
        if (wishlistWarnView) {
            wishlistWarnView->Close();
        }
    }
    RefreshLuckExplain();
}

void ShopView::RefreshLuckExplain() {
    const auto* shop = ShopManager::Instance();
    if (!luckExplain || !shop) {
        return;
    }
    const double effect = shop->GetLuckExplainableEffect();
    luckExplain->GetNode().SetActive(effect > 0);
    if (effect > 0) {
        luckExplain->SetText(Localization::Get(
            "shop_luck_effect", GameUtils::ColorByTag(base::FormatFixed(effect, 0), "green")));
    }
}

void ShopView::OnClickItem(ShopItemView& view) {
    if (UIGame* game = Main(); game && game->shopItemDetailPop) {
        game->shopItemDetailPop->Show(view.BindingSlot, true);
    }
}

// Decides whether a card carries the demand hint. Parts are judged by what the player holds of
// their recipe, a book by whether its skill is still missing; other kinds never get the hint.
bool ShopView::CheckItemDemand(const ItemData* itemData) {
    if (!itemData) {
        return false;
    }
    switch (itemData->subType) {
        case ItemSubType::BookPart:
            return IsMergePartDemanded(itemData->ID, true);
        case ItemSubType::GoodsPart:
            return IsMergePartDemanded(itemData->ID, false);
        case ItemSubType::Book:
            if (const auto* book = dynamic_cast<const BookItem*>(itemData)) {
                const auto* skills = SkillManager::Instance();
                // Without a skill manager the book counts as wanted.
                return !skills || !skills->GetSkill(book->skillID);
            }
            return false;
        default:
            return false;
    }
}

// A part is wanted when the player has none of it but holds at least one other part of the same
// recipe. For a recipe of 11, 12 and 13 with only 12 held, 11 and 13 are wanted, 12 is not; with
// nothing held, none is.
bool ShopView::IsMergePartDemanded(int itemId, bool requireUnlearnedBook) {
    const auto* inventory = Inventory::Instance();
    const ItemDatabase* catalogue = Catalogue();
    if (!inventory || !catalogue || inventory->GetItemCount(itemId) > 0) {
        return false;
    }
    const ItemData* merged = catalogue->GetMergeItem(itemId);
    if (!merged) {
        return false;
    }
    // For book parts, a finished book whose skill is already learnt ends the demand. If the merged
    // item is no BookItem or there is no skill manager, the recipe alone decides.
    if (requireUnlearnedBook) {
        const auto* book = dynamic_cast<const BookItem*>(merged);
        const auto* skills = SkillManager::Instance();
        if (book && skills && skills->GetSkill(book->skillID)) {
            return false;
        }
    }
    const auto recipe = catalogue->GetMergeRecipe(itemId);
    if (!recipe || recipe->empty()) {
        return false;
    }
    return std::any_of(recipe->begin(), recipe->end(), [&](int part) {
        // The part itself is skipped, so a recipe that lists it twice does not count it as its own
        // companion.
        return part != itemId && inventory->GetItemCount(part) > 0;
    });
}

// True while the player holds less of the item than the step from the current inventory level
// costs. At the maximum level there is no further step, so the answer is false.
bool ShopView::IsInventoryUpgradeMaterialDemanded(int itemId) {
    const auto* inventory = Inventory::Instance();
    const ItemDatabase* catalogue = Catalogue();
    if (!inventory || !catalogue || inventory->UpgradeLevel >= catalogue->InventoryMaxLevel()) {
        return false;
    }
    const auto* config = catalogue->GetInventoryLevelConfig(inventory->UpgradeLevel);
    if (!config) {
        return false;
    }
    double need = 0;
    // The same item may appear in several cost entries, so they are summed and only the total is
    // rounded up. Entries of 1.5 and 1 make 2.5, hence 3: holding 2 is short, holding 3 is enough.
    for (const ResourceEntry& cost : config->costs) {
        if (cost.type == ResourceType::Item && cost.id == itemId) {
            need += cost.amount.ToDouble();
        }
    }
    return need > 0 && inventory->GetItemCount(itemId) < std::ceil(need);
}

void ShopView::DoShopRefresh(bool skipWishlist) {
    auto* shop = ShopManager::Instance();
    const double now = GetScene().RealTime();
    if (!shop || now < mNextRefreshClickTime) {
        return;
    }
    // Set before the outcome is known, so a refused refresh also starts the cooldown and quick
    // taps cannot stack pop-ups.
    mNextRefreshClickTime = now + refreshClickCooldown;
    // Raised before the call so that a rebuild happening inside RefreshShop already sees it. The
    // outcomes that bring no new goods lower it again, or a later, unrelated rebuild could play
    // the sound.
    mCheckOrangeSfxOnNextRefresh = true;
    switch (shop->RefreshShop(skipWishlist)) {
        case ShopRefreshRsp::SuccessConsumed:
            break;
        case ShopRefreshRsp::SuccessFree:
            Tip(GameUtils::ColorByTag(Localization::Get("shop_relic_free_refresh"), "yellow"));
            break;
        case ShopRefreshRsp::NotAffordable:
            mCheckOrangeSfxOnNextRefresh = false;
            if (UIGame* game = Main(); game && game->shopAddRefreshPop) {
                game->shopAddRefreshPop->Show();
            }
            break;
        case ShopRefreshRsp::FoundWishlist:
            mCheckOrangeSfxOnNextRefresh = false;
            if (wishlistWarnView) {
                wishlistWarnView->Show();
            }
            break;
        default:
            mCheckOrangeSfxOnNextRefresh = false;
            break;
    }
}

void ShopView::OnClickBonus() {
    // The callback captures nothing and looks the managers up again, so it does not depend on this
    // view still existing when the advertisement ends. The sound plays only if the manager accepts
    // the bonus.
    PlatformSDK::PlayRewardAd(
        RewardSenario::ShopRefresh,
        [] {
            auto* shop = ShopManager::Instance();
            if (shop && shop->AddRefreshCountBonus()) {
                if (auto* sfx = SFXManager::Instance()) {
                    sfx->PlayClip("sfx_coin_collect", 1.f, false);
                }
            }
        },
        {}, -1);
}

void ShopView::OnClickUpgrade() {
    if (UIGame* game = Main(); game && game->shopUpgradePop) {
        game->shopUpgradePop->Show();
    }
}

void ShopView::OnClickVip() {
    if (UIGame* game = Main(); game && game->shopVipDetailPop) {
        game->shopVipDetailPop->Show();
    }
}

void ShopView::OnClickPoint() {
    if (UIGame* game = Main(); game && game->resourceDetailPop) {
        game->resourceDetailPop->Show(CurrencyID::ShopRefreshPoint, CommonOptionCMD::GotoMerchant);
    }
}

void ShopView::OnClickWishlist() {
    if (wishlistMainView) {
        wishlistMainView->Show();
    }
}

// A change of points redraws the points alone and passes the delta on for the pop-up; a VIP token
// change rebuilds the whole page, cards included. Other currencies, apart from the refresh token,
// are ignored.
void ShopView::HandleCurrencyEvent(const EvtArg_CurrencyChange* evt) {
    if (!evt) {
        return;
    }
    if (evt->id == CurrencyID::ShopRefreshPoint) {
        UpdatePoints(&evt->delta);
    } else if (evt->id == CurrencyID::ShopVipToken) {
        Refresh();
    } else if (evt->id == CurrencyID::ShopRefreshToken) {
        UpdateRefreshButton();
    }
}

void ShopView::UpdateRefreshButton() {
    const auto* shop = ShopManager::Instance();
    // Dimmed without a token; a tap still offers the advertisement's tokens. The wishlist's
    // warning is a question, not a refusal, so it leaves the button awake.
    btnRefresh->SetDimmed(!shop || shop->CheckRefreshShop(true) != ShopRefreshRsp::SuccessConsumed);
}

void ShopView::UpdatePoints(const base::BigDouble* delta) {
    const auto* shop = ShopManager::Instance();
    const auto* wallet = WalletManager::Instance();
    if (!shop || !wallet) {
        return;
    }
    const auto balance =
        static_cast<float>(wallet->GetBalance(CurrencyID::ShopRefreshPoint).ToDouble());
    // The balance is limited to 2e9, which fits an int, before the cast, since converting a float
    // beyond the int range is undefined. Negative balances show as 0.
    const int points = static_cast<int>(std::max(0.f, std::floor(std::min(balance, 2e9f))));
    const int cap = shop->CurrentRefreshPointSaveMax();
    const int shownCap = std::max(0, cap);
    if (pointCount) {
        pointCount->SetText(cap <= 0 || points < shownCap
                                ? base::Format("{0} / {1}", points, shownCap)
                                : Localization::Get("shop_filled"));
    }
    if (pointProgressFill.IsValid()) {
        // A cap of zero or less leaves the bar empty and avoids dividing by zero.
        pointProgressFill.SetFillAmount(
            cap <= 0 ? 0.f
                     : std::clamp(static_cast<float>(points) / static_cast<float>(cap), 0.f, 1.f));
    }
    // Spending arrives as a negative delta and shows no pop-up.
    if (delta && *delta > base::BigDouble(0)) {
        PlayPointAddPopup(*delta);
    }
}

void ShopView::PlayPointAddPopup(const base::BigDouble& delta) {
    if (!pointAddPopup) {
        return;
    }
    // A new gain replaces the text still in flight: the old animation is stopped first, or it
    // would go on moving and fading the node the new one uses. Gains are not added up; a 5
    // arriving during a "+3" shows "+5".
    mPointPopupAnimTween.Kill();
    mPointPopupAnimTween = {};
    engine::Node& text = pointAddPopup->GetNode();
    engine::KillTweens(text);
    text.SetActive(true);
    pointAddPopup->SetText("+" + base::FormatFixed(delta, 0));
    // The last run may have left the text raised and transparent, so height and opacity start
    // over; x keeps its place from the layout.
    text.SetLocalPosition({text.LocalPosition().x, 0});
    text.SetOpacity(1);
    // The sequence can outlast the view, so its end callback holds only a weak reference and does
    // nothing once the view is gone.
    auto weak = WeakAs<ShopView>();
    mPointPopupAnimTween =
        GetScene()
            .Tweens()
            .CreateSequence()
            .Append(engine::MoveTo(text, {text.LocalPosition().x, kPointPopupRise}, kPointPopupTime)
                        .SetEase(engine::Ease::OutCubic))
            .Join(engine::FadeTo(text, 0, kPointPopupTime).SetEase(engine::Ease::InExpo))
            .OnComplete([weak] {
                if (auto self = weak.lock(); self && self->pointAddPopup) {
                    self->pointAddPopup->GetNode().SetActive(false);
                    self->mPointPopupAnimTween = {};
                }
            });
}

void ShopView::TryPlayManualRefreshOrangeSfx(const std::vector<ShopSlotPtr>& shopItems) {
    if (!mCheckOrangeSfxOnNextRefresh) {
        return;
    }
    // Cleared whether or not an orange item turns up, so one tap leads to one check at most.
    mCheckOrangeSfxOnNextRefresh = false;
    const bool orange = std::any_of(shopItems.begin(), shopItems.end(), [](const ShopSlotPtr& s) {
        // Locked slots do not count, so an orange item the player has already locked stays silent.
        return s && !s->IsLocked && s->Data && s->Data->quality == ItemQuality::Orange;
    });
    if (orange) {
        if (auto* sfx = SFXManager::Instance()) {
            sfx->PlayClip("sfx_guqin", 1.f, false);
        }
    }
}

void ShopView::OnFrame(double /*dt*/) {
    UpdateCountdown();
}

void ShopView::UpdateCountdown() {
    const auto* shop = ShopManager::Instance();
    const ShopTable* table = shop ? shop->Table() : nullptr;
    // The table is null whenever the shop is, so testing it first also guards the call on shop.
    if (!table || !refreshAutoTimer || !shop->ShouldAutoRecover()) {
        return;
    }
    // Time left is the interval less the time already run. With an interval of 60 and a timer at
    // 12.3, 47.7 remain and "0:48" is shown.
    const float left =
        std::max(0.f, static_cast<float>(table->autoRefreshInterval) - shop->AutoRefreshTimer());
    // Rounding up keeps "0:01" on screen until the time is really over, and the limit of 99 keeps
    // the number to two digits.
    const int seconds = static_cast<int>(std::min(std::ceil(left), 99.f));
    refreshAutoTimer->SetText(base::Format("0:{0:D2}", seconds));
}

}  // namespace Tolvo
