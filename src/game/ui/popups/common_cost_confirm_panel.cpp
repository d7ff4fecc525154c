/*
 * Fills a confirmation pop-up from a list of costs and runs the caller's callback when the player
 * confirms. Show stores the callback, collects the ids of item costs that are not covered and
 * takes one pooled row per cost; the confirm and wish-list handlers later work from that stored
 * state. The wish-list button is shown only while the list of short items is not empty.
 */
#include "game/ui/popups/common_cost_confirm_panel.h"

#include "engine/ui/label.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/resource_entry_view.h"

namespace Tolvo {

void CommonCostConfirmPanel::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(title, "title");
    b.Required(upgradeEffect, "upgradeEffect");
    b.Required(btnConfirm, "btnConfirm");
    b.Optional(btnAutoWishAndGo, "btnAutoWishAndGo");
    engine::Node* lines = nullptr;
    b.Required(lines, "itemDemandPool");
    engine::Template row;
    b.Required(row, "demandTemplate");
    itemDemandPool.SetTemplate(row);
    itemDemandPool.SetRoot(lines);
}

void CommonCostConfirmPanel::OnStart() {
    UIPopPage::OnStart();
    // The handlers hold a weak reference, so a click that arrives after the panel is gone does
    // nothing, and the button does not keep the panel alive.
    auto weak = WeakAs<CommonCostConfirmPanel>();
    btnConfirm->ClearCallback();
    mConfirm = btnConfirm->AddCallback([weak] {
        if (auto self = weak.lock()) {
            self->OnClickConfirm();
        }
    });
    if (btnAutoWishAndGo) {
        btnAutoWishAndGo->ClearCallback();
        mWish = btnAutoWishAndGo->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->OnClickAutoWishAndGo();
            }
        });
    }
}

void CommonCostConfirmPanel::Show(const std::string& titleText, const std::string& effect,
                                  const std::vector<ResourceEntry>& costs,
                                  std::function<bool()> onConfirm) {
    // Active first, so the lines made below are bound as they are made.
    GetNode().SetActive(true);
    OnConfirmCallback = std::move(onConfirm);
    title->SetText(titleText);
    upgradeEffect->SetText(effect);
    if (btnAutoWishAndGo) {
        btnAutoWishAndGo->GetNode().SetActive(false);
    }
    mInsufficientItemIDs.clear();
    const Game* game = Game::Instance();
    for (const ResourceEntry& cost : costs) {
        // Only items are collected; a currency that is short does not bring up the wish-list
        // button. Without a Game each item counts as short. With costs of 500 coin and 3 of item
        // 12, neither covered, the list becomes {12}.
        if (cost.type == ResourceType::Item && (!game || !game->CheckResource(cost))) {
            mInsufficientItemIDs.push_back(cost.id);
        }
    }
    if (btnAutoWishAndGo) {
        btnAutoWishAndGo->GetNode().SetActive(!mInsufficientItemIDs.empty());
    }
    // The rows of the previous Show go back to the pool first, or its cost lines would stay beside
    // the new ones.
    itemDemandPool.ReleaseAll();
    for (const ResourceEntry& cost : costs) {
        engine::Node* node = itemDemandPool.Get();
        if (!node) {
            break;
        }
        // A recycled row may already carry its view, so one is added only when it is missing. A
        // currency shows the plain amount, an item shows owned against required.
        auto& view = node->GetOrAddComponent<ResourceEntryView>();
        view.SetUp(cost, cost.type == ResourceType::Currency
                             ? ResourceEntryView::HandleCountType::Number
                             : ResourceEntryView::HandleCountType::Progress);
    }
    UIPopPage::Show();
}

void CommonCostConfirmPanel::OnClickConfirm() {
    if (!OnConfirmCallback) {
        return;
    }
    // The callback may show this pop-up again with a new one.
    auto callback = OnConfirmCallback;
    // A callback that returns false leaves the pop-up open with its costs, so the player can try
    // again or close it.
    if (callback()) {
        Close();
    }
}

void CommonCostConfirmPanel::OnClickClose() {
    Close();
}

void CommonCostConfirmPanel::OnClickAutoWishAndGo() {
    using LocalizationSystem::Localization;
    if (auto* shop = ShopManager::Instance()) {
        const auto* tables = TableManager::Instance();
        auto* manager = UIManager::Instance();
        UIOverlay* overlay = manager ? manager->Overlay() : nullptr;
        // A copy: closing the pop-up below must not change the list being walked.
        const std::vector<int> ids = mInsufficientItemIDs;
        for (int id : ids) {
            // Read before the marking below, so that the tip appears only for items that were not
            // on the wish list yet.
            const bool listed = shop->IsItemInWishlist(id);
            shop->MarkItemWishlist(id);
            if (listed || !overlay) {
                continue;
            }
            const ItemData* item = tables ? tables->table_item.GetItem(id) : nullptr;
            // An id without table data is still marked; its tip uses a general item name.
            const std::string name =
                item ? GameUtils::Colorize(item->GetName(), item->QualityColor())
                     : Localization::Get("common_item_1");
            overlay->ShowPopupTips(Localization::Get("wishlist_name_added", name), -1);
        }
    }
    // The jump to the store tab comes with the game's transfers.
    Close();
}

}  // namespace Tolvo
