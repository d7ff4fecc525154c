#include "game/economy/shop/shop_manager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/log.h"
#include "base/utf8_text.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/scene_random.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/shop/shop_rate_utility.h"
#include "game/economy/shop/shop_table.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/progression/talent/talent_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization_manager.h"

namespace Tolvo {

namespace {

const ItemDatabase* Catalogue() {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_item : nullptr;
}

int Truncated(const base::BigDouble& value) {
    const double d = std::trunc(value.ToDouble());
    return static_cast<int>(std::clamp(d, -2147483648.0, 2147483647.0));
}

// A float price factor widened without its binary noise: 0.8f counts as 0.8, not 0.800000011.
double CleanFactor(float factor) {
    return std::round(static_cast<double>(factor) * 1e6) / 1e6;
}

// Blanks at both ends, the ideographic space included.
std::string Trimmed(const std::string& text) {
    static const std::vector<std::string> kBlanks = {" ",  "\t", "\n",       "\r",
                                                     "\v", "\f", "\xC2\xA0", "\xE3\x80\x80"};
    std::string_view view = text;
    bool changed = true;
    while (changed && !view.empty()) {
        changed = false;
        for (const auto& blank : kBlanks) {
            if (view.starts_with(blank)) {
                view.remove_prefix(blank.size());
                changed = true;
            }
            if (view.ends_with(blank)) {
                view.remove_suffix(blank.size());
                changed = true;
            }
        }
    }
    return std::string(view);
}

void ForceWrite() {
    if (auto* save = SaveManager::Instance()) {
        save->ForceSave();
    }
}

void MarkSaveDirty() {
    if (auto* save = SaveManager::Instance()) {
        save->MarkDirty();
    }
}

void UnlockAchievement(AchievementID id) {
    if (auto* save = SaveManager::Instance()) {
        save->MarkAchievementUnlocked(id);
    }
}

}  // namespace

const ShopTable* ShopManager::Table() const {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_shop : nullptr;
}

ShopSave* ShopManager::Save() const {
    auto* save = SaveManager::Instance();
    if (!save || !save->Data() || !save->Data()->shop) {
        return nullptr;
    }
    return &*save->Data()->shop;
}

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
    CurrentShopLevel = std::max(1, shop ? shop->level : 1);
    CurrentShopItems.clear();
    if (!shop || !shop->slots || shop->slots->empty()) {
        DoRefreshInternal();
        return;
    }
    const auto* db = Catalogue();
    for (const auto& saved : *shop->slots) {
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
        mAutoRefreshTimer = 0;
        return;
    }
    mAutoRefreshTimer += dt;
    if (mAutoRefreshTimer >= table->autoRefreshInterval) {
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

int ShopManager::GetFinalShopSlotAmount() const {
    const auto* table = Table();
    const int base = table ? table->slotAmount : 0;
    if (!AttributeManager::Instance()) {
        return base;
    }
    const float add = PassiveValue(static_cast<int>(RelicEffectID::ShopSlotAdd));
    const int extra = static_cast<int>(std::clamp(std::trunc(add), -1e6f, 1e6f));
    const int slot = PassiveValue(static_cast<int>(RelicEffectID::ShopSlot)) > 0 ? 1 : 0;
    return std::max(0, base + extra + slot);
}

PriceData ShopManager::GetItemFinalPrice(double basePrice) const {
    const auto* vip = CurrentVipConfig();
    if (vip && vip->discount > 0) {
        // 0.8 of 80 coin is 64 exactly; a float factor widened as is would ask for a hair more.
        return {basePrice, std::round(CleanFactor(vip->discount) * basePrice * 1e6) / 1e6};
    }
    return {basePrice, basePrice};
}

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
    std::stable_sort(
        CurrentShopItems.begin(), CurrentShopItems.end(),
        [](const ShopSlotPtr& a, const ShopSlotPtr& b) { return !a->IsLocked && b->IsLocked; });
}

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
    return last;
}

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
    const int count = GetFinalShopSlotAmount() - std::max(0, locked - extra);
    if (count <= 0) {
        return;
    }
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
    SortShopItems();
    WriteSave(true);
    EventManager::TriggerEvent(GameEvent::OnShopRefreshed);
}

ShopRefreshRsp ShopManager::CheckRefreshShop(bool ignoreWishlist) const {
    if (CurrentRefreshCount() <= 0) {
        return ShopRefreshRsp::NotAffordable;
    }
    if (!ignoreWishlist && HasWishlistItemInCurrentShop()) {
        return ShopRefreshRsp::FoundWishlist;
    }
    return ShopRefreshRsp::SuccessConsumed;
}

ShopRefreshRsp ShopManager::RefreshShop(bool ignoreWishlist) {
    if (const ShopRefreshRsp check = CheckRefreshShop(ignoreWishlist);
        check != ShopRefreshRsp::SuccessConsumed) {
        return check;
    }
    if (AttributeManager::Instance()) {
        const float chance = PassiveValue(static_cast<int>(RelicEffectID::ShopFreeRefresh));
        if (chance > 0 && chance > SceneRandom().Value()) {
            DoRefreshInternal();
            return ShopRefreshRsp::SuccessFree;
        }
    }
    auto* wallet = WalletManager::Instance();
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
    AddShopItem(item->Prototype);
    if (auto* inventory = Inventory::Instance()) {
        inventory->OnItemSold(item);
    }
}

void ShopManager::RemoveShopItem(const ShopSlotPtr& slot) {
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
    const auto* row = table->GetLevelConfig(CurrentShopLevel);
    auto* wallet = WalletManager::Instance();
    const base::BigDouble cost = row ? row->upgradeCost : base::BigDouble{};
    if (!wallet || !wallet->HasEnough(CurrencyID::Coin, cost)) {
        return ShopUpgradeRsp::NotAffordable;
    }
    wallet->ConsumeCurrency(CurrencyID::Coin, cost, "ShopUpgrade");
    CurrentShopLevel += 1;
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
    const double ratio = std::clamp(seconds / max, 0.0, 1.0);
    mOfflineEarnings = std::floor(ratio * table->maxOfflineRefreshCount);
    return mOfflineEarnings;
}

ResourceEntry ShopManager::ClaimOfflineEarnings() {
    if (mOfflineEarnings <= 0) {
        return {};
    }
    ResourceEntry line(ResourceType::Currency, static_cast<int>(CurrencyID::ShopRefreshToken),
                       mOfflineEarnings);
    mOfflineEarnings = 0;
    return line;
}

void ShopManager::OnRebirthReset() {
    if (auto* shop = Save()) {
        shop->refresh_count_for_points = 0;
    }
    CurrentShopLevel = 1;
    CurrentVipLevel = 0;
    CurrentShopItems.clear();
    WriteSave(false);
}

void ShopManager::OnRebirthRenew() {
    EnsureRelicVipTokenFloor();
    RefreshVipLevel();
    ClampRefreshPointsToSaveMax();
    DoRefreshInternal();
    WriteSave(false);
}

// ---- VIP ----

const VipLevelConfig* ShopManager::CurrentVipConfig() const {
    const auto* table = Table();
    return table ? table->GetVipLevelData(CurrentVipLevel) : nullptr;
}

bool ShopManager::IsVipMaxLevel() const {
    const auto* table = Table();
    return table && CurrentVipLevel >= table->MaxVipLevel();
}

std::pair<base::BigDouble, base::BigDouble> ShopManager::GetVipProgress() const {
    const auto* table = Table();
    const auto* wallet = WalletManager::Instance();
    base::BigDouble below;
    base::BigDouble target = 1;
    if (table) {
        for (const auto& row : table->vipConfigs) {
            if (row.level < CurrentVipLevel) {
                below = below + row.threshold;
            } else if (row.level == CurrentVipLevel) {
                target = row.threshold;
            }
        }
    }
    base::BigDouble have = wallet ? wallet->GetBalance(CurrencyID::ShopVipToken) - below : 0;
    if (have < 0) {
        have = 0;
    }
    return {have, target};
}

void ShopManager::RefreshVipLevel() {
    const auto* table = Table();
    const auto* wallet = WalletManager::Instance();
    if (!wallet || !table || table->vipConfigs.empty()) {
        CurrentVipLevel = 0;
        return;
    }
    const auto balance = wallet->GetBalance(CurrencyID::ShopVipToken);
    base::BigDouble sum;
    int level = 0;
    for (const auto& row : table->vipConfigs) {
        sum = sum + row.threshold;
        if (balance < sum) {
            break;
        }
        level = row.level + 1;
    }
    CurrentVipLevel = std::min(level, table->MaxVipLevel());
    if (CurrentVipLevel >= table->MaxVipLevel()) {
        UnlockAchievement(AchievementID::Shop_VIP_Max);
    }
}

void ShopManager::EnsureRelicVipTokenFloor() {
    if (!AttributeManager::Instance()) {
        return;
    }
    const auto* table = Table();
    const float value = PassiveValue(static_cast<int>(RelicEffectID::ShopVIP));
    const int v = static_cast<int>(std::clamp(std::trunc(value), -1e6f, 1e6f));
    if (v <= 0 || !table || table->vipConfigs.empty()) {
        return;
    }
    base::BigDouble floor;
    for (const auto& row : table->vipConfigs) {
        if (row.level >= v) {
            break;
        }
        floor = floor + row.threshold;
    }
    auto* wallet = WalletManager::Instance();
    if (wallet && wallet->GetBalance(CurrencyID::ShopVipToken) < floor) {
        wallet->SetBalance(CurrencyID::ShopVipToken, floor);
    }
}

void ShopManager::HandleCurrencyChange(EventArg args) {
    const auto* change = args.As<EvtArg_CurrencyChange>();
    if (change && change->id == CurrencyID::ShopVipToken) {
        RefreshVipLevel();
        ClampRefreshPointsToSaveMax();
    }
}

void ShopManager::HandlePassiveEffectChange(EventArg) {
    if (AttributeManager::Instance() &&
        PassiveValue(static_cast<int>(RelicEffectID::ShopVIP)) > 0) {
        EnsureRelicVipTokenFloor();
    }
}

// ---- Refresh points ----

int ShopManager::CurrentRefreshPointSaveMax() const {
    const auto* table = Table();
    return table ? table->GetRefreshPointSaveMax(CurrentVipLevel) : 0;
}

int ShopManager::MaxRefreshPointSaveMax() const {
    const auto* table = Table();
    return table ? table->MaxRefreshPointSaveMax() : 0;
}

int ShopManager::CurrentRefreshCountForPoints() const {
    const auto* shop = Save();
    return shop ? std::max(0, shop->refresh_count_for_points) : 0;
}

void ShopManager::ClampRefreshPointsToSaveMax() {
    auto* wallet = WalletManager::Instance();
    auto* save = SaveManager::Instance();
    if (!wallet || !save || !save->Data()) {
        return;
    }
    const int cap = CurrentRefreshPointSaveMax();
    const int points = std::max(0, Truncated(wallet->GetBalance(CurrencyID::ShopRefreshPoint)));
    const int allowed = cap < 1 ? 0 : std::min(points, cap);
    if (points != allowed) {
        wallet->SetBalance(CurrencyID::ShopRefreshPoint, allowed);
    }
    auto* shop = Save();
    if (shop && (cap < 1 || allowed >= cap) && shop->refresh_count_for_points != 0) {
        shop->refresh_count_for_points = 0;
        save->MarkDirty();
    }
}

void ShopManager::AccumulateRefreshPoints(int consumed) {
    auto* shop = Save();
    const auto* tables = TableManager::Instance();
    if (consumed < 1 || !shop || !tables) {
        return;
    }
    const int rate = tables->table_economy.refreshPointTransformRate;
    const int cap = CurrentRefreshPointSaveMax();
    if (rate < 1 || cap < 1) {
        base::LogWarning("[ShopManager] Refresh point config is invalid.");
        return;
    }
    auto* wallet = WalletManager::Instance();
    const int points =
        wallet ? std::max(0, Truncated(wallet->GetBalance(CurrencyID::ShopRefreshPoint))) : 0;
    if (points >= cap) {
        if (shop->refresh_count_for_points != 0) {
            shop->refresh_count_for_points = 0;
            MarkSaveDirty();
        }
        return;
    }
    const int counter = std::max(0, shop->refresh_count_for_points) + consumed;
    shop->refresh_count_for_points = counter;
    int gained = counter / rate;
    if (gained < 1) {
        MarkSaveDirty();
        return;
    }
    gained = std::min(gained, cap - points);
    shop->refresh_count_for_points = points + gained < cap ? counter % rate : 0;
    if (wallet) {
        wallet->AddCurrency(CurrencyID::ShopRefreshPoint, gained, "ShopRefreshPoint_FromRefresh",
                            true);
    }
    ForceWrite();
}

// ---- Wishlist ----

bool ShopManager::IsWishlistEntranceEnabled() const {
    const auto* levels = LevelManager::Instance();
    const auto* table = Table();
    return levels && table && levels->NGCount() >= table->enableWishlishFromNG;
}

bool ShopManager::IsItemInWishlist(int itemID) const {
    const auto* shop = Save();
    if (itemID <= 0 || !shop || !shop->wishlist) {
        return false;
    }
    return std::find(shop->wishlist->begin(), shop->wishlist->end(), itemID) !=
           shop->wishlist->end();
}

bool ShopManager::MarkItemWishlist(int itemID) {
    auto* shop = Save();
    if (!shop || !shop->wishlist) {
        return false;
    }
    if (IsItemInWishlist(itemID)) {
        return true;
    }
    shop->wishlist->push_back(itemID);
    ForceWrite();
    return true;
}

bool ShopManager::RemoveItemWishlist(int itemID) {
    auto* shop = Save();
    if (itemID <= 0 || !shop || !shop->wishlist) {
        return false;
    }
    auto& list = *shop->wishlist;
    const auto found = std::find(list.begin(), list.end(), itemID);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    ForceWrite();
    return true;
}

std::vector<const ItemData*> ShopManager::GetWishlistItems() const {
    std::vector<const ItemData*> items;
    const auto* shop = Save();
    const auto* db = Catalogue();
    if (!shop || !shop->wishlist || !db) {
        return items;
    }
    for (int id : *shop->wishlist) {
        if (const auto* item = db->GetItem(id)) {
            items.push_back(item);
        }
    }
    return items;
}

std::vector<const ItemData*> ShopManager::GetCurrentShopWishlistItems() const {
    std::vector<const ItemData*> items;
    for (const auto& slot : CurrentShopItems) {
        if (slot && slot->Data && IsItemInWishlist(slot->Data->ID) &&
            std::find(items.begin(), items.end(), slot->Data) == items.end()) {
            items.push_back(slot->Data);
        }
    }
    return items;
}

void ShopManager::EnsureWishlistAvailableOrClear() {
    auto* shop = Save();
    if (!shop) {
        return;
    }
    if (!shop->wishlist) {
        shop->wishlist = std::vector<int>{};
    }
    if (!IsWishlistEntranceEnabled() && !shop->wishlist->empty()) {
        shop->wishlist->clear();
        MarkSaveDirty();
    }
}

// ---- Search ----

std::vector<const ItemData*> ShopManager::GetSearchableShopItems() const {
    std::vector<const ItemData*> items;
    const auto* table = Table();
    const auto* db = Catalogue();
    if (!Game::Instance() || !table || !db) {
        return items;
    }
    std::set<int> seen;
    for (int level = 1; level <= std::max(1, table->MaxShopLevel()); ++level) {
        for (const auto& c :
             ShopRateUtility::BuildWeightedCandidates(table, db, level, 0).candidates) {
            if (c.item && c.weight > 0 && seen.insert(c.item->ID).second) {
                items.push_back(c.item);
            }
        }
    }
    std::stable_sort(items.begin(), items.end(), [this](const ItemData* a, const ItemData* b) {
        const int la = GetShopSearchUnlockLevel(a->ID);
        const int lb = GetShopSearchUnlockLevel(b->ID);
        return la != lb ? la < lb : a->ID < b->ID;
    });
    return items;
}

std::vector<const ItemData*> ShopManager::SearchByKeyword(const std::string& keyword) const {
    std::vector<const ItemData*> found;
    const std::string needle = base::Utf8Lower(Trimmed(keyword));
    if (needle.empty()) {
        return found;
    }
    for (const auto* item : GetSearchableShopItems()) {
        if (item->name.empty()) {
            continue;
        }
        const std::string name = base::Utf8Lower(item->GetName());
        if (name.find(needle) != std::string::npos) {
            found.push_back(item);
        }
    }
    return found;
}

bool ShopManager::CanItemAppearInShop(int itemID) const {
    if (itemID <= 0) {
        return false;
    }
    const auto items = GetSearchableShopItems();
    return std::any_of(items.begin(), items.end(),
                       [itemID](const ItemData* item) { return item->ID == itemID; });
}

int ShopManager::GetShopSearchUnlockLevel(int itemID) const {
    const auto* table = Table();
    const auto* row = table ? table->GetItemUnlockLevelConfig(itemID) : nullptr;
    return row ? row->level : -1;
}

}  // namespace Tolvo
