// The shop: its level when the quest asks for it, then what is on offer and worth buying (a book
// the hero lacks, a part the bag has the rest of, or better equipment), with coin to spare;
// tokens the refill would waste are spent on a new row.

#include "campaign/player/errands.h"
#include "campaign/player/habits.h"
#include "campaign/player/player.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/item/item_data.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/view/shop_item_view.h"
#include "game/economy/shop/view/shop_popups.h"
#include "game/economy/shop/view/shop_view.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/subui/navigation.h"

namespace campaign {

using namespace Tolvo;

namespace {

constexpr double kShopEvery = 300;
// A purchase is made while it costs at most this share of the coin.
constexpr double kShopSpendShare = 3;
// Refresh tokens past this many would be wasted by the refill: they buy a new row.
constexpr int kRefreshTokensKept = 8;
// Equipment off the shelf is bought when it beats what is worn by this much.
constexpr double kBetterEquipment = 1.2;

// A material the bag's next size asks for, while the quest asks for that size or the bag is
// full.
bool ForTheBag(ShopView& page, const ItemData& item) {
    return (QuestAsks() == QuestType::InventoryState || Inventory::Instance()->IsFull()) &&
           page.IsInventoryUpgradeMaterialDemanded(item.ID);
}

bool WorthBuying(const ItemData& item, bool demanded) {
    const double price = ShopManager::Instance()->GetItemFinalPrice(item.buyPrice).final_;
    if (price * kShopSpendShare > Coin() || Inventory::Instance()->IsFull()) {
        return false;
    }
    if (demanded) {
        return true;
    }
    const auto* equipment = dynamic_cast<const EquipmentItem*>(&item);
    if (!equipment) {
        return false;
    }
    const ItemPtr worn = Inventory::Instance()->GetEquipmentOfPart(equipment->Part());
    const auto* wornData = worn ? dynamic_cast<const EquipmentItem*>(worn->Prototype) : nullptr;
    return !wornData || equipment->GetMainValue(0).ToDouble() >
                            wornData->GetMainValue(worn->Level).ToDouble() * kBetterEquipment;
}

ShopItemView* FirstWorthBuying(ShopView& page) {
    for (ShopItemView* card : page.Cards()) {
        if (card && card->BindingSlot && card->BindingSlot->Data &&
            WorthBuying(*card->BindingSlot->Data,
                        Shown(card->demandHint) || ForTheBag(page, *card->BindingSlot->Data))) {
            return card;
        }
    }
    return nullptr;
}

bool BuyWhatIsWorthIt(Player& player, ShopView& page) {
    Hands& hands = player.hands;
    bool bought = false;
    for (int guard = 0; guard < 8; ++guard) {
        ShopItemView* pick = FirstWorthBuying(page);
        if (!pick || !hands.Press(*pick->btn, 0.3) || !hands.Visible("btnConfirm")) {
            ClearTheScreen(player);
            break;
        }
        const std::size_t before = Inventory::Instance()->GetAllItems().size();
        hands.Press("btnConfirm", 0.3);
        ClearTheScreen(player);
        if (Inventory::Instance()->GetAllItems().size() <= before) {
            break;
        }
        bought = true;
    }
    return bought;
}

bool UpgradeTheShop(Player& player) {
    auto* shop = ShopManager::Instance();
    if (!player.hands.Press("btnUpgrade", 0.3) || !Shown(player.ui->shopUpgradePop.Get())) {
        return false;
    }
    const int level = shop->CurrentShopLevel;
    player.hands.Press(*player.ui->shopUpgradePop->btnConfirm, 0.3);
    const bool upgraded = shop->CurrentShopLevel > level;
    ClearTheScreen(player);
    return upgraded;
}

}  // namespace

bool VisitTheShop(Player& player) {
    Hands& hands = player.hands;
    auto* shop = ShopManager::Instance();
    const bool upgrade = QuestAsks() == QuestType::ShopState && shop->CheckShopUpgradable();
    const double now = player.Now();
    const bool browse = now >= player.next.shop && Coin() > 0;
    if (!hands.Visible("tabStore") || (!upgrade && !browse)) {
        return false;
    }
    player.next.shop = now + kShopEvery;
    hands.Press("tabStore", 0.4);
    ShopView* page = player.ui->shop;
    if (!page || !player.ui->navigation->IsPageActive(page)) {
        return false;
    }
    bool acted = upgrade && UpgradeTheShop(player);
    for (int round = 0; round < 3; ++round) {
        acted = BuyWhatIsWorthIt(player, *page) || acted;
        if (shop->CurrentRefreshCount() < kRefreshTokensKept || !hands.Press("btnRefresh", 0.3)) {
            break;
        }
        ClearTheScreen(player);
    }
    ClearTheScreen(player);
    return acted;
}

}  // namespace campaign
