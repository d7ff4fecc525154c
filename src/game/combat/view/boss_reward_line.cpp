#include "game/combat/view/boss_reward_line.h"

#include "engine/ui/label.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/economy_table.h"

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
    node = nullptr;
    b.Required(node, "itemIcon");
    itemIcon = SpriteOf(node);
    b.Required(itemName, "itemName");
    b.Required(itemCount, "itemCount");
}

void BossRewardLine::SetUp(CurrencyID id, std::string_view amount) {
    auto* tables = TableManager::Instance();
    const CurrencyMetadata* config = tables ? tables->table_economy.GetCurrencyConfig(id) : nullptr;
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
