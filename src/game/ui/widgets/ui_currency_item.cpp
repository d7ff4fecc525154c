/*
 * Shows one currency's balance and icon and routes its add button. Init stores the currency and
 * the command, then Refresh fills the widget; later currency events update the number alone. The
 * click handler reads the stored command when pressed, so binding again changes the button's
 * action without reconnecting it.
 */
#include "game/ui/widgets/ui_currency_item.h"

#include "base/text_format.h"
#include "game/core/tables/table_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_resource_detail_panel.h"

namespace Tolvo {

void UICurrencyItem::OnStart() {
    if (!btnAdd) {
        return;
    }
    btnAdd->ClearCallback();
    Listen(btnAdd->onClick, &UICurrencyItem::OnClickAdd);
}

void UICurrencyItem::OnClickAdd() {
    auto* manager = UIManager::Instance();
    UIGame* game = manager ? manager->GameUI() : nullptr;
    if (!game) {
        // Without a UI manager or a main screen there is nowhere to open a pop-up, so the click is
        // dropped.
        return;
    }
    if (mBindingCMD == CommonOptionCMD::GetDailyCoin) {
        game->ToggleAddCoinPanel(true);
    } else if (game->resourceDetailPop) {
        game->resourceDetailPop->Show(mBindingID, mBindingCMD);
    }
}

void UICurrencyItem::Init(CurrencyID id, CommonOptionCMD cmd) {
    mBindingID = id;
    mBindingCMD = cmd;
    Refresh();
}

void UICurrencyItem::Refresh() {
    if (!Bound()) {
        return;
    }
    if (const auto* wallet = WalletManager::Instance()) {
        ShowCount(wallet->GetBalance(mBindingID));
    }
    if (const auto* tables = TableManager::Instance()) {
        if (const auto* config = tables->table_economy.GetCurrencyConfig(mBindingID)) {
            icon.SetSource(config->icon);
        }
    }
}

void UICurrencyItem::HandleCurrencyEvent(const EvtArg_CurrencyChange& evt) {
    if (!Bound() || evt.id != mBindingID) {
        return;
    }
    // The event serves only as a signal: the amount is read from the wallet, and the icon stays,
    // as the currency is the same.
    if (const auto* wallet = WalletManager::Instance()) {
        ShowCount(wallet->GetBalance(mBindingID));
    }
}

void UICurrencyItem::ShowCount(const base::BigDouble& balance) {
    if (count) {
        count->SetText(base::FormatFixed(balance, 0));
    }
}

}  // namespace Tolvo
