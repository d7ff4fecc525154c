#pragma once
// One reward line of the boss pop-ups: the currency's picture on a wash of its colour, its name
// and the amount.

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/economy/resource_entry.h"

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

    // Shows the line for the currency with the amount as given; hidden without its row.
    void SetUp(CurrencyID id, std::string_view amount);
    void Hide();

protected:
    void Bind(engine::Binder& b) override;
};

}  // namespace Tolvo
