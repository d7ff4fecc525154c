#pragma once
// One reward line of the boss pop-ups: the currency's picture on a wash of its colour, its name
// and the amount. A tap on it opens the currency's detail over the pop-up.

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/economy/resource_entry.h"
#include "game/ui/framework/ui_button.h"

namespace engine {
class Label;
}

namespace Tolvo {

class BossRewardLine : public engine::View {
public:
    engine::Sprite inkBg;
    engine::Sprite itemIcon;
    engine::Label* itemName = nullptr;
    engine::Label* itemCount = nullptr;
    UIButton* btn = nullptr;  // optional

    // Shows the line for the currency with the amount as given; hidden without its row.
    void SetUp(CurrencyID id, std::string_view amount);
    void Hide();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    void OnClick();

    CurrencyID mCurrency = CurrencyID::None;
};

}  // namespace Tolvo
