/*
 * Shows one currency reward from its row in the economy table and opens the currency's detail when
 * tapped. SetUp remembers the currency only when the row exists, and OnClick relies on that to
 * know whether there is anything to open.
 */
#include "game/combat/view/boss_reward_line.h"

#include "engine/ui/label.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/economy_table.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_resource_detail_panel.h"

namespace Tolvo {

namespace {

engine::Sprite SpriteOf(engine::Node* node) {
    return node ? engine::Sprite::Of(*node) : engine::Sprite();
}

}  // namespace

void BossRewardLine::Bind(engine::Binder& b) {
    engine::Node* node = nullptr;
    b.Optional(node, "inkBg");
    inkBg = SpriteOf(node);
    // Cleared between look-ups so that the background's node can't be carried over as the icon's.
    node = nullptr;
    b.Required(node, "itemIcon");
    itemIcon = SpriteOf(node);
    b.Required(itemName, "itemName");
    b.Required(itemCount, "itemCount");
    b.Optional(btn, "btn");
}

void BossRewardLine::OnBound() {
    if (btn) {
        Listen(btn->onClick, &BossRewardLine::OnClick);
    }
}

void BossRewardLine::OnClick() {
    auto* manager = UIManager::Instance();
    UIGame* main = manager ? manager->GameUI() : nullptr;
    // None means that SetUp has not run yet or found no row, so a tap does nothing.
    if (main && main->resourceDetailPop && mCurrency != CurrencyID::None) {
        main->resourceDetailPop->Show(mCurrency, CommonOptionCMD::None);
    }
}

void BossRewardLine::SetUp(CurrencyID id, std::string_view amount) {
    auto* tables = TableManager::Instance();
    const CurrencyMetadata* config = tables ? tables->table_economy.GetCurrencyConfig(id) : nullptr;
    // Set before the early return, so a failed set-up also forgets the currency of the previous
    // one.
    mCurrency = config ? id : CurrencyID::None;
    if (!config) {
        Hide();
        return;
    }
    GetNode().SetActive(true);
    itemName->SetText(config->GetDisplayName());
    itemIcon.SetSource(config->icon);
    inkBg.SetColor(config->color);
    itemCount->SetText(amount);
}

void BossRewardLine::Hide() {
    GetNode().SetActive(false);
}

}  // namespace Tolvo
