// The merchant street behind the exchange, once a wave: a buyer whose asks the bag holds (and
// none of them worn) is paid, a seller whose price the points cover is paid.

#include <algorithm>
#include <vector>

#include "campaign/player/errands.h"
#include "campaign/player/habits.h"
#include "campaign/player/player.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/merchant/merchant.h"
#include "game/economy/merchant/view/merchant_entry_view.h"
#include "game/economy/merchant/view/merchant_view.h"
#include "game/progression/building/building.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/view/sim_asset_entry_view.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/ui/main/ui_game.h"

namespace campaign {

using namespace Tolvo;

namespace {

constexpr double kStreetEvery = 1800;

// A seller is judged on price alone, a buyer on the bag and on what is worn; other types are
// refused. The calls need have and need as arguments, but their values are not used here.
bool Worth(const Merchant& merchant) {
    int have = 0;
    int need = 0;
    if (merchant.Type() == MerchantType::Seller) {
        return merchant.CanSellerAffordable(have, need);
    }
    if (merchant.Type() != MerchantType::Buyer || !merchant.CanBuyerFullFill(have, need)) {
        return false;
    }
    // One worn item refuses the whole trade: of three asked items with one equipped, the answer is
    // false.
    return std::none_of(merchant.Items().begin(), merchant.Items().end(),
                        [](const MerchantItem& item) {
                            return Inventory::Instance()->IsItemEquipped(item.itemID);
                        });
}

// Null when the page is missing or no row is bound to an exchange. The caller presses the
// buildings tab first, then looks here.
SimAssetEntryView* ExchangeRow(const Player& player) {
    SimulationView* page = player.ui->simulation;
    SimAssetEntryView* exchange = nullptr;
    for (SimAssetEntryView* row : page ? page->mAssetEntries : std::vector<SimAssetEntryView*>{}) {
        if (row && row->BindingData && row->BindingData->Type() == BuildingType::Exchange) {
            exchange = row;
        }
    }
    return exchange;
}

}  // namespace

bool TradeWithMerchants(Player& player) {
    Hands& hands = player.hands;
    if (player.Now() < player.next.street ||
        SimulationManager::Instance()->CanEnterBuilding(BuildingType::Exchange) != 0 ||
        !hands.Visible("tabBuildings")) {
        return false;
    }
    // Set before the screens open, so a visit that fails below waits the full time too: tried at
    // 1000, the next is due at 2800.
    player.next.street = player.Now() + kStreetEvery;
    hands.Press("tabBuildings", 0.5);
    SimAssetEntryView* exchange = ExchangeRow(player);
    if (!exchange || !Shown(exchange->btnEnter) || !hands.Press(*exchange->btnEnter, 0.5) ||
        !player.ui->merchants->IsShown()) {
        return false;
    }
    bool traded = false;
    // The loop walks a copy of the card list, as a press may change the list the view holds.
    for (MerchantEntryView* card : std::vector<MerchantEntryView*>(player.ui->merchants->Cards())) {
        if (card && card->BindingData && Worth(*card->BindingData) && Shown(card->btnFullFill) &&
            hands.Press(*card->btnFullFill, 0.3)) {
            if (hands.Visible("msgBoxRoot")) {
                hands.Press("msgBoxBtnOK", 0.3);
            }
            // A press alone is not a trade: it counts once the merchant behind the card reports
            // itself empty.
            traded = traded || card->BindingData->IsEmpty();
        }
    }
    hands.Press(*player.ui->merchants->btnX, 0.3);
    ClearTheScreen(player);
    return traded;
}

}  // namespace campaign
