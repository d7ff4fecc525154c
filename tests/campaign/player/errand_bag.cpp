// The bag: what its badge marks as ready (books to learn, parts to merge, goods to exchange) and
// equipment of a better quality than what the hero wears; and its size, when the quest asks for
// it or the bag is full.

#include <set>
#include <vector>

#include "campaign/player/errands.h"
#include "campaign/player/habits.h"
#include "campaign/player/player.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/view/inventory_slot.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/item/item_data.h"
#include "game/economy/item/view/item_detail_view.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/skill/skill_database.h"
#include "game/progression/skill/skill_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_cost_confirm_panel.h"
#include "game/ui/subui/navigation.h"

namespace campaign {

using namespace Tolvo;

namespace {

// Equipment is worn instead when it beats what is worn by this much.
constexpr double kBetterEquipment = 1.05;
constexpr int kMostUsesAVisit = 60;

// Equipment is compared by its main value at its forge level, within the same part.
bool BetterThanWorn(const EquipmentItem& equipment, const ItemPtr& item) {
    const ItemPtr worn = Inventory::Instance()->GetEquipmentOfPart(equipment.Part());
    const auto* wornData = worn ? dynamic_cast<const EquipmentItem*>(worn->Prototype) : nullptr;
    if (!wornData) {
        return true;
    }
    return equipment.GetMainValue(item->Level).ToDouble() >
           wornData->GetMainValue(worn->Level).ToDouble() * kBetterEquipment;
}

bool WorthUsing(const ItemPtr& item) {
    const ItemData* data = item->Prototype;
    if (!data) {
        return false;
    }
    if (const QuestConfig* quest = Quests().CurrentQuest();
        QuestAsks() == QuestType::ItemEquip && quest->targetID == data->ID) {
        return true;
    }
    if (const auto* book = dynamic_cast<const BookItem*>(data)) {
        const SkillData* skill = TableManager::Instance()->table_skill.GetSkillByID(book->skillID);
        return skill &&
               SkillManager::Instance()->IsSkillReadyToLearn(skill, true) == SkillLearnRsp::None;
    }
    if (const auto* equipment = dynamic_cast<const EquipmentItem*>(data)) {
        return BetterThanWorn(*equipment, item);
    }
    if (data->subType == ItemSubType::GoodsPart || data->subType == ItemSubType::BookPart) {
        return Inventory::Instance()->CheckItemMerge(item);
    }
    return data->subType == ItemSubType::Goods || data->subType == ItemSubType::VipToken;
}

// The first item not looked at yet that is worth using, used; true when one was.
bool UseOne(Player& player, InventoryView& bag, std::set<const Item*>& looked) {
    for (const ItemPtr& item : std::vector<ItemPtr>(Inventory::Instance()->GetAllItems())) {
        if (!item || item->IsEquiped || looked.count(item.get())) {
            continue;
        }
        looked.insert(item.get());
        if (!WorthUsing(item)) {
            continue;
        }
        InventorySlot* cell = bag.GetSlotByItem(item);
        if (!cell || !player.hands.Press(*cell, 0.1)) {
            continue;
        }
        ItemDetailView* detail = bag.itemDetails;
        if (!detail || detail->BindingItem != item) {
            continue;
        }
        if (player.hands.Visible("btnUse") && player.hands.Press("btnUse", 0.2)) {
            ClearTheScreen(player);
            return true;  // the bag changed under the loop
        }
    }
    return false;
}

}  // namespace

bool UseTheBag(Player& player) {
    if (!Guide().IsInventoryUnlocked() || !player.hands.Visible("tabInventory")) {
        return false;
    }
    if (Inventory::Instance()->GetAllItems().empty()) {
        return false;
    }
    player.hands.Press("tabInventory", 0.4);
    InventoryView* bag = player.ui->inventory;
    if (!bag || !player.ui->navigation->IsPageActive(bag)) {
        return false;
    }
    bool used = false;
    std::set<const Item*> looked;
    for (int guard = 0; guard < kMostUsesAVisit && UseOne(player, *bag, looked); ++guard) {
        used = true;
    }
    player.hands.Press("tabBattle", 0.4);
    return used;
}

bool WidenTheBag(Player& player) {
    auto* inventory = Inventory::Instance();
    const bool wanted = QuestAsks() == QuestType::InventoryState || inventory->IsFull();
    if (!wanted || inventory->CheckUpgradeCapacity() != InventoyCapacityUpgradeRsp::None ||
        !player.hands.Visible("tabInventory")) {
        return false;
    }
    player.hands.Press("tabInventory", 0.4);
    InventoryView* bag = player.ui->inventory;
    if (!bag || !player.ui->navigation->IsPageActive(bag) || !Shown(bag->btnUpgradeCapacity)) {
        return false;
    }
    const int level = inventory->UpgradeLevel;
    player.hands.Press(*bag->btnUpgradeCapacity, 0.3);
    if (Shown(player.ui->costConfirmPop.Get())) {
        player.hands.Press(*player.ui->costConfirmPop->btnConfirm, 0.3);
    }
    ClearTheScreen(player);
    return inventory->UpgradeLevel > level;
}

}  // namespace campaign
