/*
 * Turns one resource entry into an icon and a coloured line of name and amount. Bind has to run
 * before Init, which uses the label unchecked. Init picks the icon, colour and name by resource
 * type, and writes the text last, once the amount is worked out.
 */
#include "game/ui/popups/reward_popup.h"

#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/combat/battle/battle_manager.h"
#include "game/core/tables/table_manager.h"

namespace Tolvo {

namespace {

constexpr base::Color kTreasureColor{1, 0.6f, 0.8f, 1};

}  // namespace

void RewardPopup::Bind(engine::Binder& b) {
    b.Required(txt, "txt");
    engine::Node* node = nullptr;
    b.Required(node, "icon");
    icon = node ? engine::Sprite::Of(*node) : engine::Sprite();
    cg = &GetNode();
}

void RewardPopup::Init(const ResourceEntry& data) {
    // An undefined entry leaves the icon and text untouched.
    if (data.type == ResourceType::Undefine) {
        return;
    }
    const auto* tables = TableManager::Instance();
    std::string name;
    if (tables) {
        switch (data.type) {
            case ResourceType::Item:
                if (const ItemData* item = tables->table_item.GetItem(data.id)) {
                    icon.SetSource(item->icon);
                    txt->SetColor(item->QualityColor());
                    name = item->GetName();
                }
                break;
            case ResourceType::Treasure:
                if (const auto* raw = tables->table_treasure.GetTreasureRaw(data.id)) {
                    icon.SetSource(raw->icon);
                    // No name is set for a treasure, so its text is only the plus sign and the
                    // amount.
                    txt->SetColor(kTreasureColor);
                }
                break;
            case ResourceType::Currency: {
                const auto id = static_cast<CurrencyID>(data.id);
                if (const auto* config = tables->table_economy.GetCurrencyConfig(id)) {
                    icon.SetSource(config->icon);
                    txt->SetColor(config->color);
                    // Coin goes without a name: 250 coin reads "+250", while another currency puts
                    // its display name in front.
                    if (id != CurrencyID::Coin) {
                        name = config->GetDisplayName();
                    }
                }
                break;
            }
            default:
                break;
        }
    }
    base::BigDouble amount = data.amount;
    // Here the entry's amount is a multiple of the hourly battle production: 2 at a production of
    // 300 gives "+600". Without a battle manager the result is 0.
    if (data.unitAmount) {
        const auto* battle = BattleManager::Instance();
        amount *= battle ? battle->GetHourlyBattleProduction() : base::BigDouble(0);
    }
    txt->SetText(name + "+" + base::FormatFixed(amount, 0));
}

}  // namespace Tolvo
