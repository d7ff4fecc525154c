/*
 * Keeps the shop's row of slots and its level, and carries out refresh, lock, buy, sell and
 * upgrade on them. A paid operation checks first, then takes the currency from the wallet, then
 * changes the shop, writes the save and fires OnShopRefreshed. The live state sits in the members
 * and WriteSave copies it out; Init reads it back through LoadShopItems, so it comes before any
 * use of the row. Rebirth has two steps: a reset to level 1 with no row, and a renewal that rolls
 * a new one.
 */
#include "game/economy/shop/shop_manager.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/scene_random.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/shop/shop_rate_utility.h"
#include "game/economy/shop/shop_support.h"
#include "game/economy/shop/shop_table.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/progression/talent/talent_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization_manager.h"

namespace Tolvo {

namespace {

using ShopSupport::Catalogue;
using ShopSupport::ForceWrite;
using ShopSupport::MarkSaveDirty;
using ShopSupport::Truncated;
using ShopSupport::UnlockAchievement;

// A float price factor widened without its binary noise: 0.8f counts as 0.8, not 0.800000011.
double CleanFactor(float factor) {
    return std::round(static_cast<double>(factor) * 1e6) / 1e6;
}

}  // namespace

const ShopTable* ShopManager::Table() const {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_shop : nullptr;
}

// Null while there is no save data or no shop part in it, so callers test it each time. The
// pointer leads into the live save and is not owned.
ShopSave* ShopManager::Save() const {
    auto* save = SaveManager::Instance();
    if (!save || !save->Data() || !save->Data()->shop) {
        return nullptr;
    }
    return &*save->Data()->shop;
}

// Copies the level and the row into the save and leaves the other shop fields as they are. A slot
// without item data is left out, because a slot is stored by its item id.
void ShopManager::WriteSave(bool immediate) {
    auto* shop = Save();
    if (!shop) {
        return;
    }
    shop->level = CurrentShopLevel;
    std::vector<ShopSlotSave> slots;
    for (const auto& slot : CurrentShopItems) {
        if (slot && slot->Data) {
            slots.push_back({slot->Data->ID, slot->IsLocked});
        }
    }
    shop->slots = std::move(slots);
    immediate ? ForceWrite() : MarkSaveDirty();
}

// ---- Life cycle ----

void ShopManager::Init() {
    CurrentShopItems.clear();
    mAutoRefreshTimer = 0;
    // The flag keeps a repeated Init from registering the handlers a second time; UnInit clears it
    // after removing them.
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnCurrencyChange, this,
                                     &ShopManager::HandleCurrencyChange);
        EventManager::StartListening(GameEvent::OnRelicChange, this,
                                     &ShopManager::HandlePassiveEffectChange);
        EventManager::StartListening(GameEvent::OnSkinEffectChange, this,
                                     &ShopManager::HandlePassiveEffectChange);
        mListening = true;
    }
    RefreshVipLevel();
    ClampRefreshPointsToSaveMax();
    LoadShopItems();
    EnsureWishlistAvailableOrClear();
}

void ShopManager::UnInit() {
    if (!mListening) {
        return;
    }
    EventManager::StopListening(GameEvent::OnCurrencyChange, this,
                                &ShopManager::HandleCurrencyChange);
    EventManager::StopListening(GameEvent::OnRelicChange, this,
                                &ShopManager::HandlePassiveEffectChange);
    EventManager::StopListening(GameEvent::OnSkinEffectChange, this,
                                &ShopManager::HandlePassiveEffectChange);
    mListening = false;
}

void ShopManager::LoadShopItems() {
    const auto* shop = Save();
    // Set before the row, because DoRefreshInternal rolls for this level and saves it. A missing
    // save or a stored level below 1 gives 1.
    CurrentShopLevel = std::max(1, shop ? shop->level : 1);
    CurrentShopItems.clear();
    // A save without slots, such as one written by OnRebirthReset, gets a freshly rolled row here.
    if (!shop || !shop->slots || shop->slots->empty()) {
        DoRefreshInternal();
        return;
    }
    const auto* db = Catalogue();
    for (const auto& saved : *shop->slots) {
        // An id that the catalogue does not know is dropped, and the row is that much shorter.
        if (const auto* data = db ? db->GetItem(saved.id) : nullptr) {
            CurrentShopItems.push_back(std::make_shared<ShopSlot>(data, saved.is_locked));
        }
    }
    SortShopItems();
}

void ShopManager::OnUpdate(float dt) {
    const auto* table = Table();
    if (!table) {
        return;
    }
    if (!ShouldAutoRecover()) {
        // At or above the cap the wait is cleared, so after a drop below it the full interval runs
        // again.
        mAutoRefreshTimer = 0;
        return;
    }
    mAutoRefreshTimer += dt;
    if (mAutoRefreshTimer >= table->autoRefreshInterval) {
        // One token per interval at most: a long frame yields one, and the time beyond the
        // interval is not carried over.
        mAutoRefreshTimer = 0;
        AddRefreshCount(1, true);
    }
}

// ---- Queries ----

int ShopManager::CurrentRefreshCount() const {
    const auto* wallet = WalletManager::Instance();
    return wallet ? Truncated(wallet->GetBalance(CurrencyID::ShopRefreshToken)) : 0;
}

bool ShopManager::ShouldAutoRecover() const {
    const auto* table = Table();
    return table && CurrentRefreshCount() < table->maxAutoRefreshCount;
}

float ShopManager::PassiveValue(int effectId) const {
    const auto* attributes = AttributeManager::Instance();
    return attributes ? attributes->GetTotalPassiveEffectValue(static_cast<RelicEffectID>(effectId))
                      : 0.f;
}

double ShopManager::HeroLuck() const {
    const auto* attributes = AttributeManager::Instance();
    return attributes ? attributes->GetStatValue(StatID::Luck).ToDouble() : 0.0;
}

// With 6 slots in the table, a ShopSlotAdd of 2.7 cut to 2, and a positive ShopSlot, worth one
// slot whatever its size, the result is 9. A negative bonus can lower the count, but not below 0.
int ShopManager::GetFinalShopSlotAmount() const {
    const auto* table = Table();
    const int base = table ? table->slotAmount : 0;
    if (!AttributeManager::Instance()) {
        return base;
    }
    const float add = PassiveValue(static_cast<int>(RelicEffectID::ShopSlotAdd));
    // Clamped while still a float, since casting one outside the int range is undefined.
    const int extra = static_cast<int>(std::clamp(std::trunc(add), -1e6f, 1e6f));
    const int slot = PassiveValue(static_cast<int>(RelicEffectID::ShopSlot)) > 0 ? 1 : 0;
    return std::max(0, base + extra + slot);
}

// The discount is the share still paid, not the share taken off. No VIP row, or one with 0 there,
// leaves the base price. BuyItem charges the second field.
PriceData ShopManager::GetItemFinalPrice(double basePrice) const {
    const auto* vip = CurrentVipConfig();
    if (vip && vip->discount > 0) {
        // 0.8 of 80 coin is 64 exactly; a float factor widened as is would ask for a hair more.
        return {basePrice, std::round(CleanFactor(vip->discount) * basePrice * 1e6) / 1e6};
    }
    return {basePrice, basePrice};
}

// With a base of 3, a VIP bonus of 2 and a talent effect of 2.5, which rounds to 2, the sum is 7;
// a talent effect of 3.5 would add 4. A negative talent effect counts as none.
int ShopManager::GetRefreshCountBonus() const {
    const auto* table = Table();
    int bonus = table ? table->baseRefreshCountBonus : 0;
    if (const auto* vip = CurrentVipConfig()) {
        bonus += vip->bonusRefresh;
    }
    if (const auto* talents = TalentManager::Instance()) {
        // Halves go to the even neighbour.
        const float extra = std::nearbyint(talents->GetTalentEffect(TalentID::ShopRefreshBonus));
        bonus += std::max(0, static_cast<int>(extra));
    }
    return std::max(0, bonus);
}

bool ShopManager::IsShopMaxLevel() const {
    const auto* table = Table();
    return table && CurrentShopLevel >= table->MaxShopLevel();
}

bool ShopManager::CheckShopUpgradable() const {
    // The top level has a row too, but nothing to upgrade to.
    const auto* table = Table();
    const auto* wallet = WalletManager::Instance();
    if (!table || !wallet || IsShopMaxLevel()) {
        return false;
    }
    const auto* row = table->GetLevelConfig(CurrentShopLevel);
    return row && wallet->HasEnough(CurrencyID::Coin, row->upgradeCost);
}

// The curve rises with luck and flattens towards a: with a = 50 and b = 100, luck 100 gives 25 and
// luck 300 gives 37.5. A b that is not positive is replaced by 10, which keeps the divisor above
// zero.
double ShopManager::GetLuckExplainableEffect() const {
    const auto* table = Table();
    const double luck = HeroLuck();
    if (!table || luck <= 0) {
        return 0;
    }
    const double a = table->luckExplainA > 0 ? table->luckExplainA : 0;
    const double b = table->luckExplainB > 0 ? table->luckExplainB : 10;
    return luck * a / (luck + b);
}

// ---- The row ----

void ShopManager::SortShopItems() {
    // Unlocked slots move to the front, and the stable sort keeps the order within both groups:
    // locked A, B, locked C, D becomes B, D, A, C. The slots must be non-null.
    std::stable_sort(
        CurrentShopItems.begin(), CurrentShopItems.end(),
        [](const ShopSlotPtr& a, const ShopSlotPtr& b) { return !a->IsLocked && b->IsLocked; });
}

// Walks the running sum until it reaches r times the total, with r meant to lie in 0..1. Weights
// 2, 0 and 3 with r = 0.5 give a target of 2.5: the sum is 2 after the first, the second is
// skipped, and 5 picks the third.
const ItemData* ShopManager::PickWeighted(const std::vector<ShopWeightedCandidate>& candidates,
                                          double totalWeight, float r) {
    if (totalWeight <= 0) {
        return nullptr;
    }
    const double target = static_cast<double>(r) * totalWeight;
    double sum = 0;
    const ItemData* last = nullptr;
    // Weightless candidates are never drawn, neither at r = 0 nor as the fallback.
    for (const auto& candidate : candidates) {
        if (candidate.weight <= 0) {
            continue;
        }
        sum += candidate.weight;
        last = candidate.item;
        if (sum >= target) {
            return candidate.item;
        }
    }
    // Reached when rounding leaves the sum a hair under the target at r near 1. Null if no
    // candidate had weight.
    return last;
}

// Rolls the row anew and charges nothing; RefreshShop settles the token first. Locked slots carry
// over as the same objects, so a pointer held to one still matches the row.
void ShopManager::DoRefreshInternal() {
    std::vector<ShopSlotPtr> row;
    for (const auto& slot : CurrentShopItems) {
        if (slot->IsLocked) {
            row.push_back(slot);
        }
    }
    CurrentShopItems = row;
    const auto* table = Table();
    const int locked = static_cast<int>(row.size());
    const int extra = table ? table->extraSlotForLock : 0;
    // Locked slots up to extraSlotForLock take no place from the roll. With 6 slots and an extra
    // of 1, one locked slot still gets 6 new items, while three leave 6 - 2 = 4.
    const int count = GetFinalShopSlotAmount() - std::max(0, locked - extra);
    if (count <= 0) {
        return;
    }
    // Built once for the whole roll, and a drawn item is not taken out, so the same item can come
    // up twice in one row.
    const auto pool =
        ShopRateUtility::BuildWeightedCandidates(table, Catalogue(), CurrentShopLevel, HeroLuck());
    if (pool.totalWeight <= 0 || pool.candidates.empty()) {
        // The unlocked slots are gone: the row and its screen must learn it too.
        base::LogWarning("[ShopManager] Candidate pool is empty!. Level: {}", CurrentShopLevel);
        WriteSave(true);
        EventManager::TriggerEvent(GameEvent::OnShopRefreshed);
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (const auto* item =
                PickWeighted(pool.candidates, pool.totalWeight, SceneRandom().Value())) {
            CurrentShopItems.push_back(std::make_shared<ShopSlot>(item, false));
        }
    }
    base::LogInfo("[ShopManager] Refreshed. Locked: {}, New: {}. Total: {}", locked, count,
                  CurrentShopItems.size());
    // The locked slots went in first, so the sort brings the new ones to the front; it runs before
    // the save so that both hold the same order.
    SortShopItems();
    WriteSave(true);
    EventManager::TriggerEvent(GameEvent::OnShopRefreshed);
}

// Changes nothing, so it can be asked ahead of a refresh. SuccessConsumed here means that the
// refresh may go on, not that a token is gone.
ShopRefreshRsp ShopManager::CheckRefreshShop(bool ignoreWishlist) const {
    if (CurrentRefreshCount() <= 0) {
        return ShopRefreshRsp::NotAffordable;
    }
    if (!ignoreWishlist && HasWishlistItemInCurrentShop()) {
        return ShopRefreshRsp::FoundWishlist;
    }
    return ShopRefreshRsp::SuccessConsumed;
}

// A token must be at hand even when the relic then makes the refresh free, since the check runs
// first.
ShopRefreshRsp ShopManager::RefreshShop(bool ignoreWishlist) {
    if (const ShopRefreshRsp check = CheckRefreshShop(ignoreWishlist);
        check != ShopRefreshRsp::SuccessConsumed) {
        return check;
    }
    if (AttributeManager::Instance()) {
        const float chance = PassiveValue(static_cast<int>(RelicEffectID::ShopFreeRefresh));
        // A chance of 0.25 wins when the random value falls below 0.25. A free refresh returns
        // before the payment and so reaches no AccumulateRefreshPoints call.
        if (chance > 0 && chance > SceneRandom().Value()) {
            DoRefreshInternal();
            return ShopRefreshRsp::SuccessFree;
        }
    }
    auto* wallet = WalletManager::Instance();
    // The token is taken before the roll, so a failed payment leaves the old row in place.
    if (!wallet || !wallet->ConsumeCurrency(CurrencyID::ShopRefreshToken, 1, "")) {
        return ShopRefreshRsp::NotAffordable;
    }
    AccumulateRefreshPoints(1);
    DoRefreshInternal();
    return ShopRefreshRsp::SuccessConsumed;
}

ShopLockRsp ShopManager::ToggleLock(const ShopSlotPtr& slot) {
    if (!slot) {
        return ShopLockRsp::InvalidSlot;
    }
    // Unlocking has no condition; the limit below concerns new locks. The slot keeps its place
    // either way, as no sort runs here.
    if (slot->IsLocked) {
        slot->IsLocked = false;
        WriteSave(true);
        EventManager::TriggerEvent(GameEvent::OnShopRefreshed);
        return ShopLockRsp::SuccessUnlocked;
    }
    const auto* table = Table();
    const int locked =
        static_cast<int>(std::count_if(CurrentShopItems.begin(), CurrentShopItems.end(),
                                       [](const auto& s) { return s->IsLocked; }));
    // 6 slots, an extra of 1 and a minimum of 3 allow 6 + 1 - 3 = 4 locks, so a fifth is refused.
    // One lock is allowed even when the sum falls below 1.
    const int limit = std::max(
        1, GetFinalShopSlotAmount() + (table ? table->extraSlotForLock - table->minSlotAmount : 0));
    if (locked >= limit) {
        return ShopLockRsp::ErrMaxLocked;
    }
    slot->IsLocked = true;
    WriteSave(true);
    EventManager::TriggerEvent(GameEvent::OnShopRefreshed);
    return ShopLockRsp::SuccessLocked;
}

// The refusals come before the payment, so a refused purchase costs nothing. A locked slot can be
// bought too.
ShopTransactionResult ShopManager::BuyItem(const ShopSlotPtr& slot) {
    if (!slot || !slot->Data) {
        return ShopTransactionResult::InvalidItem;
    }
    const ItemData* data = slot->Data;  // read before the slot leaves the row
    const double price = GetItemFinalPrice(data->buyPrice).final_;
    auto* wallet = WalletManager::Instance();
    if (!wallet || !wallet->HasEnough(CurrencyID::Coin, price)) {
        return ShopTransactionResult::NotEnoughMoney;
    }
    auto* inventory = Inventory::Instance();
    if (!inventory || inventory->IsFull()) {
        return ShopTransactionResult::InventoryFull;
    }
    if (Inventory::IsSingleOwnershipItem(data) && !inventory->CanAddItem(data)) {
        return ShopTransactionResult::ItemLimitOwn;
    }
    wallet->ConsumeCurrency(CurrencyID::Coin, price, "BuyItem");
    RemoveShopItem(slot);
    if (auto* game = Game::Instance()) {
        game->GrantResource(ResourceEntry(ResourceType::Item, data->ID, 1),
                            ResourceNotification::Single);
    }
    return ShopTransactionResult::Success;
}

void ShopManager::SellItem(const ItemPtr& item) {
    if (!item || !item->Prototype) {
        return;
    }
    if (auto* game = Game::Instance()) {
        game->GrantResource(
            ResourceEntry(ResourceType::Currency, static_cast<int>(CurrencyID::Coin),
                          item->Prototype->SellPrice()),
            ResourceNotification::Single);
    }
    // The sold item becomes an unlocked slot that can be bought back, so the row may hold more
    // than GetFinalShopSlotAmount() until the next refresh.
    AddShopItem(item->Prototype);
    if (auto* inventory = Inventory::Instance()) {
        inventory->OnItemSold(item);
    }
}

void ShopManager::RemoveShopItem(const ShopSlotPtr& slot) {
    // Matched by slot identity, not by item, so of two slots with the same item just the given one
    // goes. An unknown slot causes no save and no event.
    const auto found = std::find(CurrentShopItems.begin(), CurrentShopItems.end(), slot);
    if (found == CurrentShopItems.end()) {
        return;
    }
    CurrentShopItems.erase(found);
    WriteSave(true);
    EventManager::TriggerEvent(GameEvent::OnShopRefreshed);
}

void ShopManager::AddShopItem(const ItemData* data) {
    if (!data) {
        return;
    }
    CurrentShopItems.push_back(std::make_shared<ShopSlot>(data, false));
    WriteSave(true);
    EventManager::TriggerEvent(GameEvent::OnShopRefreshed);
}

ShopUpgradeRsp ShopManager::UpgradeShop() {
    const auto* table = Table();
    if (!table || CurrentShopLevel >= table->MaxShopLevel()) {
        return ShopUpgradeRsp::ErrMaxLevel;
    }
    // The cost sits in the row of the level being left, so it is read before CurrentShopLevel goes
    // up.
    const auto* row = table->GetLevelConfig(CurrentShopLevel);
    auto* wallet = WalletManager::Instance();
    const base::BigDouble cost = row ? row->upgradeCost : base::BigDouble{};
    if (!wallet || !wallet->HasEnough(CurrencyID::Coin, cost)) {
        return ShopUpgradeRsp::NotAffordable;
    }
    wallet->ConsumeCurrency(CurrencyID::Coin, cost, "ShopUpgrade");
    CurrentShopLevel += 1;
    // Comes after the level rise, because it can fire OnShopRefreshed and listeners then read the
    // new level.
    AddRefreshCount(GetRefreshCountBonus(), false);
    WriteSave(true);
    using Analytics::AnalyticsParamKey;
    auto bag = Analytics::AnalyticsParamBag::Rent();
    bag->SetInt(AnalyticsParamKey::Shop_Level, CurrentShopLevel)
        .SetInt(AnalyticsParamKey::Shop_VIP_Level, CurrentVipLevel);
    Analytics::Fire(Analytics::AnalyticsEventKey::Shop_Upgrade, std::move(bag));
    EventManager::TriggerEvent(GameEvent::OnShopRefreshed);
    if (CurrentShopLevel >= table->MaxShopLevel()) {
        UnlockAchievement(AchievementID::Shop_Upgrade_Max);
    }
    return ShopUpgradeRsp::Success;
}

// Silent goes straight to the wallet, as the timed recovery does; otherwise the game grants the
// tokens with a notice. A negative amount takes nothing away but still fires the event, and 0 does
// neither.
void ShopManager::AddRefreshCount(int amount, bool silent) {
    if (amount == 0) {
        return;
    }
    if (amount > 0) {
        if (silent) {
            if (auto* wallet = WalletManager::Instance()) {
                wallet->AddCurrency(CurrencyID::ShopRefreshToken, amount, "", false);
            }
        } else if (auto* game = Game::Instance()) {
            game->GrantResource(
                ResourceEntry(ResourceType::Currency,
                              static_cast<int>(CurrencyID::ShopRefreshToken), amount),
                ResourceNotification::Single);
        }
    }
    EventManager::TriggerEvent(GameEvent::OnShopRefreshed);
}

bool ShopManager::AddRefreshCountBonus() {
    // The caller gets true whatever the bonus was, 0 included.
    AddRefreshCount(GetRefreshCountBonus(), false);
    return true;
}

// ---- Offline and rebirth ----

base::BigDouble ShopManager::CalculateOfflineEarnings(double seconds) {
    const auto* game = Game::Instance();
    const auto* table = Table();
    const double max = game ? game->MaxOfflineTimeSeconds() : 0;
    if (max <= 0 || !table) {
        return 0;
    }
    // Two hours out of a maximum of eight give 0.25; with maxOfflineRefreshCount at 10 that is
    // 2.5, floored to 2 tokens. Time past the maximum earns no more.
    const double ratio = std::clamp(seconds / max, 0.0, 1.0);
    // Kept for ClaimOfflineEarnings; a new calculation replaces the amount and does not add to it.
    mOfflineEarnings = std::floor(ratio * table->maxOfflineRefreshCount);
    return mOfflineEarnings;
}

// Returns the line without touching the wallet, so the grant is up to the caller. The amount is
// zeroed, and a second claim gets an empty entry.
ResourceEntry ShopManager::ClaimOfflineEarnings() {
    if (mOfflineEarnings <= 0) {
        return {};
    }
    ResourceEntry line(ResourceType::Currency, static_cast<int>(CurrencyID::ShopRefreshToken),
                       mOfflineEarnings);
    mOfflineEarnings = 0;
    return line;
}

// The cleared row is stored as empty. If that save is loaded before OnRebirthRenew has run,
// LoadShopItems finds no slots and rolls a row at level 1.
void ShopManager::OnRebirthReset() {
    if (auto* shop = Save()) {
        shop->refresh_count_for_points = 0;
    }
    CurrentShopLevel = 1;
    CurrentVipLevel = 0;
    CurrentShopItems.clear();
    WriteSave(false);
}

// Second half of the rebirth, to run after OnRebirthReset: the VIP level was set to 0 there and is
// refreshed here before the new row is rolled.
void ShopManager::OnRebirthRenew() {
    EnsureRelicVipTokenFloor();
    RefreshVipLevel();
    ClampRefreshPointsToSaveMax();
    DoRefreshInternal();
    // DoRefreshInternal returns without saving when there is no slot to fill, and this mark covers
    // that case.
    WriteSave(false);
}

}  // namespace Tolvo
