#include "game/ui/widgets/ui_currency_item.h"

#include "base/text_format.h"

namespace Tolvo {

void UICurrencyItem::Init(CurrencyID id, CommonOptionCMD cmd) {
    mBindingID = id;
    mBindingCMD = cmd;
    Refresh();
}

void UICurrencyItem::Refresh() {
    if (!Bound()) {
        return;
    }
    ShowCount(mLastBalance);
}

void UICurrencyItem::HandleCurrencyChange(CurrencyID id, const base::BigDouble& balance) {
    if (!Bound() || id != mBindingID) {
        return;
    }
    mLastBalance = balance;
    ShowCount(balance);
}

void UICurrencyItem::ShowCount(const base::BigDouble& balance) {
    if (count) {
        count->SetText(base::FormatFixed(balance, 0));
    }
}

}  // namespace Tolvo
