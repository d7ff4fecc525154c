#pragma once
// The balance of one currency with its icon and an add button. It holds no rules: the screen
// binds it to a currency, and it shows the wallet's balance as a whole number.

#include "base/big_double.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game/economy/resource_entry.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/widgets/common_option_cmd.h"

namespace Tolvo {

class UICurrencyItem : public engine::Component {
public:
    engine::Sprite bg;
    engine::Sprite icon;
    engine::Label* count = nullptr;
    UIButton* btnAdd = nullptr;

    CurrencyID BindingID() const { return mBindingID; }
    CommonOptionCMD BindingCMD() const { return mBindingCMD; }
    bool Bound() const { return mBindingID != CurrencyID::None; }

    void Init(CurrencyID id, CommonOptionCMD cmd);
    // Shows the bound currency's balance and icon; nothing while unbound.
    void Refresh();
    // A change of any currency; only the bound one is shown again.
    void HandleCurrencyEvent(const EvtArg_CurrencyChange& evt);

protected:
    // The add button: the add-coin pop-up for GetDailyCoin, the currency's detail otherwise.
    void OnStart() override;

private:
    void OnClickAdd();
    void ShowCount(const base::BigDouble& balance);

    CurrencyID mBindingID = CurrencyID::None;
    CommonOptionCMD mBindingCMD = CommonOptionCMD::None;
};

}  // namespace Tolvo
