/*
 * Resolves what a definition row leaves indirect: text keys go through the localisation, while the
 * quality colour and the star bonus are read from the loaded tables at each call.
 */
#include "game/economy/item/item_data.h"

#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

std::string ItemData::GetName() const {
    return Localization::Get(name);
}

std::string ItemData::GetDesc() const {
    return Localization::Get(description);
}

base::Color ItemData::QualityColor() const {
    const auto* tables = TableManager::Instance();
    if (!Game::Instance() || !tables) {
        return {1, 1, 1, 1};
    }
    return tables->table_item.GetQualityColor(quality, false);
}

// All three weapon sub-types share one part, so a fist or an artifact counts as a weapon just as a
// sword does.
EquipmentItem::EquipPart EquipmentItem::Part() const {
    switch (subType) {
        case ItemSubType::Sword:
        case ItemSubType::Fist:
        case ItemSubType::Artifact:
            return EquipPart::Weapon;
        case ItemSubType::Armor:
            return EquipPart::Body;
        default:
            return EquipPart::None;
    }
}

base::BigDouble EquipmentItem::GetMainValue(int level) const {
    const auto* main = GetMainStat();
    base::BigDouble value = main ? main->baseValue : base::BigDouble{};
    if (const auto* tables = TableManager::Instance()) {
        // A level of 0 or less adds nothing, so an unforged item keeps its base value.
        value += tables->table_item.CalculateItemStarBonus(level);
    }
    return value;
}

std::string MaterialItem::GetUsageDec() const {
    return Localization::Get(usageDec);
}

}  // namespace Tolvo
