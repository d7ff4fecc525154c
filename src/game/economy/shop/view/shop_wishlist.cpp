/*
 * Fills the wishlist pop-ups with pooled rows and lets the player add or drop items from a row.
 * Each pop-up's Refresh asks the ShopManager for its own list and hands it to the shared Fill,
 * which sets up the rows. A click on a row changes the list in the ShopManager first and then
 * calls the parent's OnWishlistChange, so the rebuild already sees the new state. The search
 * results also pass that call on to the page that opened them.
 */
#include "game/economy/shop/view/shop_wishlist.h"

#include "base/log.h"
#include "base/text_format.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/view/shop_view.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_resource_detail_panel.h"

namespace Tolvo {

using LocalizationSystem::Localization;

namespace {

void ShowNode(engine::Node* node, bool on) {
    if (node) {
        node->SetActive(on);
    }
}

// A missing node gives a default Sprite instead of a failure, which is why RefreshView tests
// IsValid before it uses either picture.
engine::Sprite OptionalSprite(engine::Binder& b, std::string_view id) {
    engine::Node* node = nullptr;
    b.Optional(node, id);
    return node ? engine::Sprite::Of(*node) : engine::Sprite();
}

}  // namespace

void ShopWishlistParentPop::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    engine::Node* root = nullptr;
    b.Required(root, "rowRoot");
    engine::Template row;
    b.Required(row, "rowTemplate");
    wishlistItemPool.SetTemplate(row);
    wishlistItemPool.SetRoot(root);
}

// The derived pop-ups override this to query and rebuild; this base version only empties the list.
// mRows is cleared with the pool because its pointers refer to rows that have just been given
// back.
void ShopWishlistParentPop::Refresh() {
    if (HasPool()) {
        wishlistItemPool.ReleaseAll();
    }
    mRows.clear();
}

void ShopWishlistParentPop::Fill(const std::vector<const ItemData*>* items, WishlistAppearType type,
                                 engine::Node* emptyMark) {
    // The qualified name skips virtual dispatch. A plain Refresh() would run the derived override,
    // which calls Fill again, and the two would recurse without end.
    ShopWishlistParentPop::Refresh();
    if (!ShopManager::Instance() || !HasPool()) {
        ShowNode(emptyMark, true);
        return;
    }
    ShowNode(emptyMark, !items || items->empty());
    if (!items) {
        return;
    }
    for (const ItemData* item : *items) {
        if (!item) {
            continue;
        }
        engine::Node* node = wishlistItemPool.Get();
        if (!node) {
            continue;
        }
        // A reused node may still sit at its old place among its siblings, so moving each one to
        // the end makes the rows follow the order of the list.
        node->SetAsLastSibling();
        auto& row = node->GetOrAddComponent<ShopWishlistItemView>();
        if (!row.Bound()) {
            continue;
        }
        row.Init(item, type, this);
        mRows.push_back(&row);
    }
}

// The wishlist.

void ShopWishlistMainPop::Bind(engine::Binder& b) {
    ShopWishlistParentPop::Bind(b);
    b.Optional(btnSearch, "btnSearch");
    b.Optional(searchField, "searchField");
    b.Optional(emptyMark, "emptyMark");
}

void ShopWishlistMainPop::OnStart() {
    ShopWishlistParentPop::OnStart();
    if (btnSearch) {
        Listen(btnSearch->onClick, &ShopWishlistMainPop::OnClickSearch);
    }
}

void ShopWishlistMainPop::Show() {
    UIPopPage::Show();
    if (searchField) {
        searchField->SetText("");
    }
    Refresh();
}

void ShopWishlistMainPop::Refresh() {
    const auto* shop = ShopManager::Instance();
    // The vector lives only for this call, but the rows keep the ItemData pointers from it, so the
    // items must outlive the rows.
    const std::vector<const ItemData*> items =
        shop ? shop->GetWishlistItems() : std::vector<const ItemData*>{};
    Fill(shop ? &items : nullptr, WishlistAppearType::Common, emptyMark);
}

void ShopWishlistMainPop::OnClickSearch() {
    if (searchResultView) {
        // Passing this page along lets a change made in the results rebuild the list behind them.
        searchResultView->Show(searchField ? searchField->Text() : std::string(), this);
    }
}

// The search results.

void ShopWishlistSearchPop::Bind(engine::Binder& b) {
    ShopWishlistParentPop::Bind(b);
    b.Optional(btnConfirm, "btnConfirm");
    b.Optional(emptyMark, "emptyMark");
}

void ShopWishlistSearchPop::OnStart() {
    ShopWishlistParentPop::OnStart();
    if (btnConfirm) {
        Listen(btnConfirm->onClick, [this] { Close(); });
    }
}

// The keyword and the page to notify are stored before Refresh runs, since Refresh searches by the
// stored keyword. The overload without arguments reuses whatever both were last set to.
void ShopWishlistSearchPop::Show(std::string keyword, ShopWishlistParentPop* notifyParent) {
    mKeyword = std::move(keyword);
    mNotifyParent = notifyParent;
    UIPopPage::Show();
    Refresh();
}

void ShopWishlistSearchPop::Show() {
    UIPopPage::Show();
    Refresh();
}

void ShopWishlistSearchPop::Refresh() {
    const auto* shop = ShopManager::Instance();
    const std::vector<const ItemData*> items =
        shop ? shop->SearchByKeyword(mKeyword) : std::vector<const ItemData*>{};
    Fill(shop ? &items : nullptr, WishlistAppearType::Search, emptyMark);
}

// The same keyword is searched again, so a row whose item was just wanted trades its want button
// for the remove button. Then the opener rebuilds from the same ShopManager state.
void ShopWishlistSearchPop::OnWishlistChange() {
    Refresh();
    if (mNotifyParent) {
        mNotifyParent->OnWishlistChange();
    }
}

// The warning before a refresh.

void ShopWishlistWarnPop::Bind(engine::Binder& b) {
    ShopWishlistParentPop::Bind(b);
    b.Optional(btnContinue, "btnContinue");
    b.Optional(btnBack, "btnBack");
}

void ShopWishlistWarnPop::OnStart() {
    ShopWishlistParentPop::OnStart();
    if (btnBack) {
        Listen(btnBack->onClick, [this] { Close(); });
    }
    if (btnContinue) {
        Listen(btnContinue->onClick, &ShopWishlistWarnPop::OnClickContinue);
    }
}

void ShopWishlistWarnPop::Show() {
    UIPopPage::Show();
    Refresh();
}

void ShopWishlistWarnPop::Refresh() {
    const auto* shop = ShopManager::Instance();
    const std::vector<const ItemData*> items =
        shop ? shop->GetCurrentShopWishlistItems() : std::vector<const ItemData*>{};
    Fill(shop ? &items : nullptr, WishlistAppearType::Warning, nullptr);
}

// True is the skipWishlist argument; the store tab's OnClickRefresh passes false. The pop-up
// closes even when no ShopView is set, and then no refresh follows.
void ShopWishlistWarnPop::OnClickContinue() {
    Close();
    if (root) {
        root->DoShopRefresh(true);
    }
}

// One row.

void ShopWishlistItemView::Bind(engine::Binder& b) {
    b.Optional(btnDetail, "btnDetail");
    b.Optional(btnRemove, "btnRemove");
    b.Optional(btnWant, "btnWant");
    b.Optional(wishMark, "wishMark");
    itemBg = OptionalSprite(b, "itemBg");
    itemIcon = OptionalSprite(b, "itemIcon");
    b.Optional(itemName, "itemName");
}

void ShopWishlistItemView::OnBound() {
    if (btnDetail) {
        Listen(btnDetail->onClick, &ShopWishlistItemView::OnClickDetail);
    }
    if (btnRemove) {
        Listen(btnRemove->onClick, &ShopWishlistItemView::OnClickRemove);
    }
    if (btnWant) {
        Listen(btnWant->onClick, &ShopWishlistItemView::OnClickWant);
    }
}

void ShopWishlistItemView::Init(const ItemData* data, WishlistAppearType appearType,
                                ShopWishlistParentPop* parentView) {
    BindingData = data;
    mAppearType = appearType;
    mParentView = parentView;
    RefreshView();
}

void ShopWishlistItemView::RefreshView() {
    if (!BindingData) {
        // A row without data hides itself, so the normal path has to switch the node on again when
        // the view is reused.
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    if (itemIcon.IsValid()) {
        itemIcon.SetSource(BindingData->icon);
    }
    if (itemName) {
        itemName->SetText(BindingData->GetName());
    }
    const auto* tables = TableManager::Instance();
    if (itemBg.IsValid() && tables) {
        itemBg.SetColor(tables->table_item.GetQualityColor(BindingData->quality, false));
    }
    const auto* shop = ShopManager::Instance();
    // Without a ShopManager the item counts as not wished, so a search row then offers the want
    // button, whose handler does nothing in that case.
    const bool wished = shop && shop->IsItemInWishlist(BindingData->ID);
    const bool common = mAppearType == WishlistAppearType::Common;
    const bool search = mAppearType == WishlistAppearType::Search;
    // Common rows show the mark and the remove button whatever the lookup says. Search rows show
    // those when the item is wished and the want button when it is not. Warning rows show none of
    // the three, which leaves them only the detail button.
    SetButtonActive(btnRemove, common || (search && wished));
    ShowNode(wishMark, common || (search && wished));
    SetButtonActive(btnWant, search && !wished);
}

void ShopWishlistItemView::SetButtonActive(UIButton* button, bool active) {
    if (button) {
        button->GetNode().SetActive(active);
    }
}

void ShopWishlistItemView::OnClickDetail() {
    auto* manager = UIManager::Instance();
    UIGame* game = manager ? manager->GameUI() : nullptr;
    if (BindingData && game && game->resourceDetailPop) {
        game->resourceDetailPop->Show(BindingData);
    }
}

// The parent's refresh hands the rows out again, this one included, so what the tip needs is
// read before it.
void ShopWishlistItemView::OnClickRemove() {
    auto* shop = ShopManager::Instance();
    if (!BindingData || !shop || !shop->RemoveItemWishlist(BindingData->ID)) {
        return;
    }
    ShowWishlistChangeTips(Localization::Get("wishlist_removed"));
    if (mParentView) {
        mParentView->OnWishlistChange();
    } else {
        RefreshView();
    }
}

void ShopWishlistItemView::OnClickWant() {
    auto* shop = ShopManager::Instance();
    if (!BindingData || !shop || !shop->MarkItemWishlist(BindingData->ID)) {
        return;
    }
    ShowWishlistChangeTips(Localization::Get("wishlist_added"));
    if (mParentView) {
        mParentView->OnWishlistChange();
    } else {
        RefreshView();
    }
}

void ShopWishlistItemView::ShowWishlistChangeTips(const std::string& actionText) const {
    auto* manager = UIManager::Instance();
    UIOverlay* overlay = manager ? manager->Overlay() : nullptr;
    if (!BindingData || !overlay) {
        return;
    }
    std::string name = BindingData->GetName();
    if (const auto* tables = TableManager::Instance()) {
        name = GameUtils::Colorize(name,
                                   tables->table_item.GetQualityColor(BindingData->quality, false));
    }
    // The texts are joined with nothing between them, so any space has to come from the localized
    // action text.
    overlay->ShowPopupTips(base::Format("{0}{1}", name, actionText), -1);
}

}  // namespace Tolvo
