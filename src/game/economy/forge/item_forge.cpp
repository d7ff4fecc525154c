// The item actions of the detail screen: forging equipment a level up with a chance of failure,
// merging a set of parts, exchanging goods and invitations, and choosing a unique item's option.

#include <algorithm>

#include "game/combat/attribute/attribute_manager.h"
#include "game/core/game.h"
#include "game/core/scene_random.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/talent/talent_manager.h"
#include "game/save/save_manager.h"

namespace Tolvo {

namespace {

// Even a perfect smith fails one attempt in ten.
constexpr float kMaxForgeChance = 0.9f;

// Does nothing when there is no save manager, so the item actions can call it without a check of
// their own.
void Unlock(AchievementID id) {
    if (auto* save = SaveManager::Instance()) {
        save->MarkAchievementUnlocked(id);
    }
}

}  // namespace

// Crafting is added above and below the fraction, so it lifts the chance with shrinking returns,
// while the level lowers it by its square. With a numerator and denominator of 10 and a coef_quad
// of 1, level 3 gives 10/19, about 0.53; 20 points of crafting make that 30/39, about 0.77.
float ItemDatabase::CalculateItemUpgradeProbability(int level) const {
    const auto* attributes = AttributeManager::Instance();
    const float crafting = attributes ? attributes->GetStatValue(StatID::Crafting).ToFloat() : 0.f;
    const auto lv = static_cast<float>(level);
    float p = (coef_numerator + crafting) / (coef_denominator + crafting + coef_quad * lv * lv);
    if (const auto* talents = TalentManager::Instance()) {
        // The talent is added after the division but before the clamp, so it cannot lift the
        // chance above the cap either.
        p += talents->GetTalentEffect(TalentID::BlackSmithSon);
    }
    return std::clamp(p, 0.f, kMaxForgeChance);
}

// Changes nothing, so it can be asked at any time. The order of the tests decides which reason is
// reported when several apply: a missing tool hides a lack of coins. The tool need only be in the
// bag and is not used up.
ItemUpgradeRsp Inventory::CheckUpgradeItem(const ItemPtr& item) const {
    const auto* equipment = item ? dynamic_cast<const EquipmentItem*>(item->Prototype) : nullptr;
    const auto* table = Table();
    // A stale screen may still hold a unit that has left the bag: it costs nothing.
    if (!equipment || !table || !IndexOf(item)) {
        return ItemUpgradeRsp::InvalidItem;
    }
    if (!HaveItemOfType(ItemSubType::CraftTool)) {
        return ItemUpgradeRsp::NoCraftTool;
    }
    if (item->Level >= table->GetItemMaxLevel(*equipment)) {
        return ItemUpgradeRsp::AlreadyMaxLevel;
    }
    const auto* quality = table->GetQualityMetadata(equipment->quality);
    const auto* wallet = WalletManager::Instance();
    if (!quality || !wallet || !wallet->HasEnough(CurrencyID::Coin, quality->upgradeCost)) {
        return ItemUpgradeRsp::NotAffordable;
    }
    return ItemUpgradeRsp::Success;
}

ItemUpgradeRsp Inventory::UpgradeItem(const ItemPtr& item) {
    if (const ItemUpgradeRsp check = CheckUpgradeItem(item); check != ItemUpgradeRsp::Success) {
        return check;
    }
    // The check above has proved the item's type and the presence of the table, the quality row
    // and the wallet, so none is tested again.
    const auto& equipment = dynamic_cast<const EquipmentItem&>(*item->Prototype);
    const auto* table = Table();
    const auto* quality = table->GetQualityMetadata(equipment.quality);
    auto* wallet = WalletManager::Instance();
    // The coins go before the roll, so a failed attempt costs as much as a successful one.
    if (!wallet->ConsumeCurrency(CurrencyID::Coin, quality->upgradeCost, "ItemUpgrade")) {
        return ItemUpgradeRsp::NotAffordable;
    }
    ItemUpgradeRsp result = ItemUpgradeRsp::Success;
    const float chance = table->CalculateItemUpgradeProbability(item->Level);
    if (SceneRandom().Value() <= chance) {
        item->SetLevel(item->Level + 1);
    } else {
        const auto* attributes = AttributeManager::Instance();
        const float protect =
            attributes ? attributes->GetTotalPassiveEffectValue(RelicEffectID::ItemCraftProtect)
                       : 0.f;
        // This second roll happens only after a failure and only with some protection: a value of
        // 0.25 keeps the level in about a quarter of the failures.
        if (protect > 0 && SceneRandom().Value() < protect) {
            result = ItemUpgradeRsp::UpgradeFailButProtect;
        } else {
            item->SetLevel(item->Level - 1);
            result = ItemUpgradeRsp::UpgradeFail;
        }
    }
    if (item->IsEquiped) {
        // Applies the worn item again at its new level. It is silent because the SyncSave below
        // already saves and raises the event for the whole attempt.
        EquipItem(item, equipment, true, false);
    }
    if (result == ItemUpgradeRsp::UpgradeFail) {
        Unlock(AchievementID::Equip_Forge_Fail);
    } else if (result == ItemUpgradeRsp::Success) {
        // Both thresholds are tested on each success, so reaching level 10 asks for both
        // achievements.
        if (item->Level >= 5) {
            Unlock(AchievementID::Equip_Forge_5);
        }
        if (item->Level >= 10) {
            Unlock(AchievementID::Equip_Forge_10);
        }
    }
    // Reached by all three outcomes, since even a protected failure has spent coins. The save is
    // marked dirty here rather than written at once.
    SyncSave(InventoryChangeReason::ItemUpgrade, item, false);
    return result;
}

bool Inventory::CheckItemMerge(const ItemPtr& item) const {
    const auto* table = Table();
    if (!item || !table) {
        return false;
    }
    const auto recipe = table->GetMergeRecipe(item->Prototype->ID);
    // all_of is true for an empty list, so without this test an item with an empty recipe would
    // count as mergeable.
    if (!recipe || recipe->empty()) {
        return false;
    }
    return std::all_of(recipe->begin(), recipe->end(),
                       [this](int part) { return GetItemCount(part) > 0; });
}

// An item without a recipe also gives an empty list, so an empty answer alone does not prove that
// a merge is possible.
std::vector<int> Inventory::GetMissingParts(int itemID) const {
    std::vector<int> missing;
    const auto* table = Table();
    const auto recipe = table ? table->GetMergeRecipe(itemID) : std::nullopt;
    for (const int part : recipe.value_or(std::vector<int>{})) {
        if (GetItemCount(part) == 0) {
            missing.push_back(part);
        }
    }
    return missing;
}

ItemMergeRsp Inventory::MergeItem(const ItemPtr& item) {
    const auto* table = Table();
    if (!item || !table) {
        return ItemMergeRsp::InvalidItem;
    }
    const int id = item->Prototype->ID;
    const auto recipe = table->GetMergeRecipe(id);
    // The result's ID is the item's ID without its last digit: 1203 merges into 120. IDs up to 9
    // would give 0 and are refused.
    const auto* result = id > 9 ? table->GetItem(id / 10, false) : nullptr;
    // An empty recipe would remove nothing and add the item, again and again.
    if (!result || !recipe || recipe->empty()) {
        return ItemMergeRsp::NotMergeableItem;
    }
    // Refuses a result the player may own just once and already has, before any part is touched.
    if (!CanAddItem(result)) {
        return ItemMergeRsp::InvalidItem;
    }
    // All parts are found before the first is removed, so a missing one leaves the bag as it was.
    std::vector<ItemPtr> picked;
    for (const int part : *recipe) {
        const auto it = std::find_if(slots.begin(), slots.end(), [part](const ItemPtr& owned) {
            return owned->Prototype->ID == part;
        });
        if (it == slots.end()) {
            return ItemMergeRsp::NotEnoughMaterial;
        }
        picked.push_back(*it);
    }
    for (const auto& part : picked) {
        // The index is looked up anew for each part, because every removal shifts the units behind
        // it.
        Detach(*IndexOf(part));
    }
    // Capacity needs no check: at least one part has left, so the bag does not grow.
    const ItemPtr merged = AddNew(result, 0);
    if (result->Category() == ItemCategory::Book) {
        Unlock(AchievementID::Book_Merged);
    }
    SyncSave(InventoryChangeReason::Merged, merged, true);
    return ItemMergeRsp::None;
}

ItemExchangeRsp Inventory::ExchangeItem(const ItemPtr& instance) {
    const auto* consumable =
        instance ? dynamic_cast<const ConsumableItem*>(instance->Prototype) : nullptr;
    // A unit that has left the bag was paid for already.
    if (!consumable || !IndexOf(instance)) {
        return ItemExchangeRsp::InvalidItem;
    }
    CurrencyID currency = CurrencyID::None;
    if (consumable->subType == ItemSubType::VipToken) {
        currency = CurrencyID::ShopVipToken;
    } else if (consumable->subType == ItemSubType::Goods) {
        currency = CurrencyID::Coin;
    } else {
        return ItemExchangeRsp::ItemNotExchangable;
    }
    // The unit leaves the bag before the currency is granted, so a second call with the same unit
    // stops at the IndexOf test above.
    OnItemSold(instance);
    if (auto* game = Game::Instance()) {
        game->GrantResource({ResourceType::Currency, static_cast<int>(currency), consumable->value},
                            ResourceNotification::Single);
    }
    if (currency == CurrencyID::Coin) {
        Unlock(AchievementID::Good_Deal);
    }
    return ItemExchangeRsp::None;
}

SkillLearnRsp Inventory::LearnBook(const ItemPtr& instance) {
    const auto* book = instance ? dynamic_cast<const BookItem*>(instance->Prototype) : nullptr;
    // A unit that has left the bag taught its skill already.
    if (!book || !IndexOf(instance)) {
        return SkillLearnRsp::SourceNotBook;
    }
    const auto* tables = TableManager::Instance();
    const SkillData* skill = tables ? tables->table_skill.GetSkillByID(book->skillID) : nullptr;
    if (!skill) {
        return SkillLearnRsp::SkillNotExist;
    }
    auto* skills = SkillManager::Instance();
    const SkillLearnRsp result =
        skills ? skills->LearnSkill(skill, true) : SkillLearnRsp::SkillNotExist;
    // A refused lesson returns here with the book still in the bag.
    if (result != SkillLearnRsp::None) {
        return result;
    }
    // The index is searched again after the skill is learned, so the right unit goes even if the
    // bag changed meanwhile.
    if (const auto index = IndexOf(instance)) {
        Detach(*index);
    }
    SyncSave(InventoryChangeReason::BookLearned, instance, true);
    return SkillLearnRsp::None;
}

bool Inventory::SetUniqueItemLevel(const ItemPtr& item, int statIndex) {
    const auto* unique = item ? dynamic_cast<const UniqueItem*>(item->Prototype) : nullptr;
    if (!unique || !IndexOf(item) || !unique->HasOptionalFunction() || statIndex < 0 ||
        statIndex >= static_cast<int>(unique->optionalStats.size())) {
        return false;
    }
    // For a unique item the level holds the index of the chosen option, not a strength: with three
    // options, 0 to 2 are accepted.
    item->SetLevel(statIndex);
    SyncSave(InventoryChangeReason::ItemUpgrade, item, true);
    return true;
}

}  // namespace Tolvo
